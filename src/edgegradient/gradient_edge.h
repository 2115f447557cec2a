// The edge-gradient texture map: colours a surface by its distance from chosen edges of the
// shaded node's mesh, through a gradient ramp of markers.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "edgegradient/edge_conditions.h"
#include "edgegradient/gradient_edge_cache.h"
#include "edgegradient/gradient_ramp.h"
#include "host/paramblock.h"
#include "host/shading.h"
#include "host/tex_handle_maker.h"
#include "locking/mutex.h"

class GradientEdgeDlgProc;

class GradientEdge : public MultiTex, private GradientRampOwner {
 public:
  GradientEdge();
  ~GradientEdge() override;

  HWND hwMtlEdit = nullptr;
  IParamBlock2* pblock = nullptr;           // reference 1
  GradientEdgeDlgProc* paramDlg = nullptr;  // the open rollout's handler; none without one
  TextureOutput* texout = nullptr;          // reference 2
  UVGen* uvGen = nullptr;                   // reference 0
  Interval ivalid;
  EdgeConditions conditions;
  EdgeDistanceCache edgeCache;  // published and cleared under cacheLock
  TexHandle* viewportTex = nullptr;
  Interval viewportValid;
  Quillon::CMutex cacheLock;
  GradientRamp ramp;

  // Identity.
  Class_ID ClassID() override;
  void GetClassName(TSTR& s) override;
  BOOL IsLocalOutputMeaningful(ShadeContext& sc) override {
    (void)sc;
    return TRUE;
  }

  // References: 0 the coordinates, 1 the block, 2 the output, then each marker's base map and
  // transparency map in the ramp's order.
  int NumRefs() override;
  RefTargetHandle GetReference(int i) override;
  void SetReference(int i, RefTargetHandle rtarg) override;
  int RemapRefOnLoad(int iref) { return iref; }
  RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                             RefMessage message) override;

  // Sub-animations, numbered as the references.
  int NumSubs() override;
  Animatable* SubAnim(int i) override;
  TSTR SubAnimName(int i) override;
  int SubNumToRefNum(int subNum) { return subNum; }

  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;

  // Sub-maps: 2k marker k's base map, 2k + 1 its transparency map.
  int NumSubTexmaps() override;
  Texmap* GetSubTexmap(int i) override;
  void SetSubTexmap(int i, Texmap* m) override;
  TSTR GetSubTexmapSlotName(int i) override;
  BOOL SetDlgThing(ParamDlg* dlg) override;
  // The material editor's rollouts: the block's, the output's, and the ramp's handler.
  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

  // Forwards to the coordinates and the output.
  ULONG LocalRequirements(int subMtlNum) override;
  void LocalMappingsRequired(int subMtlNum, BitArray& mapreq, BitArray& bumpreq) override;
  void GetUVTransform(Matrix3& uvtrans) override;
  int GetTextureTiling() override;
  int GetUVWSource() override;
  int GetMapChannel() override;
  void InitSlotType(int sType) override;
  UVGen* GetTheUVGen() override { return uvGen; }
  void SetOutputLevel(TimeValue t, float v) override;

  // Shading by edge distance (gradient_edge_shade.cpp).
  AColor EvalColor(ShadeContext& sc) override;
  float EvalMono(ShadeContext& sc) override;
  Point3 EvalNormalPerturb(ShadeContext& sc) override;

  void Update(TimeValue t, Interval& valid) override;
  Interval Validity(TimeValue t) override;
  void Reset() override;
  RefTargetHandle Clone(RemapDir& remap) override;

  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

  // Deletes every cache entry, under the cache lock.
  void ClearEdgeCache();
  // Drops the viewport texture; its interval becomes NEVER.
  void FreeViewportBitmap();

  // ---- Edge-distance lookup and viewport display (gradient_edge_shade*.cpp) -------------------
  // The cache entry of the node with that handle, built now when the cache has none; none when
  // the node cannot be found or has no object. Takes the cache lock only when none is built yet.
  EdgeDistanceEntry* FindOrCreateEdgeEntry(ULONG handle, TimeValue t);
  BOOL SupportTexDisplay() override { return TRUE; }
  void ActivateTexDisplay(BOOL onoff) override;
  DWORD_PTR GetActiveTexHandle(TimeValue t, TexHandleMaker& thmaker) override;
  // The ramp as an image of the maker's size; none when no bitmap can be made.
  DIBImage* GetVPDisplayDIB(TimeValue t, TexHandleMaker& thmaker, Interval& valid,
                            BOOL mono = FALSE, BOOL forceW = FALSE, BOOL forceH = FALSE);
  // An n x n bitmap of the ramp from 0 at the left; none for n <= 0 or when it cannot be made.
  Bitmap* BuildViewportBitmap(int n);
  // ---------------------------------------------------------------------------------------------

 private:
  // Sorts the markers read in file order once the host has restored their maps.
  class MarkerLoadStep : public PostLoadCallback {
   public:
    explicit MarkerLoadStep(GradientEdge& map) : map_(map) {}
    void proc(ILoad* iload) override;

   private:
    GradientEdge& map_;
  };

  void MarkerErasing(GradientRamp& ramp, int index) override;
  void MarkerErased(GradientRamp& ramp, int index) override;
  void MarkerAppended(GradientRamp& ramp, int index, Texmap* baseMap,
                      Texmap* transparentMap) override;

  int NumMarkers() const { return static_cast<int>(ramp.markers.size()); }
  // The marker field that holds reference refIndex; none outside the markers' references.
  Texmap** MarkerMapSlot(int refIndex);
  void ReleaseMarkerMaps();
  void SyncMarkerMapCount();
  void ReadConditions(TimeValue t);
  void ReadMarkers(ILoad* iload);
  void FinishLoadedMarkers();

  MarkerLoadStep loadStep_{*this};
};

// A loaded marker position within the ramp: above 1 gives 1, below 0.0001 or NaN gives 0.
float ClampMarkerPosition(float pos);
