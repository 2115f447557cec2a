/*
 * Gives materials and maps their shared base behaviour: display names, saving and loading of the
 * name and gbufID_, and neutral shading results. Save writes one chunk for each of the two values,
 * and Load tells them apart by ID, so their order does not matter. EvalMono is built on EvalColor.
 */
#include "host/shading.h"

#include <cstdint>
#include <vector>

namespace {

constexpr USHORT kNameChunk = 0x4100;
constexpr USHORT kGBufChunk = 0x4110;

IOResult WriteChunk(ISave* isave, USHORT id, const void* data, ULONG n) {
  isave->BeginChunk(id);
  const IOResult r = WriteExact(isave, data, n);
  isave->EndChunk();
  return r;
}

}  // namespace

// ---- ISubMap ----------------------------------------------------------------------------------

TSTR ISubMap::GetSubTexmapTVName(int i) {
  TSTR name = GetSubTexmapSlotName(i);
  // Slots count from 0 but are shown from 1, so an unnamed slot 0 reads "Map #1".
  if (name.isNull()) name.printf("Map #%d", i + 1);
  return name;
}

// ---- MtlBase ----------------------------------------------------------------------------------

MtlBase& MtlBase::operator=(const MtlBase& other) {
  name_ = other.name_;
  gbufID_ = other.gbufID_;
  return *this;
}

TSTR MtlBase::GetFullName() {
  TSTR cls;
  GetClassName(cls);
  return name_ + TSTR(" ( ") + cls + TSTR(" )");
}

IOResult MtlBase::Save(ISave* isave) {
  const std::string& name = name_.str();
  // The count includes the terminating zero: "Wood" takes 5 bytes.
  IOResult r = WriteChunk(isave, kNameChunk, name.c_str(), static_cast<ULONG>(name.size() + 1));
  if (r != IO_OK) return r;
  const std::uint32_t gbuf = gbufID_;
  return WriteChunk(isave, kGBufChunk, &gbuf, sizeof gbuf);
}

IOResult MtlBase::Load(ILoad* iload) {
  // Chunks with another ID are closed unread, and a value whose chunk is absent keeps what it had.
  for (;;) {
    IOResult r = iload->OpenChunk();
    if (r == IO_END) return IO_OK;
    if (r != IO_OK) return IO_ERROR;
    if (iload->CurChunkID() == kNameChunk) {
      char* text = nullptr;
      if (iload->ReadCStringChunk(&text) != IO_OK) return IO_ERROR;
      name_ = text;
    } else if (iload->CurChunkID() == kGBufChunk) {
      std::uint32_t gbuf = 0;
      if (ReadExact(iload, &gbuf, sizeof gbuf) != IO_OK) return IO_ERROR;
      gbufID_ = gbuf;
    }
    if (iload->CloseChunk() != IO_OK) return IO_ERROR;
  }
}

// ---- Texmap -----------------------------------------------------------------------------------

AColor Texmap::EvalColor(ShadeContext& /*sc*/) {
  return AColor(0.0f, 0.0f, 0.0f, 0.0f);
}

float Texmap::EvalMono(ShadeContext& sc) {
  const AColor c = EvalColor(sc);
  // A plain average that ignores alpha: (0.9, 0.3, 0.0) gives 0.4.
  return (c.r + c.g + c.b) / 3.0f;
}

Point3 Texmap::EvalNormalPerturb(ShadeContext& /*sc*/) {
  return Point3(0.0f, 0.0f, 0.0f);
}
