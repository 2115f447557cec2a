// Mesh save and load.
//
// Inside the caller's chunk, one chunk per part, little-endian:
//   0x4000 vertices:  count (u32), then x, y, z (f32) per vertex
//   0x4010 faces:     count (u32), then v0, v1, v2, smGroup, flags (u32) per face
//   0x4020/21/22 vertex, face and edge selection: bit count (u32), then the bits, 8 a byte
//   0x4030 selection level (u32)
//   0x4040 map channel: channel, flags, vertex count (u32), u, v, w (f32) per map vertex,
//          face count (u32), t0, t1, t2 (u32) per map face
// Unknown chunks are skipped. Load checks every count against what its chunk still holds
// before allocating, the end of every chunk, each part at most once, the selections' sizes
// against the counts, and every face index against its vertex count.
#include <cstdint>
#include <cstring>
#include <limits>

#include "host/mesh.h"

namespace {

constexpr USHORT kVertsChunk = 0x4000;
constexpr USHORT kFacesChunk = 0x4010;
constexpr USHORT kVertSelChunk = 0x4020;
constexpr USHORT kFaceSelChunk = 0x4021;
constexpr USHORT kEdgeSelChunk = 0x4022;
constexpr USHORT kSelLevelChunk = 0x4030;
constexpr USHORT kMapChunk = 0x4040;

// --- writing

class Bytes {
 public:
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<BYTE>(v >> (8 * i)));
  }
  void F32(float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  void P3(const Point3& p) {
    F32(p.x);
    F32(p.y);
    F32(p.z);
  }
  void Bits(const BitArray& bits) {
    U32(static_cast<std::uint32_t>(bits.GetSize()));
    for (int i = 0; i < bits.GetSize(); i += 8) {
      BYTE b = 0;
      for (int k = 0; k < 8 && i + k < bits.GetSize(); ++k)
        b |= static_cast<BYTE>(bits[i + k] << k);
      out_.push_back(b);
    }
  }
  IOResult WriteChunk(ISave* isave, USHORT id) const {
    isave->BeginChunk(id);
    const IOResult r = WriteExact(isave, out_.data(), static_cast<ULONG>(out_.size()));
    isave->EndChunk();
    return r;
  }

 private:
  std::vector<BYTE> out_;
};

// --- reading

class Reader {
 public:
  explicit Reader(ILoad* iload) : in_(iload) {}

  bool ok() const { return ok_; }
  bool Done() { return ok_ && in_->BytesLeftInChunk() == 0; }

  std::uint32_t U32() {
    BYTE b[4] = {0, 0, 0, 0};
    Raw(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  }
  float F32() {
    const std::uint32_t v = U32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }
  Point3 P3() {
    const float x = F32(), y = F32();
    return Point3(x, y, F32());
  }
  // A count of items of itemBytes each that the chunk can still hold; -1 (and failure) if not.
  int Count(std::uint64_t itemBytes) {
    const std::uint64_t n = U32();
    if (!ok_ || n > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) / 4 ||
        n * itemBytes > in_->BytesLeftInChunk()) {
      ok_ = false;
      return -1;
    }
    return static_cast<int>(n);
  }
  void Bits(BitArray& bits) {
    const std::uint64_t n = U32();
    if (!ok_ || n > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) / 4 ||
        (n + 7) / 8 > in_->BytesLeftInChunk()) {
      ok_ = false;
      return;
    }
    bits.SetSize(static_cast<int>(n));
    for (std::uint64_t i = 0; i < n && ok_; i += 8) {
      BYTE b = 0;
      Raw(&b, 1);
      for (std::uint64_t k = 0; k < 8 && i + k < n; ++k) {
        if (b & (1u << k)) bits.Set(static_cast<int>(i + k));
      }
    }
  }

 private:
  void Raw(BYTE* out, ULONG n) {
    if (!ok_ || ReadExact(in_, out, n) != IO_OK) ok_ = false;
  }

  ILoad* in_;
  bool ok_ = true;
};

bool ValidTriple(const DWORD* v, std::size_t count) {
  return v[0] < count && v[1] < count && v[2] < count;
}

}  // namespace

