/*
 * Checks shading classes mostly by round trip: a test sets values on one object, saves it to a
 * MemorySave, then loads those bytes into a fresh object through a MemoryLoad. The data of MtlBase
 * is tested apart from what a derived class adds, in saving and in assignment. The remaining tests
 * cover default values, creation through the class registry, cloning and failing writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/sdk.h"

namespace {

AColor Grey(float v) {
  return AColor(v, v, v, 1.0f);
}

TEST(ShadingTest, BaseDataRoundTripsInsideTheCallersChunk) {
  ConstantTexmap map(Grey(0.5f));
  map.SetName("stone");
  map.SetGBufID(7);
  MemorySave save;
  save.BeginChunk(0x4000);
  // The qualified call runs the base part alone, past any override. It writes into the chunk the
  // caller has open, so the test begins and ends that chunk itself.
  ASSERT_EQ(map.MtlBase::Save(&save), IO_OK);
  save.EndChunk();

  ConstantTexmap loaded;
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(load.OpenChunk(), IO_OK);
  ASSERT_EQ(loaded.MtlBase::Load(&load), IO_OK);
  EXPECT_EQ(loaded.GetName(), "stone");
  EXPECT_EQ(loaded.GetGBufID(), 7u);
  EXPECT_EQ(loaded.GetFullName(), "stone ( Constant )");
}

TEST(ShadingTest, DamagedBaseDataFailsToLoad) {
  MemorySave save;
  save.BeginChunk(0x4100);  // a name without its terminator
  ULONG n = 0;
  save.Write("abc", 3, &n);
  save.EndChunk();
  ConstantTexmap loaded;
  MemoryLoad load(save.Bytes());
  EXPECT_NE(loaded.MtlBase::Load(&load), IO_OK);
}

TEST(ShadingTest, BaseAssignmentCopiesOnlyTheBaseData) {
  ConstantTexmap a(Grey(0.2f)), b(Grey(0.9f));
  a.SetName("a");
  a.SetGBufID(3);
  // The cast picks the base's assignment, so b takes the name and id from a but stays grey 0.9.
  static_cast<MtlBase&>(b) = a;
  EXPECT_EQ(b.GetName(), "a");
  EXPECT_EQ(b.GetGBufID(), 3u);
  EXPECT_EQ(b.GetColor(), Grey(0.9f));
}

TEST(ShadingTest, TrackViewNameFallsBackToTheSlotNumber) {
  Texmap map;
  // Slots count from zero and names from one, so slot 1 reads #2.
  EXPECT_EQ(map.GetSubTexmapTVName(1), "Map #2");
}

TEST(ShadingTest, StandardOutputScalesColourByItsLevel) {
  StdTexoutGen out;
  EXPECT_EQ(out.Filter(AColor(0.2f, 0.4f, 0.6f, 0.5f)), AColor(0.2f, 0.4f, 0.6f, 0.5f));
  out.SetOutputLevel(0, 2.0f);
  // Only the colour is scaled: 0.6 x 2 gives 1.2, which is not cut off at 1, and alpha stays 0.5.
  EXPECT_EQ(out.Filter(AColor(0.2f, 0.4f, 0.6f, 0.5f)), AColor(0.4f, 0.8f, 1.2f, 0.5f));
  out.Reset();
  EXPECT_EQ(out.GetOutputLevel(), 1.0f);
}

TEST(ShadingTest, StandardUVGenMarksItsChannel) {
  StdUVGen uv;
  uv.SetMapChannel(5);
  BitArray mapreq(2), bumpreq(2);
  // Marking channel 5 takes six bits, so the array made with two has to grow.
  uv.MappingsRequired(0, mapreq, bumpreq);
  EXPECT_EQ(mapreq.GetSize(), 6);
  EXPECT_TRUE(mapreq[5]);
  EXPECT_TRUE(bumpreq.IsEmpty());
  EXPECT_EQ(uv.Requirements(0), MTLREQ_UV);
}

TEST(ShadingTest, HostShadingClassesAreRegisteredAndRoundTripTheirSettings) {
  ClassRegistry& registry = GetClassRegistry();
  struct Case {
    SClass_ID sclass;
    Class_ID cid;
  };
  for (Case c :
       {Case{UVGEN_CLASS_ID, stdUVGenClassID}, Case{TEXOUTPUT_CLASS_ID, stdTexoutGenClassID},
        Case{TEXMAP_CLASS_ID, constantTexmapClassID}}) {
    Animatable* made = registry.CreateInstance(c.sclass, c.cid, TRUE);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassID(), c.cid);
    made->DeleteThis();
  }

  ConstantTexmap map(Grey(0.3f), Point3(1, 2, 3));
  map.SetName("moss");
  MemorySave save;
  ASSERT_EQ(map.Save(&save), IO_OK);
  ConstantTexmap loaded;
  MemoryLoad load(save.Bytes());
  ASSERT_EQ(loaded.Load(&load), IO_OK);
  EXPECT_EQ(loaded.GetColor(), Grey(0.3f));
  EXPECT_EQ(loaded.GetPerturb(), Point3(1, 2, 3));
  EXPECT_EQ(loaded.GetName(), "moss");

  StdTexoutGen out;
  out.SetOutputLevel(0, 0.25f);
  MemorySave outSave;
  ASSERT_EQ(out.Save(&outSave), IO_OK);
  StdTexoutGen outLoaded;
  MemoryLoad outLoad(outSave.Bytes());
  ASSERT_EQ(outLoaded.Load(&outLoad), IO_OK);
  EXPECT_EQ(outLoaded.GetOutputLevel(), 0.25f);
}

TEST(ShadingTest, CloneCopiesSettingsAndBaseDataIntoANewObject) {
  StdUVGen uv;
  uv.SetMapChannel(4);
  uv.SetName("coords");
  RemapDir remap;
  StdUVGen* copy = static_cast<StdUVGen*>(remap.CloneRef(&uv));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &uv);
  EXPECT_EQ(copy->GetMapChannel(), 4);
  EXPECT_EQ(copy->GetName(), "coords");
  // Asking the same RemapDir again gives the copy already made, so an object reached twice is
  // cloned once.
  EXPECT_EQ(remap.CloneRef(&uv), copy);
  copy->DeleteThis();
}

TEST(ShadingTest, FailedWritesAreReported) {
  ConstantTexmap map(Grey(0.3f));
  for (int k = 0; k < 3; ++k) {
    FailingMemorySave failing(k);
    EXPECT_NE(map.Save(&failing), IO_OK) << k;
    // A failed write must not skip the closing of a chunk already begun.
    EXPECT_EQ(failing.OpenChunks(), 0) << k;
  }
}

}  // namespace
