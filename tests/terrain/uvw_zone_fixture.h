// Flat grid meshes and UVW-zone splines for the zone mapping tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "host/mesh.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "host/polyshape.h"
#include "terrain/land_object_fixture.h"
#include "terrain/land_params.h"
#include "terrain/uvw_zones.h"

class UVWZoneScene : public LandObjectScene {
 protected:
  void SetUp() override {
    LandObjectScene::SetUp();
    terrain = AddTerrain(&terrainNode);
  }

  // Unit squares from (x0, y0), nx by ny, each split into (a, b, c) and (a, c, d) with
  // a = (i, j), b = (i + 1, j), c = (i + 1, j + 1), d = (i, j + 1).
  static Mesh Grid(int x0, int y0, int nx, int ny) {
    Mesh m;
    m.setNumVerts((nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) m.setVert(j * (nx + 1) + i, float(x0 + i), float(y0 + j), 0.0f);
    m.setNumFaces(2 * nx * ny);
    int f = 0;
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const int a = j * (nx + 1) + i, b = a + 1, c = b + nx + 1, d = a + nx + 1;
        m.faces[f].setVerts(a, b, c);
        m.faces[f++].setSmGroup(1);
        m.faces[f].setVerts(a, c, d);
        m.faces[f++].setSmGroup(1);
      }
    }
    return m;
  }

  // The default test surface: x from -3 to 13, y from -3 to 13.
  static Mesh Field() { return Grid(-3, -3, 16, 16); }

  static Point2 Centre(const Mesh& m, int f) {
    Point3 sum;
    for (int c = 0; c < 3; ++c) sum += m.verts[m.faces[f].v[c]];
    return Point2(sum.x / 3.0f, sum.y / 3.0f);
  }

  static UVVert MapValue(Mesh& m, int channel, int f, int corner) {
    return m.mapVerts(channel)[m.mapFaces(channel)[f].t[corner]];
  }

  static Point3 Corner(const Mesh& m, int f, int corner) { return m.verts[m.faces[f].v[corner]]; }

  static bool Selected(const Mesh& m, int f) {
    return f < m.faceSel.GetSize() && m.faceSel[f] != 0;
  }

  // A spline node of one polyline per list, picked into slot of the zone list.
  INode* AddZone(int slot, std::initializer_list<std::vector<Point3>> lines, bool closed,
                 int channel, float width, float zone, float angle = 0.0f) {
    INode* node = scene::Node(scene::Spline(lines, closed));
    SetZone(slot, node, channel, width, zone, angle);
    return node;
  }

  void SetZone(int slot, INode* node, int channel, float width, float zone, float angle = 0.0f) {
    terrain->pblock->SetValue(land_uvw_node, 0, node, slot);
    terrain->pblock->SetValue(land_map_ch, 0, channel, slot);
    terrain->pblock->SetValue(land_uvw_width, 0, width, slot);
    terrain->pblock->SetValue(land_uvw_zone, 0, zone, slot);
    terrain->pblock->SetValue(land_uvw_angle, 0, angle, slot);
  }

  void SetGlobal(int channel, float width, float angle) {
    terrain->pblock->SetValue(land_mapch, 0, channel);
    terrain->pblock->SetValue(land_width, 0, width);
    terrain->pblock->SetValue(land_globalangle, 0, angle);
  }

  void Apply(Mesh& m, const Matrix3& tm = Matrix3()) {
    ApplyUVWZones(m, terrain->pblock, tm, outlines);
  }

  static bool Finite(const Point3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
  }

  // Every map value of every channel, and every outline point, is a number.
  static void ExpectAllFinite(Mesh& m, const PolyShape& shape) {
    for (int ch = 0; ch < m.getNumMaps(); ++ch) {
      if (!m.mapSupport(ch)) continue;
      for (int v = 0; v < m.getNumMapVerts(ch); ++v)
        EXPECT_TRUE(Finite(m.mapVerts(ch)[v])) << "channel " << ch << " vertex " << v;
    }
    for (const PolyLine& line : shape.lines)
      for (const PolyPt& pt : line.pts) EXPECT_TRUE(Finite(pt.p));
  }

  LandObject* terrain = nullptr;
  INode* terrainNode = nullptr;
  PolyShape outlines;
};
