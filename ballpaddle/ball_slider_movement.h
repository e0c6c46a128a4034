// The ball cover over the serve point and its warning light: the cover opens while a serve is
// due and closes once the served ball has passed; the light pulses while a serve is pending.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "shared/game_state.h"

namespace smash {

class BallSliderMovement : public Behaviour, public BallSliderState {
  SMASH_BEHAVIOUR(BallSliderMovement)

 public:
  /// The warning lamp (scene decoration; nothing reads it).
  ObjectRef rotatinglight;
  /// The cover's local depth: -0.5 closed, -0.76 open.
  float z = -0.5f;
  /// Renderer of the warning light (assigned by the scene).
  Ref<MeshRenderer> meshrenderer;
  /// The light's own material instance.
  MaterialRef material;
  /// Current "_Metallic" value of the light, 0 to 1.
  float metallic = 0;
  /// 1 while the pulse is falling, 0 while it is rising.
  int updown = 0;

  void awake() override;
  void update() override;
  void onTriggerExit(Collider& other) override;

  static void describe(ClassBuilder<BallSliderMovement>& c) {
    c.statics("ballcover", &ballcover);
    c.statics("ballwarning", &ballwarning);
    c.field("z", &BallSliderMovement::z);
    c.field("metallic", &BallSliderMovement::metallic);
    c.field("updown", &BallSliderMovement::updown);
  }
};

}  // namespace smash
