/*
 * Holds encoded replays in kept_ and mirrors them to one file each, or to localStorage in a
 * browser build. The constructor fills the map with the stored replays that still decode; after
 * that load reads the map alone, and put changes storage and map together. levelEnded hands put a
 * finished level's bytes, while clear hands it empty bytes, which put takes as a removal.
 */
#include "platform/app/replay_shelf.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/replay/replay_file.h"

#ifdef __EMSCRIPTEN__
// A malloc'd copy of the kept text, or null when there is none or no storage.
EM_JS(char*, smash_replay_read, (const char* key), {
  var text = null;
  try {
    // Storage access throws when the page may not use it; text then stays null, which reads as
    // nothing kept.
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
  }
  if (text === null) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, smash_replay_write, (const char* key, const char* text), {
  try {
    // setItem throws when the quota is full; the replay then lasts only as long as the map in
    // memory.
    if (text) window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    else window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});
#endif

namespace smash {
namespace {

const char* const kKept[] = {"last", "best1", "best2", "best3", "best4", "best5"};

// Compares what was scored between the two marks, not totals: 5000 to 5300 gains 300 and loses to
// 0 to 800.
int gain(const replay::Summary& s) { return s.endScore - s.score; }

}  // namespace

std::string ReplayShelf::storeKey(std::string_view which) {
  if (which == "last") return "Smash_ReplayLast";
  // Drops the four letters of "best", so "best2" gives "2"; substr throws on a name shorter than
  // four.
  return "Smash_ReplayBest" + std::string(which.substr(4));
}

ReplayShelf::ReplayShelf(std::string folder) : folder_(std::move(folder)), memoryOnly_(folder_.empty()) {
#ifdef __EMSCRIPTEN__
  // The page writes to localStorage and needs no folder, so an empty one must not turn storing
  // off.
  memoryOnly_ = false;
#endif
  if (memoryOnly_) return;
  for (const char* which : kKept) {
    std::string bytes;
    bool found = false;
#ifdef __EMSCRIPTEN__
    if (char* raw = smash_replay_read(storeKey(which).c_str())) {
      found = replay::fromBase64Url(raw, bytes);
      std::free(raw);
    }
#else
    replay::Replay r;
    std::string error;
    const std::string path = folder_ + "/" + storeKey(which) + std::string(replay::kFileExtension);
    if (std::filesystem::exists(path)) {
      found = replay::readFile(path, r, error);
      if (found) bytes = replay::encode(r);
      else Log::line("Replay: " + path + " is let go: " + error);
    }
#endif
    replay::Replay check;
    std::string why;
    // The page's text has only been through base64 so far; this decode checks that it really is a
    // replay.
    if (found && replay::decode(bytes, check, why)) kept_[which] = std::move(bytes);
  }
}

bool ReplayShelf::load(std::string_view which, replay::Replay& out, std::string& error) const {
  auto it = kept_.find(std::string(which));
  if (it == kept_.end()) {
    error = "There is no replay to watch yet.";
    return false;
  }
  return replay::decode(it->second, out, error);
}

void ReplayShelf::put(const std::string& which, std::string bytes) {
  if (!memoryOnly_) {
#ifdef __EMSCRIPTEN__
    // The temporary base64 string lives until the call returns, so its c_str stays valid
    // throughout.
    smash_replay_write(storeKey(which).c_str(), bytes.empty() ? nullptr : replay::toBase64Url(bytes).c_str());
#else
    const std::string path = folder_ + "/" + storeKey(which) + std::string(replay::kFileExtension);
    std::string error;
    if (bytes.empty()) std::remove(path.c_str());
    else if (!replay::writeFile(path, bytes, error)) Log::line("Replay: " + error);
#endif
  }
  // Runs even if the write failed, so the replay can still be watched in this session.
  if (bytes.empty()) kept_.erase(which);
  else kept_[which] = std::move(bytes);
}

void ReplayShelf::levelEnded(const replay::Replay& r) {
  std::string bytes = replay::encode(r);
  if (bytes.size() > replay::kMaxBytes) {
    Log::line("Replay: this session is too long to keep (" + std::to_string(bytes.size()) + " bytes)");
    return;
  }
  const int world = r.summary.world;
  if (world >= 1 && world <= 5) {
    const std::string best = "best" + std::to_string(world);
    replay::Replay kept;
    std::string error;
    // A missing or unreadable best counts as beaten; an equal gain keeps the older replay.
    if (!load(best, kept, error) || gain(r.summary) > gain(kept.summary)) put(best, bytes);
  }
  put("last", std::move(bytes));
}

void ReplayShelf::clear() {
  for (const char* which : kKept) put(which, {});
}

std::string ReplayShelf::savePath(const replay::Summary& s) const {
  const std::string folder = folder_.empty() ? std::string(".") : folder_;
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return folder + "/smash3d-level" + std::to_string(s.level) + "-" + stamp + std::string(replay::kFileExtension);
}

}  // namespace smash
