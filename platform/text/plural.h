// Plural forms: which of a text's forms a language uses for a count. The forms are the usual
// names (one, few, many, other); a language's file gives a text in the forms its rule uses, and
// `other` (or the plain text) where it has only one.
#pragma once

#include <string_view>

namespace smash::text {

enum class PluralForm : unsigned char { One, Few, Many, Other };

/// How a language picks the form for a whole number.
enum class PluralRule : unsigned char {
  None,         // one form for every count (Japanese, Chinese, Korean)
  OneIsOne,     // one for 1, other for the rest (English, German, Spanish, Italian, Turkish)
  ZeroAndOne,   // one for 0 and 1 (French, Brazilian Portuguese)
  Slavic,       // one for 1, 21, 31..; few for 2-4, 22-24..; many for the rest (Russian)
  Polish,       // one for 1 alone; few for 2-4, 22-24..; many for the rest
};

PluralForm pluralForm(PluralRule rule, long long n);
/// "one", "few", "many", "other"; and back (false for any other word).
std::string_view pluralName(PluralForm f);
bool pluralFromName(std::string_view name, PluralForm& out);

}  // namespace smash::text
