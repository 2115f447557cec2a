// Carrying out the user-interface steps through the host's command panel, its viewport and the
// input simulator.
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/classdesc.h"
#include "host/color_picker.h"
#include "host/image.h"
#include "host/interface.h"
#include "host/mtl_editor.h"
#include "host/node.h"
#include "host/parammap.h"
#include "host/shading.h"
#include "host/viewport.h"
#include "host/window_picture.h"
#include "output_error.h"
#include "scene_description.h"
#include "step_runner.h"
#include "terrain_class.h"
#include "texture_map_builder.h"
#include "ui_step.h"
#include "value_text.h"
#include "win32/combo_box.h"

namespace {

// The list rollouts' "Add" button and list window.
constexpr int kAddButton = 1022;
constexpr int kListControl = 1179;

// The comparison is exact, so any other panel text, an empty one included, sends the step to the
// command panel.
bool InMaterialEditor(const StepDescription& step) {
  return step.ui.panel == "material";
}

// The title is looked up afresh on each call, so the rollout must already be open when the step
// runs. The result is never null: callers pass it straight on to GetDlgItem.
HWND Rollout(const StepDescription& step) {
  const char* title = step.ui.rollout.c_str();
  HWND rollout = InMaterialEditor(step) ? FindMtlEditorRollout(title) : FindRollout(title);
  if (rollout == nullptr) {
    throw std::runtime_error(step.kind + ": no rollout \"" + step.ui.rollout + "\" is open" +
                             (InMaterialEditor(step) ? " in the material editor" : ""));
  }
  return rollout;
}

// Besides a missing control, a disabled one is refused too, since a user could not operate it.
// Steps that come through here therefore fail with a message instead of sending input that has no
// effect.
HWND Control(const StepDescription& step) {
  HWND control = GetDlgItem(Rollout(step), step.ui.control);
  if (control == nullptr) {
    throw std::runtime_error(step.kind + ": the rollout \"" + step.ui.rollout +
                             "\" has no control " + std::to_string(step.ui.control));
  }
  if (!IsWindowEnabled(control)) {
    throw std::runtime_error(step.kind + ": control " + std::to_string(step.ui.control) + " of \"" +
                             step.ui.rollout + "\" is disabled");
  }
  return control;
}

unsigned Hold(const UiStepDescription& ui) {
  return (ui.shift ? Win32HoldLeftShift : 0u) | (ui.ctrl ? Win32HoldLeftControl : 0u);
}

Win32MouseButton Button(const UiStepDescription& ui) {
  return ui.rightButton ? Win32RightButton : Win32LeftButton;
}

void Edit(Interface* ip, const StepDescription& step, const StepContext& context) {
  INode* node = context.nodes.at(step.node);
  // The test asks whether a modifier was given, not what its value is, so modifier 0 still goes to
  // EditModifierOf and only a step without one edits the object itself.
  const BOOL ok =
      step.ui.modifier ? ip->EditModifierOf(node, *step.ui.modifier) : ip->EditObjectOf(node);
  if (!ok) throw std::runtime_error("edit \"" + step.node + "\": nothing to edit there");
  std::printf("edit \"%s\": %zu rollouts\n", step.node.c_str(), CommandPanelRollouts().size());
}

void Click(const StepDescription& step) {
  HWND control = Control(step);
  // A client rectangle starts at (0, 0), so right and bottom are its width and height. Each
  // coordinate falls back to the middle on its own: in a control of 60 x 20 with only x = 5 given,
  // the click lands at (5, 10).
  RECT r;
  GetClientRect(control, &r);
  const int x = step.ui.at[0] ? *step.ui.at[0] : r.right / 2;
  const int y = step.ui.at[1] ? *step.ui.at[1] : r.bottom / 2;
  Win32Click(control, x, y, Button(step.ui), Hold(step.ui));
  std::printf("click \"%s\" %d\n", step.ui.rollout.c_str(), step.ui.control);
}

void Type(const StepDescription& step) {
  Win32TypeText(Control(step), step.ui.text.c_str());
  std::printf("type \"%s\" %d: \"%s\"\n", step.ui.rollout.c_str(), step.ui.control,
              step.ui.text.c_str());
}

void Drag(const StepDescription& step) {
  const UiStepDescription& ui = step.ui;
  // Both ends must be given in full: unlike in Click, no coordinate has a default here.
  Win32Drag(Control(step), *ui.from[0], *ui.from[1], *ui.to[0], *ui.to[1], 4, Win32LeftButton,
            Hold(ui));
  std::printf("drag \"%s\" %d\n", ui.rollout.c_str(), ui.control);
}

void Wheel(const StepDescription& step) {
  HWND control = Control(step);
  RECT r;
  GetClientRect(control, &r);
  Win32MouseWheel(control, r.right / 2, r.bottom / 2, step.ui.delta);
  std::printf("wheel \"%s\" %d: %d\n", step.ui.rollout.c_str(), step.ui.control, step.ui.delta);
}

// The thumb is dragged until the bar reports the position asked for, or cannot move further.
void Scroll(const StepDescription& step) {
  HWND control = Control(step);
  const UiStepDescription& ui = step.ui;
  if (ui.thumbTo) {
    // The direction is chosen again on every pass, so a thumb that overshoots is dragged back. If
    // the bar jumps from 4 to 6 when 5 is wanted, it swings between the two until the limit on
    // tries ends the loop. That is no error: the line printed at the end gives the position really
    // reached.
    for (int tries = 0; tries < 10000 && GetScrollPos(control, SB_VERT) != *ui.thumbTo; ++tries) {
      const int before = GetScrollPos(control, SB_VERT);
      Win32DragScrollThumb(control, before < *ui.thumbTo ? 1 : -1, 1);
      // A drag that left the position unchanged means the end of the range, and further drags
      // would change nothing.
      if (GetScrollPos(control, SB_VERT) == before) break;
    }
  } else {
    const Win32ScrollBarPart part = ui.part == "line_up"     ? Win32ScrollUpArrow
                                    : ui.part == "line_down" ? Win32ScrollDownArrow
                                    : ui.part == "page_up"   ? Win32ScrollPageUp
                                                             : Win32ScrollPageDown;
    Win32ClickScrollBar(control, part);
  }
  std::printf("scroll \"%s\" %d: position %d\n", ui.rollout.c_str(), ui.control,
              GetScrollPos(control, SB_VERT));
}

// A press on the spinner, a vertical move by pixels (up raises it), then a release or a cancel.
void Spin(const StepDescription& step) {
  HWND control = Control(step);
  RECT r;
  GetClientRect(control, &r);
  const int x = r.right / 2, y = r.bottom / 2;
  Win32MouseDown(control, x, y);
  // Window y grows downwards, hence the subtraction: from y = 8, 10 pixels lead to y = -2, above
  // the control, and a negative count moves down.
  Win32MouseMove(control, x, y - step.ui.pixels);
  if (step.ui.cancel) {
    // The right button goes down while the left one is still held, which is the cancel. The left
    // release below follows in both cases, so no button stays down for the next step.
    Win32MouseDown(control, x, y - step.ui.pixels, Win32RightButton);
    Win32MouseUp(control, x, y - step.ui.pixels, Win32RightButton);
  }
  Win32MouseUp(control, x, y - step.ui.pixels);
  std::printf("spin \"%s\" %d: %d pixels%s\n", step.ui.rollout.c_str(), step.ui.control,
              step.ui.pixels, step.ui.cancel ? ", cancelled" : "");
}

// A pixel of the node where the host's own pick (with the active mode's filter) answers that
// very node, searched outwards from the centre of the node's box on the screen.
bool PixelOfNode(Interface* ip, INode* node, IPoint2& out) {
  ViewExp* vpt = ip->GetActiveViewExp();
  Box3 box;
  // The box comes from the object as evaluated at the current time. A node without an object or
  // with an empty box has no pixel to offer, and out is written only when the answer is true.
  Object* obj = node->EvalWorldState(ip->GetTime()).obj;
  if (obj == nullptr) return false;
  obj->GetWorldBoundBox(ip->GetTime(), node, vpt, box);
  if (box.IsEmpty()) return false;
  // Outside a pick mode the filter is null and the pick is unfiltered. Pick must therefore click
  // its button before it searches, or the mode's filter would not take part.
  PickModeCallback* mode = ip->GetCurPickMode();
  PickNodeCallback* filter = mode != nullptr ? mode->GetFilter() : nullptr;
  const IPoint2 c = vpt->MapWorldToPixel(box.Center());
  // The longer side is enough for the rings to cover the whole viewport from any centre inside it.
  // With 400 x 300 pixels, r runs over 0, 2, 4 and so on up to 398.
  const int reach = std::max(vpt->Width(), vpt->Height());
  for (int r = 0; r < reach; r += 2) {
    for (int dy = -r; dy <= r; dy += 2) {
      for (int dx = -r; dx <= r; dx += 2) {
        // Inner points were tried with smaller r. At r = 4 the two loops visit 25 points, of which
        // the 16 on the edge are tried and the inner 9 skipped.
        if (std::abs(dx) != r && std::abs(dy) != r) continue;  // the ring only
        const IPoint2 p(c.x + dx, c.y + dy);
        // A point off the viewport is passed over without ending the search, because other points
        // of the same ring may still lie inside.
        if (p.x < 0 || p.y < 0 || p.x >= vpt->Width() || p.y >= vpt->Height()) continue;
        // A pixel where another node is in front answers that other node, so the search goes on
        // until this one is hit itself.
        if (ip->PickNode(vpt->GetHWnd(), p, filter) == node) {
          out = p;
          return true;
        }
      }
    }
  }
  return false;
}

// A world point is clicked at the pixel it lands on in the framed view.
void ViewportClickPoint(ViewExp* vpt, const StepDescription& step) {
  const std::array<float, 3>& w = *step.ui.point;
  const std::string point =
      "(" + ShortestText(w[0]) + ", " + ShortestText(w[1]) + ", " + ShortestText(w[2]) + ")";
  const IPoint2 p = vpt->MapWorldToPixel(Point3(w[0], w[1], w[2]));
  // Width and height are themselves outside: a viewport 400 pixels wide takes x from 0 to 399.
  if (p.x < 0 || p.y < 0 || p.x >= vpt->Width() || p.y >= vpt->Height())
    throw std::runtime_error("viewport_click: the point " + point + " is outside the viewport");
  Win32Click(vpt->GetHWnd(), p.x, p.y, Button(step.ui));
  std::printf("viewport_click %s at (%d, %d)\n", point.c_str(), p.x, p.y);
}

void ViewportClick(Interface* ip, const StepDescription& step, const StepContext& context) {
  ViewExp* vpt = ip->GetActiveViewExp();
  // Framing comes first, because both the mapping of world points to pixels and the host's pick
  // depend on the view; pixels worked out before it would belong to another framing.
  FrameAndDrawScene(*ip, *vpt);
  // A given point takes precedence, and the step's node is then not looked at.
  if (step.ui.point) {
    ViewportClickPoint(vpt, step);
    return;
  }
  INode* node = context.nodes.at(step.node);
  IPoint2 p;
  if (!PixelOfNode(ip, node, p))
    throw std::runtime_error("viewport_click: the node \"" + step.node + "\" cannot be clicked");
  Win32Click(vpt->GetHWnd(), p.x, p.y, Button(step.ui));
  std::printf("viewport_click \"%s\" at (%d, %d)\n", step.node.c_str(), p.x, p.y);
}

// "Add" of the rollout, a click on each node where the mode's own pick answers it, then a right
// click that ends the mode. A node the list refuses changes nothing, as for a user.
void Pick(Interface* ip, const StepDescription& step, const StepContext& context) {
  ViewExp* vpt = ip->GetActiveViewExp();
  FrameAndDrawScene(*ip, *vpt);
  // The button has a fixed number, so the step's own control is not used here.
  HWND add = GetDlgItem(Rollout(step), kAddButton);
  if (add == nullptr) throw std::runtime_error("pick: \"" + step.ui.rollout + "\" has no Add");
  RECT r;
  GetClientRect(add, &r);
  Win32Click(add, r.right / 2, r.bottom / 2);
  for (const std::string& name : step.nodes) {
    IPoint2 p;
    // Each node is searched for only after the click on the one before, so the filter judges it by
    // the state the list has by then. On failure the pick mode is cleared before the throw, or the
    // host would be left in it.
    if (!PixelOfNode(ip, context.nodes.at(name), p)) {
      ip->ClearPickMode();
      throw std::runtime_error("pick: the node \"" + name + "\" cannot be clicked alone");
    }
    Win32Click(vpt->GetHWnd(), p.x, p.y);
  }
  Win32Click(vpt->GetHWnd(), 0, 0, Win32RightButton);
  // The count is of the names asked for, including those the list refused.
  std::printf("pick \"%s\": %zu nodes\n", step.ui.rollout.c_str(), step.nodes.size());
}

// The row that shows name, found among the texts the list drew; false when none does.
bool VisibleRow(HWND list, const std::string& name, POINT& at) {
  // The log is emptied first, or texts drawn at an earlier scroll position would match too.
  // UpdateWindow then paints at once, so the log read below holds just what the list shows now.
  Win32ClearTextLog(list);
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  for (const Win32TextLogEntry& e : Win32WindowTextLog(list)) {
    // A row matches if its text is the name or starts with the name and a space: "Road" finds
    // "Road" and "Road (off)" but not "Road2". The first match in drawing order wins.
    if (e.text != name && e.text.rfind(name + " ", 0) != 0) continue;
    at = POINT{e.x + 2, e.y + 4};
    return true;
  }
  return false;
}

// The list is scrolled to its top, then down a line at a time until the row shows.
POINT RowOf(HWND list, const std::string& name) {
  // A list that stands at the top, or has no scroll position, reports 0 and is not clicked at all.
  for (int i = 0; i < 1000 && GetScrollPos(list, SB_VERT) > 0; ++i)
    Win32ClickScrollBar(list, Win32ScrollPageUp);
  POINT at{};
  for (int i = 0; i < 1000; ++i) {
    if (VisibleRow(list, name, at)) return at;
    const int before = GetScrollPos(list, SB_VERT);
    Win32ClickScrollBar(list, Win32ScrollDownArrow);
    // The row is looked for before each line down, so when the position no longer changes the last
    // view has already been searched.
    if (GetScrollPos(list, SB_VERT) == before) break;
  }
  throw std::runtime_error("select: the list shows no row \"" + name + "\"");
}

// The first row plainly, the others with Ctrl.
void Select(const StepDescription& step) {
  HWND list = GetDlgItem(Rollout(step), kListControl);
  if (list == nullptr) throw std::runtime_error("select: \"" + step.ui.rollout + "\" has no list");
  for (std::size_t i = 0; i < step.nodes.size(); ++i) {
    // The position is used at once, because finding the next name scrolls the list and makes it
    // stale.
    const POINT at = RowOf(list, step.nodes[i]);
    Win32Click(list, at.x, at.y, Win32LeftButton, i == 0 ? Win32HoldNothing : Win32HoldLeftControl);
  }
  std::printf("select \"%s\": %zu rows\n", step.ui.rollout.c_str(), step.nodes.size());
}

// The points are clicked where they land in the viewport framed on the scene.
void Create(Interface* ip, const StepDescription& step) {
  ClassDesc2* desc = FindTerrainDesc();
  if (desc == nullptr) throw std::runtime_error("create: the terrain object class is not loaded");
  ViewExp* vpt = ip->GetActiveViewExp();
  FrameAndDrawScene(*ip, *vpt);
  INode* node = ip->BeginCreation(desc);
  if (node == nullptr) throw std::runtime_error("create: the terrain class made no object");
  // The handle is kept rather than the pointer, because an aborted creation can remove the node.
  // It is looked up again after the clicks, and a null answer then means the node is gone.
  const ULONG handle = node->GetHandle();
  HWND window = vpt->GetHWnd();
  for (const auto& p : step.ui.points) {
    // The creation may end before the points are used up; the rest are then dropped, as they would
    // be ordinary clicks in the viewport.
    if (ip->CreatingNode() == nullptr) break;
    const IPoint2 px = vpt->MapWorldToPixel(Point3(p[0], p[1], p[2]));
    Win32MouseMove(window, px.x, px.y);
    Win32Click(window, px.x, px.y);
  }
  if (ip->CreatingNode() != nullptr) {
    // The right press ends the unfinished creation before the throw, so that the host is not left
    // in the middle of it.
    ip->ViewportMouseEvent(ViewportMouse::kRightDown, IPoint2(0, 0));
    throw std::runtime_error("create: the points ran out before the creation ended");
  }
  node = ip->GetINodeByHandle(handle);
  if (node == nullptr) throw std::runtime_error("create: the creation was aborted");
  if (!step.ui.name.empty()) node->SetName(step.ui.name.c_str());
  std::printf("create \"%s\": %zu points\n", node->GetName(), step.ui.points.size());
}

void Snapshot(const StepDescription& step, const StepContext& context) {
  HWND window = InMaterialEditor(step) ? GetMtlEditorWindow() : GetCommandPanelWindow();
  // The choice narrows from the whole panel window to a rollout, and to one control if its number
  // is not negative; 0 counts as a control. As the control is found through Control, a disabled
  // one cannot be pictured and ends the step with an error.
  if (!step.ui.rollout.empty()) window = step.ui.control >= 0 ? Control(step) : Rollout(step);
  const RgbImage image = RgbImageFromPicture(Win32ComposeWindow(window));
  std::error_code ec;
  // Missing parent folders are made as well, and a folder that already exists leaves ec clear.
  // Failures of output are thrown as OutputError, while a step that does not fit the user
  // interface throws std::runtime_error.
  std::filesystem::create_directories(context.outDir, ec);
  if (ec) throw OutputError(context.outDir.string() + ": cannot be made: " + ec.message());
  const std::filesystem::path path = context.outDir / step.ui.file;
  std::string error;
  if (!image.WritePng(path.string(), error)) throw OutputError(error);
  std::printf("snapshot \"%s\": %d x %d\n", path.string().c_str(), image.width(), image.height());
}

void OpenMap(const StepDescription& step, const StepContext& context) {
  if (!MtlEditorShowMap(context.maps.at(step.map)))
    throw std::runtime_error("open_map \"" + step.map + "\": the map shows no rollout");
  std::printf("open_map \"%s\": %d rollouts\n", step.map.c_str(), MtlEditorNumRollouts());
}

void SwitchMap(const StepDescription& step, const StepContext& context) {
  if (!MtlEditorSwitchMap(context.maps.at(step.map))) {
    throw std::runtime_error("switch_map \"" + step.map +
                             "\": the material editor shows no map of its class");
  }
  std::printf("switch_map \"%s\"\n", step.map.c_str());
}

// The item of that text, among what the box holds now.
int ItemOf(HWND combo, const StepDescription& step) {
  // An empty box answers 0 and a failed message CB_ERR, which is -1; either way the loop is
  // skipped and the throw below reports the missing item.
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    // The whole text must agree, case included, and the first of several equal items is taken.
    if (step.ui.itemText == text) return i;
  }
  throw std::runtime_error("choose: combo box " + std::to_string(step.ui.control) +
                           " holds no item \"" + step.ui.itemText + "\"");
}

