// The atlases the build bakes for the twelve languages, lines of text without spaces, and how a
// label shrinks a text that is too long for its box.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/text/catalogue.h"
#include "platform/text/languages.h"

namespace smash::render {
namespace {

FontAtlas shippedAtlas(std::string_view tag) {
  FontAtlas f;
  EXPECT_TRUE(f.loadBaked(std::string(SMASH_FONT_DIR) + "/" + FontAtlas::kCommonName));
  EXPECT_TRUE(f.addBaked(std::string(SMASH_FONT_DIR) + "/" + FontAtlas::bakedName(tag))) << tag;
  return f;
}

std::string languageFile(std::string_view tag) {
  std::ifstream in(std::string(SMASH_TEXT_SOURCE_DIR) + "/" + std::string(tag) + ".txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LanguageAtlases, EveryLetterOfEveryLanguageHasItsOwnGlyph) {
  for (const text::Language& lang : text::languages()) {
    const FontAtlas f = shippedAtlas(lang.tag);
    text::Catalogue c;
    std::string error;
    ASSERT_TRUE(c.parse(languageFile(lang.tag), error)) << error;
    int checked = 0;
    for (const auto& [key, e] : c.entries())
      for (const std::string* s : {&e.plain, &e.forms[0], &e.forms[1], &e.forms[2], &e.forms[3]})
        for (size_t i = 0; i < s->size();) {
          const uint32_t cp = nextCodepoint(*s, i);
          if (cp == '\n') continue;
          ++checked;
          for (FontFace face : {FontFace::Regular, FontFace::Bold})
            ASSERT_EQ(f.glyph(face, cp)->codepoint, cp) << lang.tag << " " << key << " U+" << std::hex << cp;
        }
    EXPECT_GT(checked, 1000) << lang.tag;
    // The Language list names every language in itself, whatever the language spoken.
    for (const text::Language& other : text::languages())
      for (size_t i = 0; i < other.name.size();) {
        const uint32_t cp = nextCodepoint(other.name, i);
        EXPECT_EQ(f.glyph(FontFace::Bold, cp)->codepoint, cp) << lang.tag << " lacks a letter of " << other.name;
      }
  }
}

TEST(LanguageAtlases, ALanguagesOwnGlyphsJoinTheCommonOnesInOneImage) {
  FontAtlas common;
  ASSERT_TRUE(common.loadBaked(std::string(SMASH_FONT_DIR) + "/" + FontAtlas::kCommonName));
  const FontAtlas ja = shippedAtlas("ja");
  EXPECT_GT(ja.height(), common.height());
  EXPECT_EQ(ja.pixels().size(), size_t(ja.width()) * size_t(ja.height()));
  // A common glyph keeps its pixels, now in the image's upper part; a kana sits below them.
  const Glyph* a = ja.glyph(FontFace::Regular, 'A');
  const Glyph* ca = common.glyph(FontFace::Regular, 'A');
  EXPECT_NEAR(a->v0 * float(ja.height()), ca->v0 * float(common.height()), 1e-3f);
  const Glyph* kana = ja.glyph(FontFace::Regular, 0x30D7 /* プ */);
  EXPECT_EQ(kana->codepoint, 0x30D7u);
  EXPECT_GE(kana->v0 * float(ja.height()), float(common.height()) - 1e-3f);
  EXPECT_EQ(common.glyph(FontFace::Regular, 0x30D7)->codepoint, uint32_t('?'));
}

TEST(LanguageAtlases, ADamagedLanguageAtlasCostsOneLineAndLeavesTheCommonOne) {
  FontAtlas f;
  ASSERT_TRUE(f.loadBaked(std::string(SMASH_FONT_DIR) + "/" + FontAtlas::kCommonName));
  const int height = f.height();
  Log::clear();
  EXPECT_FALSE(f.addBakedBytes({'S', '3', 'D', 'F', 1, 0}));
  EXPECT_FALSE(f.addBaked("/nonexistent/atlas-de.bin"));
  EXPECT_EQ(Log::take().size(), 2u);
  EXPECT_EQ(f.height(), height);
  EXPECT_EQ(f.glyph(FontFace::Regular, 'A')->codepoint, uint32_t('A'));
}

TEST(Wrapping, TextWithoutSpacesBreaksBetweenLettersButNotBeforeAStop) {
  const FontAtlas f = shippedAtlas("ja");
  const std::string para = "下のスライダーをドラッグしてパドルを動かし、ボールを落とさないようにしよう。";
  const float width = f.measure(para, 20, FontFace::Regular) / 3.2f;
  std::vector<std::string_view> lines;
  f.wrap(para, 20, FontFace::Regular, width, lines);
  ASSERT_GE(lines.size(), 4u);
  std::string joined;
  for (std::string_view l : lines) {
    EXPECT_LE(f.measure(l, 20, FontFace::Regular), width + 0.5f) << l;
    EXPECT_NE(l.substr(0, 3), "、");
    EXPECT_NE(l.substr(0, 3), "。");
    joined += l;
  }
  EXPECT_EQ(joined, para);  // no letter is lost: there are no spaces to drop
  // Latin still breaks at its spaces only, and drops them.
  lines.clear();
  f.wrap("Smash all the Bricks!", 20, FontFace::Regular, f.measure("Smash all the", 20, FontFace::Regular) + 1, lines);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"Smash all the", "Bricks!"}));
}

TEST(Fitting, ALabelShrinksItsTextToFitDownTo11PixelsAndSaysWhenItCannot) {
  const FontAtlas f = shippedAtlas("de");
  const std::string title = "Fortschritt löschen";
  const float w = f.measure(title, 40, FontFace::Bold);
  struct Case {
    float boxW, boxH, minEm;
    bool fits;
    bool shrunk;
  };
  const Case cases[] = {
      {w + 2, 60, 11, true, false},        // fits as it is
      {w * 0.8f, 50, 11, true, true},      // one line, drawn smaller
      {w * 0.6f, 200, 11, true, false},    // wraps onto two lines at its own size
      {w * 0.2f, 20, 11, false, false},    // no size from 11 up fits: clipped
  };
  for (const Case& c : cases) {
    const FontAtlas::Fit fit = f.fit(title, 40, FontFace::Bold, c.boxW, c.boxH, c.minEm, true);
    EXPECT_EQ(fit.fits, c.fits) << c.boxW << "x" << c.boxH;
    if (c.shrunk) {
      EXPECT_LT(fit.em, 40);
      EXPECT_GE(fit.em, c.minEm);
    }
    if (c.fits && !c.shrunk) {
      EXPECT_EQ(fit.em, 40);
    }
    if (!c.fits) {
      EXPECT_EQ(fit.em, c.minEm);
    }
  }
  // A text already below the least size is never grown, and is clipped when it does not fit.
  EXPECT_FALSE(f.fit(title, 8, FontFace::Bold, 5, 5, 11, true).fits);
  EXPECT_EQ(f.fit(title, 8, FontFace::Bold, 5, 5, 11, true).em, 8);
}

}  // namespace
}  // namespace smash::render
