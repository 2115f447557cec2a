/*
 * Compares two meshes and words the first difference found. MeshDifference goes from vertex and
 * face counts to positions, faces, map channels, selections and the selection level; its helpers
 * return an empty string for agreement, and the first non-empty one is passed on. Sizes are
 * compared before contents throughout, because the loops use one index for both sides.
 */
#include "mesh_difference.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>

namespace {

std::string Pt(const Point3& p) {
  char buf[96];
  // Nine significant digits tell any two different finite floats apart, so a changed coordinate
  // also looks changed in the message. A value takes at most 15 characters, as in -1.17549435e-38,
  // so three of them fit the buffer easily.
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g)", p.x, p.y, p.z);
  return buf;
}

// Bit for bit: -0 differs from 0, and a NaN equals only the same NaN.
bool SameBits(const Point3& a, const Point3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

// long long holds int and unsigned 32-bit values alike, so a group with its top bit set is not
// printed as negative. Became("vertex count", 8, 9) gives "vertex count 8 became 9".
std::string Became(const std::string& what, long long a, long long b) {
  return what + " " + std::to_string(a) + " became " + std::to_string(b);
}

std::string PointsDifference(const std::string& what, const std::vector<Point3>& a,
                             const std::vector<Point3>& b) {
  if (a.size() != b.size())
    return Became(what + " count", static_cast<long long>(a.size()),
                  static_cast<long long>(b.size()));
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameBits(a[i], b[i]))
      return what + " " + std::to_string(i) + " " + Pt(a[i]) + " became " + Pt(b[i]);
  }
  return "";
}

std::string FaceDifference(int i, const Face& a, const Face& b) {
  const std::string face = "face " + std::to_string(i);
  // Corners are compared by position, so a face turned from 0, 1, 2 to 1, 2, 0 is a difference:
  // corner 0 vertex 0 became 1.
  for (int k = 0; k < 3; ++k) {
    if (a.v[k] != b.v[k])
      return Became(face + " corner " + std::to_string(k) + " vertex", a.v[k], b.v[k]);
  }
  if (a.getSmGroup() != b.getSmGroup())
    return Became(face + " smoothing group", a.getSmGroup(), b.getSmGroup());
  if (a.getMatID() != b.getMatID())
    return Became(face + " material index", a.getMatID(), b.getMatID());
  for (int e = 0; e < 3; ++e) {
    // Visibility is reduced to zero or not zero first, so two different non-zero values both count
    // as visible.
    if ((a.getEdgeVis(e) != 0) != (b.getEdgeVis(e) != 0)) {
      return face + " edge " + std::to_string(e) +
             (a.getEdgeVis(e) != 0 ? " was visible and became invisible"
                                   : " was invisible and became visible");
    }
  }
  // Comes last so that a difference the checks above can name is told in their words; whatever
  // else differs shows as raw flag numbers.
  if (a.getFlags() != b.getFlags()) return Became(face + " flags", a.getFlags(), b.getFlags());
  return "";
}

std::string MapDifference(int mp, const MeshMap& a, const MeshMap& b) {
  const std::string map = "map channel " + std::to_string(mp);
  if (a.IsUsed() != b.IsUsed())
    return map + (a.IsUsed() ? " was supported and is not" : " was not supported and is");
  if (a.flags != b.flags) return Became(map + " flags", a.flags, b.flags);
  // Also compares the vertex counts, and reports them under the channel's name.
  if (std::string d = PointsDifference(map + " vertex", a.tv, b.tv); !d.empty()) return d;
  if (a.tf.size() != b.tf.size())
    return Became(map + " face count", static_cast<long long>(a.tf.size()),
                  static_cast<long long>(b.tf.size()));
  for (std::size_t f = 0; f < a.tf.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      if (a.tf[f].t[k] != b.tf[f].t[k]) {
        return Became(
            map + " face " + std::to_string(f) + " corner " + std::to_string(k) + " vertex",
            a.tf[f].t[k], b.tf[f].t[k]);
      }
    }
  }
  return "";
}

std::string SelectionDifference(const std::string& what, const BitArray& a, const BitArray& b) {
  // Arrays of different length differ even if the extra bits are all clear.
  if (a.GetSize() != b.GetSize()) return Became(what + " size", a.GetSize(), b.GetSize());
  for (int i = 0; i < a.GetSize(); ++i) {
    if (a[i] != b[i])
      return what + " bit " + std::to_string(i) +
             (a[i] ? " was set and is clear" : " was clear and is set");
  }
  return "";
}

}  // namespace

std::string MeshDifference(const Mesh& a, const Mesh& b) {
  // The face loop below runs to a's count and indexes both meshes, so unequal counts must return
  // before it.
  if (a.getNumVerts() != b.getNumVerts())
    return Became("vertex count", a.getNumVerts(), b.getNumVerts());
  if (a.getNumFaces() != b.getNumFaces())
    return Became("face count", a.getNumFaces(), b.getNumFaces());
  if (std::string d = PointsDifference("vertex", a.verts, b.verts); !d.empty()) return d;
  for (int i = 0; i < a.getNumFaces(); ++i) {
    if (std::string d = FaceDifference(i, a.faces[i], b.faces[i]); !d.empty()) return d;
  }
  // A channel one mesh does not have counts as unsupported and empty, as the mesh compares it.
  for (int mp = 0; mp < std::max(a.getNumMaps(), b.getNumMaps()); ++mp) {
    if (std::string d = MapDifference(mp, a.Map(mp), b.Map(mp)); !d.empty()) return d;
  }
  if (std::string d = SelectionDifference("face selection", a.faceSel, b.faceSel); !d.empty())
    return d;
  if (std::string d = SelectionDifference("vertex selection", a.vertSel, b.vertSel); !d.empty())
    return d;
  if (std::string d = SelectionDifference("edge selection", a.edgeSel, b.edgeSel); !d.empty())
    return d;
  // Reached only when geometry, maps and all three selections agree.
  if (a.selLevel != b.selLevel) return Became("selection level", a.selLevel, b.selLevel);
  return "";
}
