// The player's texts. Every text a player reads is looked up here by its key, in the language the
// player chose; the texts themselves are data, one file per language (platform/text/lang/*.txt).
//
//   label.text = tr("pause.title");                  // "Paused"
//   label.text = tr("billboard.robots_left", n);     // "{n} robots left to smash", the plural for n
//   label.text = tr("pause.best", {{"score", s}, {"level", l}});
//
// A new text is one line in lang/en.txt (`key = English text`) and one call here; the other
// languages get theirs from the translator (docs/ARCHITECTURE.md, "How to add a text"). A key a
// language lacks shows its English; a key English lacks shows the key itself, with one log line.
//
// The language is one for the whole process: headless runs and tests speak English until told
// otherwise (`--lang`, setLanguage), whatever the machine's locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace smash {

/// A value for one placeholder of a text: `{name}` in the text becomes `value`.
struct TextArg {
  TextArg(std::string_view n, long long v);
  TextArg(std::string_view n, int v) : TextArg(n, (long long)v) {}
  TextArg(std::string_view n, std::string_view v);
  TextArg(std::string_view n, const char* v) : TextArg(n, std::string_view(v)) {}
  TextArg(std::string_view n, const std::string& v) : TextArg(n, std::string_view(v)) {}
  std::string_view name;
  std::string value;
  long long number = 0;
  bool isNumber = false;
};

/// Whether English has a text under `key` (the UI builders take a key where they take a text).
bool isTextKey(std::string_view key);
/// The text under `key` in the player's language.
const std::string& tr(std::string_view key);
/// The text under `key` with `{n}` filled by `n`, in the plural form the language uses for `n`.
std::string tr(std::string_view key, long long n);
inline std::string tr(std::string_view key, int n) { return tr(key, (long long)n); }
/// The text under `key` with its placeholders filled; an argument named `n` chooses the plural.
std::string tr(std::string_view key, std::initializer_list<TextArg> args);

}  // namespace smash
