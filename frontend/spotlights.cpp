#include "frontend/spotlights.h"

#include "shared/comfort.h"

#include <cmath>

#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

using Prefs = PlayerPrefsManager;

namespace {

/// One group's fade: `fadeOut` lowers every light by `down` while it is lit and switches it off
/// at 0; otherwise every light is switched on and rises by `up` while below `on`.
void fadeGroup(std::vector<Ref<Light>>& group, bool fadeOut, float down, float up, float on) {
  for (const Ref<Light>& ref : group) {
    Light* l = ref.get();
    if (!l) continue;
    if (fadeOut) {
      // The last step may take the intensity below zero, so the test for switching off is at or
      // below 0 rather than equal to it.
      if (l->intensity > 0) l->intensity -= down;
      if (l->intensity <= 0) l->enabled = false;
    } else {
      // Enabled before it rises, since a finished fade-out leaves the light switched off.
      l->enabled = true;
      if (l->intensity < on) l->intensity += up;
    }
  }
}

}  // namespace

void Spotlights::awake() {
  heightfloor = 3;
  widthfloor = 5;
  speedfloor = 1;
  widthwall = 1.55f;
  heightwall = 3;
  speedwall = 1;
  timecounterfloor = timecounterwall = 0;
  cosfloor = sinfloor = coswall = sinwall = 0;
  lookatz_left = lookatz_right = 0;
  colorr = colorg = colorb = colora = 1;
  colormix = 0;
  mainlightup = spotlightupceling = spotlightupfloor = spotlightupwall = false;
  rotatespots = true;
  // This one is static and outlives the object, so a new scene has to clear what the last one
  // left.
  lightcontroller = 0;
  mainlightintensity = Prefs::pp_light;
}

void Spotlights::update() {
  // Read afresh each frame because fadeMain may scale it down, and so that a moved light slider is
  // followed at once.
  mainlightintensity = Prefs::pp_light;
  chooseMode();
  fadeMain();
  fadeGroups();
  if (rotatespots) {
    sweep();
    cycleColour();
  }
  paddleLight();
}

void Spotlights::chooseMode() {
  bool lightShow = false;
  if (LevelCycleState::gameisstarted) {
    mainlightup = true;
    spotlightupceling = true;
    spotlightupwall = true;
    spotlightupfloor = lightcontroller != 1;
    rotatespots = lightcontroller == 1;
    if (lightcontroller == 1 && paddlespotlight && paddlelookat) aimAtPaddle();
  } else if (GameMenuState::lightadjustment) {
    // Paused before play: plain light, so the light setting shows as it is adjusted.
    mainlightup = spotlightupceling = spotlightupfloor = spotlightupwall = true;
    rotatespots = false;
  } else {
    mainlightup = spotlightupceling = spotlightupfloor = spotlightupwall = false;
    rotatespots = true;
    lightShow = true;
  }
  if (billboardlight) billboardlight->setActive(lightShow);
}

// The air raid's spotlight on the paddle. Reduced motion: it glides after the paddle instead of
// snapping to it, so a paddle that darts (or swaps its body) does not sweep its pool of light
// across the arena in a frame.
void Spotlights::aimAtPaddle() {
  const Vec3 paddle = paddlelookat->position();
  if (!Comfort::reducedMotion || !calmAimSet_) {
    calmAim_ = paddle;
    calmAimSet_ = true;
  } else {
    calmAim_ = calmAim_ + (paddle - calmAim_) * kCalmAimShare;
  }
  paddlespotlight->lookAt(Comfort::reducedMotion ? calmAim_ : paddle);
}

void Spotlights::fadeMain() {
  Light* main = mainlight.get();
  if (!main) return;
  if (mainlightup) {
    // Scales the stored setting, not the last result, so the share does not compound from frame to
    // frame.
    if (lightcontroller == 1) mainlightintensity = Prefs::pp_light * kAirRaidMainShare;
    const float target = mainlightintensity;
    // Within kMainSnap of the target the light takes it exactly; outside it moves by one kMainStep
    // up or down.
    if (main->intensity < target - kMainSnap) main->intensity += kMainStep;
    else if (main->intensity > target + kMainSnap) main->intensity -= kMainStep;
    else main->intensity = target;
  } else if (main->intensity > 0) {
    main->intensity -= kMainStep;
  }
}

void Spotlights::fadeGroups() {
  fadeGroup(floorlighting, spotlightupfloor, kFloorDown, kFloorUp, kFloorOn);
  fadeGroup(walllighting, spotlightupwall, kWallDown, kWallUp, kWallOn);
  fadeGroup(ceilinglighting, spotlightupceling, kCeilingDown, kCeilingUp, kCeilingOn);
}

