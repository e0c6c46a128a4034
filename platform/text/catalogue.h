// One language's texts, read from its file. The file is plain UTF-8 text, a text to a line:
//
//   # a comment
//   pause.title = Paused
//   billboard.robots_left = {n} robots left to smash
//   billboard.robots_left[one] = {n} robot left to smash
//
// A key is lower-case letters, digits, '_' and '.'; `[one]`, `[few]`, `[many]`, `[other]` mark a
// plural form. The text runs from after "= " to the end of the line; `\n` in it is a line break
// and `\\` a backslash. Placeholders are `{name}`, lower-case letters.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/plural.h"

namespace smash::text {

struct Entry {
  std::string plain;                // the text without a form mark
  std::string forms[4];             // by PluralForm; empty where the file gives none
  /// The text for a count's form: that form, else `other`, else the plain text.
  const std::string& pick(PluralForm f) const;
};

class Catalogue {
 public:
  /// Reads a whole file's text. On a damaged line nothing is kept and `error` says where and why
  /// ("line 12: no '=' after the key").
  bool parse(std::string_view file, std::string& error);
  const Entry* find(std::string_view key) const;
  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

/// The placeholder names of a text, in order of appearance ("{n} of {total}" -> n, total).
std::vector<std::string> placeholders(std::string_view text);
/// Fills `{name}` placeholders from parallel arrays of names and values; an unknown placeholder
/// stays as written.
std::string fill(std::string_view text, const std::vector<std::string_view>& names,
                 const std::vector<std::string_view>& values);

}  // namespace smash::text
