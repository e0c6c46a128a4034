// Baking the font atlas from the font files with stb_truetype (font_atlas.h). Only the build's
// baker and the native faces' fallback need it: the web page loads the baked atlas alone.
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"

namespace smash::render {
namespace {

// The first loop covers the same 95 characters as the kerning table, and its '?' is what indexFace
// picks as the fallback.
std::vector<uint32_t> atlasCodepoints() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  // The symbols the game's texts use besides ASCII: the degree sign and middle dot of the options
  // and the pause panel, dashes, quotes, arrows, stars, and the replacement character.
  for (uint32_t c : {0xB0u, 0xB7u, 0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u,
                     0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2606u, 0x2665u, 0x2713u, 0x2716u, 0x25B6u,
                     0x275Au, 0xFFFDu})
    cps.push_back(c);
  return cps;
}

// One glyph between rendering and packing: w and h are its bitmap's size, x and y its top left
// pixel in the atlas. A glyph with nothing to draw keeps a null `sdf`.
struct Baked {
  int face;
  Glyph glyph;
  int w = 0, h = 0;
  unsigned char* sdf = nullptr;  // stb's allocation, freed after packing
  int x = 0, y = 0;
};

}  // namespace

// Only the regular face is required: a bold file that cannot be read leaves `bold` empty, which
// loadFonts takes as absent.
bool FontAtlas::loadFolder(const std::string& dir) {
  std::vector<uint8_t> regular, bold;
  if (!readFile(dir + "/DejaVuSans.ttf", regular)) {
    Log::line("Text: cannot read " + dir + "/DejaVuSans.ttf; no text will be drawn");
    return false;
  }
  if (!readFile(dir + "/DejaVuSans-Bold.ttf", bold))
    Log::line("Text: cannot read " + dir + "/DejaVuSans-Bold.ttf; bold text uses the regular face");
  return loadFonts(regular, bold);
}

// Opens the fonts, renders every glyph, packs the bitmaps, then copies them into the atlas.
// stb_truetype reads from the file bytes throughout, so both vectors must stay unchanged during
// the call.
bool FontAtlas::loadFonts(const std::vector<uint8_t>& regular, const std::vector<uint8_t>& bold) {
  loaded_ = false;
  stbtt_fontinfo info[2];
  const std::vector<uint8_t>* files[2] = {&regular, &bold};
  int faceCount = 0;
  for (int f = 0; f < 2; ++f) {
    const std::vector<uint8_t>& file = *files[f];
    // Stopping at the first unusable file keeps the faces contiguous from 0; a bold face is never
    // loaded without the regular one.
    if (file.empty()) break;
    int offset = stbtt_GetFontOffsetForIndex(file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info[f], file.data(), offset)) {
      Log::line(f == 0 ? "Text: the regular font file is not a font; no text will be drawn"
                       : "Text: the bold font file is not a font; bold text uses the regular face");
      break;
    }
    faceCount = f + 1;
  }
  if (faceCount == 0) return false;
  boldIsRegular_ = faceCount < 2;

  std::vector<uint32_t> cps = atlasCodepoints();
  std::vector<Baked> baked;
  for (int f = 0; f < faceCount; ++f) {
    const stbtt_fontinfo& fi = info[f];
    // Font units times `scale` are atlas pixels, and times `em` are ems: at 2048 units per em, an
    // advance of 1024 is 20 pixels, or 0.5 em.
    float scale = stbtt_ScaleForMappingEmToPixels(&fi, kBakeEm);
    float em = 1.0f / kBakeEm;
    // Both faces share the regular face's line metrics, so bold text keeps the same line spacing.
    if (f == 0) {
      int asc, desc, gap;
      stbtt_GetFontVMetrics(&fi, &asc, &desc, &gap);
      ascent_ = float(asc) * scale * em;
      descent_ = float(desc) * scale * em;
      lineHeight_ = float(asc - desc + gap) * scale * em;
    }
    Face& face = faces_[f];
    face.glyphs.clear();
    face.extra.clear();
    std::fill(std::begin(face.latin), std::end(face.latin), -1);
    face.fallback = -1;
    for (uint32_t cp : cps) {
      int gi = stbtt_FindGlyphIndex(&fi, int(cp));
      // Index 0 is the font's missing-glyph box; leaving it out lets the lookup fall back to '?'.
      // The space is kept regardless, so no face ends up without glyphs.
      if (gi == 0 && cp != ' ') continue;
      Baked b;
      b.face = f;
      b.glyph.codepoint = cp;
      int adv, lsb;
      stbtt_GetGlyphHMetrics(&fi, gi, &adv, &lsb);
      b.glyph.advance = float(adv) * scale * em;
      int xoff = 0, yoff = 0;
      // The field is 128 on the outline and changes by 128 / 5 = 25.6 per pixel, so it reaches 0
      // at the edge of the padding; 3 pixels outside it is about 51.
      b.sdf = stbtt_GetGlyphSDF(&fi, scale, gi, kPadding, 128, 128.0f / float(kPadding), &b.w, &b.h, &xoff, &yoff);
      if (b.sdf) {
        b.glyph.x0 = float(xoff) * em;
        b.glyph.x1 = float(xoff + b.w) * em;
        // With yoff -30 and a height of 40, the box runs from -0.25 to 0.75 em.
        b.glyph.y0 = -float(yoff + b.h) * em;  // the bitmap's top is yoff below the baseline, y down
        b.glyph.y1 = -float(yoff) * em;
      }
      baked.push_back(b);
    }
    for (int a = 0; a < 95; ++a)
      for (int c = 0; c < 95; ++c)
        face.kern[a][c] = float(stbtt_GetCodepointKernAdvance(&fi, a + 32, c + 32)) * scale * em;
  }

  // Shelf packing, tallest first so the shelves stay tight; one pixel of air between glyphs.
  std::vector<size_t> order(baked.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices and leaves `baked` in place. A stable sort keeps equal heights in their baking
  // order, so the packing is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return baked[a].h > baked[b].h; });
  int x = 1, y = 1, shelf = 0;
  for (size_t i : order) {
    Baked& b = baked[i];
    if (!b.sdf) continue;
    // A glyph 30 wide at x 1000 would pass 1024, so it opens a new shelf: from y 1 with a shelf 45
    // high, the next starts at y 47.
    if (x + b.w + 1 > kAtlasWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    b.x = x;
    b.y = y;
    x += b.w + 1;
    shelf = std::max(shelf, b.h);
  }
  // The height is known only after packing, which is why the v coordinates are worked out in the
  // loop below.
  height_ = y + shelf + 1;
  pixels_.assign(size_t(kAtlasWidth) * size_t(height_), 0);
  for (Baked& b : baked) {
    if (b.sdf) {
      for (int row = 0; row < b.h; ++row)
        std::memcpy(&pixels_[size_t(b.y + row) * kAtlasWidth + size_t(b.x)], b.sdf + row * b.w, size_t(b.w));
      stbtt_FreeSDF(b.sdf, nullptr);
      b.glyph.u0 = float(b.x) / float(kAtlasWidth);
      b.glyph.u1 = float(b.x + b.w) / float(kAtlasWidth);
      b.glyph.v0 = float(b.y) / float(height_);
      b.glyph.v1 = float(b.y + b.h) / float(height_);
    }
    // The glyph is copied here, so its texture coordinates must already be set; indexFace has to
    // wait until all are in.
    faces_[b.face].glyphs.push_back(b.glyph);
  }
  for (int f = 0; f < faceCount; ++f) indexFace(faces_[f]);
  faceCount_ = faceCount;
  loaded_ = true;
  return true;
}

}  // namespace smash::render
