// The persistent key-value store: integers and floats by string key, absent keys read 0.
//
// Writes land in memory at once; flush() hands the changes to the backend, which the faces call
// at the end of each frame that changed something and at exit. A save changes only the keys this
// game set or deleted since its last save, on top of what storage holds at that moment, so two
// games on one store (two windows, two tabs, the game and a script) keep each other's keys. The
// file backend writes a temporary file, flushes it to disk and renames it over the old one, so a
// crash never leaves a half-written store. A damaged store costs one warning line, keeps its valid entries and is written back clean;
// a store that cannot be read at all (no permission, not a regular file) costs one warning line and
// is never written over: the game plays on in memory. Nothing here ever stops the game.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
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

/// The game's own keys are named "Master_" or "Smash_" and a word; anything else in a store was
/// put there by someone else.
bool isGameKey(std::string_view key);

/// The game keeps a few dozen keys. A store holds at most this many keys of others, and at most
/// kMaxGameKeys named as the game names its own, so that no loop can grow it without bound and
/// every store written stays far below the 4 MB a store file is read up to. The two are counted
/// apart: a store full of others' keys never refuses one of the game's.
inline constexpr size_t kMaxStoreEntries = 10000;
inline constexpr size_t kMaxGameKeys = 1000;

/// What one game changed since its last save: the keys it set or deleted, and whether it wiped
/// the store first (Reset Progress).
struct StoreChanges {
  bool cleared = false;
  std::set<std::string, std::less<>> keys;
};

/// Applies `changes`, with their values from `ours`, to `stored`: a changed key takes our value,
/// or goes when we deleted it; every other key stays as stored.
void applyChanges(StoreMap& stored, const StoreMap& ours, const StoreChanges& changes);

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  /// Reads every valid entry into `out`; returns a one-line warning when some could not be read.
  /// A backend whose storage cannot be read at all says so here and from then on saves nothing.
  virtual std::string load(StoreMap& out) = 0;
  /// Saves `changes` durably: reads what storage holds now, applies the changes to it and writes
  /// that back, so the keys another game wrote meanwhile stay. On success `entries` becomes what
  /// storage now holds; false on failure (retried at the next flush with the same changes).
  virtual bool save(StoreMap& entries, const StoreChanges& changes) = 0;
  /// True once after another game (another tab of the page) changed the storage.
  virtual bool changedElsewhere() { return false; }
  virtual std::string describe() const = 0;
};

/// The text format shared by the file and browser backends: a header line, one "t key value
/// checksum" line per entry (t is i or f; the checksum is the CRC-32 of the rest of the line, in
/// hex) and an "end N checksum" line. Files of the first version, without checksums, still read.
std::string encodeStore(const StoreMap& entries);
/// Parses `text` into `out`, keeping every valid entry; returns a warning when anything was wrong.
/// Lines may end in LF or CRLF (a store file opened and saved by a Windows editor).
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

  /// Writes pending changes to the backend, and takes in what another game saved (the keys this
  /// one has not changed since); true when nothing was pending or the write succeeded.
  bool flush();
  bool dirty() const { return dirty_; }
  const StoreMap& entries() const { return entries_; }
  const std::string& loadWarning() const { return loadWarning_; }

 private:
  void put(std::string_view key, const StoreEntry& e);
  void recount();
  std::unique_ptr<StoreBackend> backend_;
  StoreMap entries_;
  StoreChanges changes_;       // since the last save
  size_t gameKeys_ = 0;        // entries named as the game's own (the rest are others')
  bool dirty_ = false;
  bool failing_ = false;  // the last write failed (reported once per run of failures)
  bool full_ = false;     // a new key was refused (reported once)
  bool gameFull_ = false;  // a new game-named key was refused (reported once)
  std::string loadWarning_;
};

}  // namespace smash
