/*
 * Checks that the five rollouts of the land parameter block lead to their static dialog handlers,
 * and what those handlers hold on to. SetThing hands a handler an object or a block to edit, and
 * DeleteThis must leave both the handler and that pointer in place. Since the handlers outlive the
 * objects they are given, a test takes its object back with SetThing(nullptr) before deleting it.
 */
#include "panels/land_rollouts.h"

#include <gtest/gtest.h>

#include "host/paramblock.h"
#include "panels/insert_list_dlg_proc.h"
#include "panels/land_object_create_callback.h"
#include "panels/platform_list_dlg_proc.h"
#include "panels/spline_list_dlg_proc.h"
#include "panels/spline_object_dlg_proc.h"
#include "panels/uvw_map_list_dlg_proc.h"
#include "terrain/land_object.h"
#include "terrain/land_object_desc.h"
#include "terrain/land_params.h"

namespace {

TEST(LandRollouts, EachRolloutHasItsStaticHandler) {
  GetLandObjectDesc();
  const ParamBlockDesc2& desc = GetLandParamBlockDesc();
  EXPECT_EQ(desc.GetUserDlgProc(kLandSplineMap), GetSplineListDlgProc());
  EXPECT_EQ(desc.GetUserDlgProc(kLandPlatformMap), GetPlatformListDlgProc());
  EXPECT_EQ(desc.GetUserDlgProc(kLandInsertMap), GetInsertListDlgProc());
  EXPECT_EQ(desc.GetUserDlgProc(kLandUVWMap), GetUVWMapListDlgProc());
  EXPECT_EQ(desc.GetUserDlgProc(kLandParametersMap), GetSplineObjectDlgProc());
}

TEST(LandRollouts, HandlersKeepWhatTheyAreGivenAndSurviveDeleteThis) {
  auto* object = new LandObject();
  IParamBlock2* block = object->pblock;
  // The three handlers have different types, so they are cast to their common base to share one
  // list.
  for (auto* proc : {static_cast<ParamMap2UserDlgProc*>(GetSplineListDlgProc()),
                     static_cast<ParamMap2UserDlgProc*>(GetPlatformListDlgProc()),
                     static_cast<ParamMap2UserDlgProc*>(GetInsertListDlgProc())}) {
    proc->SetThing(block);
    proc->DeleteThis();
  }
  EXPECT_EQ(GetSplineListDlgProc()->pblock, block);
  EXPECT_EQ(GetPlatformListDlgProc()->pblock, block);
  EXPECT_EQ(GetInsertListDlgProc()->pblock, block);

  // These two are handed the object instead of its block, and ParamBlock() reaches the block
  // through that object.
  GetUVWMapListDlgProc()->SetThing(object);
  GetUVWMapListDlgProc()->DeleteThis();
  EXPECT_EQ(GetUVWMapListDlgProc()->object, object);
  EXPECT_EQ(GetUVWMapListDlgProc()->ParamBlock(), block);
  GetSplineObjectDlgProc()->SetThing(object);
  GetSplineObjectDlgProc()->DeleteThis();
  EXPECT_EQ(GetSplineObjectDlgProc()->object, object);

  // Without this clearing, the static handlers would point to a deleted object after DeleteMe.
  for (auto* proc : {static_cast<ParamMap2UserDlgProc*>(GetSplineListDlgProc()),
                     static_cast<ParamMap2UserDlgProc*>(GetUVWMapListDlgProc())})
    proc->SetThing(nullptr);
  GetPlatformListDlgProc()->SetThing(nullptr);
  GetInsertListDlgProc()->SetThing(nullptr);
  GetSplineObjectDlgProc()->SetThing(nullptr);
  EXPECT_EQ(GetUVWMapListDlgProc()->ParamBlock(), nullptr);
  object->DeleteMe();
}

}  // namespace
