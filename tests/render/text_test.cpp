// The font atlas: loading, measuring, breaking lines and placing glyphs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/world_text_fit.h"
#include "platform/render/font_atlas.h"

namespace smash::render {
namespace {

// Baking the atlas takes a moment; every test shares one.
const FontAtlas& atlas() {
  // The lambda runs on the first call only, so a failed load is reported in whichever test asks
  // first, and the tests after it get the same unloaded atlas.
  static FontAtlas a = [] {
    FontAtlas f;
    EXPECT_TRUE(f.loadFolder(SMASH_FONT_DIR));
    return f;
  }();
  return a;
}

TEST(Text, TheAtlasHoldsBothFacesAndTheGameSymbols) {
  const FontAtlas& f = atlas();
  ASSERT_TRUE(f.loaded());
  // One byte per pixel: the image holds a single channel.
  EXPECT_EQ(f.pixels().size(), size_t(f.width()) * size_t(f.height()));
  EXPECT_LE(f.height(), 1024);
  for (uint32_t cp : {uint32_t('A'), uint32_t('g'), 0xB0u /* ° */, 0xB7u /* · */, 0x2190u /* ← */, 0x2605u /* ★ */,
                      0x2665u /* ♥ */}) {
    const Glyph* regular = f.glyph(FontFace::Regular, cp);
    const Glyph* bold = f.glyph(FontFace::Bold, cp);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->codepoint, cp);
    EXPECT_EQ(bold->codepoint, cp);
    // Each face keeps a glyph of its own, so one codepoint gives two different pointers.
    EXPECT_NE(regular, bold);
    EXPECT_GT(regular->x1, regular->x0);
    EXPECT_GT(regular->u1, regular->u0);
  }
  // Something the atlas does not hold (the game's texts never use it) is drawn as '?'.
  EXPECT_EQ(f.glyph(FontFace::Regular, 0x4E2Du)->codepoint, uint32_t('?'));
  // The width test below measures this same letter: there the '?' glyph's advance stands on both
  // sides, and the check still tells one glyph from two.
  EXPECT_EQ(f.glyph(FontFace::Regular, 0xE9u /* é */)->codepoint, uint32_t('?'));
  // Glyph boxes carry the field's padding; without it 'g' still reaches below the baseline.
  const float pad = float(FontAtlas::kPadding) / FontAtlas::kBakeEm;
  EXPECT_LT(f.glyph(FontFace::Regular, 'g')->y0 + pad, -0.1f);
  EXPECT_NEAR(f.glyph(FontFace::Regular, 'A')->y0 + pad, 0.0f, 0.03f);
  // The slack lets a line height exactly equal to ascent minus descent pass despite rounding.
  EXPECT_GT(f.lineHeight(10), f.ascent(10) - f.descent(10) - 1e-4f);
}

TEST(Text, WidthsScaleWithSizeAndFollowTheLetters) {
  const FontAtlas& f = atlas();
  EXPECT_EQ(f.measure("", 48, FontFace::Regular), 0.0f);
  float w24 = f.measure("Score: 1200", 24, FontFace::Regular);
  float w48 = f.measure("Score: 1200", 48, FontFace::Regular);
  EXPECT_GT(w24, 0.0f);
  EXPECT_NEAR(w48, 2 * w24, 1e-3f);
  EXPECT_GT(f.measure("WWWW", 40, FontFace::Regular), 2 * f.measure("iiii", 40, FontFace::Regular));
  EXPECT_GT(f.measure("Level 12", 40, FontFace::Bold), f.measure("Level 12", 40, FontFace::Regular));
  // Kerning pulls A and V together.
  EXPECT_LT(f.measure("AV", 40, FontFace::Regular),
            f.measure("A", 40, FontFace::Regular) + f.measure("V", 40, FontFace::Regular));
  // A multi-byte letter is one glyph, not two.
  EXPECT_NEAR(f.measure("\xC3\xA9", 40, FontFace::Regular), f.glyph(FontFace::Regular, 0xE9)->advance * 40, 1e-4f);
}

TEST(Text, Utf8DecodingReadsGoodLettersAndReplacesBrokenOnes) {
  struct Case {
    std::string bytes;
    std::vector<uint32_t> codepoints;
  };
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x98\x85!", {0x2605, '!'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC3", {0xFFFD}},           // cut short
      {"\x80z", {0xFFFD, 'z'}},     // a stray continuation byte
      {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},  // the byte that broke the letter is read again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::vector<uint32_t> got;
    // nextCodepoint moves i on by itself, so it must take at least one byte even from broken
    // input, or this loop would never end. For C3 A9 it joins the low bits, 0x03 << 6 | 0x29 =
    // 0xE9, and i goes from 0 to 2. For E2 28 A1 it gives up at 28 with i at 1, reads '(' there,
    // then meets A1 as a stray byte.
    for (size_t i = 0; i < c.bytes.size();) got.push_back(nextCodepoint(c.bytes, i));
    EXPECT_EQ(got, c.codepoints);
  }
}

