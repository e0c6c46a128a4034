// Builds without a window face (headless-only machines): the window is refused with one line.
#include <iostream>

#include "platform/app/launch.h"

namespace smash {

int runWindowed(const LaunchOptions&, const GameContent&) {
  std::cerr << "smash3d: this build has no window; run with --headless --script FILE\n";
  return 2;
}

}  // namespace smash
