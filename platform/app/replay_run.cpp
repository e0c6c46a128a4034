/*
 * Reads a replay file into a fresh world with a memory store and a null sound device, and lets a
 * harness work on its player. Without a script the player steps to its end and the harness dumps
 * once; with one, the harness takes its commands from standard input ("-") or a file. An
 * unreadable replay or script returns 2, otherwise the result is 0 or what the harness returns.
 */
#include "platform/app/replay_run.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "platform/app/launch.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/replay/replay_file.h"
#include "platform/replay/replay_player.h"
#include "platform/store/store.h"

namespace smash {

int runReplayHeadless(const LaunchOptions& opts, const GameContent& game, std::ostream& out, std::ostream& err) {
  Log::setEcho(opts.verbose);
  replay::Replay r;
  std::string error;
  if (!replay::readFile(opts.replay, r, error)) {
    err << "smash3d: replay " << opts.replay << ": " << error << "\n";
    return 2;
  }
  // The replay's own store, in memory: watching never touches the player's.
  KeyValueStore store(makeMemoryBackend());
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  WorldServices services = headlessServices(opts, game, store, *device);
  services.prefersReducedMotion = r.reducedMotion;  // the recorded face's, not this one's
  World world(services);
  // Moves r away, which is why its reducedMotion is read above.
  replay::Player player(world, store, std::move(r));
  Harness harness(world, store, out, err);
  harness.setScreen(ScreenMetrics::css(float(opts.width), float(opts.height), 1, opts.safeArea));
  harness.setPlayer(&player);
  if (opts.script.empty()) {
    while (player.step()) {
    }
    out << harness.dump() << "\n";
    return 0;
  }
  if (opts.script == "-") return harness.run(std::cin);
  std::ifstream in(opts.script);
  if (!in) {
    err << "smash3d: cannot read script " << opts.script << "\n";
    return 2;
  }
  return harness.run(in);
}

}  // namespace smash
