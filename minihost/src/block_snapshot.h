// An object's parameter block as the reload check compares it: every parameter and table slot,
// numbers bit for bit, referenced nodes by name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class IParamBlock2;

struct ParamEntrySnapshot {
  std::array<std::uint32_t, 4> bits{};  // ints, floats and their vectors, bit for bit
  std::string ref;                      // a node's name, another target's class name; "" for none
  bool operator==(const ParamEntrySnapshot&) const = default;
};

struct ParamSnapshot {
  int id = -1;
  std::string name;
  int type = 0;
  std::vector<ParamEntrySnapshot> entries;  // one for a single value, one per slot for a table
};

using BlockSnapshot = std::vector<ParamSnapshot>;

BlockSnapshot TakeBlockSnapshot(IParamBlock2* pblock);

// Empty when the blocks agree; otherwise the first difference.
std::string BlockDifference(const BlockSnapshot& saved, const BlockSnapshot& loaded);