void Choose(const StepDescription& step) {
  HWND combo = Control(step);
  if (step.ui.openClose) {
    if (!Win32OpenCloseCombo(combo))
      throw std::runtime_error("choose: control " + std::to_string(step.ui.control) +
                               " is no combo box");
    std::printf("choose \"%s\" %d: opened and closed\n", step.ui.rollout.c_str(), step.ui.control);
    return;
  }
  // An index given in the step wins over a text, and index 0 counts as given. A text is looked up
  // only now, so it finds items that earlier steps put into the box.
  const int item = step.ui.item ? *step.ui.item : ItemOf(combo, step);
  if (!Win32ChooseComboItem(combo, item)) {
    throw std::runtime_error("choose: combo box " + std::to_string(step.ui.control) +
                             " has no item " + std::to_string(item));
  }
  std::printf("choose \"%s\" %d: item %d\n", step.ui.rollout.c_str(), step.ui.control, item);
}

AColor GivenColor(const StepDescription& step) {
  // The colour must be present: callers test for it first.
  const auto& c = *step.ui.color;
  return AColor(c[0], c[1], c[2], c[3]);
}

// The map a map_answer or drop_map names: a new constant-colour map, or a map of the scene.
Texmap* GivenMap(const StepDescription& step, const StepContext& context) {
  // A colour wins over a map name. The new map belongs to the context's maps from here on, so
  // callers must not delete it.
  if (step.ui.color) {
    auto* map = new ConstantTexmap(GivenColor(step));
    context.maps.Add("", map);
    return map;
  }
  return context.maps.at(step.map);
}

