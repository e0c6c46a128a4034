// The debug log keeps its memory flat however long the game runs and however much is written.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/harness/json.h"

namespace smash {
namespace {

TEST(Log, KeepsTheNewestLinesOnlyAndTakeStaysInStep) {
  Log::clear();
  for (int i = 0; i < 1000; ++i) Log::line("early " + std::to_string(i));
  EXPECT_EQ(Log::take().size(), 1000u);
  for (int i = 0; i < 100000; ++i) Log::line("line " + std::to_string(i));
  EXPECT_LE(Log::all().size(), 2048u);
  EXPECT_GE(Log::all().size(), 1024u);
  EXPECT_EQ(Log::all().back(), "line 99999");
  EXPECT_FALSE(Log::contains("early 999"));
  // What take() hands out is the newest lines not taken yet, in order, ending with the last one.
  const std::vector<std::string> taken = Log::take();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back(), "line 99999");
  EXPECT_EQ(taken.front(), "line " + std::to_string(100000 - int(taken.size())));
  EXPECT_TRUE(Log::take().empty());
  Log::line("after");
  EXPECT_EQ(Log::take(), std::vector<std::string>{"after"});
  Log::clear();
}

TEST(Log, ALongLineIsCutOnAWholeCharacter) {
  Log::clear();
  Log::line(std::string(100000, 'x'));
  ASSERT_EQ(Log::all().size(), 1u);
  EXPECT_LE(Log::all()[0].size(), 1100u);
  EXPECT_EQ(Log::all()[0].substr(Log::all()[0].size() - 3), "...");
  // Two-byte characters straddling the cut (an odd start puts one across byte 1024): the cut
  // never splits one, so the line stays valid UTF-8.
  std::string degrees = "a";
  for (int i = 0; i < 1000; ++i) degrees += "\xC2\xB0";
  Log::line(degrees);
  const std::string& cut = Log::all()[1];
  ASSERT_LT(cut.size(), degrees.size());
  const std::string_view body = std::string_view(cut).substr(0, cut.size() - 3);
  for (size_t i = 0; i < body.size();) {
    const size_t n = utf8Length(body.substr(i));
    ASSERT_NE(n, 0u) << "split character at byte " << i;
    i += n;
  }
  Log::clear();
}

}  // namespace
}  // namespace smash
