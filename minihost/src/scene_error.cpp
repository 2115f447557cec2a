/*
 * Builds the message once, at construction, so that what() only has to hand it out.
 */
#include "scene_error.h"

#include <utility>

SceneError::SceneError(std::string file, std::string place, std::string reason)
    : file_(std::move(file)), place_(std::move(place)), reason_(std::move(reason)) {
  message_ = file_ + ": ";
  if (!place_.empty()) message_ += place_ + ": ";
  message_ += reason_;
}
