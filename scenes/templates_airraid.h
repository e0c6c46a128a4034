// Templates of the air raid: the bomber ("ThreeDBomber"), its bomb ("BombBrick") and the wreck's
// cut-scene ("Bomberdestroyed"); and the game scene's bombing run with its three spawn points.
#pragma once

namespace smash {

class World;

/// Registers the templates (once per process).
void registerAirRaidTemplates();
/// Builds the bombing run into the game scene: the `BlitzManager` and the spawn points
/// "Blitzbomberspawn1" (x = 0, the leader), "Blitzbomberspawn2" (left) and "Blitzbomberspawn3"
/// (right).
void buildBombingRun(World& w);

}  // namespace smash
