// The harness's replays: --headless --replay FILE plays one to its end (or as a script of frames
// and dump lines says) and prints one dump of its last frame; --save-replay FILE writes the
// script's session. A replay that cannot be played gets one message and exit code 2.
#pragma once

#include <iosfwd>

namespace smash {

struct LaunchOptions;
struct GameContent;
struct WorldServices;
class KeyValueStore;
namespace audio {
class Device;
}

/// The services of a headless run's world: its store, the null sound device, the game's clips,
/// and the options' developer mode and reduced motion.
WorldServices headlessServices(const LaunchOptions& opts, const GameContent& game, KeyValueStore& store,
                               audio::Device& device);

int runReplayHeadless(const LaunchOptions& opts, const GameContent& game, std::ostream& out, std::ostream& err);

}  // namespace smash
