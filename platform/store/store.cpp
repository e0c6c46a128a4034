#include "platform/store/store.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/log.h"

namespace smash {
namespace {

// Version 1 wrote "t key value" lines and "end N". Version 2 ends every line with the CRC-32 of
// the rest of the line, so a flipped byte costs that one line (with a warning) instead of quietly
// changing a key or a value; version 1 files are still read as they always were.
constexpr std::string_view kHeaderV1 = "smash3d-store 1";
constexpr std::string_view kHeaderV2 = "smash3d-store 2";

bool validKey(std::string_view k) {
  if (k.empty() || k.size() > 200) return false;
  for (char c : k)
    if (c <= ' ' || c == 127) return false;
  return true;
}

uint32_t crc32(std::string_view text) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char ch : text) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void appendChecked(std::string& out, std::string_view line) {
  char sum[16];
  std::snprintf(sum, sizeof sum, " %08x\n", unsigned(crc32(line)));
  out += line;
  out += sum;
}

/// The line without its checksum when the checksum holds, else nothing.
std::optional<std::string_view> checked(std::string_view line) {
  const size_t space = line.rfind(' ');
  if (space == std::string_view::npos || line.size() - space - 1 != 8) return std::nullopt;
  const std::string_view body = line.substr(0, space);
  char* end = nullptr;
  const std::string digits(line.substr(space + 1));
  if (!std::isxdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;  // no sign, no blank
  const unsigned long sum = std::strtoul(digits.c_str(), &end, 16);
  if (*end != 0 || sum != crc32(body)) return std::nullopt;
  return body;
}

/// Reads one "t key value" entry; false when the line is not one.
bool parseEntry(const std::string& line, std::string& key, StoreEntry& e) {
  char type = 0;
  char k[256];
  char value[128];
  if (std::sscanf(line.c_str(), "%c %255s %127s", &type, k, value) != 3 || !validKey(k)) return false;
  char* end = nullptr;
  if (type == 'i') {
    errno = 0;
    const long long v = std::strtoll(value, &end, 10);
    if (*end != 0 || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    e = StoreEntry{false, int(v), 0};
  } else if (type == 'f') {
    const float v = std::strtof(value, &end);
    if (*end != 0 || !std::isfinite(v)) return false;
    e = StoreEntry{true, 0, v};
  } else {
    return false;
  }
  key = k;
  return true;
}

class MemoryBackend final : public StoreBackend {
 public:
  std::string load(StoreMap&) override { return {}; }
  bool save(StoreMap&, const StoreChanges&) override { return true; }
  std::string describe() const override { return "memory"; }
};

}  // namespace

bool isGameKey(std::string_view key) {
  return key.rfind("Master_", 0) == 0 || key.rfind("Smash_", 0) == 0;
}

void applyChanges(StoreMap& stored, const StoreMap& ours, const StoreChanges& changes) {
  if (changes.cleared) stored.clear();
  for (const std::string& k : changes.keys) {
    auto it = ours.find(k);
    if (it != ours.end()) stored[k] = it->second;
    else stored.erase(k);
  }
}

std::string encodeStore(const StoreMap& entries) {
  std::string out(kHeaderV2);
  out += '\n';
  std::string line;
  char buf[64];
  for (const auto& [k, e] : entries) {
    if (e.isFloat) std::snprintf(buf, sizeof buf, " %.9g", double(e.f));
    else std::snprintf(buf, sizeof buf, " %d", e.i);
    line.assign(e.isFloat ? "f " : "i ");
    line += k;
    line += buf;
    appendChecked(out, line);
  }
  std::snprintf(buf, sizeof buf, "end %zu", entries.size());
  appendChecked(out, buf);
  return out;
}

std::string decodeStore(std::string_view text, StoreMap& out) {
  if (text.empty()) return {};
  int version = 0;  // 0 until a header is read
  size_t bad = 0, count = 0, endCount = 0;
  size_t gameKeys = 0;
  for (const auto& kv : out) gameKeys += isGameKey(kv.first);
  size_t otherKeys = out.size() - gameKeys;
  bool ended = false;
  size_t pos = 0;
  std::string line, key;
  while (pos < text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);  // a CRLF line end
    if (raw.empty()) continue;
    if (version == 0 && (raw == kHeaderV1 || raw == kHeaderV2)) {
      version = raw == kHeaderV1 ? 1 : 2;
      continue;
    }
    // Version 2 lines carry their checksum; they are taken even under a damaged header, since a
    // line whose checksum holds is one the game wrote. Without a header nothing else is.
    std::string_view body = raw;
    if (version != 1) {
      std::optional<std::string_view> ok = checked(raw);
      if (!ok) {
        ++bad;
        continue;
      }
      body = *ok;
    }
    line.assign(body);
    if (line.rfind("end ", 0) == 0) {
      ended = std::sscanf(line.c_str(), "end %zu", &endCount) == 1;
      continue;
    }
    StoreEntry e;
    if (!parseEntry(line, key, e)) {
      ++bad;
      continue;
    }
    if (out.find(key) == out.end()) {
      const bool game = isGameKey(key);
      if (game ? gameKeys >= kMaxGameKeys : otherKeys >= kMaxStoreEntries) {
        ++bad;  // past what any store of ours holds
        continue;
      }
      ++(game ? gameKeys : otherKeys);
    }
    out[key] = e;
    ++count;
  }
  if (version == 0 && count == 0) return "not a store file; starting from an empty store";
  if (version == 0 || bad || !ended || endCount != count) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "damaged or truncated (%zu unreadable line(s)); kept %zu valid entries", bad,
                  count);
    return buf;
  }
  return {};
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = makeMemoryBackend();
  loadWarning_ = backend_->load(entries_);
  if (!loadWarning_.empty()) {
    Log::line("Store warning: " + backend_->describe() + " " + loadWarning_);
    // Warned once: the valid entries are written back clean at the first flush, so the same
    // damage is not reported again on every start. (A backend that refused its storage keeps
    // the game in memory and writes nothing.)
    dirty_ = true;
  }
  recount();
}

