/*
 * Maps a count to a plural form by its language's rule, and forms to and from the names used in
 * language files.
 */
#include "platform/text/plural.h"

namespace smash::text {

PluralForm pluralForm(PluralRule rule, long long n) {
  // Counts below zero take the form of their size, as a player reads "-3".
  const unsigned long long a = n < 0 ? 0ull - (unsigned long long)n : (unsigned long long)n;
  const unsigned long long last = a % 10, lastTwo = a % 100;
  // The teens are excluded by their last two digits: 22 and 104 are few, 12 and 112 are not.
  const bool fewEnding = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
  switch (rule) {
    case PluralRule::None: return PluralForm::Other;
    case PluralRule::OneIsOne: return a == 1 ? PluralForm::One : PluralForm::Other;
    case PluralRule::ZeroAndOne: return a <= 1 ? PluralForm::One : PluralForm::Other;
    case PluralRule::Slavic:
      // 21 and 101 are one, but 11 and 111 fall through to many.
      if (last == 1 && lastTwo != 11) return PluralForm::One;
      return fewEnding ? PluralForm::Few : PluralForm::Many;
    case PluralRule::Polish:
      // Compares the whole count, so 21 is many here.
      if (a == 1) return PluralForm::One;
      return fewEnding ? PluralForm::Few : PluralForm::Many;
  }
  return PluralForm::Other;
}

std::string_view pluralName(PluralForm f) {
  switch (f) {
    case PluralForm::One: return "one";
    case PluralForm::Few: return "few";
    case PluralForm::Many: return "many";
    case PluralForm::Other: return "other";
  }
  return "other";
}

// `out` is left untouched when the name is unknown.
bool pluralFromName(std::string_view name, PluralForm& out) {
  for (PluralForm f : {PluralForm::One, PluralForm::Few, PluralForm::Many, PluralForm::Other})
    if (pluralName(f) == name) {
      out = f;
      return true;
    }
  return false;
}

}  // namespace smash::text
