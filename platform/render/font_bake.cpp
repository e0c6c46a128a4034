// font_bake: bakes the game's font atlas at build time, so that the game loads it instead of
// baking it at every start (font_atlas.h).
//   font_bake OUT.bin FONT_DIR     (FONT_DIR holds DejaVuSans.ttf and DejaVuSans-Bold.ttf)
#include <cstdio>
#include <string>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: font_bake OUT.bin FONT_DIR\n");
    return 2;
  }
  smash::render::FontAtlas atlas;
  if (!atlas.loadFolder(argv[2])) {
    for (const std::string& l : smash::Log::all()) std::fprintf(stderr, "font_bake: %s\n", l.c_str());
    return 1;
  }
  if (!atlas.save(argv[1])) {
    std::fprintf(stderr, "font_bake: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
