// font_bake: bakes a language's font atlas at build time, so that the game loads it instead of
// baking it at every start (font_atlas.h). The atlas holds the glyphs of the language's texts and
// of the names of every language (the Language list shows each in itself); a glyph no font has
// fails the build, so that no player meets a '?' in place of a letter.
//   font_bake OUT.bin FONT_DIR LANG_DIR TAG [CJK_DIR]
// TAG "common" bakes the atlas every language shares (ASCII, the symbols, the languages' names);
// a language's tag bakes only the glyphs of its texts that the common atlas lacks.
// FONT_DIR holds DejaVuSans.ttf and DejaVuSans-Bold.ttf, LANG_DIR the language files, CJK_DIR
// NotoSansCJK-Regular.ttc and NotoSansCJK-Bold.ttc.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/text/catalogue.h"

namespace {

bool readAll(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool readCatalogue(const std::string& path, smash::text::Catalogue& c) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readAll(path, bytes)) {
    std::fprintf(stderr, "font_bake: cannot read %s\n", path.c_str());
    return false;
  }
  if (!c.parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
    std::fprintf(stderr, "font_bake: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

void addCodepoints(std::string_view s, std::set<uint32_t>& out) {
  for (size_t i = 0; i < s.size();) out.insert(smash::render::nextCodepoint(s, i));
}

// The face of Noto Sans CJK a language's glyphs come from: Japanese, Korean, or Simplified Chinese
// (which also draws the other languages' few CJK letters, the names in the Language list).
int cjkFaceOf(const std::string& tag) { return tag == "ja" ? 0 : tag == "ko" ? 1 : 2; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: font_bake OUT.bin FONT_DIR LANG_DIR TAG [CJK_DIR]\n");
    return 2;
  }
  const std::string out = argv[1], fontDir = argv[2], langDir = argv[3], tag = argv[4];
  const bool common = tag == "common";
  std::set<uint32_t> names, wanted;
  for (const auto& file : std::filesystem::directory_iterator(langDir)) {
    if (file.path().extension() != ".txt") continue;
    smash::text::Catalogue other;
    if (!readCatalogue(file.path().string(), other)) return 1;
    if (const smash::text::Entry* name = other.find("language.name")) addCodepoints(name->plain, names);
  }
  if (common) {
    wanted = names;
  } else {
    smash::text::Catalogue own;
    if (!readCatalogue(langDir + "/" + tag + ".txt", own)) return 1;
    for (const auto& [key, e] : own.entries()) {
      addCodepoints(e.plain, wanted);
      for (const std::string& f : e.forms) addCodepoints(f, wanted);
    }
    for (uint32_t cp : names) wanted.erase(cp);
    for (uint32_t cp : smash::render::FontAtlas::baseCodepoints()) wanted.erase(cp);
    wanted.erase('\n');
  }

  smash::render::FontSources fonts;
  if (!readAll(fontDir + "/DejaVuSans.ttf", fonts.regular) || !readAll(fontDir + "/DejaVuSans-Bold.ttf", fonts.bold)) {
    std::fprintf(stderr, "font_bake: cannot read the DejaVu fonts in %s\n", fontDir.c_str());
    return 1;
  }
  if (argc == 6) {
    const std::string cjkDir = argv[5];
    if (!readAll(cjkDir + "/NotoSansCJK-Regular.ttc", fonts.cjkRegular) ||
        !readAll(cjkDir + "/NotoSansCJK-Bold.ttc", fonts.cjkBold)) {
      std::fprintf(stderr, "font_bake: cannot read the Noto Sans CJK fonts in %s (apt-get install fonts-noto-cjk)\n",
                   cjkDir.c_str());
      return 1;
    }
    fonts.cjkIndex = cjkFaceOf(tag);
  }
  smash::render::FontAtlas atlas;
  std::vector<uint32_t> missing;
  const bool baked = atlas.bake(fonts, std::vector<uint32_t>(wanted.begin(), wanted.end()), missing, common);
  for (uint32_t cp : missing) {
    std::string utf8;
    if (cp < 0x80) utf8 += char(cp);
    else if (cp < 0x800) utf8 += {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000) utf8 += {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    else utf8 += {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    std::fprintf(stderr, "font_bake: no font has U+%04X \"%s\", which the %s texts use\n", unsigned(cp), utf8.c_str(),
                 tag.c_str());
  }
  if (!baked || !missing.empty()) {
    for (const std::string& l : smash::Log::all()) std::fprintf(stderr, "font_bake: %s\n", l.c_str());
    return 1;
  }
  if (!atlas.save(out)) {
    std::fprintf(stderr, "font_bake: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
