// A JSON value together with where it sits in its file, so every check can say where it failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "scene_description.h"

class JsonCursor {
 public:
  JsonCursor(const nlohmann::json& value, std::string pointer, const std::string& file);

  const nlohmann::json& value() const { return *value_; }
  // JSON pointer of the value; "" is the document itself.
  const std::string& pointer() const { return pointer_; }
  const std::string& file() const { return *file_; }

  [[noreturn]] void Fail(const std::string& reason) const;

  // The member must exist (the caller has looked).
  JsonCursor Member(const std::string& key) const;
  JsonCursor Element(std::size_t index) const;

  void ExpectObject() const;
  std::size_t ArraySize() const;
  void ExpectArraySize(std::size_t size) const;

  bool Bool() const;
  std::string String() const;
  std::string NonEmptyString() const;
  // A number that stays finite in single precision.
  float Float() const;
  // An integer from lo to hi inclusive.
  std::int64_t Integer(std::int64_t lo, std::int64_t hi) const;
  // An array of three finite numbers.
  Coord3 Point() const;

 private:
  const nlohmann::json* value_;
  std::string pointer_;
  const std::string* file_;
};

// Name of a JSON value's type as a reader of the file would say it.
std::string JsonTypeName(const nlohmann::json& value);
