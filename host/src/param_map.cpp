// Parameter maps: binding a rollout's controls to its block and carrying the user's edits.
#include "param_map.h"

#include <algorithm>
#include <cstdio>

#include "host/classdesc.h"
#include "host/node.h"
#include "host/viewport.h"

namespace {

// The map whose dialog is being made: its messages before WM_INITDIALOG find it here.
ParamMap* opening = nullptr;

// The first message a new dialog sends finds no pointer in the window, takes the map from opening
// and stores it there; later messages read it from the window. Null means the window belongs to no
// map, and DialogProc then leaves the message alone.
ParamMap* MapOf(HWND hwnd) {
  auto* map = reinterpret_cast<ParamMap*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (map == nullptr && opening != nullptr) {
    map = opening;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(map));
  }
  return map;
}

// Every open map, in the command panel or the material editor.
std::vector<ParamMap*>& LiveMaps() {
  static std::vector<ParamMap*> maps;
  return maps;
}

// A limit that is not a plain number counts as open; BindOne passes -3.0e38 and 3.0e38 for that,
// just inside the range of a float.
float RangeEnd(const ParamValue& v, float fallback) {
  return v.kind == ParamValue::kNumber ? static_cast<float>(v.number) : fallback;
}

}  // namespace

// The rollout is copied, so a user procedure set or cleared on this map does not touch the
// description's own rollout.
ParamMap::ParamMap(ClassDesc2* owner, ParamBlockDesc2* desc, const ParamRollout& rollout,
                   IParamBlock2* block)
    : owner_(owner), desc_(desc), rollout_(rollout), block_(block) {}

// Does not take the map out of LiveMaps or destroy the dialog, so an open map must go through
// Close first.
ParamMap::~ParamMap() {
  for (Binding& b : bindings_) {
    ReleaseISpinner(b.spinner);
    ReleaseICustButton(b.button);
  }
}

bool ParamMap::Open(HINSTANCE module, HWND panel, const std::string& title) {
  title_ = title;
  // CreateDialogParamA sends messages, WM_INITDIALOG among them, before it returns. By the time
  // opening is cleared, the controls are bound and show the block.
  opening = this;
  HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(rollout_.dialogID), panel,
                                   &ParamMap::DialogProc, reinterpret_cast<LPARAM>(this));
  opening = nullptr;
  if (dialog == nullptr) {
    std::fprintf(stderr, "host: class %s has no dialog %d for its rollout \"%s\"\n",
                 owner_->ClassName(), rollout_.dialogID, title.c_str());
    return false;
  }
  hwnd_ = dialog;
  LiveMaps().push_back(this);
  return true;
}

void ParamMap::Close() {
  // A pick mode started from this dialog ends first, while its button and window still exist,
  // because leaving the mode leads to PickEnded, which uses both.
  for (Binding& b : bindings_) {
    if (b.pick != nullptr && GetCOREInterface()->GetCurPickMode() == b.pick.get())
      GetCOREInterface()->ClearPickMode();
  }
  auto& live = LiveMaps();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // The user procedure is still in place here, so it receives WM_CLOSE and the messages
  // DestroyWindow sends.
  SendMessageA(hwnd_, WM_CLOSE, 0, 0);
  DestroyWindow(hwnd_);
  ParamMap2UserDlgProc* proc = rollout_.dlgProc;
  // Cleared before DeleteThis, so nothing that reaches the map during or after the deletion can
  // call the procedure.
  rollout_.dlgProc = nullptr;
  if (proc == nullptr) return;
  proc->DeleteThis();
  // No later map may be made with the procedure just deleted.
  if (procInstalledOpen_ && desc_->GetUserDlgProc(rollout_.mapID) == proc)
    desc_->SetUserDlgProc(rollout_.mapID, nullptr);
}

// The bindings depend on the description, not on the block, so they stay. With a null block the
// controls keep what they showed, and user edits are ignored.
void ParamMap::SetBlock(IParamBlock2* block) {
  block_ = block;
  ShowAll();
}

void ParamMap::InstallUserProc(ParamMap2UserDlgProc* proc) {
  rollout_.dlgProc = proc;
  procInstalledOpen_ = proc != nullptr;
  // The dialog's own WM_INITDIALOG went by before this procedure was there, so it is sent by hand,
  // with both message parameters zero.
  if (proc != nullptr) proc->DlgProc(Now(), this, hwnd_, WM_INITDIALOG, 0, 0);
}

