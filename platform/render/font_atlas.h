// The game's text: DejaVu Sans and DejaVu Sans Bold baked by stb_truetype into one atlas of signed
// distance fields, so the same atlas draws crisp text at any size, from a phone's small label to the
// billboard across a 4K window. This half knows no GL: it loads the faces, bakes the atlas image,
// measures and breaks text, and places glyph quads; the renderer uploads the image and draws them.
//
// Baking takes a good part of a second, so the build bakes the atlas once (font_bake.cpp) into a
// file of its own, which the game loads in a moment; the web page downloads that file instead of
// the two fonts. The atlas holds the glyphs the game's texts use: printable ASCII and a few
// symbols (arrows, stars, quotes, dashes); any other character draws as '?'.
//
// Sizes are em sizes in the caller's units (pixels for the screen, world units for the billboard),
// as a font size is everywhere else. Positions are y up, the pen on the baseline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace smash::render {

enum class FontFace : uint8_t { Regular = 0, Bold = 1 };

/// The smallest size a label shrinks its text to, in CSS pixels (a caption's least).
inline constexpr float kSmallestTextCss = 11.0f;

/// One glyph of the atlas: its texture rect, and its box around the pen and its advance in ems.
struct Glyph {
  uint32_t codepoint = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates, v down the image
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box relative to the pen, y up (padding included)
  float advance = 0;
};

/// A placed glyph: where to draw it and what part of the atlas to draw.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

/// The fonts an atlas is baked from: DejaVu Sans and Sans Bold for Latin, Greek and Cyrillic, and a
/// CJK collection's regular and bold faces (Noto Sans CJK) for what DejaVu lacks.
struct FontSources {
  std::vector<uint8_t> regular, bold;
  std::vector<uint8_t> cjkRegular, cjkBold;  // may be empty
  int cjkIndex = 0;                          // the collection's face: 0 Japanese, 1 Korean, 2 Simplified Chinese
};

/// Reads one UTF-8 code point from `s` at `i` and moves `i` past it; a bad byte reads as U+FFFD.
uint32_t nextCodepoint(std::string_view s, size_t& i);

class FontAtlas {
 public:
  /// Em size the glyphs are baked at, in atlas pixels, and the distance field's reach around them.
  static constexpr float kBakeEm = 28.0f;
  static constexpr int kPadding = 3;
  static constexpr int kAtlasWidth = 1024;

  /// Loads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the folder `dir` and bakes the atlas. A
  /// missing or broken file costs one log line; a missing bold face falls back to the regular one.
  /// (font_atlas_bake.cpp: not in the web build, which has the baked atlas only.)
  bool loadFolder(const std::string& dir);
  /// Same from font files already in memory (bold may be empty).
  bool loadFonts(const std::vector<uint8_t>& regular, const std::vector<uint8_t>& bold);
  /// Bakes the glyphs of `codepoints` (with `withBase`, also the ASCII and symbols every atlas
  /// has) from `fonts`; a code point no font has is left out and listed in `missing`.
  bool bake(const FontSources& fonts, const std::vector<uint32_t>& codepoints, std::vector<uint32_t>& missing,
            bool withBase = true);
  /// The code points every atlas has: printable ASCII and the symbols the game's texts use.
  static std::vector<uint32_t> baseCodepoints();
  /// CJK glyphs are baked smaller and in one weight for both faces: they are many, in a file a
  /// first visit downloads, and their strokes hold up at a smaller field.
  static constexpr float kCjkBakeEm = 18.0f;
  static constexpr int kCjkPadding = 2;
  /// Adds a language's own glyphs (an atlas baked without the base) to the loaded atlas: the
  /// common atlas every language shares plus the language's, in one texture. False, with one log
  /// line, when it is damaged or does not fit.
  bool addBakedBytes(const std::vector<uint8_t>& bytes);
  bool addBaked(const std::string& path);
  /// Loads an atlas baked by save(): false, and nothing loaded, when the file is missing; false
  /// with one log line when it is damaged (or from another version of this code).
  bool loadBaked(const std::string& path);
  bool loadBakedBytes(const std::vector<uint8_t>& bytes);
  /// Writes the loaded atlas for loadBaked; false when nothing is loaded or it cannot write.
  bool save(const std::string& path) const;
  /// The baked atlases' file names in a fonts folder: the common one (ASCII, the symbols and the
  /// twelve languages' names, which the Language list shows) and each language's own glyphs
  /// ("atlas-de.bin"), so that a change of language downloads only the new language's.
  static constexpr const char* kCommonName = "atlas-common.bin";
  static std::string bakedName(std::string_view languageTag) { return "atlas-" + std::string(languageTag) + ".bin"; }
  bool loaded() const { return loaded_; }

  int width() const { return kAtlasWidth; }
  int height() const { return height_; }
  /// The atlas: one byte per pixel, rows top to bottom; 128 on a glyph's outline.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// How many atlas pixels one step of 1/255 in the field stands for (the shaders' smoothing).
  static constexpr float kFieldPixelsPerUnit = float(kPadding) / 128.0f * 255.0f;

  float ascent(float em) const { return ascent_ * em; }
  float descent(float em) const { return descent_ * em; }  // negative: below the baseline
  float lineHeight(float em) const { return lineHeight_ * em; }

  /// Width of one line of text (line breaks are read as spaces).
  float measure(std::string_view utf8, float em, FontFace face) const;
  /// Breaks text at '\n' and, when maxWidth > 0, between words so that each line fits (a single
  /// word wider than maxWidth gets a line of its own). Chinese, Japanese and Korean break between
  /// any two of their characters, except before closing marks and after opening ones. Lines are
  /// views into `utf8`.
  void wrap(std::string_view utf8, float em, FontFace face, float maxWidth,
            std::vector<std::string_view>& lines) const;
  /// The size a text is drawn at in a box: `em` where it fits, else the largest size down to
  /// `minEm` at which it does (the label shrinks it), else `minEm` with `fits` false: the text is
  /// clipped. Wrapped to the box's width when `wrap`; it fits when every line is as wide as the box
  /// at most and the lines as tall as the box.
  struct Fit {
    float em;
    bool fits;
  };
  Fit fit(std::string_view utf8, float em, FontFace face, float boxW, float boxH, float minEm, bool wrap) const;
  /// Appends the quads of one line, its pen starting at (x, baseline).
  void layoutLine(std::string_view line, float em, FontFace face, float x, float baseline,
                  std::vector<GlyphQuad>& out) const;

  /// The glyph drawn for a code point (the face's '?' when it has none; null before loading).
  const Glyph* glyph(FontFace face, uint32_t codepoint) const;

 private:
  struct Face {
    std::vector<Glyph> glyphs;
    int32_t latin[256];                         // index into glyphs, -1 if absent
    std::vector<std::pair<uint32_t, int>> extra;  // sorted by code point
    float kern[95][95];                         // printable ASCII pairs, in em
    int fallback = -1;
  };
  float kernOf(const Face& f, uint32_t a, uint32_t b) const;
  void indexFace(Face& f);
  static bool readFile(const std::string& path, std::vector<uint8_t>& out);

  Face faces_[2];
  int faceCount_ = 0;
  bool boldIsRegular_ = false;
  bool loaded_ = false;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;
};

}  // namespace smash::render
