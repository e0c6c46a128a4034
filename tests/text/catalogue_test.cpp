// Reading a language file: what a good file holds, and how each kind of damage is reported.
#include <gtest/gtest.h>

#include "platform/text/catalogue.h"

namespace smash::text {
namespace {

TEST(Catalogue, ReadsTextsFormsEscapesAndComments) {
  Catalogue c;
  std::string error;
  // Covers what an editor may leave behind: a byte order mark before the first line, a blank line,
  // a CRLF ending and indentation. The doubled backslashes put a single one in the file, so the
  // parser itself has to turn \n into a line break.
  ASSERT_TRUE(c.parse("\xEF\xBB\xBF# a comment\n"
                      "\n"
                      "pause.title = Pausa\r\n"
                      "  indented.key=Ohne Leerzeichen\n"
                      "count[one] = {n} Roboter\n"
                      "count[other] = {n} Roboter übrig\n"
                      "two.lines = Oben\\nUnten \\\\ Ende\n"
                      "spaced =   drei Leerzeichen\n",
                      error))
      << error;
  EXPECT_EQ(c.find("pause.title")->plain, "Pausa");
  EXPECT_EQ(c.find("indented.key")->plain, "Ohne Leerzeichen");
  EXPECT_EQ(c.find("two.lines")->plain, "Oben\nUnten \\ Ende");
  EXPECT_EQ(c.find("spaced")->plain, "  drei Leerzeichen");  // one space after '=' is the separator
  const Entry* count = c.find("count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->pick(PluralForm::One), "{n} Roboter");
  EXPECT_EQ(count->pick(PluralForm::Few), "{n} Roboter übrig");  // a form not given is `other`
  EXPECT_EQ(c.find("missing"), nullptr);
  // Six lines carry text but give five entries, because count[one] and count[other] are forms of
  // the same key.
  EXPECT_EQ(c.entries().size(), 5u);
}

TEST(Catalogue, ADamagedLineRejectsTheWholeFileAndSaysWhere) {
  struct Case {
    const char* file;
    // Part of the message, searched for as a substring, so the wording after it is free. Lines
    // count from 1.
    const char* says;
  };
  const Case cases[] = {
      {"a = b\nno equals sign\n", "line 2: no '='"},
      {"= text\n", "line 1: a line must start with a key"},
      {"Upper.Case = text\n", "line 1: a line must start with a key"},
      {"a[two] = b\n", "line 1: a plural form must be"},
      {"a[one = b\n", "line 1: a plural form must be"},
      {"a = b\na = c\n", "line 2: the key a is given twice"},
      {"a[one] = b\na[one] = c\n", "line 2: the key a is given twice"},
      {"a =\n", "line 1: the key a has no text"},
      {"a = {n robots\n", "line 1: a '{' or '}'"},
      {"a = n} robots\n", "line 1: a '{' or '}'"},
      {"a = {N} robots\n", "line 1: a '{' or '}'"},
      {"a = {} robots\n", "line 1: a '{' or '}'"},
      {"a = tab\\t\n", "line 1: a '\\'"},
      {"a = end\\\n", "line 1: a '\\'"},
      {"a = ok\nb = \xC3\x28\n", "line 2: not UTF-8"},
      {"a = \xE0\x80\xAF\n", "line 1: not UTF-8"},      // an overlong '/'
      {"a = \xED\xA0\x80\n", "line 1: not UTF-8"},      // a lone surrogate
      {"a = \xF0\x9F\x98\n", "line 1: not UTF-8"},      // cut short
  };
  for (const Case& k : cases) {
    Catalogue c;
    std::string error;
    EXPECT_FALSE(c.parse(k.file, error)) << k.file;
    EXPECT_NE(error.find(k.says), std::string::npos) << k.file << " said: " << error;
    EXPECT_TRUE(c.empty()) << k.file;
  }
}

TEST(Catalogue, PlaceholdersAreListedAndFilledByName) {
  // Names come back without braces, in the order the text uses them.
  EXPECT_EQ(placeholders("Best {score} · Level {level}"), (std::vector<std::string>{"score", "level"}));
  EXPECT_TRUE(placeholders("no placeholders").empty());
  // Values pair with names by position in the two lists, not by place in the text: score is 120
  // and level is 7, although the text puts level first. This lets a translation reorder its
  // placeholders.
  EXPECT_EQ(fill("{level}. szint · {score} pont", {"score", "level"}, {"120", "7"}), "7. szint · 120 pont");
  EXPECT_EQ(fill("{n} of {total}", {"n"}, {"3"}), "3 of {total}");  // what is not given stays
  // A placeholder used twice is filled both times.
  EXPECT_EQ(fill("{n}{n}", {"n"}, {"4"}), "44");
}

}  // namespace
}  // namespace smash::text
