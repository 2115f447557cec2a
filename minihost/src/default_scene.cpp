#include "default_scene.h"

// The assembler copies scenes/default.json into the program, so the program needs no source
// tree at run time and the file stays the one place the default scene is written.
__asm__(
    ".pushsection .rodata\n"
    ".global minihost_default_scene_begin\n"
    ".global minihost_default_scene_end\n"
    ".hidden minihost_default_scene_begin\n"
    ".hidden minihost_default_scene_end\n"
    "minihost_default_scene_begin:\n"
    ".incbin \"" MINIHOST_DEFAULT_SCENE_FILE
    "\"\n"
    "minihost_default_scene_end:\n"
    ".byte 0\n"
    ".popsection\n");

extern "C" const char minihost_default_scene_begin[];
extern "C" const char minihost_default_scene_end[];

std::string_view DefaultSceneText() {
  return std::string_view(
      minihost_default_scene_begin,
      static_cast<std::size_t>(minihost_default_scene_end - minihost_default_scene_begin));
}
