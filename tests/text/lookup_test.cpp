// The lookup every player-visible text goes through: English by default, a chosen language's own
// text and plural, English where that language lacks a text, and safe English on bad input.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/text/languages.h"
#include "platform/text/text.h"

namespace smash {
namespace {

// The log and the current language are process-wide, so each test starts with an empty log and
// hands English back to the next.
class TextLookup : public ::testing::Test {
 protected:
  void SetUp() override { Log::clear(); }
  void TearDown() override { text::use("en"); }
};

TEST_F(TextLookup, EnglishIsTheGamesOwnTexts) {
  EXPECT_EQ(text::current().tag, "en");
  EXPECT_EQ(tr("billboard.press_play"), "Press Play to Start");
  // English keeps its counts as the game has always written them, one form for all.
  EXPECT_EQ(tr("billboard.robots_left", 1), "1 robots to smash!");
  EXPECT_EQ(tr("billboard.bricks_left", 0), "0 bricks left to smash!");
  // Values are given by name, so the order of this list need not follow the text.
  EXPECT_EQ(tr("best.level", {{"score", 120}, {"level", 7}}), "Best 120 · Level 7");
}

TEST_F(TextLookup, AChosenLanguageSpeaksItsOwnTextsAndPlurals) {
  // The generation has to grow with a change of language, so that text fetched earlier can be
  // recognised as out of date.
  const unsigned before = text::generation();
  ASSERT_TRUE(text::useText("ru",
                            "billboard.press_play = Нажмите «Играть»\n"
                            "billboard.robots_left[one] = Остался {n} робот\n"
                            "billboard.robots_left[few] = Осталось {n} робота\n"
                            "billboard.robots_left[many] = Осталось {n} роботов\n"));
  EXPECT_GT(text::generation(), before);
  EXPECT_EQ(text::current().tag, "ru");
  EXPECT_EQ(tr("billboard.press_play"), "Нажмите «Играть»");
  struct Case {
    int n;
    const char* text;
  };
  // Russian picks the form by the last digits: 1 and 21 take one, 3 takes few, 0 and 5 take many.
  // 11 ends in 1 but takes many, which a rule looking at the last digit alone would get wrong.
  for (const Case& c : {Case{1, "Остался 1 робот"}, Case{21, "Остался 21 робот"}, Case{3, "Осталось 3 робота"},
                        Case{5, "Осталось 5 роботов"}, Case{11, "Осталось 11 роботов"}, Case{0, "Осталось 0 роботов"}})
    EXPECT_EQ(tr("billboard.robots_left", c.n), c.text);
  // A text the language lacks shows in English.
  EXPECT_EQ(tr("billboard.keep_smashing"), "Keep Smashing!");
}

TEST_F(TextLookup, AnUnknownKeyShowsItselfAndIsLoggedOnce) {
  EXPECT_EQ(tr("no.such.key"), "no.such.key");
  EXPECT_EQ(tr("no.such.key", 3), "no.such.key");
  EXPECT_TRUE(Log::contains("Text: no text under the key no.such.key"));
  // Both lookups failed, with and without a count, yet only one line was logged.
  EXPECT_EQ(Log::take().size(), 1u);
}

TEST_F(TextLookup, BadLanguagesLeaveTheGameInEnglishWithOneMessage) {
  struct Case {
    const char* tag;
    const char* file;  // null: read from the language folder
    const char* says;
  };
  // Two tags that name no language, then two good tags with damaged texts: a line without '=' and
  // a byte, 0xFF, that cannot occur in UTF-8.
  const Case cases[] = {
      {"xx", "", "Text: no language \"xx\"; the game speaks English"},
      {"", "", "Text: no language \"\""},
      {"de", "billboard.press_play Drücke Play\n", "Text: the de texts are damaged (line 1: no '='"},
      {"ja", "a = \xFF\n", "Text: the ja texts are damaged (line 1: not UTF-8)"},
  };
  for (const Case& c : cases) {
    // Every case starts from French. English afterwards then proves that the failure switched back
    // to it, and did not just leave the current language alone.
    ASSERT_TRUE(text::useText("fr", "billboard.press_play = Appuie sur Jouer\n"));
    Log::clear();
    EXPECT_FALSE(text::useText(c.tag, c.file)) << c.tag;
    EXPECT_EQ(text::current().tag, "en") << c.tag;
    EXPECT_EQ(tr("billboard.press_play"), "Press Play to Start") << c.tag;
    const std::vector<std::string> log = Log::take();
    // Exactly one message, and a guard for reading log[0] below.
    ASSERT_EQ(log.size(), 1u) << c.tag;
    EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
  }
}

TEST_F(TextLookup, AMissingLanguageFileLeavesTheGameInEnglish) {
  // A copy, put back before the remaining checks, so later tests find the real language folder
  // whatever fails here.
  const std::string folder = text::folder();
  text::setFolder("/nonexistent/text");
  EXPECT_FALSE(text::use("de"));
  text::setFolder(folder);
  EXPECT_EQ(text::current().tag, "en");
  EXPECT_TRUE(Log::contains("Text: cannot read /nonexistent/text/de.txt; the game speaks English"));
}

TEST(Languages, DeviceTagsFindTheirLanguage) {
  struct Case {
    const char* device;
    const char* tag;  // "" for none
  };
  // Case does not matter, '_' and '-' both separate, and anything from '.' or '@' on is dropped. A
  // region the game lacks falls back to the language: de-AT finds de, and pt-PT finds pt-BR, the
  // only Portuguese listed. Tags with no language part, such as "-" or ".UTF-8", match nothing.
  const Case cases[] = {
      {"de", "de"},           {"de-AT", "de"},          {"de_DE.UTF-8", "de"},   {"de_CH.utf8@euro", "de"},
      {"DE-de", "de"},        {"pt", "pt-BR"},          {"pt-PT", "pt-BR"},      {"pt_BR", "pt-BR"},
      {"zh", "zh-Hans"},      {"zh-CN", "zh-Hans"},     {"zh-Hans-CN", "zh-Hans"}, {"zh_TW", "zh-Hans"},
      {"en-GB", "en"},        {"es-419", "es"},         {"ja-JP", "ja"},         {"ko_KR.UTF-8", "ko"},
      {"fr-CA", "fr"},        {"tr", "tr"},             {"pl-PL", "pl"},         {"ru-UA", "ru"},
      {"nl-NL", ""},          {"C", ""},                {"POSIX", ""},           {"", ""},
      {"-", ""},              {".UTF-8", ""},
  };
  for (const Case& c : cases) {
    const text::Language* l = text::match(c.device);
    EXPECT_EQ(l ? l->tag : "", std::string_view(c.tag)) << c.device;
  }
  // The list is in order of preference: nl and fy match nothing, and it-CH gives Italian before de
  // is reached. With no match, or an empty list, the answer is English.
  EXPECT_EQ(text::firstMatch({"nl", "fy", "it-CH", "de"}).tag, "it");
  EXPECT_EQ(text::firstMatch({"nl", "sv"}).tag, "en");
  EXPECT_EQ(text::firstMatch({}).tag, "en");
}

TEST(Languages, TheDesktopReadsLcAllThenLcMessagesThenLang) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* tag;
  };
  // Null means unset, and an empty value counts as unset too, so the search goes on to LANG in the
  // "ru" case. "C" does count as set: it ends the search at LC_ALL and gives English, although
  // LANG asks for German.
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de"}, {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "ja"},
      {"fr_FR", "ja_JP", "de_DE", "fr"},       {"", "", "ru_RU.UTF-8", "ru"},
      {"C", nullptr, "de_DE.UTF-8", "en"},     {nullptr, nullptr, "nl_NL", "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    // Null removes the variable, because setenv needs a string. Each case writes all three, so
    // nothing carries over from the one before.
    auto set = [](const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); };
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    EXPECT_EQ(text::fromEnvironment().tag, c.tag) << (c.lang ? c.lang : "-");
  }
  // Leaves all three unset for the tests that follow in this process.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
}

TEST(Languages, TheTwelveAreEachNamedInTheirOwnLanguage) {
  std::vector<std::string_view> tags;
  for (const text::Language& l : text::languages()) tags.push_back(l.tag);
  // The order is checked as well as the content, because the stored language numbers count through
  // this list: moving an entry would change what a player's saved choice means.
  EXPECT_EQ(tags, (std::vector<std::string_view>{"en", "es", "pt-BR", "fr", "de", "it", "pl", "tr", "ru", "ja",
                                                  "zh-Hans", "ko"}));
  // byTag ignores case, as the lower-case "hans" shows.
  EXPECT_EQ(text::byTag("zh-hans")->name, "简体中文");
  EXPECT_EQ(text::byTag("ru")->name, "Русский");
  EXPECT_EQ(text::byTag("xx"), nullptr);
}

}  // namespace
}  // namespace smash
