// Rules the player balls and the Quarrogeddon balls share: the modifier countdown, the looks by
// level, when a contact sounds and the loudness bands of the bounce sound.
#pragma once

#include <string>

#include "platform/core/render_components.h"
#include "platform/core/saturate.h"
#include "platform/math/vec.h"
#include "shared/level_plan.h"

namespace smash::ballrules {

/// Frames a modifier runs: the push happens on nine frames and the stop on the tenth.
constexpr int kModifierFrames = 10;
/// Magnitude of one modifier push (continuous force, once per rendered frame).
constexpr float kPushForce = 20.0f;
/// Below this height a player ball is lost.
constexpr float kLostBelowY = -4.5f;

/// The bombing-run levels (the plan's bombers), where a ball wears its air-raid look and its halo.
inline bool isBombingRunLevel(int level) {
  return level >= 1 && level <= levelplan::kLevels && levelplan::row(level).kind == &levelkinds::kBombers;
}

/// A ball's look on `level`: the air-raid material with the halo shown on the bombing-run levels,
/// the default material with the halo hidden elsewhere.
inline void wearLevelLook(MeshRenderer* r, const MaterialRef& defaultmaterial, const MaterialRef& airraidmaterial,
                          GameObject* halo, int level) {
  const bool airraid = isBombingRunLevel(level);
  if (r) r->material = airraid ? airraidmaterial : defaultmaterial;
  if (halo) halo->setActive(airraid);
}

/// A contact sounds the bounce when it is a wall or the paddle, once the hush after creation is over.
inline bool soundsBounce(const std::string& tag, int instantiationdelay) {
  return (tag == "Wall" || tag == "Player") && instantiationdelay <= 0;
}

/// What a modifier does on this frame.
enum class ModifierAction { None, Push, Stop };

/// One frame of a modifier with flag `flag`, gate `gate` and countdown `countdown`.
inline ModifierAction stepModifier(bool flag, int& gate, int& countdown) {
  if (!flag) {
    gate = 1;
    countdown = kModifierFrames;
    return ModifierAction::None;
  }
  if (gate != 1) return ModifierAction::None;
  countdown = satSub(countdown, 1);
  return countdown <= 0 ? ModifierAction::Stop : ModifierAction::Push;
}

/// The speed measure the bounce bands use: |vx + vy| (not the speed).
inline float bandMeasure(Vec3 v) {
  float s = v.x + v.y;
  return s < 0 ? -s : s;
}

/// Band 0 (s < 1), 1 (1 <= s < 2) or 2 (s >= 2).
inline int bounceBand(Vec3 v) {
  float s = bandMeasure(v);
  if (s < 1.0f) return 0;
  if (s < 2.0f) return 1;
  return 2;
}

/// A player ball's bounce volume for a band: a tenth, a quarter, or the full effect volume.
inline float playerBallVolume(int band, float volumesound) {
  if (band == 0) return volumesound / 10.0f;
  if (band == 1) return volumesound * 0.25f;
  return volumesound;
}

/// A Quarrogeddon ball's bounce volume: a twentieth, a tenth, or a quarter.
inline float quarroBallVolume(int band, float volumesound) {
  if (band == 0) return volumesound / 20.0f;
  if (band == 1) return volumesound / 10.0f;
  return volumesound * 0.25f;
}

/// The bounce clip of a band (the sound bank has one per band).
inline const char* bounceClip(int band) {
  if (band == 0) return "bounce1";
  if (band == 1) return "bounce2";
  return "bounce3";
}

}  // namespace smash::ballrules
