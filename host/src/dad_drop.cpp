// Dropping a map onto a custom control: the control's drag-and-drop manager takes it.
#include "custom_control_state.h"
#include "host/mtl_editor.h"

BOOL DropMapOnControl(HWND control, Texmap* map) {
  custcont::ControlState* s = custcont::StateOf<custcont::ControlState>(control);
  if (s == nullptr || s->dadMgr == nullptr || map == nullptr) return FALSE;
  return s->dadMgr->Drop(map, control);
}
