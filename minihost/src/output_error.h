// A failure to write an output (a folder that cannot be made, a full disk), naming the path.
#pragma once

#include <stdexcept>
#include <string>

class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
