// Registers the game's scenes and templates and builds its sound bank, once per process.
#pragma once

#include "platform/app/launch.h"

namespace smash {

GameContent registerGameContent();

}  // namespace smash
