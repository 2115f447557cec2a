/*
 * Formats numbers and class IDs for messages in fixed stack buffers.
 */
#include "value_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

std::string ShortestText(double value) {
  // Whole values are written out, so 2e7 gives 20000000 and not 2e+07. The magnitude test comes
  // first because casting a larger value could overflow the integer.
  if (std::fabs(value) < 1e15 && value == static_cast<double>(static_cast<std::int64_t>(value))) {
    return std::to_string(static_cast<std::int64_t>(value));
  }
  char text[48];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (static_cast<float>(std::strtod(text, nullptr)) == static_cast<float>(value)) break;
  }
  return text;
}

std::string ClassIdText(const Class_ID& id) {
  char text[48];
  std::snprintf(text, sizeof text, "(0x%08lX, 0x%08lX)", static_cast<unsigned long>(id.PartA()),
                static_cast<unsigned long>(id.PartB()));
  return text;
}