TEST(Text, WrappingKeepsEveryWordAndFitsTheWidth) {
  const FontAtlas& f = atlas();
  const std::string text = "Press Play to Start the next level of the game";
  // The limit is measured from the text's own first four words, so the expected first line holds
  // whatever the font's widths are; the extra pixel keeps rounding from pushing "Start" down a
  // line.
  const float em = 40, width = f.measure("Press Play to Start", em, FontFace::Regular) + 1;
  // The lines are views, not copies, so the text they were cut from has to outlive them.
  std::vector<std::string_view> lines;
  f.wrap(text, em, FontFace::Regular, width, lines);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (std::string_view l : lines) {
    EXPECT_LE(f.measure(l, em, FontFace::Regular), width) << l;
    EXPECT_FALSE(l.empty());
    EXPECT_NE(l.front(), ' ');
    EXPECT_NE(l.back(), ' ');
    // Wrapping drops the space at each break. Putting one back between lines must give the text
    // again, which shows that no word was lost, repeated or moved.
    if (!joined.empty()) joined += ' ';
    joined += l;
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(lines[0], "Press Play to Start");

  struct Case {
    const char* text;
    float width;
    std::vector<std::string_view> lines;
  };
  const Case cases[] = {
      {"one\ntwo", 0, {"one", "two"}},              // explicit breaks, no width limit
      {"a\n\nb", 0, {"a", "", "b"}},
      {"Unbreakable", 5, {"Unbreakable"}},           // a word wider than the line stands alone
      {"", 100, {""}},
      {"Game Over", 0, {"Game Over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The vector is shared by the cases, so it is emptied to compare this case's lines alone.
    lines.clear();
    f.wrap(c.text, em, FontFace::Regular, c.width, lines);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(Text, LayoutPlacesOneQuadPerInkedLetterAlongThePen) {
  const FontAtlas& f = atlas();
  std::vector<GlyphQuad> quads;
  // The pen starts at x = 100 on a baseline at y = 50. Glyph boxes are in ems, so at size 30 a box
  // edge lies 30 times its glyph value from the pen.
  f.layoutLine("Hi there", 30, FontFace::Bold, 100, 50, quads);
  ASSERT_EQ(quads.size(), 7u);  // the space has no ink
  for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].x0, quads[i - 1].x0);
  EXPECT_NEAR(quads[0].x0, 100 + f.glyph(FontFace::Bold, 'H')->x0 * 30, 1e-3f);
  for (const GlyphQuad& q : quads) {
    EXPECT_LT(q.y0, 50.0f);  // padding reaches below the baseline
    EXPECT_GT(q.y1, 50.0f);
    EXPECT_GT(q.v0, q.v1);  // the atlas's rows run top down: a glyph's foot has the larger v
  }
}

TEST(Text, TheBakedAtlasLoadsAsTheOneBakedFromTheFonts) {
  const FontAtlas& baked = atlas();
  std::string path = ::testing::TempDir() + "atlas_test.bin";
  ASSERT_TRUE(baked.save(path));
  FontAtlas loaded;
  ASSERT_TRUE(loaded.loadBaked(path));
  EXPECT_EQ(loaded.height(), baked.height());
  // Pixels and metrics are compared exactly, without a tolerance: saving and loading must not
  // round anything.
  EXPECT_EQ(loaded.pixels(), baked.pixels());
  EXPECT_EQ(loaded.lineHeight(1), baked.lineHeight(1));
  for (FontFace face : {FontFace::Regular, FontFace::Bold})
    for (const char* text : {"Score: 1234", "AV Wa To", "Level up!"}) {
      // Laying out whole strings also covers what single glyphs would not show, such as the
      // kerning of "AV".
      std::vector<GlyphQuad> a, b;
      baked.layoutLine(text, 31, face, 7, 9, a);
      loaded.layoutLine(text, 31, face, 7, 9, b);
      ASSERT_EQ(a.size(), b.size());
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x0, b[i].x0);
        EXPECT_EQ(a[i].u1, b[i].u1);
      }
      EXPECT_EQ(loaded.measure(text, 31, face), baked.measure(text, 31, face));
    }
  // The build's own common atlas has the same glyphs (and the languages' names besides).
  FontAtlas shipped;
  ASSERT_TRUE(shipped.loadBaked(std::string(SMASH_FONT_DIR) + "/" + FontAtlas::kCommonName));
  for (uint32_t cp : FontAtlas::baseCodepoints())
    for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
      // Only sizes in ems are compared. Texture coordinates are fractions of the image, and the
      // two images differ in height, so those need not agree.
      EXPECT_EQ(shipped.glyph(face, cp)->advance, baked.glyph(face, cp)->advance) << cp;
      EXPECT_EQ(shipped.glyph(face, cp)->x1, baked.glyph(face, cp)->x1) << cp;
    }
  EXPECT_GT(shipped.height(), baked.height());
  std::remove(path.c_str());
}

