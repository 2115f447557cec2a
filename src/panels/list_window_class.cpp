#include "panels/list_window_class.h"

#include "panels/list_member.h"
#include "panels/list_view.h"
#include "resources/string_access.h"

namespace {

void RegisterListClass(const ListMember& member) {
  WNDCLASSA wc{};
  wc.style = 0;
  wc.lpfnWndProc = StaticListWndProc;
  wc.hInstance = GetModuleInstance();
  wc.lpszClassName = member.className;
  RegisterClassA(&wc);
}

constexpr const ListMember* kMembers[] = {&kSplineList, &kPlatformList, &kInsertList, &kUVWMapList};

}  // namespace

void RegisterListClasses() {
  for (const ListMember* member : kMembers) RegisterListClass(*member);
}

void UnregisterListClasses() {
  for (const ListMember* member : kMembers)
    UnregisterClassA(member->className, GetModuleInstance());
}

LRESULT CALLBACK StaticListWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* model = reinterpret_cast<ListView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (model == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
  return model->ListWndProc(window, msg, wParam, lParam);
}
