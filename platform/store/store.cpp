#include "platform/store/store.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"

namespace smash {
namespace {

constexpr const char* kHeader = "smash3d-store 1";

bool validKey(std::string_view k) {
  if (k.empty() || k.size() > 200) return false;
  for (char c : k)
    if (c <= ' ' || c == 127) return false;
  return true;
}

class MemoryBackend final : public StoreBackend {
 public:
  std::string load(StoreMap&) override { return {}; }
  bool save(const StoreMap&) override { return true; }
  std::string describe() const override { return "memory"; }
};

}  // namespace

std::string encodeStore(const StoreMap& entries) {
  std::string out = kHeader;
  out += '\n';
  char buf[64];
  for (const auto& [k, e] : entries) {
    if (e.isFloat) std::snprintf(buf, sizeof buf, " %.9g\n", double(e.f));
    else std::snprintf(buf, sizeof buf, " %d\n", e.i);
    out += e.isFloat ? "f " : "i ";
    out += k;
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "end %zu\n", entries.size());
  out += buf;
  return out;
}

std::string decodeStore(std::string_view text, StoreMap& out) {
  if (text.empty()) return {};
  size_t bad = 0, count = 0;
  bool header = false, ended = false;
  size_t endCount = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    if (line.empty()) continue;
    if (!header) {
      if (line != kHeader) {
        ++bad;
        continue;
      }
      header = true;
      continue;
    }
    char type = 0;
    char key[256];
    char value[128];
    if (line.rfind("end ", 0) == 0) {
      ended = std::sscanf(line.c_str(), "end %zu", &endCount) == 1;
      continue;
    }
    if (std::sscanf(line.c_str(), "%c %255s %127s", &type, key, value) != 3 || !validKey(key)) {
      ++bad;
      continue;
    }
    char* end = nullptr;
    StoreEntry e;
    if (type == 'i') {
      long v = std::strtol(value, &end, 10);
      if (*end != 0 || v < INT32_MIN || v > INT32_MAX) {
        ++bad;
        continue;
      }
      e.i = int(v);
    } else if (type == 'f') {
      float v = std::strtof(value, &end);
      if (*end != 0 || !std::isfinite(v)) {
        ++bad;
        continue;
      }
      e.isFloat = true;
      e.f = v;
    } else {
      ++bad;
      continue;
    }
    out[key] = e;
    ++count;
  }
  if (!header) return "not a store file; starting from an empty store";
  if (bad || !ended || endCount != count) {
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
  if (!loadWarning_.empty()) Log::line("Store warning: " + backend_->describe() + " " + loadWarning_);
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
  StoreEntry e{false, v, 0};
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second == e) return;
  entries_[std::string(key)] = e;
  dirty_ = true;
}

void KeyValueStore::setFloat(std::string_view key, float v) {
  if (!validKey(key) || !std::isfinite(v)) {
    Log::line("Store: refused " + std::string(key) + " = " + std::to_string(v));
    return;
  }
  StoreEntry e{true, 0, v};
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second == e) return;
  entries_[std::string(key)] = e;
  dirty_ = true;
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void KeyValueStore::deleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool KeyValueStore::flush() {
  if (!dirty_) return true;
  if (!backend_->save(entries_)) {
    Log::line("Store warning: could not write " + backend_->describe() + "; will retry");
    return false;
  }
  dirty_ = false;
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
