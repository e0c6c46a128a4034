// Templates of the static bricks ("StandardBrickStatic", "RewardBrickStatic", "JokerBrickStatic")
// and of the joker's blast ("ExplodingBrick").
#pragma once

#include "platform/core/render_components.h"

namespace smash {

/// Registers the brick templates (once per process).
void registerBrickTemplates();

/// The standard brick's look for each hit stage: 0 = new ("one") .. 4 = nearly broken ("five").
const MaterialRef& standardBrickMaterial(int stage);

}  // namespace smash
