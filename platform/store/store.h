// The persistent key-value store: integers and floats by string key, absent keys read 0.
//
// Writes land in memory at once; flush() hands every change to the backend, which the faces call
// at the end of each frame that changed something and at exit. The file backend writes a temporary
// file, flushes it to disk and renames it over the old one, so a crash never leaves a half-written
// store. A damaged store costs one warning line, keeps its valid entries and is written back clean;
// a store that cannot be read at all (no permission, not a regular file) costs one warning line and
// is never written over: the game plays on in memory. Nothing here ever stops the game.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace smash {

struct StoreEntry {
  bool isFloat = false;
  int i = 0;
  float f = 0;
  bool operator==(const StoreEntry&) const = default;
};
using StoreMap = std::map<std::string, StoreEntry, std::less<>>;

/// The game keeps a few dozen keys. A store holds at most this many, so that no loop can grow it
/// without bound and every store written stays far below the 4 MB a store file is read up to.
inline constexpr size_t kMaxStoreEntries = 10000;

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  /// Reads every valid entry into `out`; returns a one-line warning when some could not be read.
  /// A backend whose storage cannot be read at all says so here and from then on saves nothing.
  virtual std::string load(StoreMap& out) = 0;
  /// Writes the whole map durably; false on failure (retried at the next flush).
  virtual bool save(const StoreMap& entries) = 0;
  virtual std::string describe() const = 0;
};

/// The text format shared by the file and browser backends: a header line, one "t key value
/// checksum" line per entry (t is i or f; the checksum is the CRC-32 of the rest of the line, in
/// hex) and an "end N checksum" line. Files of the first version, without checksums, still read.
std::string encodeStore(const StoreMap& entries);
/// Parses `text` into `out`, keeping every valid entry; returns a warning when anything was wrong.
std::string decodeStore(std::string_view text, StoreMap& out);

std::unique_ptr<StoreBackend> makeMemoryBackend();
std::unique_ptr<StoreBackend> makeFileBackend(std::string path);
/// The default file: $XDG_DATA_HOME/smash3d/store.txt, else ~/.local/share/smash3d/store.txt.
std::string defaultStorePath();

class KeyValueStore {
 public:
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);
  ~KeyValueStore();  // flushes

  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  bool hasKey(std::string_view key) const;
  void setInt(std::string_view key, int v);
  /// NaN and infinities are refused with one log line.
  void setFloat(std::string_view key, float v);
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Writes pending changes to the backend; true when nothing was pending or the write succeeded.
  bool flush();
  bool dirty() const { return dirty_; }
  const StoreMap& entries() const { return entries_; }
  const std::string& loadWarning() const { return loadWarning_; }

 private:
  void put(std::string_view key, const StoreEntry& e);
  std::unique_ptr<StoreBackend> backend_;
  StoreMap entries_;
  bool dirty_ = false;
  bool failing_ = false;  // the last write failed (reported once per run of failures)
  bool full_ = false;     // a new key was refused (reported once)
  std::string loadWarning_;
};

}  // namespace smash
