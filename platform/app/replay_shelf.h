// The replays a windowed face keeps: the last level played ("last") and each world's level that
// scored most ("best1" .. "best5"), under the store keys Smash_ReplayLast and Smash_ReplayBest1 ..
// Smash_ReplayBest5. The desktop keeps each as a file of that name beside the store
// (Smash_ReplayLast.smash3d-replay), the page in localStorage as its link text. They are kept
// apart from the key-value store, which holds the game's numbers, so a replay never changes
// progress. A kept replay that no longer reads (damaged, another version) is let go.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/replay/replay_format.h"

namespace smash {

class ReplayShelf {
 public:
  /// `folder`: where the desktop's files go (the store's folder); empty keeps them in memory only.
  explicit ReplayShelf(std::string folder);

  bool has(std::string_view which) const { return kept_.count(std::string(which)) != 0; }
  /// The kept replay, read and checked; false with the reason.
  bool load(std::string_view which, replay::Replay& out, std::string& error) const;
  /// A level has ended: it is the last one, and its world's best when it gained more points.
  void levelEnded(const replay::Replay& r);
  /// Lets every kept replay go (Reset Progress, unless the player keeps them).
  void clear();

  /// The store key a replay is kept under: "last" -> Smash_ReplayLast, "best2" -> Smash_ReplayBest2.
  static std::string storeKey(std::string_view which);
  /// Where the desktop writes a replay the player saves: beside the store, named by its level.
  std::string savePath(const replay::Summary& s) const;

 private:
  void put(const std::string& which, std::string bytes);
  std::string folder_;
  bool memoryOnly_;
  std::map<std::string, std::string> kept_;  // which -> the replay's bytes
};

}  // namespace smash