void Spotlights::sweep() {
  // Reduced motion: the light show's and the air raid's spotlights sweep at half their pace.
  const float dt = world().deltaTime() * (Comfort::reducedMotion ? kCalmShare : 1.0f);
  timecounterfloor += dt * speedfloor;
  cosfloor = std::cos(timecounterfloor) * widthfloor;
  sinfloor = std::sin(timecounterfloor) * heightfloor;
  for (ObjectRef& o : spotlightfloor)
    if (o) o->setLocalEulerAngles({180 + cosfloor, sinfloor, 90});

  timecounterwall += dt * speedwall;
  coswall = std::cos(timecounterwall) * widthwall;
  sinwall = std::sin(timecounterwall) * heightwall;
  lookattransformleft = lookatobjectleft;
  lookattransformright = lookatobjectright;
  if (GameObject* left = lookattransformleft.get()) {
    left->setLocalPosition({coswall, sinwall, lookatz_left});
    for (ObjectRef& o : spotlightwallleft)
      if (o) o->lookAt(*left);
  }
  if (GameObject* right = lookattransformright.get()) {
    right->setLocalPosition({-coswall, sinwall, lookatz_right});
    for (ObjectRef& o : spotlightwallright)
      if (o) o->lookAt(*right);
  }
}

// White, cyan, blue, magenta, red, yellow, white: one channel moves per stage; a stage whose
// channel is at its bound changes nothing and hands over to the next. Each step stops at the
// bound, so the colours the cycle visits are exact (fifty steps of 0.02 in floats are not).
void Spotlights::cycleColour() {
  // Reduced motion: the colours change at half their pace.
  const float step = Comfort::reducedMotion ? kColourStep * kCalmShare : kColourStep;
  auto lower = [this, step](float& channel) {
    if (channel > 0) channel = std::fmax(channel - step, 0.0f);
    else colormix = satAdd(colormix, 1) % 6;
  };
  auto raise = [this, step](float& channel) {
    if (channel < 1) channel = std::fmin(channel + step, 1.0f);
    else colormix = satAdd(colormix, 1) % 6;
  };
  switch (colormix) {
    case 0: lower(colorr); break;
    case 1: lower(colorg); break;
    case 2: raise(colorr); break;
    case 3: lower(colorb); break;
    case 4: raise(colorg); break;
    default: raise(colorb); break;
  }
  const Color c{colorr, colorg, colorb, colora};
  for (const Ref<Light>& ref : allspots)
    if (Light* l = ref.get()) l->color = c;
}

void Spotlights::paddleLight() {
  Light* l = airraidpaddlelight.get();
  if (!l) return;
  if (lightcontroller == 1) {
    // Switched on before rising, as its own fade-out disables it at zero.
    l->enabled = true;
    if (l->intensity < kPaddleLightOn) l->intensity += kPaddleLightUp;
  } else {
    if (l->intensity > 0) l->intensity -= kPaddleLightDown;
    if (l->intensity <= 0) l->enabled = false;
  }
}

void Spotlights::describe(ClassBuilder<Spotlights>& c) {
  c.field("mainlightup", &Spotlights::mainlightup);
  c.field("spotlightupceling", &Spotlights::spotlightupceling);
  c.field("spotlightupfloor", &Spotlights::spotlightupfloor);
  c.field("spotlightupwall", &Spotlights::spotlightupwall);
  // Registered as a static, since one value is shared by the whole class rather than held per
  // object.
  c.statics("lightcontroller", &lightcontroller);
  c.field("timecounterfloor", &Spotlights::timecounterfloor);
  c.field("timecounterwall", &Spotlights::timecounterwall);
  c.field("speedfloor", &Spotlights::speedfloor);
  c.field("widthfloor", &Spotlights::widthfloor);
  c.field("heightfloor", &Spotlights::heightfloor);
  c.field("cosfloor", &Spotlights::cosfloor);
  c.field("sinfloor", &Spotlights::sinfloor);
  c.field("speedwall", &Spotlights::speedwall);
  c.field("widthwall", &Spotlights::widthwall);
  c.field("heightwall", &Spotlights::heightwall);
  c.field("coswall", &Spotlights::coswall);
  c.field("sinwall", &Spotlights::sinwall);
  c.field("lookatz_left", &Spotlights::lookatz_left);
  c.field("lookatz_right", &Spotlights::lookatz_right);
  c.field("colorr", &Spotlights::colorr);
  c.field("colorg", &Spotlights::colorg);
  c.field("colorb", &Spotlights::colorb);
  c.field("colora", &Spotlights::colora);
  c.field("colormix", &Spotlights::colormix);
  c.field("rotatespots", &Spotlights::rotatespots);
  c.field("mainlightintensity", &Spotlights::mainlightintensity);
  c.op("EnableMain", &Spotlights::EnableMain);
  c.op("Disablemain", &Spotlights::Disablemain);
  c.op("EnableSpots", &Spotlights::EnableSpots);
  c.op("DisableSpots", &Spotlights::DisableSpots);
  c.op("TestLighting", &Spotlights::TestLighting);
}

SMASH_REGISTER(Spotlights)

}  // namespace smash
