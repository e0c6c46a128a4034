// Templates of the static bricks ("StandardBrickStatic", "RewardBrickStatic", "JokerBrickStatic")
// and of the joker's blast ("ExplodingBrick"); and the brick block and looks that the other
// brick templates share.
#pragma once

#include <array>

#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash {

class JokerFamily;

/// Registers the brick templates (once per process).
void registerBrickTemplates();

/// The standard brick's look for each hit stage: 0 = new ("one") .. 4 = nearly broken ("five").
const MaterialRef& standardBrickMaterial(int stage);
const std::array<MaterialRef, 5>& standardBrickStages();
/// The reward bricks' gold and the jokers' violet, the same in every placement.
const MaterialRef& rewardBrickMaterial();
const MaterialRef& jokerBrickMaterial();

/// A brick block: a rounded box of 0.46 x 0.18 tagged "Brick", with one solid box collider,
/// wearing `look`.
GameObject* brickBlock(World& w, const char* name, const MaterialRef& look);
/// A joker's two extra-ball points, `offset` (scene units) to the left and right of its centre,
/// under a root of scale `rootScale`.
void ballPoints(World& w, GameObject* root, JokerFamily& joker, Vec3 rootScale, Vec3 offset);

}  // namespace smash
