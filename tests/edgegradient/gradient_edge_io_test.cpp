/*
 * Checks how the map saves and loads, first as raw bytes and then inside whole scenes. The helpers
 * at the top write marker records by hand, byte for byte, so that Load can be fed damaged chunks.
 * A load here means Load followed by the post-load callbacks, and the results are read only after
 * both. The scene tests add sub-maps, which have to stay with their markers when loading sorts or
 * merges them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "edgegradient/gradient_edge_fixture.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/scene.h"

using namespace gradient_edge_test;

namespace {

constexpr USHORT kBaseChunk = 0x4000;
constexpr USHORT kMarkersChunk = 0x4001;
// Packed, with no padding: position 4, two colours 32, two switches 2, two curves 8, two more
// colours 32, flags 4.
constexpr std::size_t kRecordSize = 82;

using Bytes = std::vector<BYTE>;

void PutU32(Bytes& out, std::uint32_t v) {
  // Lowest byte first whatever the machine, so 3 becomes 03 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

void PutF32(Bytes& out, float f) {
  std::uint32_t bits = 0;
  // Copies the bit pattern, not the value: 1.0f goes out as 00 00 80 3f, and a NaN can be written
  // as well.
  std::memcpy(&bits, &f, sizeof bits);
  PutU32(out, bits);
}

void PutColor(Bytes& out, const AColor& c) {
  for (float f : {c.r, c.g, c.b, c.a}) PutF32(out, f);
}

// One record in the file's field order.
Bytes Record(float pos, const AColor& base = Grey(0.5f), std::uint32_t flags = 0) {
  Bytes out;
  PutF32(out, pos);
  PutColor(out, base);
  PutColor(out, AColor(0, 0, 0, 0));
  out.push_back(1);
  out.push_back(0);
  PutU32(out, CURVE_GAMMA);
  PutU32(out, CURVE_NO);
  PutColor(out, AColor(1, 0, 0, 0));
  PutColor(out, AColor(0, 1, 0, 0));
  PutU32(out, flags);
  return out;
}

// A stream holding the map's two chunks with the given marker chunk contents.
Bytes MapStream(const Bytes& markers) {
  MemorySave save;
  save.BeginChunk(kBaseChunk);
  save.EndChunk();
  save.BeginChunk(kMarkersChunk);
  ULONG n = 0;
  if (!markers.empty()) save.Write(markers.data(), static_cast<ULONG>(markers.size()), &n);
  save.EndChunk();
  return save.Bytes();
}

Bytes MarkerChunk(std::uint32_t count, const std::vector<Bytes>& records, std::size_t cut = 0) {
  // The count is written as given, whatever the number of records, and cut takes bytes off the
  // end. Count 5 with three records and a cut of 41 gives 4 + 246 - 41 = 209 bytes, that is two
  // whole records and half a third.
  Bytes out;
  PutU32(out, count);
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  out.resize(out.size() - cut);
  return out;
}

std::vector<float> Positions(const GradientEdge& map) {
  std::vector<float> out;
  for (const RampMarker& m : map.ramp.markers) out.push_back(m.pos);
  return out;
}

class GradientEdgeIOTest : public GradientEdgeFixture {
 protected:
  // Loads a stream into the fixture's map as the host does: Load, then the post-load steps.
  IOResult LoadStream(const Bytes& bytes) {
    MemoryLoad load(bytes);
    IOResult r = map->Load(&load);
    load.RunPostLoadCallbacks();
    return r;
  }
};

TEST_F(GradientEdgeIOTest, MarkerChunkOfANewMapIsThreePackedRecords) {
  MemorySave save;
  ASSERT_EQ(map->Save(&save), IO_OK);
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  EXPECT_EQ(load.CurChunkID(), kBaseChunk);
  load.CloseChunk();
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  ASSERT_EQ(load.CurChunkID(), kMarkersChunk);
  ASSERT_EQ(load.CurChunkLength(), 250u);
  Bytes chunk(250);
  ULONG n = 0;
  ASSERT_EQ(load.Read(chunk.data(), 250, &n), IO_OK);

  Bytes expected = {3, 0, 0, 0};
  Bytes record0(4, 0);                                // pos 0
  record0.insert(record0.end(), 12, 0);               // baseColor black ...
  record0.insert(record0.end(), {0, 0, 0x80, 0x3f});  // ... with alpha 1
  record0.insert(record0.end(), 16, 0);               // transparentColor
  record0.insert(record0.end(), {1, 1});              // both maps on
  record0.insert(record0.end(), 8, 0);                // Linear, Linear
  record0.insert(record0.end(), {0, 0, 0x80, 0x3f});  // activeColor (1, 0, 0, 0)
  record0.insert(record0.end(), 12, 0);
  record0.insert(record0.end(), 4, 0);  // reactiveColor (0, 1, 0, 0)
  record0.insert(record0.end(), {0, 0, 0x80, 0x3f});
  record0.insert(record0.end(), 8, 0);
  record0.insert(record0.end(), {2, 0, 0, 0});  // active
  expected.insert(expected.end(), record0.begin(), record0.end());
  EXPECT_EQ(Bytes(chunk.begin(), chunk.begin() + 4 + kRecordSize), expected);

  const BYTE* record1 = chunk.data() + 4 + kRecordSize;
  const BYTE* record2 = record1 + kRecordSize;
  EXPECT_EQ(Bytes(record1, record1 + 4), (Bytes{0, 0, 0, 0x3f}));
  EXPECT_EQ(Bytes(record2, record2 + 4), (Bytes{0, 0, 0x80, 0x3f}));
  // The flags are a record's last 4 bytes, from 82 - 4 = 78, so of the three markers only the
  // first is active. The positions above are 0x3f000000 and 0x3f800000, which are 0.5 and 1.
  EXPECT_EQ(Bytes(record1 + 78, record1 + 82), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(Bytes(record2 + 78, record2 + 82), (Bytes{0, 0, 0, 0}));
}

TEST_F(GradientEdgeIOTest, SaveAndLoadGiveTheSameMarkersAndBaseData) {
  map->SetName("border");
  map->ramp.markers[1].inCurve = CURVE_EXPONENTIAL;
  map->ramp.markers[1].transparentColor = AColor(0.25f, 0.5f, 0.75f, 1.0f);
  map->ramp.markers[2].flags = MARKER_ACTIVE | MARKER_DRAGGED;
  MemorySave save;
  ASSERT_EQ(map->Save(&save), IO_OK);
  // A copy, because the map is deleted before the comparison. Loading into a new map makes sure
  // that no value is left over from this one.
  const std::vector<RampMarker> saved = map->ramp.markers;

  map->DeleteMe();
  map = new GradientEdge;
  ASSERT_EQ(LoadStream(save.Bytes()), IO_OK);
  EXPECT_EQ(map->GetName(), "border");
  ASSERT_EQ(map->ramp.markers.size(), saved.size());
  for (size_t k = 0; k < saved.size(); ++k) {
    const RampMarker& a = saved[k];
    const RampMarker& b = map->ramp.markers[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(b.pos, a.pos);
    EXPECT_EQ(b.baseColor, a.baseColor);
    EXPECT_EQ(b.transparentColor, a.transparentColor);
    EXPECT_EQ(b.baseMapOn, a.baseMapOn);
    EXPECT_EQ(b.transparentMapOn, a.transparentMapOn);
    EXPECT_EQ(b.inCurve, a.inCurve);
    EXPECT_EQ(b.outCurve, a.outCurve);
    EXPECT_EQ(b.activeColor, a.activeColor);
    EXPECT_EQ(b.reactiveColor, a.reactiveColor);
    EXPECT_EQ(b.flags, a.flags);
  }
}

struct ChunkCase {
  const char* what;
  Bytes chunk;
  std::vector<float> positions;
};

std::vector<ChunkCase> ChunkCases() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Positions under 0.0001 go to 0 and those above 1 to 1, so 0.00005 and 1.5 give the ends. NaN
  // also becomes 0 and so sorts ahead of 0.4. A record counts only if all its 82 bytes are there,
  // and with none the three default markers stay. Memory reserved from a count of 0xFFFFFFFF would
  // come to some 350 GB, so the bytes present have to set the limit.
  return {
      {"positions are clamped into the ramp",
       MarkerChunk(3, {Record(0.00005f), Record(0.5f), Record(1.5f)}),
       {0.0f, 0.5f, 1.0f}},
      {"two records at one position load as one marker",
       MarkerChunk(3, {Record(0.0f), Record(0.5f), Record(0.5f)}),
       {0.0f, 0.5f}},
      {"unsorted records are sorted",
       MarkerChunk(3, {Record(0.8f), Record(0.2f), Record(0.5f)}),
       {0.2f, 0.5f, 0.8f}},
      {"a count past the records reads the whole ones only",
       MarkerChunk(5, {Record(0.0f), Record(0.6f), Record(0.9f)}, kRecordSize / 2),
       {0.0f, 0.6f}},
      {"count 0 gives the defaults", MarkerChunk(0, {}), {0.0f, 0.5f, 1.0f}},
      {"a huge count costs only the records present",
       MarkerChunk(0xFFFFFFFFu, {Record(0.1f), Record(0.7f)}),
       {0.1f, 0.7f}},
      {"a NaN position becomes 0", MarkerChunk(2, {Record(0.4f), Record(nan)}), {0.0f, 0.4f}},
      {"a chunk ending inside the count gives the defaults", Bytes{2, 0}, {0.0f, 0.5f, 1.0f}},
      {"a chunk ending inside the first record gives the defaults",
       MarkerChunk(1, {Record(0.3f)}, 1),
       {0.0f, 0.5f, 1.0f}},
  };
}

TEST_F(GradientEdgeIOTest, DamagedMarkerChunksLoadWhatIsUsable) {
  for (const ChunkCase& c : ChunkCases()) {
    SCOPED_TRACE(c.what);
    map->DeleteMe();
    map = new GradientEdge;
    // Damage is not an error to the caller: Load answers IO_OK and keeps what it could read.
    EXPECT_EQ(LoadStream(MapStream(c.chunk)), IO_OK);
    EXPECT_EQ(Positions(*map), c.positions);
    EXPECT_EQ(map->pblock->Count(ge_marker_map), 2 * static_cast<int>(c.positions.size()));
    // Three fixed references and two sub-maps a marker, so two markers make 3 + 4 = 7.
    EXPECT_EQ(map->NumRefs(), 3 + 2 * static_cast<int>(c.positions.size()));
  }
}

TEST_F(GradientEdgeIOTest, NonFiniteColourChannelsLoadAsZero) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ASSERT_EQ(LoadStream(MapStream(
                MarkerChunk(1, {Record(0.5f, AColor(inf, 0.25f, nan, -inf), MARKER_ACTIVE)}))),
            IO_OK);
  ASSERT_EQ(map->ramp.markers.size(), 1u);
  EXPECT_EQ(map->ramp.markers[0].baseColor, AColor(0.0f, 0.25f, 0.0f, 0.0f));
  EXPECT_EQ(map->ramp.markers[0].inCurve, CURVE_GAMMA);
  EXPECT_EQ(map->ramp.markers[0].outCurve, CURVE_NO);
  EXPECT_EQ(map->ramp.markers[0].flags, MARKER_ACTIVE);
}

TEST_F(GradientEdgeIOTest, LoadReadsTheChunksOnlyInTheirOrder) {
  MemorySave save;
  save.BeginChunk(kMarkersChunk);
  Bytes chunk = MarkerChunk(1, {Record(0.3f)});
  ULONG n = 0;
  save.Write(chunk.data(), static_cast<ULONG>(chunk.size()), &n);
  save.EndChunk();
  save.BeginChunk(kBaseChunk);
  save.EndChunk();
  ASSERT_EQ(LoadStream(save.Bytes()), IO_OK);
  // The marker chunk is read even though no base chunk came before it, and the base chunk behind
  // it is no error.
  EXPECT_EQ(Positions(*map), (std::vector<float>{0.3f}));

  map->DeleteMe();
  map = new GradientEdge;
  MemorySave other;
  other.BeginChunk(0x4002);
  other.EndChunk();
  ASSERT_EQ(LoadStream(other.Bytes()), IO_OK);
  EXPECT_EQ(Positions(*map), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST_F(GradientEdgeIOTest, ClampMarkerPosition) {
  EXPECT_EQ(ClampMarkerPosition(1.5f), 1.0f);
  EXPECT_EQ(ClampMarkerPosition(1.0f), 1.0f);
  // The lower limit is kept as it is; only values below it fall to 0.
  EXPECT_EQ(ClampMarkerPosition(0.0001f), 0.0001f);
  EXPECT_EQ(ClampMarkerPosition(0.00009f), 0.0f);
  EXPECT_EQ(ClampMarkerPosition(-3.0f), 0.0f);
  // NaN compares false with everything, so a plain pair of < and > checks would let it through.
  EXPECT_EQ(ClampMarkerPosition(std::nanf("")), 0.0f);
}

TEST_F(GradientEdgeIOTest, EveryFailedWriteMakesSaveFail) {
  MemorySave counting;
  ASSERT_EQ(map->Save(&counting), IO_OK);
  // The base data's two writes, the count and three records.
  for (int k = 0; k < 6; ++k) {
    FailingMemorySave failing(k);
    EXPECT_NE(map->Save(&failing), IO_OK) << k;
    // A failed write must not leave its chunk open.
    EXPECT_EQ(failing.OpenChunks(), 0) << k;
  }
  // Six is the exact number of writes: with a seventh this save would fail, and the loop above
  // would no longer cover them all.
  FailingMemorySave enough(6);
  EXPECT_EQ(map->Save(&enough), IO_OK);
}

// Answers IO_OK for a write it cut short, from write k on, as a writer out of space may.
class ShortWriteSave : public MemorySave {
 public:
  explicit ShortWriteSave(int k) : k_(k) {}
  IOResult Write(const void* buf, ULONG nbytes, ULONG* written) override {
    // The result stays IO_OK, so only the number in written tells: a record's 82 bytes become 41,
    // the marker count's 4 become 2.
    return MemorySave::Write(buf, writes_++ < k_ ? nbytes : nbytes / 2, written);
  }

 private:
  int k_;
  int writes_ = 0;
};

TEST_F(GradientEdgeIOTest, AWriteCutShortMakesSaveFail) {
  // Write 2 is the marker count, 3 to 5 the records.
  for (int k = 2; k < 6; ++k) {
    ShortWriteSave save(k);
    EXPECT_NE(map->Save(&save), IO_OK) << k;
  }
}

// ---- Whole scenes ------------------------------------------------------------------------------

class GradientEdgeSceneTest : public GradientEdgeIOTest {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override {
    // The scene goes first, then the fixture deletes map if the test still owns it. A test that
    // puts map into the scene sets the pointer to null, because the scene owns the map from then
    // on.
    ResetHost();
    GradientEdgeIOTest::TearDown();
  }

  void AddToScene(ReferenceTarget* target) { gradient_edge_test::AddToScene(target); }
  Texmap* HeldBy(int nodeIndex) { return gradient_edge_test::HeldBy(nodeIndex); }
  void RoundTrip() { gradient_edge_test::SceneRoundTrip(); }

  // Marker positions written directly, as the rollout's position spinner can.
  void PlaceMarkers(const std::vector<float>& positions) {
    // Nothing is sorted here, so markers can be saved out of order. Each grey equals its position,
    // which lets a sub-map be matched to its marker after loading. There may be no more positions
    // than the ramp has markers.
    for (size_t k = 0; k < positions.size(); ++k) {
      map->ramp.markers[k].pos = positions[k];
      GiveBaseMap(static_cast<int>(k), positions[k]);
    }
  }
};

TEST_F(GradientEdgeSceneTest, SubMapsComeBackOnTheMarkersTheyWereSavedWith) {
  // Sorting moves saved markers 1, 2, 0 to places 0, 1, 2.
  PlaceMarkers({0.8f, 0.2f, 0.5f});
  // Slot 5 is 2 * 2 + 1, the second map of the marker at 0.5. That marker loads as number 1, so
  // the map is expected in slot 2 * 1 + 1 = 3.
  map->SetSubTexmap(5, new ConstantTexmap(AColor(1, 0, 0, 1)));
  map->pblock->SetValue(ge_angle, 0, 45.0f);
  map->pblock->SetValue(ge_matid2, 0, 12);
  AddToScene(map);
  map = nullptr;

  RoundTrip();
  GradientEdge* loaded = dynamic_cast<GradientEdge*>(HeldBy(0));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(Positions(*loaded), (std::vector<float>{0.2f, 0.5f, 0.8f}));
  for (int k = 0; k < 3; ++k) {
    const float pos = loaded->ramp.markers[static_cast<size_t>(k)].pos;
    EXPECT_EQ(ColorOf(loaded->GetSubTexmap(2 * k)), Grey(pos)) << k;
  }
  EXPECT_EQ(ColorOf(loaded->GetSubTexmap(3)), AColor(1, 0, 0, 1));  // marker at 0.5
  EXPECT_EQ(loaded->pblock->Count(ge_marker_map), 6);
  EXPECT_EQ(loaded->pblock->GetFloat(ge_angle), 45.0f);
  EXPECT_EQ(loaded->pblock->GetInt(ge_matid2), 12);
  EXPECT_NE(dynamic_cast<StdUVGen*>(loaded->uvGen), nullptr);
  EXPECT_NE(dynamic_cast<StdTexoutGen*>(loaded->texout), nullptr);
}

TEST_F(GradientEdgeSceneTest, MarkersCloserThanTheGapLoadAsOneAndReleaseTheDroppedMaps) {
  // The last two lie 0.00005 apart. The marker at 0.5 stays, and the base map of the other, in
  // slot 2 * 2 = 4, is dropped.
  PlaceMarkers({0.0f, 0.5f, 0.50005f});
  Texmap* dropped = map->GetSubTexmap(4);
  AddToScene(map);
  AddToScene(dropped);  // kept alive by another holder, to see who still holds it
  map = nullptr;

  RoundTrip();
  GradientEdge* loaded = dynamic_cast<GradientEdge*>(HeldBy(0));
  Texmap* droppedLoaded = HeldBy(1);
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(droppedLoaded, nullptr);
  EXPECT_EQ(Positions(*loaded), (std::vector<float>{0.0f, 0.5f}));
  EXPECT_EQ(ColorOf(loaded->GetSubTexmap(2)), Grey(0.5f));
  // Dropping a marker must also release its map: the loaded map may no longer be among the
  // dependents.
  EXPECT_FALSE(Holds(droppedLoaded, loaded));
  EXPECT_EQ(loaded->NumRefs(), 7);
  EXPECT_EQ(loaded->pblock->Count(ge_marker_map), 4);
}

}  // namespace
