#include <fstream>
#include <iostream>

#include "platform/app/launch.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/store/store.h"

namespace smash {

int runHeadless(const LaunchOptions& opts, const GameContent& game) {
  Log::setEcho(opts.verbose);
  Random::seed(opts.seed);
  std::unique_ptr<StoreBackend> backend =
      opts.memoryStore ? makeMemoryBackend() : makeFileBackend(opts.storePath.empty() ? defaultStorePath() : opts.storePath);
  KeyValueStore store(std::move(backend));
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();

  WorldServices services;
  services.store = &store;
  services.audio = device.get();
  services.findClip = game.findClip;
  services.developerMode = opts.developer;
  services.prefersReducedMotion = opts.reducedMotion;
  int rc;
  {
    World world(services);
    Harness harness(world, store, std::cout, std::cerr);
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
  if (!store.flush()) {
    std::cerr << "smash3d: could not write the store\n";
    if (rc == 0) rc = 1;
  }
  return rc;
}

}  // namespace smash
