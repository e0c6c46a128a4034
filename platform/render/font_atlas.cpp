/*
 * Turns baked font atlas files into lookup tables and pixels, then uses them to measure, wrap,
 * shrink and lay out UTF-8 text. Loading checks the whole file before it touches the atlas,
 * rebuilds the index of each face and marks the atlas loaded last. Further files may then be
 * stacked below the first in the same texture. Glyph metrics and kerning are stored per unit of em
 * size, so one atlas serves text of different sizes. Measuring and laying out decode, substitute
 * and kern in the same way, which keeps the width a caption was fitted with equal to the width it
 * is drawn with.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace smash::render {
// Replaces the contents of out. An empty file counts as a failure, just like one that cannot be
// opened.
bool FontAtlas::readFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

// Decodes the UTF-8 character at i and moves i past it; i must be below s.size(). A bad lead byte
// or a broken sequence gives U+FFFD. The byte that broke the sequence is not consumed, so it is
// read as the start of the next character, and i still advances by at least one.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return 0xFFFD;
  // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes. E3 81 82 starts as 3, becomes 0xC1 and ends as 0x3042.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

// Must run again whenever the glyph list changes, since both tables hold positions in it. If a
// code point occurs twice, the later glyph wins below 256, while the search in glyph() finds the
// earlier one above that.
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
  std::sort(face.extra.begin(), face.extra.end());
  // A face without '?' falls back to its first glyph.
  if (face.fallback < 0) face.fallback = 0;
}

// --- the baked file ---
// Little-endian: "S3DF", the format's version, the atlas's width and height, the font's ascent,
// descent and line height, the number of faces; per face its glyph count, its glyphs (code point
// and nine floats each) and its kerning pairs (their count, then the two letters' places in
// printable ASCII and the kern, for each pair that has one); then the pixels, one byte each, rows
// top first.

namespace {

constexpr char kMagic[4] = {'S', '3', 'D', 'F'};
constexpr uint32_t kVersion = 2;

// Collects the file in memory. Integers are split by shifts, so the byte order does not depend on
// the machine; floats go out as their raw bits.
class Writer {
 public:
  void bytes(const void* p, size_t n) { out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); }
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

// Reads what Writer wrote, with a bounds check ahead of each read. It keeps a reference, so the
// byte vector must outlive it.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (at_ + 4 > b_.size()) return false;
    v = uint32_t(b_[at_]) | uint32_t(b_[at_ + 1]) << 8 | uint32_t(b_[at_ + 2]) << 16 | uint32_t(b_[at_ + 3]) << 24;
    at_ += 4;
    return true;
  }
  bool f32(float& f) {
    uint32_t v;
    if (!u32(v)) return false;
    std::memcpy(&f, &v, 4);
    // NaN and infinity fail the read, which keeps them out of glyph positions and line heights.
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
    // The count precedes the pairs in the file, so the table is walked once to count and once to
    // write.
    uint32_t pairs = 0;
    for (const auto& row : face.kern)
      for (float k : row) pairs += k != 0 ? 1 : 0;
    w.u32(pairs);
    for (int a = 0; a < 95; ++a)
      for (int c = 0; c < 95; ++c)
        if (face.kern[a][c] != 0) {
          // Row and column packed into one number: 'A' is 33 and 'V' is 54 after taking off 32,
          // giving 33 * 95 + 54 = 3189. The reader gets them back as 3189 / 95 and 3189 % 95.
          w.u32(uint32_t(a * 95 + c));
          w.f32(face.kern[a][c]);
        }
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

namespace {
// One baked file as read, before it becomes (or joins) the loaded atlas.
struct BakedFile {
  uint32_t height = 0, faceCount = 0;
  float ascent = 0, descent = 0, lineHeight = 0;
  std::vector<Glyph> glyphs[2];
  // Uninitialised until readBaked clears the table of a face, so only the first faceCount tables
  // hold values.
  float kern[2][95][95];
  std::vector<uint8_t> pixels;
};

// Once a read or check fails, ok stays false and the later loops are skipped. After a false return
// b may be partly filled and must not be used.
bool readBaked(const std::vector<uint8_t>& bytes, BakedFile& b, int width) {
  Reader r(bytes);
  char magic[4] = {};
  uint32_t version = 0, w = 0;
  bool ok = r.bytes(reinterpret_cast<uint8_t*>(magic), 4) && std::memcmp(magic, kMagic, 4) == 0 && r.u32(version) &&
            version == kVersion && r.u32(w) && w == uint32_t(width) && r.u32(b.height) && b.height > 0 &&
            b.height <= 4096 && r.f32(b.ascent) && r.f32(b.descent) && r.f32(b.lineHeight) && b.lineHeight > 0 &&
            r.u32(b.faceCount) && (b.faceCount == 1 || b.faceCount == 2);
  for (uint32_t f = 0; ok && f < b.faceCount; ++f) {
    uint32_t count = 0;
    ok = r.u32(count) && count <= 4096;
    for (uint32_t i = 0; ok && i < count; ++i) {
      Glyph g;
      ok = r.u32(g.codepoint);
      for (float* v : {&g.u0, &g.v0, &g.u1, &g.v1, &g.x0, &g.y0, &g.x1, &g.y1, &g.advance}) ok = ok && r.f32(*v);
      b.glyphs[f].push_back(g);
    }
    std::memset(b.kern[f], 0, sizeof b.kern[f]);
    uint32_t pairs = 0;
    ok = ok && r.u32(pairs) && pairs <= 95 * 95;
    for (uint32_t i = 0; ok && i < pairs; ++i) {
      uint32_t at = 0;
      float k = 0;
      ok = r.u32(at) && at < 95 * 95 && r.f32(k);
      if (ok) b.kern[f][at / 95][at % 95] = k;
    }
  }
  b.pixels.resize(size_t(w) * b.height);
  // Bytes left over after the last pixel also fail the file.
  return ok && r.bytes(b.pixels.data(), b.pixels.size()) && r.done();
}
}  // namespace

bool FontAtlas::loadBakedBytes(const std::vector<uint8_t>& bytes) {
  // Cleared first, so a failed load leaves the atlas unloaded even if an earlier one had
  // succeeded: measure then gives 0 and glyph gives null.
  loaded_ = false;
  BakedFile b;
  if (!readBaked(bytes, b, kAtlasWidth) || b.glyphs[0].empty()) {
    Log::line("Text: the baked font atlas is damaged or of another version; baking it from the fonts instead");
    return false;
  }
  for (uint32_t f = 0; f < b.faceCount; ++f) {
    faces_[f].glyphs = std::move(b.glyphs[f]);
    std::memcpy(faces_[f].kern, b.kern[f], sizeof faces_[f].kern);
    indexFace(faces_[f]);
  }
  faceCount_ = int(b.faceCount);
  boldIsRegular_ = b.faceCount < 2;
  height_ = int(b.height);
  pixels_ = std::move(b.pixels);
  ascent_ = b.ascent;
  descent_ = b.descent;
  lineHeight_ = b.lineHeight;
  loaded_ = true;
  return true;
}

bool FontAtlas::addBaked(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!readFile(path, bytes)) {
    Log::line("Text: cannot read " + path + "; its letters draw as '?'");
    return false;
  }
  return addBakedBytes(bytes);
}

// All checks come before the first change, so a refused file leaves the atlas as it was. Only
// glyphs and pixels are taken over; kerning and line metrics stay those of the common file.
// Appending can move the glyph lists, so pointers got from glyph() earlier must not be kept.
bool FontAtlas::addBakedBytes(const std::vector<uint8_t>& bytes) {
  BakedFile b;
  if (!loaded_ || !readBaked(bytes, b, kAtlasWidth) || int(b.faceCount) != faceCount_ ||
      height_ + int(b.height) > 4096) {
    Log::line("Text: a language's font atlas is damaged or does not match the common one; its letters draw as '?'");
    return false;
  }
  // The language's glyphs go below the common ones, in one texture.
  const float total = float(height_ + int(b.height));
  // Heights 1024 and 512 give common = 2/3 and own = 1/3. A v of 0.5 in the new file becomes 2/3 +
  // 1/6 = 5/6, which is row 1280 of 1536, or 256 rows into the added part.
  const float common = float(height_) / total, own = float(b.height) / total;
  for (int f = 0; f < faceCount_; ++f) {
    for (Glyph& g : faces_[f].glyphs) {
      g.v0 *= common;
      g.v1 *= common;
    }
    for (Glyph g : b.glyphs[f]) {
      g.v0 = common + g.v0 * own;
      g.v1 = common + g.v1 * own;
      faces_[f].glyphs.push_back(g);
    }
    indexFace(faces_[f]);
  }
  // Appending works as stacking because both images have the same width and store their rows top
  // first.
  pixels_.insert(pixels_.end(), b.pixels.begin(), b.pixels.end());
  height_ += int(b.height);
  return true;
}

const Glyph* FontAtlas::glyph(FontFace face, uint32_t cp) const {
  if (!loaded_) return nullptr;
  const Face& f = faces_[(face == FontFace::Bold && !boldIsRegular_) ? 1 : 0];
  int index = -1;
  if (cp < 256) {
    index = f.latin[cp];
  } else {
    // Indexes are never negative, so (cp, -1) sorts just ahead of any entry for cp.
    auto it = std::lower_bound(f.extra.begin(), f.extra.end(), std::make_pair(cp, -1));
    if (it != f.extra.end() && it->first == cp) index = it->second;
  }
  if (index < 0) index = f.fallback;
  return &f.glyphs[size_t(index)];
}

float FontAtlas::kernOf(const Face& f, uint32_t a, uint32_t b) const {
  // Also covers the start of a line, where the previous code point is 0.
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

namespace {

// Letters written without spaces between words, between any two of which a line may break.
bool breaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}
// Marks a line may not start with (closing brackets, stops, small kana, the long vowel mark) or
// end with (opening brackets).
bool noBreakBefore(uint32_t cp) {
  static const char32_t marks[] = U"、。，．！？）」』】〕〉》：；ー～…・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?),.:;%°";
  // The test of m skips the zero that ends the literal.
  for (char32_t m : marks)
    if (m && uint32_t(m) == cp) return true;
  return false;
}
bool noBreakAfter(uint32_t cp) {
  static const char32_t marks[] = U"「『（【〔〈《(";
  for (char32_t m : marks)
    if (m && uint32_t(m) == cp) return true;
  return false;
}

}  // namespace

// Appends to lines without clearing it. The pieces are views into s, so s must outlive them. Empty
// paragraphs give empty lines, and a maxWidth of zero or less breaks only at newlines.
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
      // Greedy: take pieces up to a break while the line fits; the spaces a line ends on are
      // dropped. A break is a space, or the gap between two letters of a language without spaces.
      size_t lineStart = 0;
      while (lineStart < para.size()) {
        size_t best = std::string_view::npos;
        size_t i = lineStart;
        uint32_t prev = 0;
        while (i < para.size()) {
          const size_t at = i;
          const uint32_t cp = nextCodepoint(para, i);
          size_t candidate = std::string_view::npos;
          if (cp == ' ') candidate = at;
          else if (at > lineStart && prev != ' ' && (breaksAnywhere(cp) || breaksAnywhere(prev)) &&
                   !noBreakBefore(cp) && !noBreakAfter(prev))
            candidate = at;
          if (candidate != std::string_view::npos && candidate > lineStart) {
            // A first piece that is too wide is still accepted, as best is not set yet. An
            // overlong word therefore gets a line of its own, and each round moves forward.
            if (measure(para.substr(lineStart, candidate - lineStart), em, face) > maxWidth &&
                best != std::string_view::npos)
              break;
            best = candidate;
          }
          prev = cp;
        }
        // The end of the paragraph is no candidate above, so the rest is tested here. With letters
        // and spaces 1 wide and a limit of 10, "aaaa bbbb cccc" has best at 9 and a rest of 14, so
        // "aaaa bbbb" goes out first.
        if (i >= para.size() &&
            (best == std::string_view::npos || measure(para.substr(lineStart), em, face) <= maxWidth))
          best = para.size();
        lines.push_back(para.substr(lineStart, best - lineStart));
        lineStart = best;
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
      }
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

// Wraps afresh at each size tried, since a smaller size can change the breaks. Half a unit of
// tolerance absorbs rounding in both directions.
FontAtlas::Fit FontAtlas::fit(std::string_view s, float em, FontFace face, float boxW, float boxH, float minEm,
                              bool wrapLines) const {
  if (!loaded_ || s.empty() || !(em > 0)) return {em, true};
  std::vector<std::string_view> lines;
  auto fitsAt = [&](float size) {
    lines.clear();
    wrap(s, size, face, wrapLines ? boxW : 0, lines);
    if (float(lines.size()) * lineHeight(size) > boxH + 0.5f) return false;
    for (std::string_view line : lines)
      if (measure(line, size, face) > boxW + 0.5f) return false;
    return true;
  };
  if (fitsAt(em)) return {em, true};
  // Shrink in steps of a twentieth, never below the smallest size a caption may have.
  for (float size = em * 0.95f; size >= minEm; size *= 0.95f)
    if (fitsAt(size)) return {size, true};
  // The steps seldom land on minEm itself: from 20 with a minimum of 18 they try 19 and 18.05,
  // then stop at 17.15, leaving 18 to be tried here.
  if (minEm < em && fitsAt(minEm)) return {minEm, true};
  return {std::min(em, minEm), false};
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
    // Kerning moves the pen before the glyph is placed, so it shifts this letter and all that
    // follow.
    pen += kernOf(f, prev, cp);
    const Glyph* g = glyph(face, cp);
    // Glyphs without width, such as a space, add no quad but still advance the pen. In the quad v1
    // goes ahead of v0 while y0 goes ahead of y1; swapping them would turn the letters upside
    // down.
    if (g->x1 > g->x0)
      out.push_back({x + (pen + g->x0) * em, baseline + g->y0 * em, x + (pen + g->x1) * em, baseline + g->y1 * em,
                     g->u0, g->v1, g->u1, g->v0});
    pen += g->advance;
    prev = cp;
  }
}

}  // namespace smash::render
