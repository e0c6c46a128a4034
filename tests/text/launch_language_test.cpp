// The language a launch plays in: --lang over the player's stored choice over the device's, and
// one clear line, then English, for a bad --lang or a stored choice that is no language.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/app/launch.h"
#include "platform/app/launch_language.h"
#include "platform/store/store.h"
#include "platform/text/languages.h"

namespace smash {
namespace {

TEST(LaunchLanguage, TheCommandLineThenTheStoreThenTheDevice) {
  struct Case {
    const char* lang;    // --lang, "" for none
    int stored;          // Smash_Language, 0 for none
    const char* device;  // the device's tag
    const char* tag;     // the language played
    const char* says;    // on stderr, "" for nothing
  };
  const Case cases[] = {
      {"", 0, "", "en", ""},                     // headless: English whatever the machine says
      {"", 0, "de_DE.UTF-8", "de", ""},
      {"", 0, "nl_NL.UTF-8", "en", ""},
      {"", 9, "de_DE.UTF-8", "ru", ""},          // the player's choice over the device's
      {"ja", 9, "de_DE.UTF-8", "ja", ""},        // --lang over both
      {"pt-br", 0, "", "pt-BR", ""},
      {"de-AT", 0, "", "de", ""},                // a device's tag finds its language here too
      {"xx", 9, "de", "en", "--lang xx is no language of the game (en, es, pt-BR, fr, de, it, pl, tr, ru, ja, zh-Hans, ko); playing in English"},
      {"", 999, "de", "en", "the stored language choice (Smash_Language 999) is no language of the game; playing in English"},
      {"", -3, "", "en", "(Smash_Language -3)"},
  };
  for (const Case& c : cases) {
    KeyValueStore store(makeMemoryBackend());
    if (c.stored != 0) store.setInt(text::kStoreKey, c.stored);
    LaunchOptions opts;
    opts.language = c.lang;
    std::ostringstream err;
    useLaunchLanguage(opts, store, c.device, err);
    EXPECT_EQ(text::current().tag, c.tag) << c.lang << " " << c.stored << " " << c.device;
    const std::string said = err.str();
    if (*c.says) {
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
      EXPECT_EQ(said, "");
    }
    EXPECT_EQ(store.getInt(text::kStoreKey), c.stored) << "the launch never rewrites the player's choice";
  }
  text::use("en");
}

TEST(LaunchLanguage, StoredNumbersNameTheTwelveInTheirOrder) {
  int n = 1;
  for (const text::Language& l : text::languages()) {
    EXPECT_EQ(text::storedNumber(l), n);
    EXPECT_EQ(text::fromStoredNumber(n), &l);
    ++n;
  }
  for (int bad : {0, -1, 13, 1 << 30}) EXPECT_EQ(text::fromStoredNumber(bad), nullptr) << bad;
}

}  // namespace
}  // namespace smash
