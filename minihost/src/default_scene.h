// The scene description built into the program, used when `run` is given none.
#pragma once

#include <string_view>

// The name a fault in it is reported under.
inline constexpr const char* kDefaultSceneName = "(embedded default scene)";

std::string_view DefaultSceneText();
