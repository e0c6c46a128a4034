// Puts PNG pictures side by side into one, each with its caption above it, for comparing what the
// renderer draws (docs/ keeps such comparisons):
//   side_by_side OUT.png "CAPTION A" a.png "CAPTION B" b.png ...
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>

namespace {

constexpr int kGap = 12, kCaption = 40, kTextScale = 3;

// Pixels are tightly packed, 4 bytes each whatever the file held, because stbi_load is asked for 4
// channels.
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

/// stb_easy_font's quads, filled white at `scale` into the canvas.
void caption(std::vector<unsigned char>& canvas, int width, int x0, int y0, const std::string& text) {
  static char buffer[99999];
  int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
  const float* v = reinterpret_cast<const float*>(buffer);  // 4 vertices a quad: x, y, z, colour
  for (int q = 0; q < quads; ++q) {
    // A quad is 4 vertices of 16 bytes, so 16 floats; a[0], a[1] and a[8], a[9] are its opposite
    // corners.
    const float* a = v + q * 16;
    int qx0 = int(a[0]), qy0 = int(a[1]), qx1 = int(a[8]), qy1 = int(a[9]);
    for (int y = qy0 * kTextScale; y < qy1 * kTextScale; ++y)
      for (int x = qx0 * kTextScale; x < qx1 * kTextScale; ++x) {
        size_t i = (size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 4;
        // Only colour is written; main() has already made alpha opaque.
        if (i + 3 < canvas.size()) canvas[i] = canvas[i + 1] = canvas[i + 2] = 255;
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // After the program name and OUT.png the arguments must come in pairs: two pictures make argc 6,
  // while argc 5 is refused.
  if (argc < 4 || (argc - 2) % 2 != 0) {
    std::fprintf(stderr, "usage: side_by_side OUT.png CAPTION A.png [CAPTION B.png ...]\n");
    return 2;
  }
  std::vector<Picture> pics;
  std::vector<std::string> captions;
  // Starts with the left gap, and each picture adds its width plus a gap: two of 540 x 960 give 12
  // + 552 + 552 = 1116 wide and 960 + 40 + 24 = 1024 high.
  int width = kGap, height = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load(argv[i + 1], &p.w, &p.h, &n, 4);
    if (!data) {
      std::fprintf(stderr, "side_by_side: cannot read %s\n", argv[i + 1]);
      return 1;
    }
    p.rgba.assign(data, data + size_t(p.w) * size_t(p.h) * 4);
    stbi_image_free(data);
    width += p.w + kGap;
    height = std::max(height, p.h);
    captions.push_back(argv[i]);
    pics.push_back(std::move(p));
  }
  height += kCaption + 2 * kGap;
  std::vector<unsigned char> canvas(size_t(width) * size_t(height) * 4, 0);
  // Zeroed pixels would be transparent; setting each alpha byte makes the background opaque black.
  for (size_t i = 3; i < canvas.size(); i += 4) canvas[i] = 255;
  int x = kGap;
  for (size_t k = 0; k < pics.size(); ++k) {
    const Picture& p = pics[k];
    caption(canvas, width, x, kGap, captions[k]);
    // Copied row by row because the canvas rows are longer than the picture's. Rows start at 12 +
    // 40 = 52, and the space under a shorter picture stays black.
    for (int row = 0; row < p.h; ++row)
      std::memcpy(&canvas[(size_t(kGap + kCaption + row) * size_t(width) + size_t(x)) * 4],
                  &p.rgba[size_t(row) * size_t(p.w) * 4], size_t(p.w) * 4);
    x += p.w + kGap;
  }
  if (!stbi_write_png(argv[1], width, height, 4, canvas.data(), width * 4)) {
    std::fprintf(stderr, "side_by_side: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
