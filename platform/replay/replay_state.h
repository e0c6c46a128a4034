// The process-wide part of a session's start: every reflected process-wide field and the random
// generator. A replay restores it before its scene loads; a replay watched beside the game takes
// the game's own first and gives it back on Exit, so watching changes nothing of the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/reflect.h"

namespace smash {

class KeyValueStore;
class World;

namespace replay {

struct Replay;

struct ProcessState {
  std::vector<Value> statics;  // in the order of processWideFields()
  uint32_t random[4] = {0, 0, 0, 0};
};

ProcessState captureProcess();
void restoreProcess(const ProcessState& s);

/// Fills a replay's start from the world as its scene is about to load.
void captureStart(Replay& r, World& world);
/// Puts `world` (fresh, with an empty store of its own) where the replay's session started and
/// loads its scene.
void enterStart(const Replay& r, World& world, KeyValueStore& store);

/// A process-wide field's value by its name ("LevelCycle.levelisactive"), as an int (0 when
/// there is none).
int64_t processWideInt(std::string_view name);

}  // namespace replay
}  // namespace smash
