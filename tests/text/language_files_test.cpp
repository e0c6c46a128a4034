// The language files as the translators leave them: every language has every English text, with
// the same placeholders, and its counts in the plural forms its rule uses.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/text/catalogue.h"
#include "platform/text/languages.h"

namespace smash::text {
namespace {

// Opened in binary so that line endings and encoding reach the parser unchanged. A file that
// cannot be opened gives an empty string, not an error; load() turns that into a failure with its
// check for an empty catalogue.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Uses EXPECT because a gtest ASSERT cannot return from a function with a result. After a failure
// the caller still gets a catalogue, though an empty one.
Catalogue load(std::string_view tag) {
  Catalogue c;
  std::string error;
  const std::string path = std::string(SMASH_LANG_SOURCE_DIR) + "/" + std::string(tag) + ".txt";
  EXPECT_TRUE(c.parse(readFile(path), error)) << path << ": " << error;
  EXPECT_FALSE(c.empty()) << path;
  return c;
}

// Keys just added in English, which the other languages show in English until they are translated.
std::set<std::string, std::less<>> awaitingTranslation() {
  std::set<std::string, std::less<>> keys;
  // Each line is taken whole as a key, so a key must stand alone on its line with no spaces around
  // it.
  std::istringstream in(readFile(SMASH_TO_TRANSLATE));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') keys.insert(line);
  return keys;
}

// A multiset ignores order, which translations may change, but still counts repeats: two {n} do
// not equal one.
std::multiset<std::string> placeholderSet(const std::string& s) {
  std::vector<std::string> p = placeholders(s);
  return {p.begin(), p.end()};
}

// None gives the empty set, so a language under that rule must write its counts as plain texts.
// The two Slavic-type rules do not use Other.
std::set<PluralForm> formsOf(PluralRule r) {
  switch (r) {
    case PluralRule::None: return {};
    case PluralRule::OneIsOne:
    case PluralRule::ZeroAndOne: return {PluralForm::One, PluralForm::Other};
    case PluralRule::Slavic:
    case PluralRule::Polish: return {PluralForm::One, PluralForm::Few, PluralForm::Many};
  }
  return {};
}

TEST(LanguageFiles, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  const Catalogue en = load("en");
  const auto pending = awaitingTranslation();
  for (const Language& lang : languages()) {
    if (lang.tag == "en") continue;
    const Catalogue c = load(lang.tag);
    for (const auto& [key, english] : en.entries()) {
      const Entry* e = c.find(key);
      // A missing text is accepted only if its key is on the waiting list.
      if (!e) {
        EXPECT_TRUE(pending.count(key)) << lang.tag << " has no text under " << key;
        continue;
      }
      const auto want = placeholderSet(english.pick(PluralForm::Other));
      if (!e->plain.empty()) {
        EXPECT_EQ(placeholderSet(e->plain), want) << lang.tag << " " << key;
      }
      // Each form given is checked by itself, so one form that lost its placeholder is found even
      // if the others kept theirs.
      for (int f = 0; f < 4; ++f) {
        if (!e->forms[f].empty()) {
          EXPECT_EQ(placeholderSet(e->forms[f]), want) << lang.tag << " " << key << " form " << f;
        }
      }
    }
    // The other direction: finds keys left behind after English dropped or renamed them.
    for (const auto& [key, entry] : c.entries()) EXPECT_NE(en.find(key), nullptr) << lang.tag << " has a text English lacks: " << key;
  }
}

TEST(LanguageFiles, EachFileNamesItsLanguageAsTheListDoes) {
  for (const Language& lang : languages()) {
    const Catalogue c = load(lang.tag);
    const Entry* name = c.find("language.name");
    // Stops the test before a null entry is read.
    ASSERT_NE(name, nullptr) << lang.tag;
    EXPECT_EQ(name->plain, lang.name) << lang.tag;
  }
}

TEST(LanguageFiles, CountsAreGivenInTheFormsOfTheLanguagesRule) {
  for (const Language& lang : languages()) {
    const Catalogue c = load(lang.tag);
    const std::set<PluralForm> rule = formsOf(lang.plural);
    for (const auto& [key, e] : c.entries()) {
      std::set<PluralForm> given;
      for (int f = 0; f < 4; ++f)
        if (!e.forms[f].empty()) given.insert(PluralForm(f));
      if (given.empty()) continue;  // one text for every count (as "Roboter: {n}" reads)
      EXPECT_TRUE(e.plain.empty()) << lang.tag << " " << key << ": a text with forms has no plain one too";
      // Neither too few nor too many: a Polish text with only [one] and [few] fails for want of
      // [many], and one that adds [other] fails as well.
      EXPECT_EQ(given, rule) << lang.tag << " " << key << ": the forms must be exactly those of the language's rule";
      // The One form needs the number too, since it can cover more than 1: under the Russian rule
      // it also serves 21.
      EXPECT_NE(e.pick(PluralForm::One).find("{n}"), std::string::npos) << lang.tag << " " << key << ": a plural without {n}";
    }
  }
}

}  // namespace
}  // namespace smash::text
