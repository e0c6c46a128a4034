// The language a launch plays in.
#pragma once

#include <ostream>
#include <string_view>

namespace smash {

class KeyValueStore;
struct LaunchOptions;

/// `--lang` when given; else the player's own choice in the store (Smash_Language); else the
/// device's language (`deviceTag`: the desktop's locale, the page's navigator.languages; empty
/// headless, which plays in English whatever the machine's locale); else English. A bad --lang or
/// stored choice costs one line on `err` and plays in English.
void useLaunchLanguage(const LaunchOptions& opts, const KeyValueStore& store, std::string_view deviceTag,
                       std::ostream& err);

}  // namespace smash
