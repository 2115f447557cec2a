// Shading: materials' and texture maps' common base, sub-map slots, texture maps, UV generators,
// texture outputs, the shade context of one sample, and the pieces the material editor hands
// to a map's rollout.
//
// Stand-in choices:
// - A ShadeContext is a plain object the renderer (or a test) fills.
// - A Texmap's evaluations default to transparent black, its mono value to the mean of red,
//   green and blue of its colour, and its perturbation to the zero vector; every other member
//   answers "nothing" (0, none, unchanged), except GetMapChannel, which answers channel 1.
// - MtlBase::Save writes its name (chunk 0x4100, a zero-terminated string) and its G-buffer ID
//   (chunk 0x4110, a u32) into the chunk its caller opened; Load reads them back in any order
//   and skips chunks it does not know.
// - The host's own UV generator, texture output and constant-colour map are registered classes
//   (so scene files can name them), saved, loaded and cloned like any other.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "host/animatable.h"
#include "host/bitarray.h"
#include "host/geometry.h"

// Super class of texture maps.
constexpr SClass_ID TEXMAP_CLASS_ID = 0xC10;

class Texmap;
class UVGen;
class TextureOutput;
class INode;
class TexHandleMaker;

// The frames a shade context maps a point into.
enum RefFrame { REF_CAMERA = 0, REF_WORLD = 1, REF_OBJECT = 2 };

// The host asks a map for the name (251) or the dimension (252) of one of its parameters; for
// 251 the part ID carries the address of a GetParamName record.
constexpr RefMessage REFMSG_GET_PARAM_NAME = 251;
constexpr RefMessage REFMSG_GET_PARAM_DIM = 252;

struct GetParamName {
  TSTR name;
  int index = 0;
};

// One shading sample, handed to every map evaluated for it.
class ShadeContext {
 public:
  ShadeContext() = default;
  ShadeContext(const ShadeContext&) = delete;
  ShadeContext& operator=(const ShadeContext&) = delete;
  virtual ~ShadeContext() = default;

  // Whether sub-maps are evaluated at all.
  BOOL doMaps = TRUE;

  // ---- What a map that shades by position asks of its sample --------------------------------
  // The renderer (or a test) fills the fields below for every sample, from one thread.
  virtual INode* Node() { return node; }
  virtual BOOL InMtlEditor() { return inMtlEditor; }
  virtual TimeValue CurTime() { return curTime; }
  // The sample's point in camera space.
  virtual Point3 P() { return point; }
  // p (camera space) in the frame asked: camera to world by cameraToWorld, then world to the
  // node's object space by worldToObject.
  virtual Point3 PointTo(const Point3& p, RefFrame ito);
  virtual void SetGBufferID(int gbid) { gbufferID = gbid; }
  // The per-sample cache of map results, keyed by the map: FALSE when it holds none.
  virtual BOOL GetCache(Texmap* map, AColor& c);
  virtual void PutCache(Texmap* map, const AColor& c);
  // Empties the per-sample cache, for the next sample.
  void ClearCache() { cache_.clear(); }

  INode* node = nullptr;
  BOOL inMtlEditor = FALSE;
  TimeValue curTime = 0;
  Point3 point;
  Matrix3 cameraToWorld;
  Matrix3 worldToObject;
  int gbufferID = 0;

 private:
  std::vector<std::pair<Texmap*, AColor>> cache_;
};

// A texture made for the viewport display; its maker's DeleteThis releases it.
class TexHandle {
 public:
  virtual ~TexHandle() = default;
  virtual DWORD_PTR GetHandle() = 0;
  virtual void DeleteThis() = 0;
};

// What the material editor tells a rollout: the time shown, and that the edited map changed.
class IMtlParams {
 public:
  virtual ~IMtlParams() = default;
  virtual TimeValue GetTime() = 0;
  virtual void MtlChanged() = 0;
};

// A rollout of the material editor, showing one object (its "thing").
class ParamDlg {
 public:
  virtual ~ParamDlg() = default;
  virtual void* GetInterface(ULONG /*id*/) { return nullptr; }
  virtual Class_ID ClassID() = 0;
  virtual void SetThing(ReferenceTarget* m) = 0;
  virtual ReferenceTarget* GetThing() = 0;
  virtual void SetTime(TimeValue /*t*/) {}
  virtual void ReloadDialog() {}
  virtual void DeleteThis() = 0;
  virtual void ActivateDlg(BOOL /*onOff*/) {}
  // The sub-map (or sub-material) slot that the control window shows; -1 for none.
  virtual int FindSubTexFromHWND(HWND /*hwnd*/) { return -1; }
  virtual int FindSubMtlFromHWND(HWND /*hwnd*/) { return -1; }
  virtual INT_PTR Execute(int /*cmd*/, ULONG_PTR /*arg1*/ = 0, ULONG_PTR /*arg2*/ = 0,
                          ULONG_PTR /*arg3*/ = 0) {
    return 0;
  }
};

