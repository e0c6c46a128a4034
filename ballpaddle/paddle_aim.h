// The autopilot's aim: where to stand the shape-shifting paddle so that the ball it follows comes
// off the crowned paddle towards a target. While the ball climbs (or has no body to read) the
// paddle stands a little right of it, as the plain autopilot does; while it falls, the paddle goes
// to where the ball will meet it and offers the face whose tilt sends the ball at the target.
//
// One target is picked per fall: the lowest brick, fighter, bomber or alien, unless that one has
// been aimed at twice without going, in which case the aim moves on through the others. So no ball
// is sent round the same loop for ever, and a target that hides behind another is reached in turn.
#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/math/vec.h"

namespace smash {

class World;

/// The tangent of an angle in degrees, the same bits on every face.
float tanDegrees(float deg);

class PaddleAim {
 public:
  /// Geometry of the crowned paddle: face k (-4 .. 4, left to right) stands k * segmentWidth from
  /// the carrier's centre and tilts its normal k * tiltStepDeg degrees away from the centre.
  struct Crown {
    float segmentWidth = 0.14f;
    float tiltStepDeg = 5.0f;
    float contactY = -3.26f;  // the ball's centre as it touches the crown
    float wallX = 2.2f;       // how far from the centre a ball's centre goes before a side wall
  };

  /// The tags of everything the autopilot aims at: bricks, fighters, bombers and aliens.
  static constexpr const char* kTargetTags[] = {"Brick", "BomberBrick", "BlitzFighter", "InvasionBomber",
                                                "InvasionFighter"};
  static bool isTarget(std::string_view tag);

  explicit PaddleAim(Crown crown);
  PaddleAim() : PaddleAim(Crown{}) {}

  /// The carrier's x for this frame: `followX` + `lead` unless the followed ball is falling
  /// towards the paddle, then the aimed stand.
  float steer(World& world, float followX, float lead);
  /// True on the frame `steer` found the followed ball climbing with too little energy to reach
  /// any target even straight up (balls hitting each other share their energy out anew): the
  /// autopilot then presses the boost, as a player would.
  bool wantsBoost() const { return wantsBoost_; }

 private:
  void pickTarget(World& world);
  float lowestTargetY(World& world) const;
  /// The way out (a unit vector, up) that sends a ball of this speed from `from` at the target.
  void outgoingDirection(Vec3 from, float speed, float gravity, float& outX, float& outY) const;
  /// The face (-4 .. 4) whose normal leans off the vertical by the angle of this tangent.
  int faceLeaning(float tanLean) const;

  Crown crown_;
  float faceBounds_[4] = {};  // tangents of the leans halfway between neighbouring faces
  float maxOutgoingTan_ = 0;
  ObjectRef followed_;    // the ball whose fall this is
  ObjectRef target_;      // aimed at during this fall
  ObjectRef lastTarget_;  // the lowest target at the last pick
  int triesAtTarget_ = 0;
  int turn_ = 0;  // moves the aim on through the targets
  bool falling_ = false;  // the followed ball is on its way down
  bool held_ = false;     // the paddle stays at heldX_ until the bounced ball is clear
  float heldX_ = 0;
  bool wantsBoost_ = false;
};

}  // namespace smash
