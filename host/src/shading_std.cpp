// The host's own UV generator, texture output and constant map, and their registration.
#include <cstdint>
#include <cstring>

#include "host/classdesc.h"
#include "host/shading.h"
#include "host_class_desc.h"

namespace {

constexpr USHORT kBaseChunk = 0x4000;
constexpr USHORT kDataChunk = 0x4200;

// Writes the base data and then the class's own bytes, each in its chunk.
IOResult SaveWithBase(MtlBase& m, ISave* isave, const void* data, ULONG n) {
  isave->BeginChunk(kBaseChunk);
  // The qualified name picks the base version; a virtual call would land in the class's own Save,
  // which calls this function again.
  IOResult r = m.MtlBase::Save(isave);
  isave->EndChunk();
  if (r != IO_OK) return r;
  isave->BeginChunk(kDataChunk);
  r = WriteExact(isave, data, n);
  isave->EndChunk();
  return r;
}

// Reads what SaveWithBase wrote; the data chunk must hold exactly n bytes.
IOResult LoadWithBase(MtlBase& m, ILoad* iload, void* data, ULONG n) {
  // A file without the data chunk still loads with IO_OK and leaves data untouched. That is why
  // the Load methods fill their record with the current values first.
  for (;;) {
    IOResult r = iload->OpenChunk();
    if (r == IO_END) return IO_OK;
    if (r != IO_OK) return IO_ERROR;
    if (iload->CurChunkID() == kBaseChunk) {
      r = m.MtlBase::Load(iload);
    } else if (iload->CurChunkID() == kDataChunk) {
      // A chunk of any other length is refused before a byte of it is read, so a change to a
      // record's size makes files written with the old size fail here.
      r = iload->CurChunkLength() == n ? ReadExact(iload, data, n) : IO_ERROR;
    }
    if (r != IO_OK || iload->CloseChunk() != IO_OK) return IO_ERROR;
  }
}

// Works in three steps: the class's settings, the MtlBase part, then whatever BaseClone carries
// over. CopySettings leaves updates_ out, so a new setting must be added there or clones will lack
// it.
template <typename T>
T* CloneWithBase(T& from, RemapDir& remap) {
  T* copy = new T;
  copy->CopySettings(from);
  // The cast selects MtlBase's own assignment, which copies the name and gbufID_ and nothing else.
  static_cast<MtlBase&>(*copy) = from;
  from.BaseClone(&from, copy, remap);
  return copy;
}

// Scene files name these classes, so they are known from the moment the host library loads.
bool RegisterShadingClasses() {
  ClassRegistry& registry = GetClassRegistry();
  // The registry is handed the addresses of these descriptors, so they are static and outlive the
  // call.
  static HostClassDesc<StdUVGen> uvGenDesc("StdUVGen", UVGEN_CLASS_ID, stdUVGenClassID);
  static HostClassDesc<StdTexoutGen> texoutDesc("StdTexoutGen", TEXOUTPUT_CLASS_ID,
                                                stdTexoutGenClassID);
  static HostClassDesc<ConstantTexmap> constantDesc("Constant", TEXMAP_CLASS_ID,
                                                    constantTexmapClassID);
  registry.Add(&uvGenDesc, nullptr);
  registry.Add(&texoutDesc, nullptr);
  registry.Add(&constantDesc, nullptr);
  return true;
}

// Exists for its initializer, which performs the registration during static initialization.
const bool shadingClassesRegistered = RegisterShadingClasses();

// Written to the file byte for byte, so the order and width of the fields are the file format.
// Five 32-bit integers make 20 bytes with no padding.
struct UVGenRecord {
  std::int32_t mapChannel, uvwSource, tiling, symFlags, slotType;
};

// Also stored as raw bytes: seven floats, 28 bytes, colour first with alpha as its fourth value.
struct ConstantRecord {
  float color[4];
  float perturb[3];
};

}  // namespace

UVGen* GetNewDefaultUVGen() {
  return new StdUVGen;
}

TextureOutput* GetNewDefaultTextureOutput() {
  return new StdTexoutGen;
}

// ---- StdUVGen ---------------------------------------------------------------------------------

Class_ID StdUVGen::ClassID() {
  return stdUVGenClassID;
}

ULONG StdUVGen::Requirements(int /*subMtlNum*/) {
  return MTLREQ_UV;
}

// Adds this generator's channel to those already asked for; a negative channel asks for none.
void StdUVGen::MappingsRequired(int /*subMtlNum*/, BitArray& mapreq, BitArray& /*bumpreq*/) {
  if (mapChannel_ < 0) return;
  // Channel 3 needs at least 4 bits. TRUE keeps the bits that are already set when the array
  // grows.
  if (mapreq.GetSize() <= mapChannel_) mapreq.SetSize(mapChannel_ + 1, TRUE);
  mapreq.Set(mapChannel_);
}

