// stb_image_write's implementation, compiled once, and the screenshot's PNG writer.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace smash::render {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The sizes are widened before multiplying, so a large picture cannot overflow int. A longer
  // buffer passes, its excess ignored.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
    Log::line("Screenshot: no pixels to write to " + path);
    return false;
  }
  // Rows are tightly packed, width * 4 bytes apart, and the first becomes the picture's top.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::line("Screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace smash::render
