// Rules the dropping bricks share (falling bricks, fighters, alien fighters, of the three
// families): heights, steps, the hit counter's start value, the container, removal, the prize of
// the reward members and the effects of the joker members.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace smash {
class BillboardManager;
class GameMenu;
class StaticWallManager;
}  // namespace smash

namespace smash::droppingrules {

/// Below this world height a dropping brick has left the arena.
constexpr float kFallOutHeight = -2.45f;
/// Above this world height a dropping brick has not yet entered the arena: a standard member
/// removed up there vanishes without its explosion.
constexpr float kArenaCeiling = 4.95f;
/// Below this world height the firing members open fire.
constexpr float kFiringHeight = 4.2f;
/// Travel along the brick's own downward axis per tick, cruising and diving.
constexpr float kFallStep = 0.005f;
constexpr float kDiveStep = 0.02f;
/// Ticks of hit cooldown set by every accepted ball hit.
constexpr int kCooldownTicks = 10;
/// Seconds between a kill (or a prize, or an effect) and the brick's removal.
constexpr float kRemoveDelay = 0.1f;

inline bool isPlayerBallTag(const std::string& tag) { return tag == "Ball" || tag == "Ball2" || tag == "Ball3"; }
/// Balls and the joker's blast: what sets off a reward or a joker.
inline bool isQualifyingTag(const std::string& tag) { return isPlayerBallTag(tag) || tag == "ExplodingBrick"; }

/// The hit counter a standard member starts with on `level`, from its four start-table levels.
/// False (and `out` untouched) for a difficulty other than 0, 1 or 2.
bool startHits(int level, float difficulty, const std::array<int, 4>& tableLevels, int& out);

/// Puts the brick under the container of that name when one exists, keeping its world position.
GameObject* attachIfFound(GameObject& brick, std::string_view containerName);

/// One tick of travel along the object's own downward axis.
inline void moveDown(GameObject& o, float step) { o.translate({0, -step, 0}); }

/// Places `explosion` at the object (identity rotation) and destroys it; twice on one frame
/// leaves one burst. Without `always`, only below the arena's ceiling.
void removeWithExplosion(GameObject& o, const std::string& explosion, bool always);

/// The reward members' prize: 1..6 a life, 7..13 gun rounds (Quarrogeddon points once the
/// stock is 989 or more), 14..19 Quarrogeddon points. The grant first, then the green text,
/// which reads the amount from the same field after the grant.
void grantPrize(int randomreward, GameMenu* gamemenu, BillboardManager* billboardmanager);

/// The joker members' higher-wall levels.
inline bool isHigherWallLevel(int level) {
  return level == 1 || level == 3 || level == 5 || level == 7 || level == 9;
}

/// The joker effects, shared by the joker members.
void newBalls(GameObject& joker, GameObject* instantiate1, GameObject* instantiate2, const std::string& ballholes,
              const std::string& balldiamond);
/// Places the blast at the joker and destroys the joker at once, without an explosion.
void explodingBrick(GameObject& joker, const std::string& explodingbrick);
void playerWall(StaticWallManager* wallmanager);
/// Wall 2 on the higher-wall levels; an exploding brick (the joker gone) on every other level.
void higherWall(GameObject& joker, StaticWallManager* wallmanager, const std::string& explodingbrick);

}  // namespace smash::droppingrules