// The sub-map slots of a material or texture map.
class ISubMap {
 public:
  virtual ~ISubMap() = default;

  virtual int NumSubTexmaps() { return 0; }
  virtual Texmap* GetSubTexmap(int /*i*/) { return nullptr; }
  virtual void SetSubTexmap(int /*i*/, Texmap* /*m*/) {}
  // The name on the slot's button.
  virtual TSTR GetSubTexmapSlotName(int /*i*/) { return TSTR(); }
  // The name of the slot in the track view: its slot name, or "Map #" and the 1-based slot
  // number when the slot has none.
  virtual TSTR GetSubTexmapTVName(int i);
  // Whether the dialog is one of this object's own rollouts, and given this object to show.
  virtual BOOL SetDlgThing(ParamDlg* /*dlg*/) { return FALSE; }
};

// What materials and texture maps have in common.
class MtlBase : public ReferenceTarget, public ISubMap {
 public:
  MtlBase() = default;
  // Copies the name and the G-buffer ID only; references and dependents stay as they are.
  MtlBase& operator=(const MtlBase& other);

  const TSTR& GetName() const { return name_; }
  void SetName(const TSTR& name) { name_ = name; }
  // The name followed by the class name in parentheses.
  TSTR GetFullName();

  ULONG GetGBufID() const { return gbufID_; }
  void SetGBufID(ULONG id) { gbufID_ = id; }

  // Brings the object up to time t and narrows valid to how long that holds.
  virtual void Update(TimeValue /*t*/, Interval& /*valid*/) {}
  virtual Interval Validity(TimeValue /*t*/) { return FOREVER; }
  virtual void Reset() {}
  // The object's rollout in the material editor; none by default.
  virtual ParamDlg* CreateParamDlg(HWND /*hwMtlEdit*/, IMtlParams* /*imp*/) { return nullptr; }

  // The base data, inside the chunk the caller has open. Non-zero on failure.
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

 private:
  TSTR name_;
  ULONG gbufID_ = 0;
};

// A texture map; several render threads may evaluate one map at once.
class Texmap : public MtlBase {
 public:
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }

  // Shading.
  virtual AColor EvalColor(ShadeContext& sc);
  virtual float EvalMono(ShadeContext& sc);
  // The perturbation of the surface normal at the sample.
  virtual Point3 EvalNormalPerturb(ShadeContext& sc);

  // Mapping, usually forwarded to the map's UV generator.
  virtual void GetUVTransform(Matrix3& /*uvtrans*/) {}
  virtual int GetTextureTiling() { return 0; }
  virtual int GetUVWSource() { return 0; }
  virtual int GetMapChannel() { return 1; }
  virtual void InitSlotType(int /*sType*/) {}
  virtual UVGen* GetTheUVGen() { return nullptr; }
  virtual void SetOutputLevel(TimeValue /*t*/, float /*v*/) {}

  // What the renderer must provide for this map alone (MTLREQ_ bits) and which map channels
  // it reads (bits of mapreq and bumpreq by channel).
  virtual ULONG LocalRequirements(int /*subMtlNum*/) { return 0; }
  virtual void LocalMappingsRequired(int /*subMtlNum*/, BitArray& /*mapreq*/,
                                     BitArray& /*bumpreq*/) {}
  virtual BOOL IsLocalOutputMeaningful(ShadeContext& /*sc*/) { return FALSE; }

  // Viewport display.
  virtual BOOL SupportTexDisplay() { return FALSE; }
  virtual void ActivateTexDisplay(BOOL /*onoff*/) {}
  // ---- The viewport's texture of a map whose display is on -------------------------------
  // The handle value of the map's viewport texture, made with thmaker; 0 for none.
  virtual DWORD_PTR GetActiveTexHandle(TimeValue /*t*/, TexHandleMaker& /*thmaker*/) { return 0; }
};

// A texture map built from other maps.
class MultiTex : public Texmap {};

// Renderer requirement bits.
constexpr ULONG MTLREQ_UV = 0x1;

// Map-channel sources and tiling bits of a UV generator.
constexpr int UVWSRC_EXPLICIT = 0;
constexpr int U_WRAP = 0x1;
constexpr int V_WRAP = 0x2;

// Where a map's texture coordinates come from.
class UVGen : public MtlBase {
 public:
  SClass_ID SuperClassID() override { return UVGEN_CLASS_ID; }

  virtual ULONG Requirements(int subMtlNum) = 0;
  virtual void MappingsRequired(int subMtlNum, BitArray& mapreq, BitArray& bumpreq) = 0;
  virtual void GetUVTransform(Matrix3& uvtrans) = 0;
  virtual int GetTextureTiling() = 0;
  virtual int GetUVWSource() = 0;
  virtual int GetMapChannel() = 0;
  virtual void InitSlotType(int sType) = 0;
  virtual int SymFlags() = 0;
};

