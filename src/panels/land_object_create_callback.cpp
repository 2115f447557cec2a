#include "panels/land_object_create_callback.h"

LandObjectCreateCallBack* GetLandObjectCreateCallBack() {
  static LandObjectCreateCallBack callback;
  return &callback;
}
