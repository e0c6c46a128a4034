// The snakes' paths: scene data. Every snake brick is laid at one spot, the snake manager's, a hatch
// just under the arena's ceiling (inside the arena: a ceiling slid open for a whole snake would let
// a ball up past it, and shut it in there once the snake is in); its template carries a
// `SnakeTravel` that takes it down along its variant's lead-in and then round and round that
// variant's loop, at the variant's speed.
// Bricks laid a second apart follow each other one second's travel apart, so a snake's bricks form
// a chain winding through the arena. The travel is applied as a change of position each physics
// step, so a brick that also moves by itself (the reward and joker snake bricks sink slowly) drifts
// off the chain while it keeps swaying with it.
//
//   route       variant (level)      shape
//   racetrack   Master1 (11)         a wide oval across the upper arena
//   meander     Master3 (13)         four runs winding down the arena, back up the left wall
//   hourglass   Master5 (15)         a tall loop pinched at the waist, down below the middle
//   lefthead    Master7 head 1 (17, 19)   a loop in the left half
//   righthead   Master7 head 2 (17, 19)   its mirror in the right half, reached along the top
//   zigzag      Master9 (not played)      diagonal runs down the arena, back up the left wall
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace smash {

/// Where the snake manager stands: every snake brick is laid here, at a hatch under the ceiling.
inline constexpr Vec3 kSnakeSpawn{-1.25f, 4.65f, 0};

/// A route sampled into a fine polyline: a lead-in from the spawn, then a closed loop.
class SnakeRoute {
 public:
  /// Catmull-Rom curves through the lead-in's points (the first is the spawn) and round the loop's.
  SnakeRoute(std::string name, std::vector<Vec3> leadIn, std::vector<Vec3> loop, float speed);
  const std::string& name() const { return name_; }
  /// Travel in scene units per second of game time: also the spacing of the chain's bricks.
  float speed() const { return speed_; }
  float leadLength() const { return leadLength_; }
  float loopLength() const { return loopLength_; }
  /// The point `distance` along the route: the lead-in, then the loop over and over.
  Vec3 at(float distance) const;
  /// Every sample of the route (lead-in first, then one lap of the loop).
  const std::vector<Vec3>& samples() const { return points_; }
  int loopStart() const { return loopStart_; }

  /// The route of that name, or null.
  static const SnakeRoute* find(std::string_view name);
  static const std::vector<SnakeRoute>& all();

 private:
  Vec3 along(int from, float d) const;
  std::string name_;
  float speed_;
  std::vector<Vec3> points_;
  std::vector<float> distance_;  // cumulative, per sample
  int loopStart_ = 0;
  float leadLength_ = 0, loopLength_ = 0;
};

/// Scene data of a snake brick: its travel along its route.
class SnakeTravel : public Behaviour {
  SMASH_BEHAVIOUR(SnakeTravel)

 public:
  std::string route;
  /// Distance travelled so far.
  float travelled = 0;

  void awake() override;
  void fixedUpdate() override;

  static void describe(ClassBuilder<SnakeTravel>& c) {
    c.field("route", &SnakeTravel::route);
    c.field("travelled", &SnakeTravel::travelled);
  }

 private:
  const SnakeRoute* route_ = nullptr;
};

}  // namespace smash
