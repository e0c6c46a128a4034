#include "platform/text/text.h"

#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/text_state.h"

namespace smash {
namespace text {

State& state() {
  static State s = [] {
    State fresh;
    std::string error;
    // The build checks this file (tests/text), so a failure here is a broken build.
    if (!fresh.english.parse(kEnglishFile, error)) Log::line("Text: the English texts are damaged (" + error + ")");
    return fresh;
  }();
  return s;
}

void State::speak(const Language& l, Catalogue texts) {
  if (language == &l && texts.empty() && spoken.empty()) return;
  language = &l;
  spoken = std::move(texts);
  ++generation;
}

namespace {

// The entry of `key`: the language's own, else English's; null (logged once a key) if neither.
const Entry* entryOf(std::string_view key) {
  State& s = state();
  if (const Entry* e = s.spoken.find(key)) return e;
  if (const Entry* e = s.english.find(key)) return e;
  static std::set<std::string, std::less<>> missing;
  if (missing.size() < 64 && missing.emplace(key).second) Log::line("Text: no text under the key " + std::string(key));
  return nullptr;
}

const std::string& textOf(std::string_view key, PluralForm form) {
  if (const Entry* e = entryOf(key)) return e->pick(form);
  static std::string shown;  // the key itself, so the screen shows what is missing
  shown = key;
  return shown;
}

}  // namespace
}  // namespace text

TextArg::TextArg(std::string_view n, long long v) : name(n), value(std::to_string(v)), number(v), isNumber(true) {}
TextArg::TextArg(std::string_view n, std::string_view v) : name(n), value(v) {}

bool isTextKey(std::string_view key) { return text::state().english.find(key) != nullptr; }

const std::string& tr(std::string_view key) { return text::textOf(key, text::PluralForm::Other); }

std::string tr(std::string_view key, long long n) { return tr(key, {TextArg("n", n)}); }

std::string tr(std::string_view key, std::initializer_list<TextArg> args) {
  text::PluralForm form = text::PluralForm::Other;
  std::vector<std::string_view> names, values;
  for (const TextArg& a : args) {
    if (a.name == "n" && a.isNumber) form = text::pluralForm(text::current().plural, a.number);
    names.push_back(a.name);
    values.push_back(a.value);
  }
  return text::fill(text::textOf(key, form), names, values);
}

}  // namespace smash
