// Templates of the dropping bricks: the falling bricks ("StandardBrickFalling",
// "RewardBrickFalling", "JokerBrickFalling"), the fighter planes ("BlitzFighterStandard",
// "BlitzFighterReward", "BlitzFighterJoker"), the alien fighters ("AlienFallingStandardBrick",
// "AlienFallingrewardBrick", "AlienFallingJokerBrick") and the fighters' rocket ("RocketBrick");
// and the game scene's drop points and fighter container.
#pragma once

namespace smash {

/// Registers the templates, and adds the drop points to the game scene. Call after the game
/// scenes are registered (once per process).
void registerFallingTemplates();

}  // namespace smash
