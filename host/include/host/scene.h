// Whole-scene save and load.
//
// The host writes every node below the root (transform, object offset, hierarchy, name, wire
// colour, selection, object, world-space modifiers) and every reference target reachable from
// them: each with its super class and class ID, its references by number, and its own chunks
// (its Save) nested in the host's chunk for it. Parameter blocks are saved the same way, named
// by their owner's class and their block ID.
//
// Loading creates each object through the class registry (Create with loading TRUE), lets it
// read its own chunks, and then sets every saved reference through ReplaceReference, so what
// Create made in a slot (such as its automatic parameter block) is replaced and freed. The
// nodes are added under the root of the given interface; nodes get new handles. A damaged or
// foreign file, a class no module offers or an object that fails to load gives IO_ERROR with a
// message, and nothing of the file stays in the scene.
#pragma once

#include <string>

#include "host/chunkio.h"

class Interface;

IOResult SaveScene(Interface* ip, ISave* isave);
IOResult LoadScene(Interface* ip, ILoad* iload, std::string* error);

// Through a file. Saving writes a temporary file created exclusively beside path and renames it
// over path once complete (see staged_write.h); loading takes only a regular file within the
// input limit (see input_file.h). FALSE with *error naming the file and the reason.
BOOL SaveSceneFile(Interface* ip, const std::string& path, std::string* error);
BOOL LoadSceneFile(Interface* ip, const std::string& path, std::string* error);
