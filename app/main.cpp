// smash3d: the game's executable. Registers the game's content and starts one face: the window
// (desktop), or the headless harness with --headless.
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/launch.h"
#include "platform/audio/synth.h"
#include "scenes/game_content.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << smash::usageText();
      return 0;
    }
  smash::LaunchOptions opts;
  std::string error;
  if (!smash::parseLaunchOptions(args, opts, error)) {
    std::cerr << "smash3d: " << error << " (smash3d --help lists the options)\n";
    return 2;
  }
  // Headless, nothing is heard: the sound bank's clips are only measured, for their timing.
  if (opts.headless) smash::audio::setRenderingSamples(false);
  smash::GameContent game = smash::registerGameContent();
  return opts.headless ? smash::runHeadless(opts, game) : smash::runWindowed(opts, game);
}
