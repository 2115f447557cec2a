/*
 * Copies a parameter block into plain values that no longer depend on the host's objects, then
 * compares two such copies. TakeBlockSnapshot walks the descriptor in index order and stores
 * numbers as raw bits and references as text. BlockDifference pairs parameters by position, stops
 * at the first mismatch and words it through EntryText, which turns the bits back into numbers by
 * the parameter's type.
 */
#include "block_snapshot.h"

#include <bit>
#include <cstdio>

#include "host/node.h"
#include "host/paramblock.h"

namespace {

// Reads one value at time 0. The base type picks the getter, and an entry fills either bits or
// ref, while the other keeps its empty default. A null reference leaves ref empty.
ParamEntrySnapshot TakeEntry(IParamBlock2* pblock, const ParamDef& def, int slot) {
  ParamEntrySnapshot e;
  const int base = ParamBaseType(def.type);
  if (base == TYPE_INT || base == TYPE_BOOL) {
    e.bits[0] = static_cast<std::uint32_t>(pblock->GetInt(def.id, 0, slot));
  } else if (base == TYPE_FLOAT) {
    // Comparing bits makes 0.0 and -0.0 differ, while a NaN equals another NaN of the same
    // pattern.
    e.bits[0] = std::bit_cast<std::uint32_t>(pblock->GetFloat(def.id, 0, slot));
  } else if (base == TYPE_POINT3 || base == TYPE_RGBA) {
    const Point3 p = pblock->GetPoint3(def.id, 0, slot);
    e.bits = {std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
              std::bit_cast<std::uint32_t>(p.z), 0};
  } else if (base == TYPE_INODE) {
    if (INode* node = pblock->GetINode(def.id, 0, slot))
      e.ref = std::string("node \"") + node->GetName() + "\"";
  } else if (ReferenceTarget* target = pblock->GetReferenceTarget(def.id, 0, slot)) {
    TSTR name;
    target->GetClassName(name);
    e.ref = std::string("a ") + name.data();
  }
  return e;
}

std::string EntryText(const ParamSnapshot& p, const ParamEntrySnapshot& e) {
  const int base = ParamBaseType(p.type);
  char buf[128];
  if (base == TYPE_INT || base == TYPE_BOOL) {
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(e.bits[0]));
  } else if (base == TYPE_FLOAT) {
    // Nine significant digits are enough to tell any two different finite floats apart, so a
    // one-bit change still shows in the message.
    std::snprintf(buf, sizeof buf, "%.9g", std::bit_cast<float>(e.bits[0]));
  } else if (base == TYPE_POINT3 || base == TYPE_RGBA) {
    std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g)", std::bit_cast<float>(e.bits[0]),
                  std::bit_cast<float>(e.bits[1]), std::bit_cast<float>(e.bits[2]));
  } else {
    // Returned directly and not through buf, so a long node name is not cut at 127 characters.
    return e.ref.empty() ? "none" : e.ref;
  }
  return buf;
}

}  // namespace

BlockSnapshot TakeBlockSnapshot(IParamBlock2* pblock) {
  BlockSnapshot out;
  ParamBlockDesc2* desc = pblock->GetDesc();
  for (int i = 0; i < desc->Count(); ++i) {
    const ParamDef& def = desc->GetParamDefByIndex(i);
    ParamSnapshot p;
    p.id = def.id;
    p.name = def.internalName != nullptr ? def.internalName : "";
    p.type = def.type;
    // An empty table gives no entries at all, while a single value is read once, as slot 0.
    const int n = IsParamTable(def.type) ? pblock->Count(def.id) : 1;
    for (int slot = 0; slot < n; ++slot) p.entries.push_back(TakeEntry(pblock, def, slot));
    out.push_back(std::move(p));
  }
  return out;
}

std::string BlockDifference(const BlockSnapshot& a, const BlockSnapshot& b) {
  if (a.size() != b.size()) {
    return "parameter count " + std::to_string(a.size()) + " became " + std::to_string(b.size());
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string param = "parameter \"" + a[i].name + "\"";
    // Names are not compared. From here on both sides have the same type, and after the next check
    // the same entry count, so index k is valid in both.
    if (a[i].id != b[i].id || a[i].type != b[i].type) return param + " changed its ID or type";
    if (a[i].entries.size() != b[i].entries.size()) {
      return param + " table size " + std::to_string(a[i].entries.size()) + " became " +
             std::to_string(b[i].entries.size());
    }
    const bool table = IsParamTable(a[i].type);
    for (std::size_t k = 0; k < a[i].entries.size(); ++k) {
      if (a[i].entries[k] == b[i].entries[k]) continue;
      return param + (table ? " slot " + std::to_string(k) : std::string()) + " " +
             EntryText(a[i], a[i].entries[k]) + " became " + EntryText(b[i], b[i].entries[k]);
    }
  }
  return "";
}
