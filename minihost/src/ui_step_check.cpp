// Checking the user-interface steps against the loaded classes, before anything is built: the
// rollouts their blocks describe, the controls of those rollouts' dialog templates, and whether
// a control takes what the step does to it.
#include <string>
#include <vector>

#include "host/classdesc.h"
#include "host/paramblock.h"
#include "host/shading.h"
#include "scene_description.h"
#include "scene_error.h"
#include "ui_step.h"
#include "win32/resource_section.h"

namespace {

// One rollout the command panel can open: its title and its dialog's template.
struct RolloutTemplate {
  std::string title;
  const Win32DialogTemplate* dialog;
  HINSTANCE module;
};

// Texture maps open in the material editor, everything else in the command panel.
std::vector<RolloutTemplate> PanelRollouts(bool materialEditor) {
  std::vector<RolloutTemplate> out;
  for (ClassDesc* cd : GetClassRegistry().Classes()) {
    auto* desc = dynamic_cast<ClassDesc2*>(cd);
    if (desc == nullptr || (desc->SuperClassID() == TEXMAP_CLASS_ID) != materialEditor) continue;
    HINSTANCE module = desc->HInstance();
    if (module == nullptr) continue;
    for (int b = 0; b < desc->NumParamBlockDescs(); ++b) {
      ParamBlockDesc2* pbd = desc->GetParamBlockDesc(b);
      if (!pbd->HasFlag(P_AUTO_UI)) continue;
      for (int i = 0; i < pbd->NumRollouts(); ++i) {
        const ParamRollout& r = pbd->GetRollout(i);
        const Win32DialogTemplate* dialog = Win32FindDialogTemplate(module, r.dialogID);
        char title[256] = "";
        LoadStringA(module, static_cast<UINT>(r.titleStringID), title, sizeof title);
        if (dialog != nullptr) out.push_back({title, dialog, module});
      }
    }
  }
  return out;
}

const Win32DialogControl* FindControl(const Win32DialogTemplate& dialog, int id) {
  for (std::size_t i = 0; i < dialog.controlCount; ++i)
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  return nullptr;
}

enum ControlKind { kLabel, kButton, kEdit, kSpinner, kCombo, kOther };

// The module's own classes (its lists, say) are "other": they take the mouse in any way.
ControlKind KindOf(const Win32DialogControl& c) {
  const std::string cls = c.className;
  if (cls == "Static") return kLabel;
  if (cls == "Button") return (c.style & BS_TYPEMASK) == BS_GROUPBOX ? kLabel : kButton;
  if (cls == "CustButton") return kButton;
  if (cls == "Edit" || cls == "CustEdit") return kEdit;
  if (cls == "SpinnerControl") return kSpinner;
  if (cls == "ComboBox") return kCombo;
  return kOther;
}

// What each step does to its control, and the kinds of control that take it.
struct Action {
  const char* kind;
  const char* refusal;
  unsigned kinds;  // bits of ControlKind
};

constexpr unsigned Bit(ControlKind k) {
  return 1u << k;
}

constexpr unsigned kAnyKind =
    Bit(kLabel) | Bit(kButton) | Bit(kEdit) | Bit(kSpinner) | Bit(kCombo) | Bit(kOther);

constexpr Action kActions[] = {
    {"click", "takes no click", kAnyKind & ~Bit(kLabel)},
    {"type", "takes no typed text", Bit(kEdit)},
    {"drag", "takes no drag", Bit(kSpinner) | Bit(kOther)},
    {"wheel", "takes no wheel", Bit(kOther)},
    {"scroll", "has no scroll bar", Bit(kOther)},
    {"spin", "is not a spinner", Bit(kSpinner)},
    {"snapshot", "", kAnyKind},
    {"choose", "is not a combo box", Bit(kCombo)},
    {"drop_map", "takes no dropped map", Bit(kButton)},
};

// The texture map's curve combo boxes hold the module's strings 213 to 217.
constexpr int kFirstCurveString = 213;

void CheckItemText(const SceneDescription& scene, const RolloutTemplate& r,
                   const StepDescription& step) {
  if (step.kind != "choose" || step.ui.itemText.empty()) return;
  for (int i = 0; i < kCurveItemCount; ++i) {
    char text[256] = "";
    LoadStringA(r.module, static_cast<UINT>(kFirstCurveString + i), text, sizeof text);
    if (step.ui.itemText == text) return;
  }
  throw SceneError(scene.file, step.pointer + "/item",
                   "combo box " + std::to_string(step.ui.control) + " of the rollout \"" +
                       step.ui.rollout + "\" has no item \"" + step.ui.itemText + "\"");
}

const Action* FindAction(const std::string& kind) {
  for (const Action& a : kActions)
    if (kind == a.kind) return &a;
  return nullptr;
}

void CheckStep(const SceneDescription& scene, const StepDescription& step) {
  const Action* action = FindAction(step.kind);
  if (action == nullptr || step.ui.rollout.empty()) return;
  const bool material = step.ui.panel == "material";
  const std::vector<RolloutTemplate> rollouts = PanelRollouts(material);
  const Win32DialogControl* control = nullptr;
  bool titled = false;
  for (const RolloutTemplate& r : rollouts) {
    if (r.title != step.ui.rollout) continue;
    titled = true;
    if (step.ui.control < 0) return;
    const Win32DialogControl* found = FindControl(*r.dialog, step.ui.control);
    if (found == nullptr) continue;
    if ((action->kinds & Bit(KindOf(*found))) != 0) {
      CheckItemText(scene, r, step);
      return;
    }
    control = found;
  }
  if (!titled) {
    throw SceneError(scene.file, step.pointer + "/rollout",
                     std::string(material ? "no loaded texture map class" : "no loaded class") +
                         " has a rollout \"" + step.ui.rollout + "\"");
  }
  if (control == nullptr) {
    throw SceneError(scene.file, step.pointer + "/control",
                     "the rollout \"" + step.ui.rollout + "\" has no control " +
                         std::to_string(step.ui.control));
  }
  throw SceneError(scene.file, step.pointer + "/control",
                   "control " + std::to_string(step.ui.control) + " of the rollout \"" +
                       step.ui.rollout + "\" (" + control->className + ") " + action->refusal);
}

// A node's modifiers, as the scene builds them: its draping modifier, if any.
void CheckModifier(const SceneDescription& scene, const StepDescription& step) {
  if (step.kind != "edit" || !step.ui.modifier) return;
  for (const NodeDescription& node : scene.nodes) {
    if (node.name != step.node) continue;
    const int count = node.drape.empty() ? 0 : 1;
    if (*step.ui.modifier < count) return;
    throw SceneError(scene.file, step.pointer + "/modifier",
                     "the node \"" + step.node + "\" has " + std::to_string(count) +
                         (count == 1 ? " modifier" : " modifiers") + ", so none with index " +
                         std::to_string(*step.ui.modifier));
  }
}

}  // namespace

void CheckUiStepsAgainstModule(const SceneDescription& scene) {
  for (const StepDescription& step : scene.steps) {
    CheckModifier(scene, step);
    CheckStep(scene, step);
  }
}