// Only counts the call. The validity interval is left alone, so this generator never narrows it.
void StdUVGen::Update(TimeValue /*t*/, Interval& /*valid*/) {
  ++updates_;
}

// Restores the mapping settings only; the name, gbufID_ and the update count stay.
void StdUVGen::Reset() {
  mapChannel_ = 1;
  uvwSource_ = UVWSRC_EXPLICIT;
  tiling_ = U_WRAP | V_WRAP;
  symFlags_ = 0;
  slotType_ = 0;
}

void StdUVGen::CopySettings(const StdUVGen& o) {
  mapChannel_ = o.mapChannel_;
  uvwSource_ = o.uvwSource_;
  tiling_ = o.tiling_;
  symFlags_ = o.symFlags_;
  slotType_ = o.slotType_;
}

RefTargetHandle StdUVGen::Clone(RemapDir& remap) {
  return CloneWithBase(*this, remap);
}

IOResult StdUVGen::Save(ISave* isave) {
  const UVGenRecord rec{mapChannel_, uvwSource_, tiling_, symFlags_, slotType_};
  return SaveWithBase(*this, isave, &rec, sizeof rec);
}

IOResult StdUVGen::Load(ILoad* iload) {
  UVGenRecord rec{mapChannel_, uvwSource_, tiling_, symFlags_, slotType_};
  IOResult r = LoadWithBase(*this, iload, &rec, sizeof rec);
  if (r != IO_OK) return r;
  // Reached only after a complete read, so a failed load leaves these settings as they were,
  // though the base name may already have been replaced.
  mapChannel_ = rec.mapChannel;
  uvwSource_ = rec.uvwSource;
  tiling_ = rec.tiling;
  symFlags_ = rec.symFlags;
  slotType_ = rec.slotType;
  return IO_OK;
}

// ---- StdTexoutGen -----------------------------------------------------------------------------

Class_ID StdTexoutGen::ClassID() {
  return stdTexoutGenClassID;
}

// Scales the colour without clamping and passes alpha through: at level 2, (0.25, 0.5, 0.75, 1)
// becomes (0.5, 1, 1.5, 1).
AColor StdTexoutGen::Filter(AColor c) {
  return AColor(c.r * level_, c.g * level_, c.b * level_, c.a);
}

void StdTexoutGen::SetOutputLevel(TimeValue /*t*/, float v) {
  level_ = v;
}

void StdTexoutGen::Update(TimeValue /*t*/, Interval& /*valid*/) {
  ++updates_;
}

void StdTexoutGen::CopySettings(const StdTexoutGen& o) {
  level_ = o.level_;
}

RefTargetHandle StdTexoutGen::Clone(RemapDir& remap) {
  return CloneWithBase(*this, remap);
}

IOResult StdTexoutGen::Save(ISave* isave) {
  return SaveWithBase(*this, isave, &level_, sizeof level_);
}

IOResult StdTexoutGen::Load(ILoad* iload) {
  // Read into a local so that a failed load cannot change level_.
  float level = level_;
  IOResult r = LoadWithBase(*this, iload, &level, sizeof level);
  if (r == IO_OK) level_ = level;
  return r;
}

// ---- ConstantTexmap ---------------------------------------------------------------------------

Class_ID ConstantTexmap::ClassID() {
  return constantTexmapClassID;
}

AColor ConstantTexmap::EvalColor(ShadeContext& /*sc*/) {
  return color_;
}

Point3 ConstantTexmap::EvalNormalPerturb(ShadeContext& /*sc*/) {
  return perturb_;
}

void ConstantTexmap::Update(TimeValue /*t*/, Interval& /*valid*/) {
  ++updates_;
}

void ConstantTexmap::CopySettings(const ConstantTexmap& o) {
  color_ = o.color_;
  perturb_ = o.perturb_;
}

RefTargetHandle ConstantTexmap::Clone(RemapDir& remap) {
  return CloneWithBase(*this, remap);
}

IOResult ConstantTexmap::Save(ISave* isave) {
  // The components are copied one by one, so the file does not depend on how AColor and Point3 are
  // laid out in memory.
  const ConstantRecord rec{{color_.r, color_.g, color_.b, color_.a},
                           {perturb_.x, perturb_.y, perturb_.z}};
  return SaveWithBase(*this, isave, &rec, sizeof rec);
}

IOResult ConstantTexmap::Load(ILoad* iload) {
  ConstantRecord rec{{color_.r, color_.g, color_.b, color_.a},
                     {perturb_.x, perturb_.y, perturb_.z}};
  IOResult r = LoadWithBase(*this, iload, &rec, sizeof rec);
  if (r != IO_OK) return r;
  color_ = AColor(rec.color[0], rec.color[1], rec.color[2], rec.color[3]);
  perturb_ = Point3(rec.perturb[0], rec.perturb[1], rec.perturb[2]);
  return IO_OK;
}