void KeyValueStore::recount() {
  gameKeys_ = 0;
  for (const auto& kv : entries_) gameKeys_ += isGameKey(kv.first);
}

KeyValueStore::~KeyValueStore() { flush(); }

int KeyValueStore::getInt(std::string_view key) const {
  auto it = entries_.find(key);
  return it != entries_.end() && !it->second.isFloat ? it->second.i : 0;
}

float KeyValueStore::getFloat(std::string_view key) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.isFloat ? it->second.f : 0.0f;
}

bool KeyValueStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void KeyValueStore::setInt(std::string_view key, int v) {
  if (!validKey(key)) {
    Log::line("Store: refused key \"" + std::string(key) + "\"");
    return;
  }
  put(key, StoreEntry{false, v, 0});
}

void KeyValueStore::setFloat(std::string_view key, float v) {
  if (!validKey(key) || !std::isfinite(v)) {
    Log::line("Store: refused " + std::string(key) + " = " + std::to_string(v));
    return;
  }
  put(key, StoreEntry{true, 0, v});
}

void KeyValueStore::put(std::string_view key, const StoreEntry& e) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    if (it->second == e) return;
    it->second = e;
  } else {
    // The game's own keys and others' are counted apart, so that a store full of others' keys
    // still takes every key of the game's.
    const bool game = isGameKey(key);
    const size_t held = game ? gameKeys_ : entries_.size() - gameKeys_;
    const size_t cap = game ? kMaxGameKeys : kMaxStoreEntries;
    if (held >= cap) {
      bool& reported = game ? gameFull_ : full_;
      if (!reported)
        Log::line("Store: full at " + std::to_string(cap) + (game ? " keys named as the game's" : " keys of others") +
                  "; refused new ones from \"" + std::string(key) + "\" on");
      reported = true;
      return;
    }
    entries_.emplace(std::string(key), e);
    gameKeys_ += game;
  }
  changes_.keys.emplace(key);
  dirty_ = true;
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  gameKeys_ -= isGameKey(key);
  entries_.erase(it);
  changes_.keys.emplace(key);
  dirty_ = true;
}

void KeyValueStore::deleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  gameKeys_ = 0;
  changes_ = StoreChanges{true, {}};
  dirty_ = true;
}

bool KeyValueStore::flush() {
  // Another game saved: the next save reads its keys in (ours win where we changed them).
  if (backend_->changedElsewhere()) dirty_ = true;
  if (!dirty_) return true;
  if (!backend_->save(entries_, changes_)) {
    // Retried at every flush, reported once until a write succeeds again.
    if (!failing_) Log::line("Store warning: could not write " + backend_->describe() + "; will retry");
    failing_ = true;
    return false;
  }
  if (failing_) Log::line("Store: " + backend_->describe() + " written again");
  failing_ = false;
  dirty_ = false;
  changes_ = StoreChanges{};
  recount();
  return true;
}

std::unique_ptr<StoreBackend> makeMemoryBackend() { return std::make_unique<MemoryBackend>(); }

std::string defaultStorePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg) return std::string(xdg) + "/smash3d/store.txt";
  if (home && *home) return std::string(home) + "/.local/share/smash3d/store.txt";
  return std::string("smash3d-store.txt");
}

}  // namespace smash
