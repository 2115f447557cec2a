// The viewport asks a drawn node's map for its texture when the map is shown, never while a
// render shades with that map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/renderer.h"
#include "host/viewport.h"

namespace {

// Answers a new handle value per request and logs what the viewport asks of it.
class DisplayMap : public Texmap {
 public:
  BOOL SupportTexDisplay() override { return supported; }
  void ActivateTexDisplay(BOOL onoff) override { activations.push_back(onoff != FALSE); }
  // The handle is 100 plus the number of requests so far, this one included: the first answer is
  // 101 and the second 102. A test can therefore tell which draw a stored handle came from.
  DWORD_PTR GetActiveTexHandle(TimeValue t, TexHandleMaker& thmaker) override {
    times.push_back(t);
    makers.push_back(&thmaker);
    return 100 + times.size();
  }
  AColor EvalColor(ShadeContext&) override {
    // The hook is cleared after its first run, so a render that shades many samples makes only one
    // nested draw.
    if (duringShade) {
      duringShade();
      duringShade = nullptr;
    }
    return AColor(1, 1, 1, 1);
  }

  BOOL supported = TRUE;
  std::vector<bool> activations;
  std::vector<TimeValue> times;
  std::vector<TexHandleMaker*> makers;
  std::function<void()> duringShade;
};

// A 4 x 4 square in the plane z = 0, split along the diagonal from vertex 0 to vertex 2. It gives
// the viewport something to draw and the top-view render something to shade.
TriObject* Square() {
  TriObject* tri = CreateNewTriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(4);
  m.setVert(0, 0, 0, 0);
  m.setVert(1, 4, 0, 0);
  m.setVert(2, 4, 4, 0);
  m.setVert(3, 0, 4, 0);
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  return tri;
}

// Holds the test's maps as references, so a map outlives the nodes it is taken from.
class MapHolder : public ReferenceMaker {
 public:
  void Hold(ReferenceTarget* t) {
    // The empty slot has to exist first, because ReplaceReference is given its index and NumRefs()
    // counts the slots.
    slots_.push_back(nullptr);
    ReplaceReference(NumRefs() - 1, t);
  }
  int NumRefs() override { return static_cast<int>(slots_.size()); }
  RefTargetHandle GetReference(int i) override { return slots_[static_cast<size_t>(i)]; }
  void SetReference(int i, RefTargetHandle t) override { slots_[static_cast<size_t>(i)] = t; }

 private:
  std::vector<RefTargetHandle> slots_;
};

class ViewportMapTexture : public ::testing::Test {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override { ResetHost(); }

  DisplayMap* NewMap() {
    auto* map = new DisplayMap;
    maps_.Hold(map);
    return map;
  }
  INode* AddShown(DisplayMap* map) {
    INode* node = ip->CreateObjectNode(Square());
    // The map is set before the display is switched on, because the switch has no effect on a node
    // without a map.
    node->SetTexmap(map);
    node->ShowTexmapInViewport(TRUE);
    return node;
  }

  Interface* ip = GetCOREInterface();

