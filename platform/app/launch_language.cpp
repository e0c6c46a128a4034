/*
 * Picks the text language by trying sources in order: the command line, the store, then the
 * device's tag. The first of the command line and the store that holds a choice decides, even when
 * that choice is bad, so a wrong one ends in English and does not fall through to the next source.
 */
#include "platform/app/launch_language.h"

#include <string>

#include "platform/app/launch.h"
#include "platform/store/store.h"
#include "platform/text/languages.h"

namespace smash {

void useLaunchLanguage(const LaunchOptions& opts, const KeyValueStore& store, std::string_view deviceTag,
                       std::ostream& err) {
  auto tags = [] {
    std::string all;
    for (const text::Language& l : text::languages()) all += (all.empty() ? "" : ", ") + std::string(l.tag);
    return all;
  };
  if (!opts.language.empty()) {
    // A tag as we write it, or as a device does ("pt", "de-AT").
    const text::Language* asked = text::match(opts.language);
    if (!asked) {
      err << "smash3d: --lang " << opts.language << " is no language of the game (" << tags() << "); playing in English\n";
      text::use("en");
      return;
    }
    if (!text::use(asked->tag)) err << "smash3d: the " << asked->tag << " texts cannot be read; playing in English\n";
    return;
  }
  if (store.hasKey(text::kStoreKey)) {
    const int n = store.getInt(text::kStoreKey);
    if (const text::Language* l = text::fromStoredNumber(n)) {
      text::use(l->tag);
      return;
    }
    err << "smash3d: the stored language choice (" << text::kStoreKey << " " << n
        << ") is no language of the game; playing in English\n";
    text::use("en");
    return;
  }
  // An empty or unmatched device tag gives English and, unlike the two cases above, writes nothing
  // to `err`.
  const text::Language* device = deviceTag.empty() ? nullptr : text::match(deviceTag);
  text::use(device ? device->tag : "en");
}

}  // namespace smash
