// The blast of a joker's exploding brick: grows and fades for eight rendered frames; every brick
// it touches takes its tag "ExplodingBrick" as a hit, so blasts can chain through jokers.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class ExplodingBrick : public Behaviour {
  SMASH_BEHAVIOUR(ExplodingBrick)

 public:
  /// The blast's material (shared: every blast shows the colour last written).
  MaterialRef explodingbrick;
  MeshRenderer* meshrenderer = nullptr;
  Color texturecolor;
  float scalefloat = 0.1f;
  float alpha = 1.0f;
  std::string explosion = "explosion";

  void DestroySelf();

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<ExplodingBrick>& c) {
    c.field("scalefloat", &ExplodingBrick::scalefloat);
    c.field("alpha", &ExplodingBrick::alpha);
    c.field("explosion", &ExplodingBrick::explosion);
    c.op("DestroySelf", &ExplodingBrick::DestroySelf);
  }
};

}  // namespace smash
