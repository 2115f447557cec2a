#include "panels/land_object_create_callback.h"

#include "host/paramblock.h"
#include "host/viewport.h"
#include "landblock/land_block.h"
#include "terrain/land_object.h"
#include "terrain/land_params.h"

namespace {

constexpr float kSizeOfFirstPoint = 0.0001f;
constexpr float kSizeOfTooShort = 10.0f;

// The node sits at the first point, unrotated and unscaled.
void PlaceAt(Matrix3& mat, const Point3& p) {
  mat.IdentityMatrix();
  mat.SetTrans(p);
}

}  // namespace

int LandObjectCreateCallBack::proc(ViewExp* vpt, int msg, int point, int /*flags*/, IPoint2 m,
                                   Matrix3& mat) {
  switch (msg) {
    case MOUSE_FREEMOVE:
      vpt->SnapPreview(m, m, nullptr, 0);
      return CREATE_CONTINUE;
    case MOUSE_POINT:
    case MOUSE_MOVE:
      return EnterPoint(vpt, msg, point, m, mat);
    case MOUSE_ABORT:
      return CREATE_ABORT;
    default:
      return CREATE_CONTINUE;
  }
}

int LandObjectCreateCallBack::EnterPoint(ViewExp* vpt, int msg, int point, IPoint2 m,
                                         Matrix3& mat) {
  if (point == 0) {
    firstPoint = vpt->SnapPoint(m, m, nullptr, 0);
    PlaceAt(mat, firstPoint);
    StoreSize(kSizeOfFirstPoint, false);
    return CREATE_CONTINUE;
  }
  if (point != 1) return CREATE_CONTINUE;
  const Point3 p = vpt->SnapPoint(m, m, nullptr, 0);
  PlaceAt(mat, firstPoint);
  float size = Length(p - firstPoint);
  if (!(size >= kSizeOfFirstPoint)) size = kSizeOfTooShort;  // also NaN
  StoreSize(size, true);
  return msg == MOUSE_POINT ? CREATE_STOP : CREATE_CONTINUE;
}

// The first point stores its size without a refresh; the moves that follow refresh.
void LandObjectCreateCallBack::StoreSize(float size, bool refresh) {
  if (object == nullptr || object->pblock == nullptr) return;
  object->pblock->SetValue(land_dummy_size, 0, size);
  if (refresh) GetLandParamBlockDesc().InvalidateUI();
}

LandObjectCreateCallBack* GetLandObjectCreateCallBack() {
  static LandObjectCreateCallBack callback;
  return &callback;
}