std::string MapText(const StepDescription& step) {
  // The order matches MapAnswer: a cancel comes before a colour, and a colour before a name.
  if (step.ui.none) return "cancel";
  if (!step.ui.color) return "\"" + step.map + "\"";
  const auto& c = *step.ui.color;
  return "(" + ShortestText(c[0]) + ", " + ShortestText(c[1]) + ", " + ShortestText(c[2]) + ", " +
         ShortestText(c[3]) + ")";
}

// A constant-colour map is held with the scene's maps, so one nobody takes is freed with them.
void MapAnswer(const StepDescription& step, const StepContext& context) {
  SetMapBrowserAnswer(step.ui.none ? nullptr : GivenMap(step, context));
  std::printf("map_answer %s\n", MapText(step).c_str());
}

void DropMap(const StepDescription& step, const StepContext& context) {
  // The control is resolved before the map, so a missing or disabled control throws before a
  // constant-colour map has been made.
  HWND control = Control(step);
  Texmap* map = GivenMap(step, context);
  // A control that refuses the map is not an error; the refusal only shows in the printed line.
  const BOOL taken = DropMapOnControl(control, map);
  std::printf("drop_map \"%s\" %d: %s%s\n", step.ui.rollout.c_str(), step.ui.control,
              MapText(step).c_str(), taken ? "" : ", not taken");
}

