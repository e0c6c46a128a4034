/*
 * Building the measurer reads no font files: the returned callable loads its atlases inside the
 * first call that sees a new language tag.
 */
#include "platform/app/text_fit.h"

#include <memory>

#include "platform/render/font_atlas.h"
#include "platform/text/languages.h"

namespace smash {

Harness::TextFit textFitFrom(std::string fontDir) {
  struct Font {
    render::FontAtlas atlas;
    std::string language;
  };
  // Held by pointer, so copies of the callable share one loaded atlas and the non-mutable lambda
  // can still change it.
  auto font = std::make_shared<Font>();
  return [font, fontDir](std::string_view s, float em, bool bold, float w, float h, float minEm) {
    if (font->language != text::current().tag) {
      // Stored before loading, so a failed load is not retried on each call, only after another
      // language change.
      font->language = text::current().tag;
      if (font->atlas.loadBaked(fontDir + "/" + render::FontAtlas::kCommonName))
        font->atlas.addBaked(fontDir + "/" + render::FontAtlas::bakedName(font->language));
    }
    if (!font->atlas.loaded()) return true;
    return font->atlas.fit(s, em, bold ? render::FontFace::Bold : render::FontFace::Regular, w, h, minEm, true).fits;
  };
}

std::string bakedFontDir() {
#ifdef SMASH_FONT_DIR
  return SMASH_FONT_DIR;
#else
  return {};
#endif
}

}  // namespace smash
