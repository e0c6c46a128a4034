/*
 * Turns a language file into a map of entries and fills the placeholders of texts. parse() takes
 * each line through a chain of steps (UTF-8, key, plural form, '=', escapes, placeholders), and
 * the first step that fails ends the whole parse. Entries gather in a local map that replaces the
 * member only after the last line, so a caller finds either the full file or nothing. fill() works
 * on a text as it stands and does not repeat those checks.
 */
#include "platform/text/catalogue.h"

#include <cstdint>

namespace smash::text {
namespace {

bool isKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'; }

// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = (unsigned char)s[i];
    // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character. For "é" (C3 A9) this gives 1, and the code point below becomes (3
    // << 6) | 0x29 = 0xE9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return false;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) return false;
      const auto d = (unsigned char)s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The smallest code point that needs each length. C0 80 decodes to 0, below the 0x80 that two
    // bytes require, so it is refused as overlong.
    static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += size_t(extra) + 1;
  }
  return true;
}

// The text of a line after its "=", with its escapes read; false on an unknown escape.
bool unescape(std::string_view raw, std::string& out, std::string& why) {
  out.clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // A backslash as the last character has nothing to escape and fails like an unknown escape.
    if (i + 1 < raw.size() && raw[i + 1] == 'n') out += '\n';
    else if (i + 1 < raw.size() && raw[i + 1] == '\\') out += '\\';
    else {
      why = "a '\\' that is neither \\n nor \\\\";
      return false;
    }
    ++i;
  }
  return true;
}

// Whether every '{' opens a placeholder of lower-case letters closed by '}', and no '}' is loose.
bool wellFormedPlaceholders(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '}') return false;
    if (s[i] != '{') continue;
    size_t j = i + 1;
    while (j < s.size() && s[j] >= 'a' && s[j] <= 'z') ++j;
    // Refuses an empty "{}", a brace left open at the end of the text, and names with other
    // characters, such as "{n1}".
    if (j == i + 1 || j >= s.size() || s[j] != '}') return false;
    i = j;
  }
  return true;
}

}  // namespace

// Returns a reference into this entry, so it lasts only as long as the entry does. An empty string
// means "not given", which holds because parse() refuses empty texts.
const std::string& Entry::pick(PluralForm f) const {
  const std::string& own = forms[int(f)];
  if (!own.empty()) return own;
  const std::string& other = forms[int(PluralForm::Other)];
  return other.empty() ? plain : other;
}

bool Catalogue::parse(std::string_view file, std::string& error) {
  // Cleared before anything can fail, so a damaged file also removes the entries of an earlier
  // parse.
  entries_.clear();
  std::map<std::string, Entry, std::less<>> read;
  // A byte order mark would otherwise stand before the first key and make that line fail.
  if (file.size() >= 3 && file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  size_t lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (!file.empty()) {
    ++lineNo;
    size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    // The last line may lack its newline: `end` is then npos, and everything left is consumed,
    // which ends the loop.
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    if (!validUtf8(line)) return fail("not UTF-8");
    line.remove_prefix(first);
    size_t k = 0;
    while (k < line.size() && isKeyChar(line[k])) ++k;
    if (k == 0) return fail("a line must start with a key (a-z, 0-9, '_', '.')");
    std::string key(line.substr(0, k));
    std::string_view rest = line.substr(k);
    int form = -1;
    // The '[' must follow the key directly. With a space between them, the '=' check below reports
    // the line instead.
    if (!rest.empty() && rest[0] == '[') {
      size_t close = rest.find(']');
      PluralForm f;
      if (close == std::string_view::npos || !pluralFromName(rest.substr(1, close - 1), f))
        return fail("a plural form must be [one], [few], [many] or [other]");
      form = int(f);
      rest.remove_prefix(close + 1);
    }
    size_t eq = rest.find_first_not_of(" \t");
    if (eq == std::string_view::npos || rest[eq] != '=') return fail("no '=' after the key " + key);
    rest.remove_prefix(eq + 1);
    // Only one space after '=' is dropped, so a text that should begin with a space is written
    // with two.
    if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    std::string text, why;
    if (!unescape(rest, text, why)) return fail(why);
    if (text.empty()) return fail("the key " + key + " has no text");
    if (!wellFormedPlaceholders(text)) return fail("a '{' or '}' that is not a {placeholder} in " + key);
    Entry& e = read[key];
    std::string& slot = form < 0 ? e.plain : e.forms[form];
    // The plain text and each form have slots of their own, so `key` and `key[one]` can stand
    // together while a second `key[one]` is an error.
    if (!slot.empty()) return fail("the key " + key + " is given twice");
    slot = std::move(text);
  }
  entries_ = std::move(read);
  return true;
}

// The pointer leads into the map and is invalid after the next parse(), which clears the entries.
const Entry* Catalogue::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
    size_t close = text.find('}', i);
    if (close == std::string_view::npos) break;
    out.emplace_back(text.substr(i + 1, close - i - 1));
  }
  return out;
}

// `values` must be at least as long as `names`, since a name's index is used for both. Values are
// appended without being scanned again, so a value containing "{n}" appears literally. For an
// unknown name only the '{' is copied here and the scan goes on right after it.
std::string fill(std::string_view text, const std::vector<std::string_view>& names,
                 const std::vector<std::string_view>& values) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close;
    if (text[i] == '{' && (close = text.find('}', i)) != std::string_view::npos) {
      std::string_view name = text.substr(i + 1, close - i - 1);
      size_t a = 0;
      while (a < names.size() && names[a] != name) ++a;
      if (a < names.size()) {
        out += values[a];
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace smash::text
