/*
 * Turns scene nodes into world-space triangles and finds, for each pixel of a picture seen
 * straight down the z axis, the highest surface under its centre. The calls build on each other:
 * WorldMeshOf for each node, FitTopCamera over all the meshes, ProjectFaceRows for each mesh, then
 * RasteriseTopView for each mesh and band. ProjectFaceRows also drops faces with invalid corners,
 * which is why DrawTriangle indexes vertices unchecked. Drawing only reads the meshes and the
 * camera and writes to the band's own samples, so bands with separate sample buffers share nothing
 * they change.
 */
#include "renderer_raster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/node.h"
#include "host/object.h"

namespace {

// Lets unique_ptr free a converted object through DeleteThis instead of a plain delete.
struct DeleteCopy {
  void operator()(Object* o) const { o->DeleteThis(); }
};

// The triangle mesh of obj, converted when it is not one.
bool TriangleMeshOf(Object* obj, TimeValue t, Mesh& out) {
  if (auto* tri = dynamic_cast<TriObject*>(obj)) {
    out = tri->mesh;
    return true;
  }
  if (auto* poly = dynamic_cast<PolyObject*>(obj)) {
    poly->mm.OutToTri(out);
    return true;
  }
  for (Class_ID type : {triObjectClassID, polyObjectClassID}) {
    if (obj->CanConvertToType(type) == 0) continue;
    Object* converted = obj->ConvertToType(t, type);
    if (converted == nullptr) continue;
    // Conversion may hand back obj itself, which is not ours to free. Only a separate object is
    // owned here, and it lives until the recursive call has copied its mesh into out.
    std::unique_ptr<Object, DeleteCopy> copy(converted != obj ? converted : nullptr);
    // Recursing on obj itself would never end, so in that case the next type is tried.
    if (converted != obj) return TriangleMeshOf(converted, t, out);
  }
  return false;
}

}  // namespace

WorldMesh WorldMeshOf(INode* node, TimeValue t) {
  WorldMesh world;
  Object* obj = node->EvalWorldState(t, TRUE).obj;
  Mesh mesh;
  if (obj == nullptr || !TriangleMeshOf(obj, t, mesh)) return world;
  const Matrix3 tm = node->GetObjectTM(t);
  world.verts.reserve(mesh.verts.size());
  for (const Point3& p : mesh.verts) world.verts.push_back(p * tm);
  // The vertices keep their order, so the face indices still fit.
  world.faces = mesh.faces;
  return world;
}

TopCamera FitTopCamera(const std::vector<WorldMesh>& meshes, int width, int height) {
  Box3 box;
  for (const WorldMesh& m : meshes) {
    for (const Point3& p : m.verts) box += p;
  }
  // With no vertices at all, a 2 x 2 square around the origin keeps the pixel size above zero.
  if (box.IsEmpty()) box = Box3(Point3(-1, -1, 0), Point3(1, 1, 0));
  const Point3 extent = box.Width();
  const double side = std::max(extent.x, extent.y);
  // A twentieth of the longer side; a lone point has side 0 and gets 1, so the pixel size cannot
  // become zero.
  const double margin = side > 0.0 ? 0.05 * side : 1.0;
  const double w = extent.x + 2.0 * margin;
  const double h = extent.y + 2.0 * margin;
  TopCamera camera;
  camera.width = width;
  camera.height = height;
  // The larger scale wins so that both directions fit. An extent of 10 x 4 in 200 x 100 pixels has
  // margin 0.5 and pixel max(11 / 200, 5 / 100) = 0.055, so the picture spans 11 x 5.5 units.
  // Width and height must be positive.
  camera.pixel = std::max(w / width, h / height);
  const double cx = 0.5 * (static_cast<double>(box.pmin.x) + box.pmax.x);
  const double cy = 0.5 * (static_cast<double>(box.pmin.y) + box.pmax.y);
  camera.left = cx - camera.pixel * width * 0.5;
  camera.top = cy + camera.pixel * height * 0.5;
  camera.position = Point3(static_cast<float>(cx), static_cast<float>(cy),
                           static_cast<float>(box.pmax.z + margin + 1.0));
  return camera;
}

