#include "edgegradient/gradient_ramp_control.h"

#include "resources/string_access.h"

IGradientRamp::~IGradientRamp() {
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  DestroyWindow(hwnd);
  hwnd = nullptr;
  ramp = nullptr;
}

IGradientRamp* AttachGradientRamp(HWND window, GradientRamp* ramp) {
  IGradientRamp* control = new IGradientRamp(window, ramp);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  return control;
}

ATOM RegisterGradientRampClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
  windowClass.lpfnWndProc = GradientRampWndProc;
  windowClass.hInstance = GetModuleInstance();
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  windowClass.lpszClassName = GRADIENT_RAMP_CLASS_NAME;
  return RegisterClassExA(&windowClass);
}

void UnregisterGradientRampClass() {
  UnregisterClassA(GRADIENT_RAMP_CLASS_NAME, GetModuleInstance());
}
