/*
 * Steps through a parsed JSON document and turns failed checks into a SceneError that names the
 * file and the place. Member and Element go one level down and extend the JSON pointer to match;
 * the typed readers check the value's kind before they convert it. The checks report through Fail,
 * which throws, so code after a check can rely on it.
 */
#include "json_cursor.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "scene_error.h"

namespace {

// JSON pointer escaping: "~" becomes "~0", "/" becomes "~1".
std::string EscapePointerToken(const std::string& key) {
  // One pass over the key, so the "~" of an escape is not escaped again: "a/b~c" becomes
  // "a~1b~0c".
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "a value of another kind";
  }
}

// Keeps the addresses of value and file, not copies, so both must outlive the cursor and those
// made from it.
JsonCursor::JsonCursor(const nlohmann::json& value, std::string pointer, const std::string& file)
    : value_(&value), pointer_(std::move(pointer)), file_(&file) {}

void JsonCursor::Fail(const std::string& reason) const {
  throw SceneError(*file_, pointer_.empty() ? std::string("top level") : pointer_, reason);
}

// For a missing key, at() throws the library's own exception, which carries no file or pointer.
JsonCursor JsonCursor::Member(const std::string& key) const {
  return JsonCursor(value_->at(key), pointer_ + "/" + EscapePointerToken(key), *file_);
}

JsonCursor JsonCursor::Element(std::size_t index) const {
  return JsonCursor(value_->at(index), pointer_ + "/" + std::to_string(index), *file_);
}

void JsonCursor::ExpectObject() const {
  if (!value_->is_object()) Fail("expected an object, found " + JsonTypeName(*value_));
}

std::size_t JsonCursor::ArraySize() const {
  if (!value_->is_array()) Fail("expected an array, found " + JsonTypeName(*value_));
  return value_->size();
}

void JsonCursor::ExpectArraySize(std::size_t size) const {
  if (ArraySize() != size) {
    Fail("expected an array of " + std::to_string(size) + " values, found " +
         std::to_string(value_->size()));
  }
}

bool JsonCursor::Bool() const {
  if (!value_->is_boolean()) Fail("expected true or false, found " + JsonTypeName(*value_));
  return value_->get<bool>();
}

std::string JsonCursor::String() const {
  if (!value_->is_string()) Fail("expected a string, found " + JsonTypeName(*value_));
  return value_->get<std::string>();
}

std::string JsonCursor::NonEmptyString() const {
  std::string s = String();
  if (s.empty()) Fail("expected a non-empty string");
  return s;
}

float JsonCursor::Float() const {
  if (!value_->is_number()) Fail("expected a number, found " + JsonTypeName(*value_));
  // Integers are accepted here too. 1e39 is finite as a double but above FLT_MAX (about 3.4e38),
  // so it is refused.
  const double d = value_->get<double>();
  // The host holds coordinates in single precision; a value beyond it would turn infinite.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
    Fail("the number " + value_->dump() + " is not finite in single precision");
  }
  return static_cast<float>(d);
}

std::int64_t JsonCursor::Integer(std::int64_t lo, std::int64_t hi) const {
  // True for the signed and the unsigned kind alike; 3.0 is a float to the library and is refused.
  if (!value_->is_number_integer()) Fail("expected an integer, found " + JsonTypeName(*value_));
  bool inRange = false;
  if (value_->is_number_unsigned()) {
    // Above the signed range it cannot be in range; comparing first keeps the cast defined.
    const std::uint64_t u = value_->get<std::uint64_t>();
    // A negative hi would turn huge when cast to unsigned, so its sign is tested first. With lo 1
    // and hi 15, 20 fails the second test and 0 the third.
    inRange = hi >= 0 && u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo;
  } else {
    const std::int64_t i = value_->get<std::int64_t>();
    inRange = i >= lo && i <= hi;
  }
  if (!inRange) {
    Fail("the integer " + value_->dump() + " is outside " + std::to_string(lo) + " to " +
         std::to_string(hi));
  }
  return value_->get<std::int64_t>();
}

Coord3 JsonCursor::Point() const {
  // The size is checked first so that the three indices exist; a bad coordinate then fails under
  // its own pointer, such as ".../1".
  ExpectArraySize(3);
  return Coord3{Element(0).Float(), Element(1).Float(), Element(2).Float()};
}