namespace {

struct PixelPoint {
  double x, y;
};

// World y grows upwards and rows count downwards, hence the swapped subtraction for y.
PixelPoint ToPixels(const TopCamera& c, const Point3& p) {
  return {(p.x - c.left) / c.pixel, (c.top - p.y) / c.pixel};
}

// Twice the signed area of a, b and (x, y): the sign tells the side of the edge, and 0 means on
// its line.
double EdgeFunction(const PixelPoint& a, const PixelPoint& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void DrawTriangle(const WorldMesh& mesh, int item, int face, const TopCamera& camera,
                  const RowBand& band, std::vector<SurfaceSample>& samples) {
  const Face& f = mesh.faces[static_cast<size_t>(face)];
  const Point3& p0 = mesh.verts[f.v[0]];
  const Point3& p1 = mesh.verts[f.v[1]];
  const Point3& p2 = mesh.verts[f.v[2]];
  const PixelPoint a = ToPixels(camera, p0), b = ToPixels(camera, p1), c = ToPixels(camera, p2);
  const double area = EdgeFunction(a, b, c.x, c.y);
  if (area == 0.0 || !std::isfinite(area)) return;
  const int y0 = std::max(band.first, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 =
      std::min(band.first + band.count - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (y0 > y1) return;  // none of the band's rows
  Point3 normal = Normalize((p1 - p0) ^ (p2 - p0));
  if (normal.z < 0.0f) normal = -normal;  // seen from above either way
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(camera.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  for (int y = y0; y <= y1; ++y) {
    // samples starts at the band's first row: with band.first 16, picture row 18 begins at 2 *
    // width.
    SurfaceSample* row = &samples[static_cast<size_t>(y - band.first) * camera.width];
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Dividing by the signed area makes inside weights non-negative for either winding, and the
      // three add up to 1. For corners (0,0), (4,0), (0,4) the area is 16, and centre (0.5, 0.5)
      // gets 0.75, 0.125, 0.125.
      const double w0 = EdgeFunction(b, c, px, py) / area;
      const double w1 = EdgeFunction(c, a, px, py) / area;
      const double w2 = EdgeFunction(a, b, px, py) / area;
      if (w0 < 0.0 || w1 < 0.0 || w2 < 0.0) continue;
      const double z = w0 * p0.z + w1 * p1.z + w2 * p2.z;
      SurfaceSample& s = row[x];
      // Strictly higher replaces, so at equal height the face drawn first stays; meshes must be
      // drawn in the same order for every band.
      if (s.item >= 0 && !(z > s.point.z)) continue;
      s.item = item;
      s.face = face;
      s.point = Point3(static_cast<float>(camera.left + px * camera.pixel),
                       static_cast<float>(camera.top - py * camera.pixel), static_cast<float>(z));
      s.normal = normal;
    }
  }
}

}  // namespace

void ProjectFaceRows(WorldMesh& mesh, const TopCamera& camera) {
  // Cleared first, so the mesh can be projected again for another camera.
  mesh.rows.clear();
  const size_t n = mesh.verts.size();
  for (int f = 0; f < static_cast<int>(mesh.faces.size()); ++f) {
    const Face& face = mesh.faces[static_cast<size_t>(f)];
    if (face.v[0] >= n || face.v[1] >= n || face.v[2] >= n) continue;
    const PixelPoint a = ToPixels(camera, mesh.verts[face.v[0]]);
    const PixelPoint b = ToPixels(camera, mesh.verts[face.v[1]]);
    const PixelPoint c = ToPixels(camera, mesh.verts[face.v[2]]);
    const double area = EdgeFunction(a, b, c.x, c.y);
    if (area == 0.0 || !std::isfinite(area)) continue;
    const int first = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int last =
        std::min(camera.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Corners from y 2.3 to 5.1 give rows 2 to 6. Faces wholly above or below the picture end up
    // with first > last; those beside it stay, and DrawTriangle's column range is then empty.
    if (first <= last) mesh.rows.push_back({f, first, last});
  }
}

void RasteriseTopView(const WorldMesh& mesh, int item, const TopCamera& camera, const RowBand& band,
                      std::vector<SurfaceSample>& samples) {
  const int bandLast = band.first + band.count - 1;
  for (const FaceRows& r : mesh.rows) {
    if (r.last < band.first || r.first > bandLast) continue;
    DrawTriangle(mesh, item, r.face, camera, band, samples);
  }
}
