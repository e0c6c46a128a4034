// Which plural form each language's rule picks, at the counts where the rules differ.
#include <gtest/gtest.h>

#include "platform/text/plural.h"

namespace smash::text {
namespace {

TEST(Plural, EachRulePicksTheFormItsSpeakersUse) {
  using F = PluralForm;
  using R = PluralRule;
  struct Case {
    R rule;
    // Signed and 64 bits wide, so a row can hold -1 or the smallest long long.
    long long n;
    F form;
  };
  // The rows pin down edges: 11 and 111 end in 1 yet are Many under Slavic, so the last two digits
  // decide, not the last alone. Under OneIsOne, -1 counts as One, so the sign is dropped. The last
  // row's magnitude, 9223372036854775808, ends in 08, hence Many; it doesn't fit a long long, so
  // plain negation would overflow.
  const Case cases[] = {
      {R::None, 0, F::Other},       {R::None, 1, F::Other},       {R::None, 21, F::Other},
      {R::OneIsOne, 0, F::Other},   {R::OneIsOne, 1, F::One},     {R::OneIsOne, 2, F::Other},
      {R::OneIsOne, 11, F::Other},  {R::OneIsOne, 21, F::Other},  {R::OneIsOne, -1, F::One},
      {R::ZeroAndOne, 0, F::One},   {R::ZeroAndOne, 1, F::One},   {R::ZeroAndOne, 2, F::Other},
      // Russian: 1, 21, 101 one; 2-4, 22-24 few; 5-20, 25-30, 111-114 many.
      {R::Slavic, 1, F::One},       {R::Slavic, 21, F::One},      {R::Slavic, 101, F::One},
      {R::Slavic, 11, F::Many},     {R::Slavic, 2, F::Few},       {R::Slavic, 4, F::Few},
      {R::Slavic, 22, F::Few},      {R::Slavic, 12, F::Many},     {R::Slavic, 14, F::Many},
      {R::Slavic, 112, F::Many},    {R::Slavic, 5, F::Many},      {R::Slavic, 0, F::Many},
      {R::Slavic, 25, F::Many},     {R::Slavic, 111, F::Many},
      // Polish: only 1 itself is one; 21 is many, 22 few.
      {R::Polish, 1, F::One},       {R::Polish, 21, F::Many},     {R::Polish, 22, F::Few},
      {R::Polish, 12, F::Many},     {R::Polish, 5, F::Many},      {R::Polish, 0, F::Many},
      {R::Polish, 104, F::Few},     {R::Polish, 114, F::Many},
      // The int's far ends read as counts too.
      {R::Slavic, (long long)(-9223372036854775807LL - 1), F::Many},
  };
  // A mismatch doesn't stop the loop; the printed rule and n identify the row.
  for (const Case& c : cases)
    EXPECT_EQ(pluralName(pluralForm(c.rule, c.n)), pluralName(c.form)) << "rule " << int(c.rule) << " n " << c.n;
}

TEST(Plural, FormNamesReadBackAndNothingElseDoes) {
  for (PluralForm f : {PluralForm::One, PluralForm::Few, PluralForm::Many, PluralForm::Other}) {
    PluralForm back = PluralForm::Other;
    // Stops the test on failure, so back is compared only after a successful read.
    ASSERT_TRUE(pluralFromName(pluralName(f), back));
    EXPECT_EQ(back, f);
  }
  PluralForm unused;
  // Only the return value matters here. "One" shows that case counts, "others" that a matching
  // prefix isn't enough.
  for (const char* bad : {"", "two", "One", "zero", "others"}) EXPECT_FALSE(pluralFromName(bad, unused)) << bad;
}

}  // namespace
}  // namespace smash::text
