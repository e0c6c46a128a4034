#include "platform/render/font_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace smash::render {
namespace {

// What the atlas holds: printable ASCII, Latin-1, and the few symbols the game's texts use.
std::vector<uint32_t> atlasCodepoints() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x2190u, 0x2191u,
                     0x2192u, 0x2193u, 0x2605u, 0x2606u, 0x2665u, 0x2713u, 0x2716u, 0x25B6u, 0x275Au, 0xFFFDu})
    cps.push_back(c);
  return cps;
}

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

struct Baked {
  int face;
  Glyph glyph;
  int w = 0, h = 0;
  unsigned char* sdf = nullptr;  // stb's allocation, freed after packing
  int x = 0, y = 0;
};

}  // namespace

uint32_t nextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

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
  loaded_ = false;
  stbtt_fontinfo info[2];
  const std::vector<uint8_t>* files[2] = {&regular, &bold};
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

  std::vector<uint32_t> cps = atlasCodepoints();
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
      int gi = stbtt_FindGlyphIndex(&fi, int(cp));
      if (gi == 0 && cp != ' ') continue;
      Baked b;
      b.face = f;
      b.glyph.codepoint = cp;
      int adv, lsb;
      stbtt_GetGlyphHMetrics(&fi, gi, &adv, &lsb);
      b.glyph.advance = float(adv) * scale * em;
      int xoff = 0, yoff = 0;
      b.sdf = stbtt_GetGlyphSDF(&fi, scale, gi, kPadding, 128, 128.0f / float(kPadding), &b.w, &b.h, &xoff, &yoff);
      if (b.sdf) {
        b.glyph.x0 = float(xoff) * em;
        b.glyph.x1 = float(xoff + b.w) * em;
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
    Face& face = faces_[b.face];
    int index = int(face.glyphs.size());
    face.glyphs.push_back(b.glyph);
    uint32_t cp = b.glyph.codepoint;
    if (cp < 256) face.latin[cp] = index;
    else face.extra.emplace_back(cp, index);
    if (cp == '?') face.fallback = index;
  }
  for (int f = 0; f < faceCount; ++f) {
    std::sort(faces_[f].extra.begin(), faces_[f].extra.end());
    if (faces_[f].fallback < 0) faces_[f].fallback = 0;
  }
  loaded_ = true;
  return true;
}

const Glyph* FontAtlas::glyph(FontFace face, uint32_t cp) const {
  if (!loaded_) return nullptr;
  const Face& f = faces_[(face == FontFace::Bold && !boldIsRegular_) ? 1 : 0];
  int index = -1;
  if (cp < 256) {
    index = f.latin[cp];
  } else {
    auto it = std::lower_bound(f.extra.begin(), f.extra.end(), std::make_pair(cp, -1));
    if (it != f.extra.end() && it->first == cp) index = it->second;
  }
  if (index < 0) index = f.fallback;
  return &f.glyphs[size_t(index)];
}

float FontAtlas::kernOf(const Face& f, uint32_t a, uint32_t b) const {
  if (a < 32 || a > 126 || b < 32 || b > 126) return 0;
  return f.kern[a - 32][b - 32];
}

float FontAtlas::measure(std::string_view s, float em, FontFace face) const {
  if (!loaded_) return 0;
  const Face& f = faces_[(face == FontFace::Bold && !boldIsRegular_) ? 1 : 0];
  float w = 0;
  uint32_t prev = 0;
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = nextCodepoint(s, i);
    if (cp == '\n' || cp == '\r' || cp == '\t') cp = ' ';
    w += glyph(face, cp)->advance + kernOf(f, prev, cp);
    prev = cp;
  }
  return w * em;
}

void FontAtlas::wrap(std::string_view s, float em, FontFace face, float maxWidth,
                     std::vector<std::string_view>& lines) const {
  size_t start = 0;
  while (true) {
    size_t nl = s.find('\n', start);
    std::string_view para = s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (maxWidth <= 0 || measure(para, em, face) <= maxWidth) {
      lines.push_back(para);
    } else {
      // Greedy: take words while the line fits; a space that ends a line is dropped.
      size_t lineStart = 0;
      while (lineStart < para.size()) {
        size_t end = lineStart, best = std::string_view::npos;
        while (end <= para.size()) {
          size_t sp = para.find(' ', end);
          size_t wordEnd = sp == std::string_view::npos ? para.size() : sp;
          if (measure(para.substr(lineStart, wordEnd - lineStart), em, face) > maxWidth &&
              best != std::string_view::npos)
            break;
          best = wordEnd;
          if (sp == std::string_view::npos) break;
          end = sp + 1;
        }
        lines.push_back(para.substr(lineStart, best - lineStart));
        lineStart = best;
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
      }
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

void FontAtlas::layoutLine(std::string_view line, float em, FontFace face, float x, float baseline,
                           std::vector<GlyphQuad>& out) const {
  if (!loaded_) return;
  const Face& f = faces_[(face == FontFace::Bold && !boldIsRegular_) ? 1 : 0];
  uint32_t prev = 0;
  float pen = 0;
  for (size_t i = 0; i < line.size();) {
    uint32_t cp = nextCodepoint(line, i);
    if (cp == '\t' || cp == '\r' || cp == '\n') cp = ' ';
    pen += kernOf(f, prev, cp);
    const Glyph* g = glyph(face, cp);
    if (g->x1 > g->x0)
      out.push_back({x + (pen + g->x0) * em, baseline + g->y0 * em, x + (pen + g->x1) * em, baseline + g->y1 * em,
                     g->u0, g->v1, g->u1, g->v0});
    pen += g->advance;
    prev = cp;
  }
}

}  // namespace smash::render
