// The material editor's window: its rollouts stacked under title bars, the map it shows, and
// the map browser that answers the rollouts' sub-map requests.
#include "host/mtl_editor.h"

#include "rollout_stack.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kEditorClass = "HostMtlEditor";
constexpr int kMinWidth = 172;
constexpr int kMargin = 4;

struct EditorRollout {
  HWND dialog;
  std::string title;
};

struct EditorState {
  HWND window = nullptr;
  MtlEditorParams params;
  MtlBase* shown = nullptr;
  ParamDlg* master = nullptr;
  std::vector<EditorRollout> rollouts;
  Texmap* browserAnswer = nullptr;
};

EditorState& Editor() {
  static EditorState state;
  return state;
}

int RolloutsWidth() {
  int width = kMinWidth;
  for (const EditorRollout& r : Editor().rollouts) {
    RECT rc;
    GetWindowRect(r.dialog, &rc);
    width = std::max(width, static_cast<int>(rc.right - rc.left) + 2 * kMargin + 2);
  }
  return width;
}

std::vector<StackedRollout> Stacked() {
  std::vector<StackedRollout> out;
  for (const EditorRollout& r : Editor().rollouts)
    out.push_back(StackedRollout{r.dialog, &r.title});
  return out;
}

void Stack() {
  MoveWindow(GetMtlEditorWindow(), 0, 0, RolloutsWidth(), StackRollouts(Stacked()), TRUE);
  InvalidateRect(GetMtlEditorWindow(), nullptr, TRUE);
}

// A sub-map request of the map shown: the browser's answer becomes that sub-map.
void AnswerSubMapRequest(WPARAM index, LPARAM map) {
  EditorState& e = Editor();
  if (e.shown == nullptr || reinterpret_cast<MtlBase*>(map) != e.shown) return;
  Texmap* answer = e.browserAnswer;
  e.browserAnswer = nullptr;
  if (answer == nullptr) return;
  e.shown->SetSubTexmap(static_cast<int>(index), answer);
}

LRESULT CALLBACK EditorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      PaintRolloutTitles(hwnd, RolloutsWidth(), Stacked());
      return 0;
    case WM_MTLEDIT_SUBMAP:
      AnswerSubMapRequest(wParam, lParam);
      return 0;
    case WM_NCDESTROY:
      if (Editor().window == hwnd) Editor().window = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

HWND GetMtlEditorWindow() {
  EditorState& e = Editor();
  if (e.window != nullptr && IsWindow(e.window)) return e.window;
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = EditorProc;
    wc.lpszClassName = kEditorClass;
    wc.hbrBackground = GetSysColorBrush(15);  // COLOR_BTNFACE
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  e.window = CreateWindowExA(0, kEditorClass, "Material Editor", WS_VISIBLE, 0, 0, kMinWidth,
                             2 * kMargin, nullptr, nullptr, nullptr, nullptr);
  return e.window;
}

MtlEditorParams& GetMtlEditorParams() {
  return Editor().params;
}

BOOL MtlEditorShowMap(MtlBase* m) {
  if (m == nullptr) return FALSE;
  MtlEditorClose();
  ParamDlg* master = m->CreateParamDlg(GetMtlEditorWindow(), &Editor().params);
  if (master == nullptr) return FALSE;
  Editor().shown = m;
  Editor().master = master;
  return TRUE;
}

void MtlEditorClose() {
  EditorState& e = Editor();
  ParamDlg* master = e.master;
  e.master = nullptr;
  e.shown = nullptr;
  if (master != nullptr) master->DeleteThis();
}

BOOL MtlEditorSwitchMap(MtlBase* m) {
  EditorState& e = Editor();
  if (m == nullptr || e.master == nullptr || e.shown == nullptr) return FALSE;
  if (m->ClassID() != e.shown->ClassID() || m->SuperClassID() != e.shown->SuperClassID())
    return FALSE;
  e.shown = m;
  e.master->SetThing(m);
  return TRUE;
}

MtlBase* MtlEditorShownMap() {
  return Editor().shown;
}

ParamDlg* MtlEditorMasterDialog() {
  return Editor().master;
}

int MtlEditorNumRollouts() {
  return static_cast<int>(Editor().rollouts.size());
}

MtlEditorRollout MtlEditorGetRollout(int i) {
  const EditorRollout& r = Editor().rollouts.at(static_cast<size_t>(i));
  return MtlEditorRollout{r.dialog, r.title.c_str()};
}

HWND FindMtlEditorRollout(const char* title) {
  for (const EditorRollout& r : Editor().rollouts) {
    if (title != nullptr && r.title == title) return r.dialog;
  }
  return nullptr;
}

void SetMapBrowserAnswer(Texmap* map) {
  Editor().browserAnswer = map;
}

void ClearMapBrowserAnswer() {
  Editor().browserAnswer = nullptr;
}

void MtlEditorAddRollout(HWND dialog, const char* title) {
  if (dialog == nullptr) return;
  Editor().rollouts.push_back(EditorRollout{dialog, title != nullptr ? title : ""});
  Stack();
}

void MtlEditorRemoveRollout(HWND dialog) {
  auto& rollouts = Editor().rollouts;
  rollouts.erase(std::remove_if(rollouts.begin(), rollouts.end(),
                                [dialog](const EditorRollout& r) { return r.dialog == dialog; }),
                 rollouts.end());
  Stack();
}

BOOL TexDADMgr::Drop(ReferenceTarget* dropThis, HWND hwnd) {
  if (dlg_ == nullptr) return FALSE;
  auto* map = dynamic_cast<Texmap*>(dropThis);
  auto* thing = dynamic_cast<MtlBase*>(dlg_->GetThing());
  if (map == nullptr || thing == nullptr) return FALSE;
  const int slot = dlg_->FindSubTexFromHWND(hwnd);
  if (slot < 0) return FALSE;
  thing->SetSubTexmap(slot, map);
  // The references refuse a map that leads back to the thing (its own button, say).
  return thing->GetSubTexmap(slot) == map ? TRUE : FALSE;
}
