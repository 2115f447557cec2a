/*
 * Builds the host scene in several passes over scene.nodes, because a node may refer to one that
 * comes later in the list. The first pass makes every node and records the named ones; the later
 * passes attach parents, fill terrain lists and apply drapes by looking names up in that record.
 * The vector of created nodes runs parallel to the description, so index i means the same node in
 * each pass. The names must already be resolved, as ReadSceneDescription does before it returns.
 */
#include "scene_builder.h"

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "drape_builder.h"
#include "host/interface.h"
#include "host/mnmesh.h"
#include "host/node.h"
#include "host/object.h"
#include "terrain_builder.h"

namespace {

Point3 ToPoint3(const Coord3& c) {
  return Point3(c.x, c.y, c.z);
}

Object* MakeSpline(const SplineDescription& d) {
  SplineShape* shape = new SplineShape();
  for (const PolylineDescription& line : d.polylines) {
    PolyLine& out = shape->shape.NewLine();
    for (const Coord3& p : line.points) out.Append(PolyPt(ToPoint3(p)));
    if (line.closed) out.Close();
  }
  return shape;
}

// Vertex and face counts are set before any element is written, since the loops fill slots by
// index.
Mesh MeshOf(const MeshDescription& d) {
  Mesh mesh;
  mesh.setNumVerts(static_cast<int>(d.vertices.size()));
  for (std::size_t i = 0; i < d.vertices.size(); ++i)
    mesh.setVert(static_cast<int>(i), ToPoint3(d.vertices[i]));
  mesh.setNumFaces(static_cast<int>(d.faces.size()));
  for (std::size_t i = 0; i < d.faces.size(); ++i) {
    const FaceDescription& fd = d.faces[i];
    Face& f = mesh.faces[i];
    f.setVerts(static_cast<int>(fd.verts[0]), static_cast<int>(fd.verts[1]),
               static_cast<int>(fd.verts[2]));
    f.setEdgeVisFlags(fd.edgeVis[0] ? EDGE_VIS : EDGE_INVIS, fd.edgeVis[1] ? EDGE_VIS : EDGE_INVIS,
                      fd.edgeVis[2] ? EDGE_VIS : EDGE_INVIS);
    // Material ids count from 1 in the description and from 0 in the mesh: 1 is stored as 0, and
    // kMaxMatId, 65536, as 65535.
    f.setMatID(static_cast<MtlID>(fd.matId - 1));
    f.setSmGroup(fd.smGroup);
    // Edge selection is one flat bit array with three bits to a face, so edge 1 of face 2 is bit
    // 7.
    for (int e = 0; e < 3; ++e)
      mesh.edgeSel.Set(static_cast<int>(3 * i) + e, fd.edgeSel[e] ? 1 : 0);
  }
  // The loops write vertices and faces directly, so anything cached from earlier geometry or
  // topology has to be dropped before the mesh is handed on.
  mesh.InvalidateGeomCache();
  mesh.InvalidateTopologyCache();
  return mesh;
}

Object* MakeMesh(const MeshDescription& d) {
  if (d.polygon) {
    PolyObject* poly = new PolyObject();
    poly->mm.SetFromTri(MeshOf(d));
    return poly;
  }
  TriObject* tri = CreateNewTriObject();
  tri->GetMesh() = MeshOf(d);
  return tri;
}

// Picks the maker from the variant's alternative at compile time. A terrain is made without its
// settings here; BuildScene fills it later. An object that was never read (std::monostate) gives
// null.
Object* MakeObject(const ObjectDescription& object) {
  return std::visit(
      [](const auto& d) -> Object* {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, SplineDescription>)
          return MakeSpline(d);
        else if constexpr (std::is_same_v<T, MeshDescription>)
          return MakeMesh(d);
        else if constexpr (std::is_same_v<T, TerrainDescription>)
          return MakeTerrainObject();
        else
          return nullptr;
      },
      object);
}

// The first three rows are the axes and the fourth is the translation, as points are row vectors.
Matrix3 ToMatrix(const TransformRows& rows) {
  return Matrix3(ToPoint3(rows[0]), ToPoint3(rows[1]), ToPoint3(rows[2]), ToPoint3(rows[3]));
}

// The host's rule, sparing also the names later nodes of the scene are given.
std::string UniqueNodeName(Interface* ip, Object* obj, std::set<std::string>& taken) {
  std::string name = ip->MakeUniqueNodeName(obj, taken);
  taken.insert(name);
  return name;
}

INode* MakeNode(Interface* ip, const NodeDescription& d, std::set<std::string>& taken) {
  Object* obj = MakeObject(d.object);
  INode* node = ip->CreateObjectNode(obj);
  // The temporary string from UniqueNodeName lives until the end of this statement, so its c_str()
  // stays valid for the whole SetName call.
  node->SetName(d.name.empty() ? UniqueNodeName(ip, obj, taken).c_str() : d.name.c_str());
  Matrix3 tm = ToMatrix(d.transform);
  node->SetNodeTM(0, tm);
  node->SetWireColor(RGB(d.wireColor[0], d.wireColor[1], d.wireColor[2]));
  node->SetSelected(d.selected ? TRUE : FALSE);
  return node;
}

}  // namespace

SceneNodes BuildScene(Interface* ip, const SceneDescription& scene) {
  SceneNodes byName;
  std::set<std::string> taken;
  // All described names are reserved before the first node is made, so a generated name cannot
  // collide with a node further down the list.
  for (const NodeDescription& d : scene.nodes) taken.insert(d.name);
  std::vector<INode*> nodes;
  for (const NodeDescription& d : scene.nodes) {
    nodes.push_back(MakeNode(ip, d, taken));
    if (!d.name.empty()) byName[d.name] = nodes.back();
  }
  // Transforms are world transforms, so attaching keeps them; children keep description order.
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    if (!scene.nodes[i].parent.empty()) byName[scene.nodes[i].parent]->AttachChild(nodes[i], 1);
  }
  // Lists may name any node, so they are filled once every node exists.
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    if (const auto* t = std::get_if<TerrainDescription>(&scene.nodes[i].object)) {
      FillTerrain(nodes[i]->GetObjectRef(), *t, scene.file, byName);
    }
  }
  for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
    const NodeDescription& d = scene.nodes[i];
    // Drapes come last because the picked node can be any node of the scene. Here at() throws on
    // an unknown name, where operator[] would add a null entry.
    if (!d.drape.empty())
      ApplyDrape(nodes[i], byName.at(d.drape), scene.file, d.pointer + "/drape");
  }
  return byName;
}
