// The browser backend: encodeStore's text under one localStorage key. localStorage writes are
// synchronous and atomic per key, so, like the file backend's rename, a page closed mid-game leaves
// either the old store or the new one.
#include "platform/store/local_storage_backend.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

// Returns a malloc'd UTF-8 copy of the value; an empty string when the key is absent; null when
// the browser refuses access to localStorage at all.
EM_JS(char*, smash_local_storage_read, (const char* key), {
  var text;
  try {
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  if (text === null) text = "";
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// 1 when the value was stored, 0 when the browser refused it (no storage, quota full).
EM_JS(int, smash_local_storage_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace smash {
namespace {

class LocalStorageBackend final : public StoreBackend {
 public:
  explicit LocalStorageBackend(std::string key) : key_(std::move(key)) {}

  std::string load(StoreMap& out) override {
    char* raw = smash_local_storage_read(key_.c_str());
    if (!raw) {
      refused_ = true;
      return "is refused by this browser; progress lasts only until the page closes";
    }
    std::string text(raw);
    std::free(raw);
    std::string warning = decodeStore(text, out);
    // Keep the damaged text beside the store for whoever wants to look at it, as the file backend does.
    if (!warning.empty()) smash_local_storage_write((key_ + ".damaged").c_str(), text.c_str());
    return warning;
  }

  // A browser that refused the storage outright was announced once at load; the game then plays
  // on from memory instead of failing every save. A full quota fails the save, which is retried.
  bool save(const StoreMap& entries) override {
    if (refused_) return true;
    return smash_local_storage_write(key_.c_str(), encodeStore(entries).c_str()) == 1;
  }

  std::string describe() const override { return "localStorage[\"" + key_ + "\"]"; }

 private:
  std::string key_;
  bool refused_ = false;
};

}  // namespace

std::unique_ptr<StoreBackend> makeLocalStorageBackend(std::string key) {
  return std::make_unique<LocalStorageBackend>(std::move(key));
}

}  // namespace smash
