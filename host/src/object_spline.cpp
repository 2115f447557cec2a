// The host's spline object: corner-knot polylines.
#include <cstdint>

#include "host/node.h"
#include "host/object.h"

namespace {

// One chunk per polyline: DWORD flags, ULONG point count, then x, y, z per point.
constexpr USHORT kLineChunk = 0x0110;
// Twelve bytes per point. The 64-bit type keeps the product in LoadLine from wrapping: a damaged
// count of 0xFFFFFFFF gives over 51 thousand million, not a small number that might match.
constexpr std::uint64_t kPointBytes = 3 * sizeof(float);

IOResult SaveLine(ISave* isave, const PolyLine& line) {
  DWORD flags = line.flags;
  ULONG count = static_cast<ULONG>(line.pts.size());
  if (WriteExact(isave, &flags, sizeof flags) != IO_OK) return IO_ERROR;
  if (WriteExact(isave, &count, sizeof count) != IO_OK) return IO_ERROR;
  for (const PolyPt& pt : line.pts) {
    float xyz[3] = {pt.p.x, pt.p.y, pt.p.z};
    if (WriteExact(isave, xyz, sizeof xyz) != IO_OK) return IO_ERROR;
  }
  return IO_OK;
}

// The count is checked against what the chunk holds before anything is allocated.
IOResult LoadLine(ILoad* iload, PolyLine& line) {
  DWORD flags = 0;
  ULONG count = 0;
  if (ReadExact(iload, &flags, sizeof flags) != IO_OK) return IO_ERROR;
  if (ReadExact(iload, &count, sizeof count) != IO_OK) return IO_ERROR;
  // The match must be exact: once the two header fields are read, 10 points need 120 bytes left,
  // and a chunk with more or fewer is refused.
  if (iload->BytesLeftInChunk() != count * kPointBytes) return IO_ERROR;
  line.Init();
  // Bits other than the closed flag are dropped, whatever the file holds.
  line.flags = flags & POLYLINE_CLOSED;
  line.pts.reserve(count);
  for (ULONG i = 0; i < count; ++i) {
    float xyz[3];
    if (ReadExact(iload, xyz, sizeof xyz) != IO_OK) return IO_ERROR;
    line.Append(PolyPt(Point3(xyz[0], xyz[1], xyz[2])));
  }
  return IO_OK;
}

}  // namespace

void SplineShape::GetClassName(TSTR& s) {
  s = "SplineShape";
}

int SplineShape::CanConvertToType(Class_ID obtype) {
  return obtype == splineShapeClassID || obtype == genericShapeClassID ? 1 : 0;
}

// The result is this object itself, not a converted copy, so it lives no longer than the spline
// does.
Object* SplineShape::ConvertToType(TimeValue, Class_ID obtype) {
  return CanConvertToType(obtype) != 0 ? this : nullptr;
}

void SplineShape::MakePolyShape(TimeValue, PolyShape& out, int, BOOL) {
  out = shape;
}

void SplineShape::GetLocalBoundBox(TimeValue, INode*, ViewExp*, Box3& box) {
  box = shape.GetBoundingBox();
}

void SplineShape::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp*, Box3& box) {
  // With no node there is no transform, so the box stays in object space.
  if (inode == nullptr) {
    box = shape.GetBoundingBox();
    return;
  }
  Matrix3 tm = inode->GetObjectTM(t);
  box = shape.GetBoundingBox(&tm);
}

RefTargetHandle SplineShape::Clone(RemapDir& remap) {
  auto* copy = new SplineShape;
  copy->shape = shape;
  BaseClone(this, copy, remap);
  return copy;
}

IOResult SplineShape::Save(ISave* isave) {
  for (const PolyLine& line : shape.lines) {
    isave->BeginChunk(kLineChunk);
    IOResult res = SaveLine(isave, line);
    // The chunk is ended before the result is looked at, so a failed write still leaves the calls
    // paired.
    isave->EndChunk();
    if (res != IO_OK) return res;
  }
  return IO_OK;
}

IOResult SplineShape::Load(ILoad* iload) {
  shape.NewShape();
  IOResult res = IO_OK;
  while (res == IO_OK && (res = iload->OpenChunk()) == IO_OK) {
    // The new line joins the shape before it is read, so a failed read leaves it there part-filled
    // until the clearing below. Chunks with another ID are closed unread.
    if (iload->CurChunkID() == kLineChunk) res = LoadLine(iload, shape.NewLine());
    IOResult closed = iload->CloseChunk();
    if (res == IO_OK) res = closed;
  }
  // IO_END from OpenChunk is the normal way out: no chunks are left.
  if (res == IO_END) return IO_OK;
  shape.NewShape();  // nothing half-read stays
  return IO_ERROR;
}