 private:
  MapHolder maps_;
};

TEST_F(ViewportMapTexture, ShownMapOfADrawnNodeIsAskedOncePerDrawWithTheViewportsMaker) {
  // The first case meets all three conditions and is asked. Each of the others drops exactly one
  // of them, which shows that a single missing condition is enough to keep the map from being
  // asked.
  struct Case {
    std::string name;
    bool withObject, shown, supported, asked;
  };
  for (const Case& c :
       {Case{"shown", true, true, true, true}, Case{"display off", true, false, true, false},
        Case{"no texture display", true, true, false, false},
        Case{"node not drawn", false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    // Without this, the node of the previous case would be drawn as well and add its texture to
    // the list.
    ResetHost();
    DisplayMap* map = NewMap();
    map->supported = c.supported ? TRUE : FALSE;
    INode* node = ip->CreateObjectNode(c.withObject ? Square() : nullptr);
    node->SetTexmap(map);
    node->ShowTexmapInViewport(c.shown ? TRUE : FALSE);
    ip->SetTime(320, FALSE);
    ViewExp vpt(32, 32);
    DrawScene(*ip, vpt);
    // The second draw asks again at the same time, 320, so requests are not cached between draws.
    // The list is rebuilt each time and ends up with handle 102 alone.
    DrawScene(*ip, vpt);
    if (!c.asked) {
      EXPECT_TRUE(map->times.empty());
      EXPECT_TRUE(vpt.Textures().empty());
      continue;
    }
    EXPECT_EQ(map->times, (std::vector<TimeValue>{320, 320}));
    EXPECT_EQ(map->makers,
              (std::vector<TexHandleMaker*>{&vpt.GetTexHandleMaker(), &vpt.GetTexHandleMaker()}));
    ASSERT_EQ(vpt.Textures().size(), 1u) << "the last draw's textures only";
    EXPECT_EQ(vpt.Textures()[0].node, node);
    EXPECT_EQ(vpt.Textures()[0].map, map);
    EXPECT_EQ(vpt.Textures()[0].handle, 102u);
  }
}

TEST_F(ViewportMapTexture, NodeWithoutAMapAsksNothing) {
  INode* node = ip->CreateObjectNode(Square());
  node->ShowTexmapInViewport(TRUE);
  EXPECT_FALSE(node->TexmapShownInViewport());
  ViewExp vpt(32, 32);
  DrawScene(*ip, vpt);
  EXPECT_TRUE(vpt.Textures().empty());
}

TEST_F(ViewportMapTexture, SwitchingTheDisplayTellsTheMap) {
  DisplayMap* first = NewMap();
  DisplayMap* second = NewMap();
  INode* node = AddShown(first);
  node->ShowTexmapInViewport(TRUE);  // no change, nothing said
  EXPECT_EQ(first->activations, (std::vector<bool>{true}));
  node->ShowTexmapInViewport(FALSE);
  EXPECT_EQ(first->activations, (std::vector<bool>{true, false}));
  node->ShowTexmapInViewport(TRUE);
  // Replacing a shown map tells the old one that its display is off and leaves the node's display
  // off too. The new map is told nothing until someone switches the display on again.
  node->SetTexmap(second);
  EXPECT_EQ(first->activations, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(second->activations.empty());
  EXPECT_FALSE(node->TexmapShownInViewport());
}

TEST_F(ViewportMapTexture, MapIsNotAskedWhileARenderShadesWithIt) {
  DisplayMap* rendered = NewMap();
  DisplayMap* other = NewMap();
  INode* node = AddShown(rendered);
  // This second node gives the nested draw a map it may still ask, so the test can tell leaving
  // out one map from leaving out all of them.
  AddShown(other);
  ViewExp vpt(32, 32);
  std::vector<ViewTexture> during;
  // Runs inside the first EvalColor call, so the draw falls in the middle of the render. The
  // textures are copied because the next draw replaces them.
  rendered->duringShade = [&] {
    DrawScene(*ip, vpt);
    during = vpt.Textures();
  };
  RenderSettings s;
  s.width = 8;
  s.height = 8;
  // With one thread, duringShade, which has no lock, cannot be entered by two shading threads at
  // once.
  s.threads = 1;
  RenderTopView({{node, rendered}}, s);
  EXPECT_TRUE(rendered->times.empty()) << "asked while rendering with it";
  // The vector starts empty, so a size of one also proves that the hook ran.
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0].map, other);

  DrawScene(*ip, vpt);
  EXPECT_EQ(rendered->times.size(), 1u) << "asked again once the render is done";
  EXPECT_EQ(vpt.Textures().size(), 2u);
}

TEST_F(ViewportMapTexture, MaterialEditorSampleCountsAsARenderWithTheMap) {
  DisplayMap* map = NewMap();
  AddShown(map);
  ViewExp vpt(32, 32);
  map->duringShade = [&] { DrawScene(*ip, vpt); };
  RenderMtlEditorSample(map, 2);
  EXPECT_TRUE(map->times.empty());
}

}  // namespace
