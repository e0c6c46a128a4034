/*
 * Saves and restores the baked atlas, and turns UTF-8 text into widths, lines and textured quads.
 * Loading parses the bytes into locals, replaces the members only once the whole file has checked
 * out, then rebuilds the lookup tables, which are not stored. Measuring and layout walk the text
 * with the same decoder, glyph lookup and kerning, so a line that measures as fitting is drawn at
 * that width. Metrics stay in ems until they are multiplied by the caller's size. Until an atlas
 * is loaded, text measures as zero and yields no quads.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace smash::render {
// An empty file counts as a failed read, just like a missing one.
bool FontAtlas::readFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

// The first byte is read unchecked, so `i` must be below s.size(). The lead byte gives the number
// of continuation bytes and its own low bits: E2 80 93 has two, keeps 2 from E2, then grows to
// 0x80 and to 0x2013, an en dash.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it is read afresh as the next character: C3 41 gives
    // U+FFFD and then 'A'. The lead byte is already behind `i`, so a caller's loop still moves on.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

// Rebuilds the lookup tables from `glyphs` alone, so it must run again whenever that vector
// changes: the tables hold positions in it.
void FontAtlas::indexFace(Face& face) {
  std::fill(std::begin(face.latin), std::end(face.latin), -1);
  face.extra.clear();
  face.fallback = -1;
  for (size_t i = 0; i < face.glyphs.size(); ++i) {
    uint32_t cp = face.glyphs[i].codepoint;
    if (cp < 256) face.latin[cp] = int(i);
    else face.extra.emplace_back(cp, int(i));
    if (cp == '?') face.fallback = int(i);
  }
  // glyph() finds these by binary search, which needs them in order.
  std::sort(face.extra.begin(), face.extra.end());
  // Without a '?' the first glyph stands in, so a face must have at least one.
  if (face.fallback < 0) face.fallback = 0;
}

// --- the baked file ---
// Little-endian: "S3DF", the format's version, the atlas's width and height, the font's ascent,
// descent and line height, the number of faces; per face its glyph count, its glyphs (code point
// and nine floats each) and its kerning table; then the pixels, one byte each, rows top first.

namespace {

constexpr char kMagic[4] = {'S', '3', 'D', 'F'};
constexpr uint32_t kVersion = 1;

class Writer {
 public:
  void bytes(const void* p, size_t n) { out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); }
  // Shifting the bytes out low end first gives the same file whatever the machine's own byte
  // order.
  void u32(uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    bytes(b, 4);
  }
  void f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
  std::vector<uint8_t> out;
};

// Takes values off the front of a byte buffer it does not own. A read past the end returns false
// and leaves the position where it was, so calls can be chained with &&.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (at_ + 4 > b_.size()) return false;
    v = uint32_t(b_[at_]) | uint32_t(b_[at_ + 1]) << 8 | uint32_t(b_[at_ + 2]) << 16 | uint32_t(b_[at_ + 3]) << 24;
    at_ += 4;
    return true;
  }
  // NaN and infinity fail the read, and with it the whole load, before they can reach the layout
  // sums.
  bool f32(float& f) {
    uint32_t v;
    if (!u32(v)) return false;
    std::memcpy(&f, &v, 4);
    return std::isfinite(f);
  }
  bool bytes(uint8_t* out, size_t n) {
    if (at_ + n > b_.size()) return false;
    std::memcpy(out, &b_[at_], n);
    at_ += n;
    return true;
  }
  bool done() const { return at_ == b_.size(); }

 private:
  const std::vector<uint8_t>& b_;
  size_t at_ = 0;
};

}  // namespace

// The order of the writes is the file format: loadBakedBytes reads the same fields in the same
// order, so a change here needs the same change there and a new kVersion.
bool FontAtlas::save(const std::string& path) const {
  if (!loaded_) return false;
  Writer w;
  w.bytes(kMagic, 4);
  w.u32(kVersion);
  w.u32(uint32_t(kAtlasWidth));
  w.u32(uint32_t(height_));
  w.f32(ascent_);
  w.f32(descent_);
  w.f32(lineHeight_);
  w.u32(uint32_t(faceCount_));
  for (int f = 0; f < faceCount_; ++f) {
    const Face& face = faces_[f];
    w.u32(uint32_t(face.glyphs.size()));
    for (const Glyph& g : face.glyphs) {
      w.u32(g.codepoint);
      for (float v : {g.u0, g.v0, g.u1, g.v1, g.x0, g.y0, g.x1, g.y1, g.advance}) w.f32(v);
    }
    for (const auto& row : face.kern)
      for (float k : row) w.f32(k);
  }
  w.bytes(pixels_.data(), pixels_.size());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(w.out.data()), std::streamsize(w.out.size()));
  return bool(out);
}

bool FontAtlas::loadBaked(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!readFile(path, bytes)) return false;
  return loadBakedBytes(bytes);
}

// `loaded_` drops first, so a failed load leaves the atlas unusable even if an earlier one had
// succeeded.
bool FontAtlas::loadBakedBytes(const std::vector<uint8_t>& bytes) {
  loaded_ = false;
  Reader r(bytes);
  char magic[4] = {};
  uint32_t version = 0, width = 0, height = 0, faceCount = 0;
  float ascent = 0, descent = 0, lineHeight = 0;
  bool ok = r.bytes(reinterpret_cast<uint8_t*>(magic), 4) && std::memcmp(magic, kMagic, 4) == 0 && r.u32(version) &&
            version == kVersion && r.u32(width) && width == uint32_t(kAtlasWidth) && r.u32(height) && height > 0 &&
            height <= 4096 && r.f32(ascent) && r.f32(descent) && r.f32(lineHeight) && lineHeight > 0 &&
            r.u32(faceCount) && (faceCount == 1 || faceCount == 2);
  Face faces[2];
  for (uint32_t f = 0; ok && f < faceCount; ++f) {
    uint32_t count = 0;
    // A face with no glyphs is refused because the fallback index has to point at something.
    ok = r.u32(count) && count > 0 && count <= 4096;
    for (uint32_t i = 0; ok && i < count; ++i) {
      Glyph g;
      ok = r.u32(g.codepoint);
      for (float* v : {&g.u0, &g.v0, &g.u1, &g.v1, &g.x0, &g.y0, &g.x1, &g.y1, &g.advance}) ok = ok && r.f32(*v);
      faces[f].glyphs.push_back(g);
    }
    for (auto& row : faces[f].kern)
      for (float& k : row) ok = ok && r.f32(k);
  }
  std::vector<uint8_t> pixels(size_t(width) * height);
  // Bytes left over after the pixels also mark the file as damaged.
  ok = ok && r.bytes(pixels.data(), pixels.size()) && r.done();
  if (!ok) {
    Log::line("Text: the baked font atlas is damaged or of another version; baking it from the fonts instead");
    return false;
  }
  // The members are replaced only from here on, when nothing more can be refused.
  for (uint32_t f = 0; f < faceCount; ++f) {
    faces_[f] = std::move(faces[f]);
    indexFace(faces_[f]);
  }
  faceCount_ = int(faceCount);
  boldIsRegular_ = faceCount < 2;
  height_ = int(height);
  pixels_ = std::move(pixels);
  ascent_ = ascent;
  descent_ = descent;
  lineHeight_ = lineHeight;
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
    // Stored indices start at 0, so the pair (cp, -1) sorts just before any entry for cp, and the
    // search lands on that entry if there is one.
    auto it = std::lower_bound(f.extra.begin(), f.extra.end(), std::make_pair(cp, -1));
    if (it != f.extra.end() && it->first == cp) index = it->second;
  }
  if (index < 0) index = f.fallback;
  return &f.glyphs[size_t(index)];
}

// The table covers codes 32 to 126, so 'A' before 'V' is kern[33][54]. Anything else kerns by 0,
// including the 0 that callers pass as the character before the first.
float FontAtlas::kernOf(const Face& f, uint32_t a, uint32_t b) const {
  if (a < 32 || a > 126 || b < 32 || b > 126) return 0;
  return f.kern[a - 32][b - 32];
}

// Must add up exactly what layoutLine adds to its pen, or wrapped lines would not match the drawn
// ones.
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

// Appends to `lines` without clearing it. Empty text gives one empty line, and "a\n" gives "a" and
// an empty line.
void FontAtlas::wrap(std::string_view s, float em, FontFace face, float maxWidth,
                     std::vector<std::string_view>& lines) const {
  size_t start = 0;
  while (true) {
    size_t nl = s.find('\n', start);
    std::string_view para = s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Text with CRLF line ends would otherwise carry the '\r' along, which measures as a space.
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (maxWidth <= 0 || measure(para, em, face) <= maxWidth) {
      lines.push_back(para);
    } else {
      // Greedy: take words while the line fits; a space that ends a line is dropped.
      size_t lineStart = 0;
      while (lineStart < para.size()) {
        // `best` is the end of the last word that fitted. In "one two three" with room for "one
        // two", it goes from 3 to 7, the try at 13 is too wide, and the next line starts at 8.
        // While it is npos the first word is taken whatever its width.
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
        // Skipping the spaces also guarantees progress: when a paragraph starts with a space,
        // `best` can equal lineStart.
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
    // A glyph without an image, such as the space, has an empty box and only moves the pen. With x
    // 100, em 20, pen 0.5 and x0 0.1, a quad's left edge is at 112. The v pair is swapped because
    // y runs up and v runs down.
    if (g->x1 > g->x0)
      out.push_back({x + (pen + g->x0) * em, baseline + g->y0 * em, x + (pen + g->x1) * em, baseline + g->y1 * em,
                     g->u0, g->v1, g->u1, g->v0});
    pen += g->advance;
    prev = cp;
  }
}

}  // namespace smash::render
