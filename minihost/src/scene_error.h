// A fault in a scene description, reported as one line: the file, the place in it, the reason.
#pragma once

#include <exception>
#include <string>

class SceneError : public std::exception {
 public:
  // place is a JSON pointer ("/nodes/2/mesh/faces/5"), "line L, column C" for a syntax
  // error, or empty when the file as a whole is at fault (it cannot be read).
  SceneError(std::string file, std::string place, std::string reason);

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }
  const std::string& reason() const { return reason_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string file_;
  std::string place_;
  std::string reason_;
  std::string message_;
};