IOResult Mesh::Save(ISave* isave) {
  Bytes vb;
  vb.U32(static_cast<std::uint32_t>(numVerts));
  for (const Point3& p : verts) vb.P3(p);
  if (vb.WriteChunk(isave, kVertsChunk) != IO_OK) return IO_ERROR;

  Bytes fb;
  fb.U32(static_cast<std::uint32_t>(numFaces));
  for (const Face& f : faces) {
    for (DWORD v : f.v) fb.U32(v);
    fb.U32(f.smGroup);
    fb.U32(f.flags);
  }
  if (fb.WriteChunk(isave, kFacesChunk) != IO_OK) return IO_ERROR;

  const std::pair<USHORT, const BitArray*> sels[] = {
      {kVertSelChunk, &vertSel}, {kFaceSelChunk, &faceSel}, {kEdgeSelChunk, &edgeSel}};
  for (const auto& [id, bits] : sels) {
    Bytes sb;
    sb.Bits(*bits);
    if (sb.WriteChunk(isave, id) != IO_OK) return IO_ERROR;
  }
  Bytes lb;
  lb.U32(selLevel);
  if (lb.WriteChunk(isave, kSelLevelChunk) != IO_OK) return IO_ERROR;

  for (int mp = 0; mp < getNumMaps(); ++mp) {
    const MeshMap& map = maps_[mp];
    if (map == MeshMap()) continue;
    Bytes mb;
    mb.U32(static_cast<std::uint32_t>(mp));
    mb.U32(map.flags);
    mb.U32(static_cast<std::uint32_t>(map.getNumVerts()));
    for (const UVVert& p : map.tv) mb.P3(p);
    mb.U32(static_cast<std::uint32_t>(map.getNumFaces()));
    for (const TVFace& tf : map.tf) {
      for (DWORD t : tf.t) mb.U32(t);
    }
    if (mb.WriteChunk(isave, kMapChunk) != IO_OK) return IO_ERROR;
  }
  return IO_OK;
}

namespace {

// Which parts a load has met, so that each comes once.
struct Seen {
  bool verts = false, faces = false, vsel = false, fsel = false, esel = false, level = false;
  bool maps[MAX_MESHMAPS] = {};
};

bool Once(bool& flag) {
  if (flag) return false;
  flag = true;
  return true;
}

}  // namespace

IOResult Mesh::Load(ILoad* iload) {
  FreeAll();
  Seen seen;
  bool ok = true;
  IOResult res = IO_ERROR;
  while (ok && (res = iload->OpenChunk()) == IO_OK) {
    Reader in(iload);
    switch (iload->CurChunkID()) {
      case kVertsChunk: {
        ok = Once(seen.verts);
        const int n = in.Count(12);
        if (ok && in.ok()) {
          setNumVerts(n, FALSE, FALSE);
          for (int i = 0; i < n && in.ok(); ++i) verts[i] = in.P3();
        }
        break;
      }
      case kFacesChunk: {
        ok = Once(seen.faces);
        const int n = in.Count(20);
        if (ok && in.ok()) {
          setNumFaces(n, FALSE, FALSE);
          for (int i = 0; i < n && in.ok(); ++i) {
            for (DWORD& v : faces[i].v) v = in.U32();
            faces[i].smGroup = in.U32();
            faces[i].flags = in.U32();
          }
        }
        break;
      }
      case kVertSelChunk:
        ok = Once(seen.vsel);
        if (ok) in.Bits(vertSel);
        break;
      case kFaceSelChunk:
        ok = Once(seen.fsel);
        if (ok) in.Bits(faceSel);
        break;
      case kEdgeSelChunk:
        ok = Once(seen.esel);
        if (ok) in.Bits(edgeSel);
        break;
      case kSelLevelChunk:
        ok = Once(seen.level);
        selLevel = in.U32();
        break;
      case kMapChunk: {
        const std::uint32_t mp = in.U32();
        ok = in.ok() && mp < static_cast<std::uint32_t>(MAX_MESHMAPS) && Once(seen.maps[mp]);
        if (!ok) break;
        MeshMap& map = Map(static_cast<int>(mp));
        map.flags = in.U32();
        const int nv = in.Count(12);
        if (!in.ok()) break;
        map.setNumVerts(nv);
        for (int i = 0; i < nv && in.ok(); ++i) map.tv[i] = in.P3();
        const int nf = in.Count(12);
        if (!in.ok()) break;
        map.setNumFaces(nf);
        for (int i = 0; i < nf && in.ok(); ++i) {
          for (DWORD& t : map.tf[i].t) t = in.U32();
        }
        break;
      }
      default:
        // Not ours: CloseChunk skips it.
        iload->CloseChunk();
        continue;
    }
    ok = ok && in.Done() && iload->CloseChunk() == IO_OK;
  }
  ok = ok && res == IO_END && Validate(seen.vsel, seen.fsel, seen.esel);
  if (!ok) {
    FreeAll();
    return IO_ERROR;
  }
  InvalidateGeomCache();
  return IO_OK;
}

bool Mesh::Validate(bool hadVertSel, bool hadFaceSel, bool hadEdgeSel) {
  const std::pair<BitArray*, int> sels[] = {
      {&vertSel, numVerts}, {&faceSel, numFaces}, {&edgeSel, 3 * numFaces}};
  const bool had[] = {hadVertSel, hadFaceSel, hadEdgeSel};
  for (int i = 0; i < 3; ++i) {
    if (!had[i])
      sels[i].first->SetSize(sels[i].second);
    else if (sels[i].first->GetSize() != sels[i].second)
      return false;
  }
  for (const Face& f : faces) {
    if (!ValidTriple(f.v, verts.size())) return false;
  }
  for (const MeshMap& map : maps_) {
    for (const TVFace& tf : map.tf) {
      if (!ValidTriple(tf.t, map.tv.size())) return false;
    }
  }
  return true;
}
