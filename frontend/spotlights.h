// The arena lighting: every rendered frame it picks a lighting mode from the game state and fades
// each light group towards it. Before play a light show (main light dark; floor, wall and ceiling
// spotlights on, sweeping and cycling colours; the billboard light lit); on normal levels plain
// light at the player's setting; on air-raid levels (lightcontroller 1) a quarter of it with the
// floor spotlights sweeping, one spotlight on the paddle and the air-raid paddle light burning;
// paused before play, plain light so the player sees the light setting being adjusted.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "shared/game_state.h"

namespace smash {

class Light;

class Spotlights : public Behaviour, public SpotlightsState {
  SMASH_BEHAVIOUR(Spotlights)

 public:
  // Fades per rendered frame and light, and the levels the groups come on to.
  static constexpr float kMainStep = 0.02f, kMainSnap = 0.1f, kAirRaidMainShare = 0.25f;
  static constexpr float kFloorOn = 400, kFloorUp = 2, kFloorDown = 50;
  static constexpr float kWallOn = 10, kWallUp = 0.2f, kWallDown = 5;
  static constexpr float kCeilingOn = 2, kCeilingUp = 0.2f, kCeilingDown = 5;
  static constexpr float kPaddleLightOn = 100, kPaddleLightUp = 2, kPaddleLightDown = 50;
  static constexpr float kColourStep = 0.02f;
  /// Reduced motion: the share of their pace the sweeps and the colour cycle keep.
  static constexpr float kCalmShare = 0.5f;
  /// Reduced motion: the share of the way to the paddle the air raid's paddle spotlight turns
  /// each frame.
  static constexpr float kCalmAimShare = 0.08f;

  std::vector<Ref<Light>> spotlights;  // every spotlight (scene reference)
  std::vector<Ref<Light>> floorlighting;
  std::vector<Ref<Light>> walllighting;
  std::vector<Ref<Light>> ceilinglighting;
  std::vector<Ref<Light>> allspots;    // every light that takes the cycling colour
  Ref<Light> airraidpaddlelight;
  Ref<Light> mainlight;
  std::vector<ObjectRef> spotlightwallleft;   // aimed at the left moving target
  std::vector<ObjectRef> spotlightwallright;  // aimed at the right one
  std::vector<ObjectRef> spotlightceiling;    // scene reference
  std::vector<ObjectRef> spotlightfloor;      // the floor spotlights that sweep
  std::vector<ObjectRef> mainlightobj;        // scene reference
  bool mainlightup = false;        // true: the main light rises to its target; false: fades out
  bool spotlightupceling = false;  // group flags: true fades the group out, false brings it on
  bool spotlightupfloor = false;
  bool spotlightupwall = false;
  ObjectRef lookatobjectleft;
  ObjectRef lookatobjectright;
  ObjectRef billboardlight;
  ObjectRef lookattransformleft;  // the aim targets' transforms, refreshed every frame
  ObjectRef lookattransformright;
  float timecounterfloor = 0, timecounterwall = 0;  // accumulated scaled time of the sweeps, s
  float speedfloor = 1, widthfloor = 5, heightfloor = 3;
  float cosfloor = 0, sinfloor = 0;
  float speedwall = 1, widthwall = 1.55f, heightwall = 3;
  float coswall = 0, sinwall = 0;
  float lookatz_left = 0, lookatz_right = 0;
  Color color;  // not read
  float colorr = 1, colorg = 1, colorb = 1, colora = 1;  // the cycling colour
  int colormix = 0;                                      // stage of the colour cycle, 0..5
  bool rotatespots = true;
  float mainlightintensity = 0;  // the main light's target
  ObjectRef paddlelookat;        // marker on the paddle
  ObjectRef paddlespotlight;     // the spotlight that follows it in the air raid
  ObjectRef lookatpaddletransform;

  void EnableMain() { mainlightup = true; }
  void Disablemain() { mainlightup = false; }
  void EnableSpots() { spotlightupceling = true; }
  void DisableSpots() { spotlightupceling = false; }
  void TestLighting() {}

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Spotlights>& c);

 private:
  void chooseMode();
  void fadeMain();
  void fadeGroups();
  void sweep();
  void cycleColour();
  void paddleLight();
  void aimAtPaddle();
  Vec3 calmAim_;  // reduced motion: where the paddle's spotlight points, gliding after the paddle
  bool calmAimSet_ = false;
};

}  // namespace smash
