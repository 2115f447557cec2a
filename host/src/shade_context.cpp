// The shade context's frames and its per-sample cache.
#include "host/shading.h"

// The point arrives in camera space; object space is reached through world space, and any other
// frame value returns p unchanged.
Point3 ShadeContext::PointTo(const Point3& p, RefFrame ito) {
  switch (ito) {
    case REF_WORLD:
      return p * cameraToWorld;
    case REF_OBJECT:
      return (p * cameraToWorld) * worldToObject;
    default:
      return p;
  }
}

BOOL ShadeContext::GetCache(Texmap* map, AColor& c) {
  for (const auto& [m, color] : cache_) {
    if (m == map) {
      c = color;
      return TRUE;
    }
  }
  return FALSE;
}

// An existing entry is overwritten, so a map has at most one.
void ShadeContext::PutCache(Texmap* map, const AColor& c) {
  for (auto& [m, color] : cache_) {
    if (m == map) {
      color = c;
      return;
    }
  }
  cache_.emplace_back(map, c);
}
