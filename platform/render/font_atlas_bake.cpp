// Baking the font atlas from the font files with stb_truetype (font_atlas.h). Only the build's
// baker and the native faces' fallback need it: the web page loads the baked atlas alone.
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"

namespace smash::render {
namespace {

std::vector<uint32_t> baseSet() {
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

}  // namespace

std::vector<uint32_t> FontAtlas::baseCodepoints() { return baseSet(); }

namespace {

struct Baked {
  int face;
  Glyph glyph;
  int w = 0, h = 0;
  unsigned char* sdf = nullptr;  // stb's allocation, freed after packing
  int x = 0, y = 0;
  int shares = -1;  // the index of the glyph whose pixels it draws
};

// A glyph's distance field from its outline drawn four times larger: stb_truetype draws any
// outline, but its own distance fields read only straight and quadratic segments, and the CJK
// fonts' outlines are cubic. Each field pixel is the distance to the nearest pixel of the other
// side of the outline, within `pad` field pixels, in stb's scale (128 on the outline, inside
// above). The buffer is malloc'ed, as stbtt_FreeSDF frees it.
unsigned char* sdfFromOutline(const stbtt_fontinfo* font, float scale, int glyph, int pad, int* w, int* h, int* xoff,
                              int* yoff) {
  constexpr int k = 4;
  int x0, y0, x1, y1;
  stbtt_GetGlyphBitmapBox(font, glyph, scale * k, scale * k, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  auto floorTo = [](int v) { return (v >= 0 ? v / k : -((-v + k - 1) / k)) * k; };
  const int bx = floorTo(x0 - pad * k), by = floorTo(y0 - pad * k);
  const int bw = ((x1 + pad * k - bx) + k - 1) / k * k, bh = ((y1 + pad * k - by) + k - 1) / k * k;
  std::vector<unsigned char> big(size_t(bw) * size_t(bh), 0);
  stbtt_MakeGlyphBitmap(font, &big[size_t(y0 - by) * size_t(bw) + size_t(x0 - bx)], x1 - x0, y1 - y0, bw, scale * k,
                        scale * k, glyph);
  const int ow = bw / k, oh = bh / k, reach = pad * k;
  auto* out = static_cast<unsigned char*>(std::malloc(size_t(ow) * size_t(oh)));
  for (int oy = 0; oy < oh; ++oy)
    for (int ox = 0; ox < ow; ++ox) {
      const int cx = ox * k + k / 2, cy = oy * k + k / 2;
      const bool inside = big[size_t(cy) * size_t(bw) + size_t(cx)] >= 128;
      int best = reach * reach + 1;
      for (int dy = -reach; dy <= reach; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= bh || dy * dy >= best) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
          const int x = cx + dx, d2 = dx * dx + dy * dy;
          if (x < 0 || x >= bw || d2 >= best) continue;
          if ((big[size_t(y) * size_t(bw) + size_t(x)] >= 128) != inside) best = d2;
        }
      }
      const float dist = std::min(std::sqrt(float(best)) / float(k), float(pad));
      const float v = 128.0f + (inside ? dist : -dist) * (128.0f / float(pad));
      out[size_t(oy) * size_t(ow) + size_t(ox)] = (unsigned char)std::clamp(v, 0.0f, 255.0f);
    }
  *w = ow;
  *h = oh;
  *xoff = bx / k;
  *yoff = by / k;
  return out;
}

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

bool FontAtlas::loadFonts(const std::vector<uint8_t>& regular, const std::vector<uint8_t>& bold) {
  FontSources fonts;
  fonts.regular = regular;
  fonts.bold = bold;
  std::vector<uint32_t> missing;
  return bake(fonts, {}, missing);
}

bool FontAtlas::bake(const FontSources& fonts, const std::vector<uint32_t>& wanted, std::vector<uint32_t>& missing,
                     bool withBase) {
  loaded_ = false;
  missing.clear();
  stbtt_fontinfo info[2];
  const std::vector<uint8_t>* files[2] = {&fonts.regular, &fonts.bold};
  int faceCount = 0;
  for (int f = 0; f < 2; ++f) {
    const std::vector<uint8_t>& file = *files[f];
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
  // The CJK faces, for what DejaVu lacks (a bold face without its own CJK bold uses the regular).
  stbtt_fontinfo cjk[2];
  bool hasCjk[2] = {false, false};
  const std::vector<uint8_t>* cjkFiles[2] = {&fonts.cjkRegular, &fonts.cjkBold};
  for (int f = 0; f < 2; ++f) {
    const std::vector<uint8_t>& file = *cjkFiles[f];
    if (file.empty()) continue;
    int offset = stbtt_GetFontOffsetForIndex(file.data(), fonts.cjkIndex);
    hasCjk[f] = offset >= 0 && stbtt_InitFont(&cjk[f], file.data(), offset);
    if (!hasCjk[f]) Log::line("Text: a CJK font file is not a font collection with that face");
  }
  if (!hasCjk[1] && hasCjk[0]) {
    cjk[1] = cjk[0];
    hasCjk[1] = true;
  }

  std::vector<uint32_t> cps = withBase ? baseSet() : std::vector<uint32_t>{};
  for (uint32_t cp : wanted)
    if (cp >= 32 && std::find(cps.begin(), cps.end(), cp) == cps.end()) cps.push_back(cp);
  std::vector<Baked> baked;
  for (int f = 0; f < faceCount; ++f) {
    const stbtt_fontinfo& fi = info[f];
    float scale = stbtt_ScaleForMappingEmToPixels(&fi, kBakeEm);
    float em = 1.0f / kBakeEm;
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
      // DejaVu first; what it lacks from the CJK face, baked at its own (smaller) size.
      const stbtt_fontinfo* from = &fi;
      float bakeEm = kBakeEm;
      int padding = kPadding;
      int gi = stbtt_FindGlyphIndex(&fi, int(cp));
      if (gi == 0 && cp != ' ' && hasCjk[0]) {
        gi = stbtt_FindGlyphIndex(&cjk[0], int(cp));
        from = &cjk[0];
        bakeEm = kCjkBakeEm;
        padding = kCjkPadding;
        if (gi != 0 && f == 1) {
          // One weight for both faces: the bold face draws the regular face's CJK glyph.
          auto same = std::find_if(baked.begin(), baked.end(),
                                   [&](const Baked& r) { return r.face == 0 && r.glyph.codepoint == cp; });
          if (same != baked.end()) {
            Baked b = *same;
            b.face = 1;
            b.sdf = nullptr;
            b.shares = int(same - baked.begin());
            baked.push_back(b);
            continue;
          }
        }
      }
      if (gi == 0 && cp != ' ') {
        if (f == 0) missing.push_back(cp);
        continue;
      }
      const float glyphScale = stbtt_ScaleForMappingEmToPixels(from, bakeEm);
      const float glyphEm = 1.0f / bakeEm;
      Baked b;
      b.face = f;
      b.glyph.codepoint = cp;
      int adv, lsb;
      stbtt_GetGlyphHMetrics(from, gi, &adv, &lsb);
      b.glyph.advance = float(adv) * glyphScale * glyphEm;
      int xoff = 0, yoff = 0;
      b.sdf = from == &fi ? stbtt_GetGlyphSDF(from, glyphScale, gi, padding, 128, 128.0f / float(padding), &b.w, &b.h,
                                              &xoff, &yoff)
                          : sdfFromOutline(from, glyphScale, gi, padding, &b.w, &b.h, &xoff, &yoff);
      if (b.sdf) {
        b.glyph.x0 = float(xoff) * glyphEm;
        b.glyph.x1 = float(xoff + b.w) * glyphEm;
        b.glyph.y0 = -float(yoff + b.h) * glyphEm;  // the bitmap's top is yoff below the baseline, y down
        b.glyph.y1 = -float(yoff) * glyphEm;
      }
      baked.push_back(b);
    }
    // Kerning is between ASCII letters, which only an atlas with the base holds.
    for (int a = 0; a < 95; ++a)
      for (int c = 0; c < 95; ++c)
        face.kern[a][c] = withBase ? float(stbtt_GetCodepointKernAdvance(&fi, a + 32, c + 32)) * scale * em : 0.0f;
  }

  // Shelf packing, tallest first so the shelves stay tight; one pixel of air between glyphs.
  std::vector<size_t> order(baked.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return baked[a].h > baked[b].h; });
  int x = 1, y = 1, shelf = 0;
  for (size_t i : order) {
    Baked& b = baked[i];
    if (!b.sdf) continue;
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
  }
  for (Baked& b : baked) {
    if (b.shares >= 0) {
      const Glyph& own = baked[size_t(b.shares)].glyph;
      b.glyph.u0 = own.u0;
      b.glyph.u1 = own.u1;
      b.glyph.v0 = own.v0;
      b.glyph.v1 = own.v1;
    }
    faces_[b.face].glyphs.push_back(b.glyph);
  }
  for (int f = 0; f < faceCount; ++f) indexFace(faces_[f]);
  faceCount_ = faceCount;
  loaded_ = true;
  return true;
}

}  // namespace smash::render