void ColorAnswer(const StepDescription& step) {
  // Without a colour an empty optional is queued. The type is spelled out because AColor and
  // std::nullopt have no common type for the conditional.
  QueueColorPickerAnswer(step.ui.color ? std::optional<AColor>(GivenColor(step)) : std::nullopt);
  std::printf("color_answer %s\n", MapText(step).c_str());
}

}  // namespace

// False means the kind is not a user-interface step and the host was not touched, so the caller
// can handle it otherwise. True means the step was carried out; failures leave as exceptions. The
// kinds exclude one another, so at most one branch runs. A new kind needs both a branch here and
// acceptance by IsUiStepKind: with only the latter, the step would do nothing and still answer
// true.
bool RunUiStep(Interface* ip, const StepDescription& step, const StepContext& context) {
  if (!IsUiStepKind(step.kind)) return false;
  // This precedes every kind of step, so each one counts as a user command of its own to the host.
  ip->BeginUserCommand();
  if (step.kind == "edit") Edit(ip, step, context);
  if (step.kind == "end_edit") {
    ip->EndEditing();
    std::printf("end_edit\n");
  }
  if (step.kind == "click") Click(step);
  if (step.kind == "type") Type(step);
  if (step.kind == "viewport_click") ViewportClick(ip, step, context);
  if (step.kind == "snapshot") Snapshot(step, context);
  if (step.kind == "create") Create(ip, step);
  if (step.kind == "drag") Drag(step);
  if (step.kind == "wheel") Wheel(step);
  if (step.kind == "scroll") Scroll(step);
  if (step.kind == "spin") Spin(step);
  if (step.kind == "pick") Pick(ip, step, context);
  if (step.kind == "select") Select(step);
  if (step.kind == "open_map") OpenMap(step, context);
  if (step.kind == "close_map") {
    MtlEditorClose();
    std::printf("close_map\n");
  }
  if (step.kind == "switch_map") SwitchMap(step, context);
  if (step.kind == "choose") Choose(step);
  if (step.kind == "map_answer") MapAnswer(step, context);
  if (step.kind == "drop_map") DropMap(step, context);
  if (step.kind == "color_answer") ColorAnswer(step);
  return true;
}
