#include "terrain/uvw_zones.h"

#include <array>
#include <cmath>
#include <vector>

#include "builder/insert_outline.h"
#include "host/mesh.h"
#include "host/mnmesh.h"
#include "host/paramblock.h"
#include "host/uvwmapper.h"
#include "numerics/numerics.h"
#include "terrain/land_params.h"
#include "terrain/uvw_zone_shape.h"

namespace {

constexpr DWORD kBoundaryMark = MN_USER;
constexpr DWORD kZonedMark = MN_USER << 1;
constexpr float kSmallestWidth = 0.001f;
constexpr int kFirstGlobalChannel = 1;
constexpr int kLastGlobalChannel = 99;

struct GlobalMapping {
  int channel = 1;
  float width = 10.0f;
  float angle = 0.0f;
  bool usable = false;
};

// Everything one call shares between its zones.
struct ZoneRun {
  MNMesh& mm;
  const std::vector<Point2>& centres;
  Matrix3 invTM;
  std::array<bool, MAX_MESHMAPS> channelUsed{};
};

// One zone's strip values: half widths, mapping scale and angle in radians.
struct Strip {
  int channel = 2;
  float hz = 0.5f;
  float inv = 2.0f;
  float angle = 0.0f;
};

// "MapCh", "Width" and "globalangle" at time 0; a channel past the mesh's channels, or
// values that are not finite, leave the global mapping out.
GlobalMapping ReadGlobalMapping(IParamBlock2* block) {
  GlobalMapping g;
  float degrees = 0.0f;
  block->GetValue(land_mapch, 0, g.channel, FOREVER);
  block->GetValue(land_width, 0, g.width, FOREVER);
  block->GetValue(land_globalangle, 0, degrees, FOREVER);
  g.angle = DegreesToRadians(degrees);
  g.usable = g.channel >= kFirstGlobalChannel && g.channel <= kLastGlobalChannel &&
             std::isfinite(g.width) && std::isfinite(g.angle);
  if (g.width == 0.0f) g.width = kSmallestWidth;
  // A width so small that its tiles are not finite maps as the smallest width too.
  if (!std::isfinite(1.0f / g.width)) g.width = kSmallestWidth;
  return g;
}

// Channel support, and the planar mapping tiled 1 / w and turned by the angle.
void ApplyGlobalMapping(Mesh& mesh, const GlobalMapping& g) {
  mesh.setMapSupport(0, TRUE);
  if (!g.usable) return;
  mesh.setMapSupport(g.channel, TRUE);
  Matrix3 tm;
  tm.IdentityMatrix();
  tm.RotateZ(g.angle);
  const float tile = 1.0f / g.width;
  const UVWMapper mapper(MAP_PLANAR, tm, 1, tile, tile, tile, 0, 0, 0);
  mesh.ApplyMapper(mapper, g.channel);
}

// Vertices on an edge between faces of different materials turn black.
void ColourMaterialBoundaries(MNMesh& mm) {
  mm.ClearEFlags(kBoundaryMark);
  mm.ClearVFlags(kBoundaryMark);
  for (int e = 0; e < mm.nume(); ++e) {
    MNEdge* edge = mm.E(e);
    if (edge->f1 < 0 || edge->f2 < 0) {
      edge->ClearFlag(MN_SEL);
      continue;
    }
    if (mm.F(edge->f1)->material == mm.F(edge->f2)->material) continue;
    edge->SetFlag(kBoundaryMark);
    mm.V(edge->v1)->SetFlag(kBoundaryMark);
    mm.V(edge->v2)->SetFlag(kBoundaryMark);
  }
  mm.SetVertColor(UVVert(0.0f, 0.0f, 0.0f), 0, kBoundaryMark);
}

// World plan centre of every live face; the zoned mark cleared.
std::vector<Point2> FaceCentres(MNMesh& mm, const Matrix3& nodeTM) {
  std::vector<Point2> centres(static_cast<std::size_t>(mm.numf()));
  for (int f = 0; f < mm.numf(); ++f) {
    MNFace* face = mm.F(f);
    face->ClearFlag(kZonedMark);
    if (face->GetFlag(MN_DEAD) || face->deg <= 0) continue;
    Point3 sum;
    for (int c = 0; c < face->deg; ++c) {
      const int v = face->vtx[c];
      if (v >= 0 && v < mm.numv()) sum += mm.P(v);
    }
    const Point3 centre = (sum / static_cast<float>(face->deg)) * nodeTM;
    centres[f] = Point2(centre.x, centre.y);
  }
  return centres;
}

// The segment's mapping: its frame's plan coordinates turned by the angle, moved on by s and
// scaled to half the strip's width. False when the segment gives no finite mapping.
bool SegmentMapping(const Matrix3& frame, const Strip& strip, const ZoneRun& run, float s,
                    Matrix3& m) {
  if (!InvertTransform(frame * run.invTM, m)) return false;
  m.RotateZ(strip.angle);
  m.Translate(Point3(s, 0.0f, 0.0f));
  m.Scale(Point3(strip.inv, strip.inv, 1.0f), TRUE);
  return Finite(m);
}

void ClearFaceSelection(MNMesh& mm) {
  for (int f = 0; f < mm.numf(); ++f) mm.F(f)->ClearFlag(MN_SEL);
}

// Selects the faces no zone took yet whose centres lie in the quad, and marks them taken.
void SelectQuadFaces(ZoneRun& run, const Point2 (&quad)[4]) {
  MNMesh& mm = run.mm;
  for (int f = 0; f < mm.numf(); ++f) {
    MNFace* face = mm.F(f);
    if (face->GetFlag(MN_DEAD) || face->GetFlag(kZonedMark)) continue;
    if (PointInPolygon(run.centres[f], quad, 4) == 0) continue;
    face->SetFlag(MN_SEL);
    face->SetFlag(kZonedMark);
  }
}

// One segment j -> k; answers the plan length it adds to s (0 when it maps nothing).
float MapSegment(ZoneRun& run, const Strip& strip, const PolyLine& line, const Matrix3& tm, int j,
                 int k, float s) {
  Matrix3 fj, fk;
  const Point3 rj = PolyLineFrame(line, j, tm, fj);
  Point3 rk = PolyLineFrame(line, k, tm, fk);
  const Point3 pj = fj.GetRow(3);
  const Point3 pk = fk.GetRow(3);
  // Both ends offset to the same side, so a hairpin's quad does not cross itself.
  if ((rj % rk) < 0.0f) rk = -rk;
  const float length = PlanLength(pk - pj);
  // Every segment starts the selection again, also one that takes no face.
  ClearFaceSelection(run.mm);
  Matrix3 m;
  if (!(length > 0.0f) || !std::isfinite(length) || !SegmentMapping(fj, strip, run, s, m))
    return 0.0f;
  const Point3 a = pj + strip.hz * rj, b = pj - strip.hz * rj;
  const Point3 c = pk - strip.hz * rk, d = pk + strip.hz * rk;
  const Point2 quad[4] = {Point2(a.x, a.y), Point2(b.x, b.y), Point2(c.x, c.y), Point2(d.x, d.y)};
  SelectQuadFaces(run, quad);
  run.mm.ApplyMapper(UVWMapper(MAP_PLANAR, m, 1, 1.0f, 1.0f, 1.0f, 0, 0, 0), strip.channel, TRUE);
  return length;
}

// Segments in order: n - 1 on an open polyline, n on a closed one; s starts at 0.
void MapPolyline(ZoneRun& run, const Strip& strip, const PolyLine& line, const Matrix3& tm) {
  const int n = line.numPts;
  float s = 0.0f;
  for (int j = 0; j < n; ++j) {
    const int k = (j + 1) % n;
    if (k < j && !line.IsClosed()) continue;
    s += MapSegment(run, strip, line, tm, j, k, s);
  }
}

Strip ZoneStrip(const UVWZoneRecord& record) {
  Strip strip;
  strip.channel = record.mapChannel;
  strip.hz = record.zone / 2.0f;
  strip.inv = 1.0f / (record.width / 2.0f);
  // A width of nothing has no scale: it maps as the narrowest width the rollout offers.
  if (!std::isfinite(strip.inv)) strip.inv = 1.0f / (kSmallestWidth / 2.0f);
  strip.angle = DegreesToRadians(record.angle);
  return strip;
}

// Every zone in slot order, each polyline with its four outline lines.
void MapZones(ZoneRun& run, IParamBlock2* block, PolyShape& outlines) {
  for (int slot = 0; slot < kLandListSlots; ++slot) {
    UVWZoneShape zone;
    if (!ReadUVWZoneShape(block, slot, zone)) continue;
    const Strip strip = ZoneStrip(zone.record);
    if (!run.channelUsed[strip.channel]) {
      run.mm.InitMap(strip.channel);
      run.channelUsed[strip.channel] = true;
    }
    const float hw = zone.record.width / 2.0f;
    for (int i = 0; i < zone.shape.numLines; ++i) {
      MapPolyline(run, strip, zone.shape[i], zone.tm);
      AppendZoneOutlines(outlines, zone.shape[i], zone.tm, run.invTM, strip.hz, hw);
    }
  }
}

}  // namespace

void ApplyUVWZones(Mesh& mesh, IParamBlock2* block, const Matrix3& nodeTM, PolyShape& outlines) {
  if (block == nullptr) return;
  // The outlines start again.
  outlines.NewShape();
  // The global planar mapping.
  ApplyGlobalMapping(mesh, ReadGlobalMapping(block));
  // The working polygon mesh with the initial colours.
  MNMesh mm(mesh);
  mm.InitMap(0);
  // Material boundaries.
  ColourMaterialBoundaries(mm);
  // Face centres and the zones; a transform without an inverse places no zone.
  const std::vector<Point2> centres = FaceCentres(mm, nodeTM);
  ZoneRun run{mm, centres, Matrix3(), {}};
  if (InvertTransform(nodeTM, run.invTM)) MapZones(run, block, outlines);
  // Every zoned face ends selected.
  mm.PropegateComponentFlags(MNM_SL_FACE, MN_SEL, MNM_SL_FACE, kZonedMark, false, true);
  // Back into the mesh.
  mm.InvalidateGeomCache();
  mm.OutToTri(mesh);
  mesh.InvalidateGeomCache();
}
