// Parsing a scene description's JSON text into a document. A malformed text, and an object that
// names one key twice, throw a SceneError placed at its line and column.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::json ParseJson(std::string_view text, const std::string& file);