TEST(Text, AMissingBakedAtlasIsQuietAndADamagedOneCostsOneLine) {
  // The log is shared by the whole program, so lines left by earlier tests would otherwise be
  // counted here.
  Log::clear();
  FontAtlas f;
  EXPECT_FALSE(f.loadBaked("/nonexistent/atlas.bin"));
  EXPECT_TRUE(Log::all().empty());
  std::string path = ::testing::TempDir() + "atlas_whole.bin";
  ASSERT_TRUE(atlas().save(path));
  std::vector<uint8_t> whole;
  {
    FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    // An int, since a char could not tell the byte 0xFF from EOF.
    int c;
    while ((c = std::fgetc(in)) != EOF) whole.push_back(uint8_t(c));
    std::fclose(in);
  }
  std::remove(path.c_str());
  std::vector<uint8_t> truncated(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2));
  // One byte too many must be refused as well, so the loader has to check for the exact size and
  // not just for enough bytes.
  std::vector<uint8_t> longer = whole;
  longer.push_back(0);
  std::vector<uint8_t> wrongMagic = whole;
  wrongMagic[0] = 'X';
  // The size and the magic stay right here, so only a check of the metric's value can refuse these
  // bytes.
  std::vector<uint8_t> nanMetric = whole;
  const uint32_t nan = 0x7fc00000u;
  std::memcpy(&nanMetric[16], &nan, 4);  // the ascent
  for (const std::vector<uint8_t>* bad : {&truncated, &longer, &wrongMagic, &nanMetric}) {
    Log::clear();
    EXPECT_FALSE(f.loadBakedBytes(*bad));
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(Log::all().size(), 1u);
  }
  // The same atlas that refused four damaged files still takes a good one. It also shows that the
  // bytes were sound before each change, so the refusals came from the damage.
  EXPECT_TRUE(f.loadBakedBytes(whole));
}

TEST(Text, MissingFontsCostOneLineAndDrawNothing) {
  Log::clear();
  FontAtlas f;
  EXPECT_FALSE(f.loadFolder("/nonexistent/fonts"));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(Log::all().size(), 1u);
  EXPECT_EQ(f.measure("Score", 40, FontFace::Regular), 0.0f);
  // Null comes back only because no font is loaded at all; a loaded atlas answers with '?'
  // instead.
  EXPECT_EQ(f.glyph(FontFace::Regular, 'A'), nullptr);
  std::vector<GlyphQuad> quads;
  f.layoutLine("Score", 40, FontFace::Regular, 0, 0, quads);
  EXPECT_TRUE(quads.empty());

  Log::clear();
  FontAtlas garbage;
  // The first font is junk and the second is empty, yet the failure is logged once, not once per
  // face.
  EXPECT_FALSE(garbage.loadFonts(std::vector<uint8_t>(100, 7), {}));
  EXPECT_EQ(Log::all().size(), 1u);
}

// The billboard's size: shrunk to the arena's width, then grown back to a floor of pixels where
// the view is far (a phone on its side); the floor wins over the width.
TEST(WorldTextFit, ShrinksToTheWidthThenKeepsTheFloorOfPixels) {
  struct Case {
    const char* what;
    float widest, maxWidth, minPixels, pxPerUnit, scale;
  };
  // The text is 0.42 units high, so at 50 pixels a unit it stands 21 pixels tall, above the floor
  // of 16.5. Shrunk by 4.4 / 8.8 = 0.5 it would be 10.5 pixels, so the floor raises the scale to
  // 16.5 / 21, about 0.79, and the text ends up about 6.9 wide, past the 4.4 allowed. A zero width
  // or floor means no limit, and with zero pixels a unit the floor is skipped, as it would divide
  // by zero.
  const Case cases[] = {
      {"fits, tall enough", 3, 4.4f, 16.5f, 50, 1},
      {"too wide: shrunk to the width", 8.8f, 4.4f, 0, 50, 0.5f},
      {"too wide, then small on screen: the floor wins", 8.8f, 4.4f, 16.5f, 50, 16.5f / (0.42f * 50)},
      {"far away: grown to the floor", 3, 4.4f, 16.5f, 28, 16.5f / (0.42f * 28)},
      {"no floor, no width: as it is", 30, 0, 0, 5, 1},
      {"a view with no size: left as the width makes it", 8.8f, 4.4f, 16.5f, 0, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(render::worldTextScale(0.42f, c.widest, c.maxWidth, c.minPixels, c.pxPerUnit), c.scale, 1e-5f) << c.what;
}

}  // namespace
}  // namespace smash::render
