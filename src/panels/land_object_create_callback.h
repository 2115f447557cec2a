// Places a new terrain object with the first mouse point and sizes its icon with the second.
// One static instance.
#pragma once

#include "host/create_mouse_callback.h"
#include "host/geometry.h"

class LandObject;

class LandObjectCreateCallBack : public CreateMouseCallBack {
 public:
  int proc(ViewExp* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) override;
  void SetObj(LandObject* obj) { object = obj; }

  LandObject* object = nullptr;  // the object being created
  Point3 firstPoint;             // world point of the first click

 private:
  int EnterPoint(ViewExp* vpt, int msg, int point, IPoint2 m, Matrix3& mat);
  void StoreSize(float size, bool refresh);
};

LandObjectCreateCallBack* GetLandObjectCreateCallBack();
