// The map's own scene-file chunks: its base data and its markers. The host saves and restores
// every reference (the block, the coordinates, the output and the markers' maps) itself.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "edgegradient/gradient_edge.h"
#include "edgegradient/gradient_edge_params.h"

namespace {

constexpr USHORT kBaseChunk = 0x4000;
constexpr USHORT kMarkersChunk = 0x4001;
// The sum of the fields in WriteMarker: 4 bytes of position, four colours of 16, two one-byte
// switches and three 4-byte integers, so 4 + 64 + 2 + 12 = 82. Adding a field changes this size
// and makes existing records unreadable.
constexpr ULONG kRecordSize = 82;
constexpr float kMinMarkerPos = 0.0001f;

// Little-endian field encoding of one marker record, in the file's order.
class RecordWriter {
 public:
  void U8(std::uint8_t v) { bytes_[at_++] = v; }
  void U32(std::uint32_t v) {
    // Shifting yields the low byte first on any processor. 1.0f, with the bits 0x3F800000, is
    // stored as 00 00 80 3F.
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void Color(const AColor& c) {
    F32(c.r);
    F32(c.g);
    F32(c.b);
    F32(c.a);
  }
  const std::uint8_t* Bytes() const { return bytes_; }

 private:
  std::uint8_t bytes_[kRecordSize] = {};
  ULONG at_ = 0;
};

class RecordReader {
 public:
  // Borrows the buffer, which must outlive the reader and hold a whole record, since the read
  // calls do not test for its end.
  explicit RecordReader(const std::uint8_t* bytes) : bytes_(bytes) {}
  std::uint8_t U8() { return bytes_[at_++]; }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return v;
  }
  float F32() {
    const std::uint32_t bits = U32();
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A channel that is not finite reads as 0.
  AColor Color() {
    // Channels are read in a loop because the evaluation order of constructor arguments is
    // unspecified. A bad channel still uses up its four bytes, so the following fields stay
    // aligned.
    float c[4];
    for (float& channel : c) {
      channel = F32();
      if (!std::isfinite(channel)) channel = 0.0f;
    }
    return AColor(c[0], c[1], c[2], c[3]);
  }

 private:
  const std::uint8_t* bytes_;
  ULONG at_ = 0;
};

IOResult WriteMarker(ISave* isave, const RampMarker& m) {
  RecordWriter w;
  w.F32(m.pos);
  w.Color(m.baseColor);
  w.Color(m.transparentColor);
  w.U8(m.baseMapOn ? 1 : 0);
  w.U8(m.transparentMapOn ? 1 : 0);
  w.U32(m.inCurve);
  w.U32(m.outCurve);
  w.Color(m.activeColor);
  w.Color(m.reactiveColor);
  w.U32(m.flags);
  return WriteExact(isave, w.Bytes(), kRecordSize);
}

IOResult WriteMarkers(ISave* isave, const GradientRamp& ramp) {
  std::uint8_t count[4];
  const std::uint32_t n = static_cast<std::uint32_t>(ramp.markers.size());
  for (int i = 0; i < 4; ++i) count[i] = static_cast<std::uint8_t>(n >> (8 * i));
  IOResult r = WriteExact(isave, count, sizeof count);
  for (const RampMarker& marker : ramp.markers) {
    if (r != IO_OK) break;
    r = WriteMarker(isave, marker);
  }
  return r;
}

RampMarker DecodeMarker(const std::uint8_t* bytes) {
  RecordReader r(bytes);
  RampMarker m;  // flags 0, no maps, the default active and reactive colours
  m.pos = ClampMarkerPosition(r.F32());
  m.baseColor = r.Color();
  m.transparentColor = r.Color();
  m.baseMapOn = r.U8() != 0;
  m.transparentMapOn = r.U8() != 0;
  m.inCurve = static_cast<CurveShape>(r.U32());
  m.outCurve = static_cast<CurveShape>(r.U32());
  m.activeColor = r.Color();
  m.reactiveColor = r.Color();
  m.flags = r.U32();
  return m;
}

}  // namespace

// Positions under 0.0001 snap to 0 and those over 1 to 1: 0.00005 gives 0 and 1.2 gives 1. The
// lower test is negated because every comparison with NaN is false.
float ClampMarkerPosition(float pos) {
  if (pos > 1.0f) return 1.0f;
  if (!(pos >= kMinMarkerPos)) return 0.0f;  // NaN too
  return pos;
}

// Each chunk is closed before its result is tested, so a failed write does not leave it open. Load
// looks for the two chunks in this same order.
IOResult GradientEdge::Save(ISave* isave) {
  isave->BeginChunk(kBaseChunk);
  IOResult r = MtlBase::Save(isave);
  isave->EndChunk();
  if (r != IO_OK) return r;
  isave->BeginChunk(kMarkersChunk);
  r = WriteMarkers(isave, ramp);
  isave->EndChunk();
  return r;
}

IOResult GradientEdge::Load(ILoad* iload) {
  ClearEdgeCache();
  if (iload->PeekNextChunkID() == kBaseChunk) {
    if (iload->OpenChunk() != IO_OK) return IO_ERROR;
    const IOResult r = MtlBase::Load(iload);
    iload->CloseChunk();
    if (r != IO_OK) return r;
  }
  // Without a markers chunk the current markers stay and loading still succeeds. Sorting waits for
  // the callback, because moving markers now would break the match with references not yet
  // restored.
  if (iload->PeekNextChunkID() == kMarkersChunk && iload->OpenChunk() == IO_OK) {
    ReadMarkers(iload);
    iload->CloseChunk();
    iload->RegisterPostLoadCallback(&loadStep_);
  }
  return IO_OK;
}

// Keeps the records in file order, so the references the host restores next land on the
// markers they were saved with. Reads no record the chunk does not hold whole.
void GradientEdge::ReadMarkers(ILoad* iload) {
  ReleaseMarkerMaps();
  ramp.markers.clear();
  std::uint8_t count[4];
  if (ReadExact(iload, count, sizeof count) != IO_OK) return;
  const std::uint32_t n = static_cast<std::uint32_t>(count[0]) | (count[1] << 8) |
                          (count[2] << 16) | (static_cast<std::uint32_t>(count[3]) << 24);
  std::uint8_t record[kRecordSize];
  for (std::uint32_t k = 0; k < n && iload->BytesLeftInChunk() >= kRecordSize; ++k) {
    if (ReadExact(iload, record, kRecordSize) != IO_OK) return;
    ramp.markers.push_back(DecodeMarker(record));
  }
}

void GradientEdge::MarkerLoadStep::proc(ILoad* /*iload*/) {
  map_.FinishLoadedMarkers();
}

// Sorting can drop markers and an empty list is refilled with the defaults, so the map count is
// synchronised last, when the list is final.
void GradientEdge::FinishLoadedMarkers() {
  ramp.SortMarkers();
  if (ramp.markers.empty()) ramp.ResetMarkers();
  SyncMarkerMapCount();
}