std::vector<ParamMap*> OpenAutoRollouts(ClassDesc2* cd, ReferenceMaker* obj, HWND parent) {
  std::vector<ParamMap*> opened;
  for (int b = 0; b < cd->NumParamBlockDescs(); ++b) {
    ParamBlockDesc2* pbd = cd->GetParamBlockDesc(b);
    if (!pbd->HasFlag(P_AUTO_UI)) continue;
    for (int i = 0; i < pbd->NumRollouts(); ++i) {
      const ParamRollout& r = pbd->GetRollout(i);
      HINSTANCE module = cd->HInstance();
      if (module == nullptr) {
        std::fprintf(stderr, "host: class %s has no module instance for dialog %d\n",
                     cd->ClassName(), r.dialogID);
        continue;
      }
      char title[256] = "";
      LoadStringA(module, static_cast<UINT>(r.titleStringID), title, sizeof title);
      auto map = std::make_unique<ParamMap>(cd, pbd, r, obj->GetParamBlockByID(pbd->ID()));
      if (!map->Open(module, parent, title)) continue;
      // The raw pointers in the result own their maps, so the caller must close and delete them. A
      // map that failed to open is deleted by its unique_ptr.
      opened.push_back(map.release());
    }
  }
  return opened;
}

void InstallOnOpenMaps(ParamBlockDesc2* desc, MapID mapID, ParamMap2UserDlgProc* proc) {
  // Works on a copy, because a procedure that opens or closes a map in its WM_INITDIALOG changes
  // the live list during the loop.
  const std::vector<ParamMap*> maps = LiveMaps();
  for (ParamMap* map : maps) {
    if (map->Desc() == desc && map->Rollout().mapID == mapID) map->InstallUserProc(proc);
  }
}

INT_PTR CALLBACK ParamMap::DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ParamMap* map = MapOf(hwnd);
  if (map == nullptr) return FALSE;
  // Open stores the handle only after creation, but Bind already needs it in WM_INITDIALOG.
  if (map->hwnd_ == nullptr) map->hwnd_ = hwnd;
  return map->Handle(msg, wParam, lParam);
}

// The map takes its controls and shows the block before the user procedure's WM_INITDIALOG.
INT_PTR ParamMap::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    Bind();
    ShowAll();
  } else {
    // The edit goes into the block first, so the user procedure sees the new value when it gets
    // the same message.
    UserEdit(msg, wParam);
  }
  INT_PTR answer = 0;
  if (rollout_.dlgProc != nullptr)
    answer = rollout_.dlgProc->DlgProc(Now(), this, hwnd_, msg, wParam, lParam);
  // The panel destroys the dialog itself, after WM_CLOSE.
  return msg == WM_CLOSE ? TRUE : answer;
}

void ParamMap::Bind() {
  for (int i = 0; i < desc_->Count(); ++i) {
    const ParamDef& def = desc_->GetParamDefByIndex(i);
    if (def.ui.present && def.ui.mapID == rollout_.mapID) BindOne(def);
  }
}

void ParamMap::BindOne(const ParamDef& def) {
  // One missing control leaves the whole parameter unbound: its other controls neither show the
  // value nor change it.
  for (int id : def.ui.controlIDs) {
    if (GetDlgItem(hwnd_, id) != nullptr) continue;
    std::fprintf(stderr, "host: dialog %d has no control %d for parameter \"%s\"\n",
                 rollout_.dialogID, id, def.internalName);
    return;
  }
  Binding b;
  // Points at the description's own definition, so the description must outlive the binding.
  b.def = &def;
  const std::vector<int>& ids = def.ui.controlIDs;
  // The first ID is the edit field and the second the spinner; UserEdit relies on this order.
  if (def.ui.type == TYPE_SPINNER && ids.size() >= 2) {
    b.spinner = GetISpinner(GetDlgItem(hwnd_, ids[1]));
    if (b.spinner == nullptr) return;
    b.spinner->LinkToEdit(GetDlgItem(hwnd_, ids[0]), def.ui.editType);
    if (def.ui.scale == SPIN_AUTOSCALE)
      b.spinner->SetAutoScale(TRUE);
    else
      b.spinner->SetScale(def.ui.scale);
    if (def.range.present)
      b.spinner->SetLimits(RangeEnd(def.range.low, -3.0e38f), RangeEnd(def.range.high, 3.0e38f),
                           TRUE);
  } else if (def.ui.type == TYPE_PICKNODEBUTTON && !ids.empty()) {
    b.button = GetICustButton(GetDlgItem(hwnd_, ids[0]));
    if (b.button == nullptr) return;
    // The button's text is kept before a node name replaces it, and Show puts it back when no node
    // is set.
    char text[256];
    b.button->GetText(text, sizeof text);
    b.noneText = text;
    b.button->SetType(CBT_CHECK);
    b.pick = std::make_unique<PickNodeButtonMode>(this, def.id);
  }
  bindings_.push_back(std::move(b));
}

