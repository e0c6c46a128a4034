/*
 * Plays a harness script, or hands a replay to the replay runner, with no window and a null audio
 * device, and turns the outcome into the process exit code. The store and the device are made
 * first, the services point at them, and a world and a harness built on those run the script. The
 * session's replay is written and the store flushed after the world and harness are gone.
 */
#include <fstream>
#include <iostream>

#include "platform/app/launch.h"
#include "platform/app/launch_language.h"
#include "platform/app/replay_run.h"
#include "platform/app/text_fit.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/replay/replay_file.h"
#include "platform/replay/replay_recorder.h"
#include "platform/store/store.h"

namespace smash {

namespace {

/// --save-replay: the script's last session in the game scene, watched from its first level.
int saveReplay(const std::string& path, const replay::Recorder& recorder) {
  std::string error;
  // The recorder's own complaint comes first, then an empty session; a failed write leaves its
  // reason in `error`. Only a written file returns 0.
  if (!recorder.broken().empty()) error = recorder.broken();
  else if (recorder.snapshot().length == 0) error = "the script never played in the game scene (load 03-Game)";
  else if (replay::writeFile(path, replay::encode(recorder.snapshot(true)), error)) return 0;
  std::cerr << "smash3d: --save-replay: " << error << "\n";
  return 2;
}

}  // namespace

WorldServices headlessServices(const LaunchOptions& opts, const GameContent& game, KeyValueStore& store,
                               audio::Device& device) {
  // Store and device go in as pointers, so both must outlive whatever uses the services.
  WorldServices services;
  services.store = &store;
  services.audio = &device;
  services.findClip = game.findClip;
  services.developerMode = opts.developer;
  services.prefersReducedMotion = opts.reducedMotion;
  return services;
}

int runHeadless(const LaunchOptions& opts, const GameContent& game) {
  if (const std::string fonts = bakedFontDir(); !fonts.empty()) Harness::setTextFit(textFitFrom(fonts));
  // A replay run leaves here, before the echo, seed and store set up below.
  if (!opts.replay.empty()) return runReplayHeadless(opts, game, std::cout, std::cerr);
  Log::setEcho(opts.verbose);
  Random::seed(opts.seed);
  std::unique_ptr<StoreBackend> backend =
      opts.memoryStore ? makeMemoryBackend() : makeFileBackend(opts.storePath.empty() ? defaultStorePath() : opts.storePath);
  KeyValueStore store(std::move(backend));
  useLaunchLanguage(opts, store, "", std::cerr);  // English unless told: the dumps stay as they are
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();

  WorldServices services = headlessServices(opts, game, store, *device);
  replay::Recorder recorder;
  if (!opts.saveReplay.empty())
    services.sceneLoading = [&recorder](World& w, const std::string& scene) { recorder.sceneLoading(w, scene); };
  int rc;
  {
    // This scope ends the world and harness before the flush below, while store, device and
    // recorder outlive them.
    World world(services);
    world.input() = startingInput(opts, InputKind::Keyboard, true);
    Harness harness(world, store, std::cout, std::cerr);
    if (!opts.saveReplay.empty()) harness.setRecorder(&recorder);
    harness.setScreen(ScreenMetrics::css(float(opts.width), float(opts.height), 1, opts.safeArea));
    if (opts.script == "-") {
      rc = harness.run(std::cin);
    } else {
      std::ifstream in(opts.script);
      if (!in) {
        std::cerr << "smash3d: cannot read script " << opts.script << "\n";
        return 2;
      }
      rc = harness.run(in);
    }
  }
  // A failed script saves no replay.
  if (rc == 0 && !opts.saveReplay.empty()) rc = saveReplay(opts.saveReplay, recorder);
  if (!store.flush()) {
    std::cerr << "smash3d: could not write the store\n";
    // An earlier failure keeps its own code.
    if (rc == 0) rc = 1;
  }
  return rc;
}

}  // namespace smash
