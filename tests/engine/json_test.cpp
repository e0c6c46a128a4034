// The dump's JSON writer: whatever bytes a string field holds, the dump is valid JSON.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/harness/harness.h"
#include "platform/harness/json.h"
#include "scenes/game_content.h"
#include "tests/engine/fixture.h"

namespace smash {
namespace {

// Uses a new writer for each string, so the result is that one quoted value and nothing before it.
std::string written(std::string_view s) {
  JsonWriter j;
  j.value(s);
  return j.str();
}

TEST(JsonWriter, ValidUtf8PassesAndEveryInvalidByteBecomesAReplacementCharacter) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "Score: 12", "\"Score: 12\""},
      {"escapes", "a\"b\\c\nd\te\x01", "\"a\\\"b\\\\c\\nd\\te\\u0001\""},
      {"two bytes", "67\xC2\xB0", "\"67\xC2\xB0\""},
      {"three bytes", "\xE2\x82\xAC", "\"\xE2\x82\xAC\""},
      {"four bytes", "\xF0\x9F\x8E\xAE", "\"\xF0\x9F\x8E\xAE\""},
      {"stray continuation", "a\x80z", "\"a\\ufffdz\""},
      {"byte never in UTF-8", "\xFF\xFE", "\"\\ufffd\\ufffd\""},
      {"overlong slash", "\xC0\xAF", "\"\\ufffd\\ufffd\""},
      {"overlong three", "\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\""},
      {"surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
      {"cut at the end", "ok\xE2\x82", "\"ok\\ufffd\\ufffd\""},
      {"cut before ASCII", "\xE2\x82z", "\"\\ufffd\\ufffdz\""},
  };
  for (const Case& c : cases) EXPECT_EQ(written(c.in), c.out) << c.what;
}

TEST(JsonWriter, AHarnessDumpOfAStringFieldWithBrokenBytesStaysValid) {
  registerGameContent();
  test::TestWorld w;
  std::ostringstream out, err;
  Harness h{*w, w.store, out, err};
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  // C3 opens a two-byte character but a space follows, and FF never occurs in UTF-8. Each becomes
  // one escape and the space stays, which also keeps the whole dump ASCII.
  ASSERT_TRUE(h.runLine("call EngineTestCounter.SetMessage \"bad \xC3 byte \xFF\""));
  const std::string d = h.dump();
  EXPECT_NE(d.find("\"message\": \"bad \\ufffd byte \\ufffd\""), std::string::npos) << d;
  for (char c : d) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << "only ASCII in this dump";
}

}  // namespace
}  // namespace smash
