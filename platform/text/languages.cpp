/*
 * Finds rows of the language table from tags, the environment or a stored number, and switches the
 * language the process speaks. Rows are handed out by pointer or reference and compared by
 * address, so callers should pass them on rather than copy them. A switch runs from choose()
 * through the fetcher or use() to useText(), which parses the texts and gives them to the shared
 * State. The folder and the fetcher are also process-wide and must be set before the switch that
 * needs them.
 */
#include "platform/text/languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/log.h"
#include "platform/text/catalogue.h"
#include "platform/text/text_state.h"

namespace smash::text {
namespace {

// The order matters: english() takes the first row, and storedNumber() derives the saved choice
// from a row's position, so moving a row would change what existing saves mean.
constexpr Language kLanguages[] = {
    {"en", "English", PluralRule::OneIsOne, false},
    {"es", "Español", PluralRule::OneIsOne, false},
    {"pt-BR", "Português (Brasil)", PluralRule::ZeroAndOne, false},
    {"fr", "Français", PluralRule::ZeroAndOne, false},
    {"de", "Deutsch", PluralRule::OneIsOne, false},
    {"it", "Italiano", PluralRule::OneIsOne, false},
    {"pl", "Polski", PluralRule::Polish, false},
    {"tr", "Türkçe", PluralRule::OneIsOne, false},
    {"ru", "Русский", PluralRule::Slavic, false},
    {"ja", "日本語", PluralRule::None, true},
    {"zh-Hans", "简体中文", PluralRule::None, true},
    {"ko", "한국어", PluralRule::None, false},  // Korean puts spaces between its words
};

// std::tolower needs a value in unsigned char's range, hence the cast for bytes above 0x7F.
std::string lowerTag(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

}  // namespace

std::span<const Language> languages() { return kLanguages; }
const Language& english() { return kLanguages[0]; }

const Language* byTag(std::string_view tag) {
  const std::string t = lowerTag(tag);
  for (const Language& l : kLanguages)
    if (lowerTag(l.tag) == t) return &l;
  return nullptr;
}

const Language* match(std::string_view deviceTag) {
  // "de_DE.UTF-8@euro" -> "de-de": the encoding and modifier say nothing of the language.
  std::string t = lowerTag(deviceTag.substr(0, deviceTag.find_first_of(".@")));
  std::replace(t.begin(), t.end(), '_', '-');
  // The full tag goes first, so "zh-Hans" matches its own row. Otherwise "es-MX" is cut to "es",
  // while "pt" and "zh" need a mapping because the table has no row with the bare tag.
  if (const Language* exact = byTag(t)) return exact;
  const std::string primary = t.substr(0, t.find('-'));
  if (primary == "pt") return byTag("pt-BR");
  if (primary == "zh") return byTag("zh-Hans");
  return byTag(primary);
}

const Language& firstMatch(const std::vector<std::string>& deviceTags) {
  for (const std::string& t : deviceTags)
    if (const Language* l = match(t)) return *l;
  return english();
}

const Language& fromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    const Language* l = match(v);
    // The first variable with a value decides, even when it matches nothing: LC_ALL=C with
    // LANG=de_DE gives English.
    return l ? *l : english();
  }
  return english();
}

// `l` must be a row of the table itself, because its address gives the number: English is 1, and a
// copy has no valid place.
int storedNumber(const Language& l) { return int(&l - kLanguages) + 1; }

// The store reads 0 for an absent key, so a player who never chose gets null here.
const Language* fromStoredNumber(int n) {
  return n >= 1 && n <= int(std::size(kLanguages)) ? &kLanguages[n - 1] : nullptr;
}

namespace {
// A static inside a function is built at its first use, so it is ready however early a caller
// comes.
std::function<void(std::string_view)>& fetcherSlot() {
  static std::function<void(std::string_view)> fetch;
  return fetch;
}

std::string& folderSlot() {
  static std::string dir =
#ifdef SMASH_TEXT_DIR
      SMASH_TEXT_DIR;
#else
      "assets/text";
#endif
  return dir;
}
}  // namespace

void setFolder(std::string dir) { folderSlot() = std::move(dir); }
const std::string& folder() { return folderSlot(); }

bool useText(std::string_view tag, std::string_view fileText) {
  const Language* l = byTag(tag);
  State& s = state();
  if (!l) {
    Log::line("Text: no language \"" + std::string(tag) + "\"; the game speaks English");
    s.speak(english(), Catalogue{});
    return false;
  }
  if (l == &english()) {
    // English passes an empty catalogue and ignores `fileText`, because its texts are already in
    // the State's own English catalogue.
    s.speak(english(), Catalogue{});
    return true;
  }
  Catalogue c;
  std::string error;
  if (!c.parse(fileText, error)) {
    Log::line("Text: the " + std::string(l->tag) + " texts are damaged (" + error + "); the game speaks English");
    s.speak(english(), Catalogue{});
    return false;
  }
  s.speak(*l, std::move(c));
  return true;
}

bool use(std::string_view tag) {
  const Language* l = byTag(tag);
  if (!l || l == &english()) return useText(tag, {});
  // Uses the table's spelling of the tag, so "PT-br" still opens pt-BR.txt where file names are
  // case-sensitive.
  const std::string path = folder() + "/" + std::string(l->tag) + ".txt";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::line("Text: cannot read " + path + "; the game speaks English");
    state().speak(english(), Catalogue{});
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  return useText(l->tag, all.str());
}

void setFetcher(std::function<void(std::string_view tag)> fetch) { fetcherSlot() = std::move(fetch); }

void choose(std::string_view tag) {
  // With a fetcher the language does not change here, but when the fetcher calls use(). An unknown
  // tag skips the fetcher, so that use() logs it and falls back to English.
  if (fetcherSlot() && byTag(tag)) fetcherSlot()(byTag(tag)->tag);
  else use(tag);
}

const Language& current() { return *state().language; }
unsigned generation() { return state().generation; }

}  // namespace smash::text