// The host's standard UV generator: one map channel, an identity transform, wrapping in U and V.
class StdUVGen : public UVGen {
 public:
  Class_ID ClassID() override;
  void GetClassName(TSTR& s) override { s = "StdUVGen"; }

  ULONG Requirements(int subMtlNum) override;
  // Sets bit mapChannel of mapreq, growing it when it is too short; bumpreq is left alone.
  void MappingsRequired(int subMtlNum, BitArray& mapreq, BitArray& bumpreq) override;
  void GetUVTransform(Matrix3& uvtrans) override { uvtrans = Matrix3(); }
  int GetTextureTiling() override { return tiling_; }
  int GetUVWSource() override { return uvwSource_; }
  int GetMapChannel() override { return mapChannel_; }
  void SetMapChannel(int channel) { mapChannel_ = channel; }
  void InitSlotType(int sType) override { slotType_ = sType; }
  int GetSlotType() const { return slotType_; }
  int SymFlags() override { return symFlags_; }

  void Update(TimeValue t, Interval& valid) override;
  void Reset() override;
  int UpdateCount() const { return updates_; }
  // Copies the settings of o (not its base data).
  void CopySettings(const StdUVGen& o);

  RefTargetHandle Clone(RemapDir& remap) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

 private:
  int mapChannel_ = 1;
  int uvwSource_ = UVWSRC_EXPLICIT;
  int tiling_ = U_WRAP | V_WRAP;
  int symFlags_ = 0;
  int slotType_ = 0;
  int updates_ = 0;
};

// What a map's colour goes through on its way out.
class TextureOutput : public MtlBase {
 public:
  SClass_ID SuperClassID() override { return TEXOUTPUT_CLASS_ID; }

  virtual AColor Filter(AColor c) = 0;
  virtual void SetOutputLevel(TimeValue t, float v) = 0;
};

// The host's standard output: red, green and blue times the output level (1 at first).
class StdTexoutGen : public TextureOutput {
 public:
  Class_ID ClassID() override;
  void GetClassName(TSTR& s) override { s = "StdTexoutGen"; }

  AColor Filter(AColor c) override;
  void SetOutputLevel(TimeValue t, float v) override;
  float GetOutputLevel() const { return level_; }

  void Update(TimeValue t, Interval& valid) override;
  void Reset() override { level_ = 1.0f; }
  int UpdateCount() const { return updates_; }
  // Copies the settings of o (not its base data).
  void CopySettings(const StdTexoutGen& o);
  // A small rollout titled "Output" in the material editor (host/mtl_editor.h).
  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

  RefTargetHandle Clone(RemapDir& remap) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

 private:
  float level_ = 1.0f;
  int updates_ = 0;
};

// The host's constant map: one colour and one perturbation everywhere. Set them before
// rendering; evaluating from several threads at once only reads them.
class ConstantTexmap : public Texmap {
 public:
  ConstantTexmap() = default;
  explicit ConstantTexmap(const AColor& color, const Point3& perturb = Point3(0.0f, 0.0f, 0.0f))
      : color_(color), perturb_(perturb) {}

  Class_ID ClassID() override;
  void GetClassName(TSTR& s) override { s = "Constant"; }

  const AColor& GetColor() const { return color_; }
  void SetColor(const AColor& c) { color_ = c; }
  const Point3& GetPerturb() const { return perturb_; }
  void SetPerturb(const Point3& p) { perturb_ = p; }

  AColor EvalColor(ShadeContext& sc) override;
  Point3 EvalNormalPerturb(ShadeContext& sc) override;
  void Update(TimeValue t, Interval& valid) override;
  int UpdateCount() const { return updates_; }
  // Copies the settings of o (not its base data).
  void CopySettings(const ConstantTexmap& o);

  RefTargetHandle Clone(RemapDir& remap) override;
  IOResult Save(ISave* isave) override;
  IOResult Load(ILoad* iload) override;

 private:
  AColor color_ = AColor(0.0f, 0.0f, 0.0f, 1.0f);
  Point3 perturb_ = Point3(0.0f, 0.0f, 0.0f);
  int updates_ = 0;
};

// Class IDs of the host's own shading classes (values of this stand-in).
inline constexpr Class_ID stdUVGenClassID(0x0000100, 0);
inline constexpr Class_ID stdTexoutGenClassID(0x0000101, 0);
inline constexpr Class_ID constantTexmapClassID(0x0000102, 0);

// New objects of the host's standard UV generator and output, for a map that has none.
UVGen* GetNewDefaultUVGen();
TextureOutput* GetNewDefaultTextureOutput();
