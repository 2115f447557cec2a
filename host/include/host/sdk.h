// Everything the plug-in sees of the host, in one include.
#pragma once

#include <windows.h>

#include "host/animatable.h"
#include "host/bitarray.h"
#include "host/chunkio.h"
#include "host/classdesc.h"
#include "host/classid.h"
#include "host/create_mouse_callback.h"
#include "host/cstr.h"
#include "host/custcont.h"
#include "host/geometry.h"
#include "host/image.h"
#include "host/interface.h"
#include "host/interval.h"
#include "host/mesh.h"
#include "host/meshadj.h"
#include "host/mnmesh.h"
#include "host/mtl_editor.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "host/parammap.h"
#include "host/polyshape.h"
#include "host/shading.h"
#include "host/uvwmapper.h"
#include "host/viewport.h"
