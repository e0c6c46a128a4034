// Templates of the invasion: the nine aliens, three models of each kind ("alien1standard" ..
// "alien3joker", the names of the invasion's template fields), and their plasma bomb
// ("AlienBomb"); and the game scene's invasion with its container.
#pragma once

namespace smash {

class World;

/// Registers the templates (once per process).
void registerInvasionTemplates();
/// Builds the invasion into the game scene: the container "InvasionBricks" (unrotated, at the
/// origin) and the `InvasionBombers` with the march sound.
void buildInvasion(World& w);

}  // namespace smash
