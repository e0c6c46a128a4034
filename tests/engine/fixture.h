// A world with a memory store and the null audio device, for engine tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/store.h"

namespace smash::test {

struct TestWorld {
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  TestWorld() {
    Log::clear();
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    world = std::make_unique<World>(s);
  }
  World& operator*() { return *world; }
  World* operator->() { return world.get(); }
};

/// Every hook call of every Recorder, in order, as "name:hook".
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

}  // namespace smash::test
