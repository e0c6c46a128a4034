// The browser backend: encodeStore's text under one localStorage key. localStorage writes are
// synchronous and atomic per key, so, like the file backend's rename, a page closed mid-game leaves
// either the old store or the new one.
//
// Two tabs of the page share the one value. Like the file backend, a save reads the value again,
// changes only the keys this tab changed and writes the result, and the page listens for the
// browser's "storage" event, so a tab takes in what the other saved at its next frame. Values pass
// between the browser and the game with their length: a U+0000 in a stored value (a damaged store)
// is a character like any other, never the end of the text.
#include "platform/store/local_storage_backend.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

// Returns a malloc'd UTF-8 copy of the value and its length in bytes at `length`; an empty text
// when the key is absent; null when the browser refuses access to localStorage at all. The first
// read also starts listening for other tabs' changes to the key.
EM_JS(char*, smash_local_storage_read, (const char* key, int* length), {
  var name = UTF8ToString(key);
  var text;
  try {
    text = window.localStorage.getItem(name);
  } catch (e) {
    return 0;
  }
  if (!Module.smashStoreListening) {
    Module.smashStoreListening = true;
    window.addEventListener("storage", function(e) {
      // A null key: the other tab cleared the whole storage.
      if (e.key === name || e.key === null) Module.smashStoreChanged = true;
    });
  }
  if (text === null) text = "";
  var bytes = new TextEncoder().encode(text);
  var out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAPU8[out + bytes.length] = 0;
  HEAP32[length >> 2] = bytes.length;
  return out;
});

// 1 when the `length` bytes at `text` were stored, 0 when the browser refused them (no storage,
// quota full).
EM_JS(int, smash_local_storage_write, (const char* key, const char* text, int length), {
  try {
    var value = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
    window.localStorage.setItem(UTF8ToString(key), value);
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 once after another tab changed the stored value.
EM_JS(int, smash_local_storage_changed, (), {
  var changed = Module.smashStoreChanged ? 1 : 0;
  Module.smashStoreChanged = false;
  return changed;
});

namespace smash {
namespace {

/// The value under `key`, or false when the browser refuses storage.
bool readValue(const std::string& key, std::string& text) {
  int length = 0;
  char* raw = smash_local_storage_read(key.c_str(), &length);
  if (!raw) return false;
  text.assign(raw, size_t(length));
  std::free(raw);
  return true;
}

bool writeValue(const std::string& key, const std::string& text) {
  return smash_local_storage_write(key.c_str(), text.data(), int(text.size())) == 1;
}

class LocalStorageBackend final : public StoreBackend {
 public:
  explicit LocalStorageBackend(std::string key) : key_(std::move(key)) {}

  std::string load(StoreMap& out) override {
    std::string text;
    if (!readValue(key_, text)) {
      refused_ = true;
      return "is refused by this browser; progress lasts only until the page closes";
    }
    std::string warning = decodeStore(text, out);
    if (warning.empty()) return warning;
    // Keep the damaged text beside the store for whoever wants to look at it, as the file backend
    // does. When the browser will not take the copy (its quota is full), the damaged value itself
    // is all there is of it: it is left as it stands and the game plays on in memory.
    if (!writeValue(key_ + ".damaged", text)) {
      refused_ = true;
      return warning + "; no room to keep a copy of it, so it is left untouched and progress lasts only until the "
                       "page closes";
    }
    return warning;
  }

  // A browser that refused the storage outright was announced once at load; the game then plays
  // on from memory instead of failing every save. A full quota fails the save, which is retried.
  bool save(StoreMap& entries, const StoreChanges& changes) override {
    if (refused_) return true;
    std::string now;
    if (!readValue(key_, now)) return false;
    StoreMap stored;
    const bool clean = decodeStore(now, stored).empty();  // a damaged value was kept at load
    applyChanges(stored, entries, changes);
    std::string text = encodeStore(stored);
    // Writing the same text again would be no change, and the other tab would not hear of it.
    if (!(clean && text == now) && !writeValue(key_, text)) return false;
    entries = std::move(stored);
    return true;
  }

  bool changedElsewhere() override { return !refused_ && smash_local_storage_changed() == 1; }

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