void ParamMap::ShowAll() {
  if (block_ == nullptr || hwnd_ == nullptr) return;
  for (Binding& b : bindings_) Show(b);
}

void ParamMap::Show(Binding& b) {
  const ParamDef& def = *b.def;
  const std::vector<int>& ids = def.ui.controlIDs;
  switch (def.ui.type) {
    case TYPE_SPINNER:
      // The getter must fit the stored type: the block does not convert, and GetFloat on an
      // integer parameter would give 0.
      if (ParamBaseType(def.type) == TYPE_INT || ParamBaseType(def.type) == TYPE_BOOL)
        b.spinner->SetValue(block_->GetInt(def.id, Now()), FALSE);
      else
        b.spinner->SetValue(block_->GetFloat(def.id, Now()), FALSE);
      break;
    case TYPE_SINGLECHEKBOX:
      CheckDlgButton(hwnd_, ids[0], block_->GetInt(def.id, Now()) != 0 ? BST_CHECKED : 0);
      break;
    case TYPE_RADIO: {
      // The value is a position in the ID list: 2 checks the third button, and a value outside the
      // list leaves them all unchecked.
      const int v = block_->GetInt(def.id, Now());
      for (size_t i = 0; i < ids.size(); ++i)
        CheckDlgButton(hwnd_, ids[i], static_cast<int>(i) == v ? BST_CHECKED : 0);
      break;
    }
    case TYPE_PICKNODEBUTTON: {
      INode* node = block_->GetINode(def.id, Now());
      b.button->SetText(node != nullptr ? node->GetName() : b.noneText.c_str());
      break;
    }
    default:
      break;
  }
}

void ParamMap::UserEdit(UINT msg, WPARAM wParam) {
  if (block_ == nullptr) return;
  const int id = LOWORD(wParam);
  if (msg == CC_SPINNER_CHANGE) {
    for (Binding& b : bindings_) {
      if (b.spinner == nullptr || b.def->ui.controlIDs[1] != id) continue;
      // As in Show, the overload must match the parameter's type, or the block refuses the value.
      if (ParamBaseType(b.def->type) == TYPE_FLOAT)
        block_->SetValue(b.def->id, Now(), b.spinner->GetFVal());
      else
        block_->SetValue(b.def->id, Now(), b.spinner->GetIVal());
      // Reading back from the block shows what it really holds, also in other controls that depend
      // on it.
      ShowAll();
      return;
    }
  }
  if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) Command(id);
}

void ParamMap::Command(int id) {
  for (Binding& b : bindings_) {
    const std::vector<int>& ids = b.def->ui.controlIDs;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] != id) continue;
      if (b.def->ui.type == TYPE_SINGLECHEKBOX) {
        block_->SetValue(b.def->id, Now(), IsDlgButtonChecked(hwnd_, id) == BST_CHECKED ? 1 : 0);
      } else if (b.def->ui.type == TYPE_RADIO) {
        block_->SetValue(b.def->id, Now(), static_cast<int>(i));
      } else if (b.def->ui.type == TYPE_PICKNODEBUTTON) {
        Interface* ip = GetCOREInterface();
        // A second click on the button of the running mode cancels it.
        if (ip->GetCurPickMode() == b.pick.get())
          ip->ClearPickMode();
        else
          ip->SetPickMode(b.pick.get());
        // No value has changed yet; PickEnded refreshes the controls when the mode ends.
        return;
      }
      ShowAll();
      return;
    }
  }
}

void ParamMap::Picked(ParamID id, INode* node) {
  // A node the block refuses (a reference cycle) leaves the parameter as it was.
  if (block_ != nullptr) block_->SetValue(id, Now(), node);
}

void ParamMap::PickEnded(ParamID id) {
  for (Binding& b : bindings_) {
    if (b.def->id == id && b.button != nullptr) b.button->SetCheck(FALSE);
  }
  ShowAll();
}

BOOL PickNodeButtonMode::HitTest(IObjParam* ip, HWND hWnd, ViewExp*, IPoint2 m, int) {
  return ip->PickNode(hWnd, m) != nullptr ? TRUE : FALSE;
}

BOOL PickNodeButtonMode::Pick(IObjParam* ip, ViewExp* vpt) {
  INode* node = vpt->GetClosestHit();
  (void)ip;
  if (node != nullptr) map_->Picked(id_, node);
  return TRUE;
}

// Uses map_, so the map must outlive the mode; Close sees to that by clearing a running mode.
void PickNodeButtonMode::ExitMode(IObjParam*) {
  map_->PickEnded(id_);
}
