// The map in the interactive viewports: a small texture of its ramp.
#include <cmath>

#include "edgegradient/gradient_edge.h"
#include "host/bitmap.h"

namespace {

// In range whatever the ramp gives: a colour from a file or an extrapolating blend can leave 0
// to 1, and a value that is not a number becomes 0.
WORD Channel16(float v) {
  if (!std::isfinite(v)) return 0;
  if (v < 0.0f) v = 0.0f;
  if (v > 1.0f) v = 1.0f;
  return static_cast<WORD>(v * 65535.0f);
}

}  // namespace

void GradientEdge::ActivateTexDisplay(BOOL onoff) {
  if (!onoff) FreeViewportBitmap();
}

DWORD_PTR GradientEdge::GetActiveTexHandle(TimeValue t, TexHandleMaker& thmaker) {
  if (viewportTex != nullptr) {
    if (viewportValid.InInterval(t)) return viewportTex->GetHandle();
    FreeViewportBitmap();
  }
  // A local interval: the Update inside frees the texture and resets its own interval.
  Interval valid = FOREVER;
  DIBImage* image = GetVPDisplayDIB(t, thmaker, valid, FALSE, FALSE, FALSE);
  if (image == nullptr) return 0;  // nothing held; the next request tries again
  viewportTex = thmaker.MakeHandle(image);
  viewportValid = valid;
  return viewportTex->GetHandle();
}

DIBImage* GradientEdge::GetVPDisplayDIB(TimeValue t, TexHandleMaker& thmaker, Interval& valid,
                                        BOOL /*mono*/, BOOL forceW, BOOL forceH) {
  Interval local = FOREVER;
  Update(t, local);
  Bitmap* bm = BuildViewportBitmap(thmaker.Size());
  if (bm == nullptr) return nullptr;
  const int symFlags = uvGen != nullptr ? uvGen->SymFlags() : 0;
  DIBImage* image = thmaker.BitmapToDIB(bm, symFlags, 0, forceW, forceH);
  bm->DeleteThis();
  valid = FOREVER;
  return image;
}

Bitmap* GradientEdge::BuildViewportBitmap(int n) {
  if (n <= 0) return nullptr;
  BitmapInfo bi;
  bi.SetName("GradientEdgeTemp");
  bi.SetWidth(static_cast<WORD>(n));
  bi.SetHeight(static_cast<WORD>(n));
  bi.SetType(BMM_TRUE_32);
  Bitmap* bm = TheManager->Create(&bi);
  if (bm == nullptr) return nullptr;
  auto* row = static_cast<BMM_Color_64*>(MAX_calloc(static_cast<size_t>(n), sizeof(BMM_Color_64)));
  if (row == nullptr) {
    bm->DeleteThis();
    return nullptr;
  }
  const float step = 1.0f / static_cast<float>(n);
  for (int y = 0; y < n; ++y) {
    float t = 0.0f;
    for (int x = 0; x < n; ++x) {
      const AColor c = ramp.EvalRampColor(t);
      row[x].r = Channel16(c.r);
      row[x].g = Channel16(c.g);
      row[x].b = Channel16(c.b);
      row[x].a = 65535;
      t += step;
    }
    bm->PutPixels(0, y, n, row);
  }
  MAX_free(row);
  return bm;
}
