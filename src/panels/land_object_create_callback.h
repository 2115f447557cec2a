// Places a new terrain object with the first mouse point and sizes its icon with the second.
// One static instance.
#pragma once

#include "host/geometry.h"

class LandObject;

class LandObjectCreateCallBack {
 public:
  void SetObj(LandObject* obj) { object = obj; }

  LandObject* object = nullptr;  // the object being created
  Point3 firstPoint;             // world point of the first click
};

LandObjectCreateCallBack* GetLandObjectCreateCallBack();
