/*
 * Runs a blast from creation to removal: each update applies the current scale, then steps growth
 * and fade, and once full scale is reached it places the explosion and destroys the object.
 */
#include "bricks/exploding_brick.h"

#include "platform/core/world.h"

namespace smash {

namespace {
constexpr float kFullScale = 1.5f;
constexpr float kGrowth = 0.2f;
constexpr float kFade = 0.133333f;
}  // namespace

void ExplodingBrick::awake() {
  meshrenderer = gameObject().getComponent<MeshRenderer>();
  if (meshrenderer) meshrenderer->material = explodingbrick;
  scalefloat = 0.1f;
  alpha = 1.0f;
}

void ExplodingBrick::update() {
  gameObject().setLocalScale({scalefloat, scalefloat, scalefloat});
  // Seven steps of 0.2 take the scale from 0.1 to about 1.5 and alpha down to about 0.07; the
  // eighth update ends the blast.
  if (scalefloat < kFullScale) {
    scalefloat += kGrowth;
    alpha -= kFade;
  } else {
    DestroySelf();
  }
  texturecolor = {0.854902f, 0.0f, 1.0f, alpha};
  if (explodingbrick) explodingbrick->setColor(texturecolor);
}

void ExplodingBrick::DestroySelf() {
  if (gameObject().destroyed()) return;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(ExplodingBrick)

}  // namespace smash
