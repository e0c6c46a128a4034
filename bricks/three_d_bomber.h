// The air-raid bomber: flies down out of its spawn point to its station 3 units lower, then drops
// bombs from three bays, each on its own random rhythm, until enough ball hits cripple it. It
// takes many more hits than a brick (13, 25 or 49 by difficulty), shows its damage in five
// materials on the whole airframe, stops bombing once badly damaged, scores one point when it
// goes down and leaves its destruction cut-scene where it was. While more than one bomber is
// left, each kill is announced with "Bomber Destroyed!".
#pragma once

#include <string>
#include <vector>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {


class ThreeDBomber : public Behaviour {
  SMASH_BEHAVIOUR(ThreeDBomber)

 public:
  /// Every renderer of the airframe; all wear the same damage material.
  std::vector<Ref<MeshRenderer>> materialswap;
  MaterialRef one, two, three, four, five;
  /// Ball hits counted so far.
  int hits = 0;
  /// The cut-scene placed where the bomber goes down.
  std::string bomberdestroyed = "Bomberdestroyed";
  /// 1 until the destruction is first started, so that it starts once.
  int destroyself = 1;
  /// The three bomb bays (child points).
  ObjectRef b1b1, b1b2, b1b3;
  std::string standardbomb = "BombBrick";
  /// The spawn container the bomber joined.
  ObjectRef parent;
  /// Bombing on or off.
  bool bomberisactive = false;
  /// Physics steps to each bay's next bomb.
  int randomcounter1 = 0, randomcounter2 = 0, randomcounter3 = 0;
  /// Set on arrival at the station, which switches bombing on once.
  int triggeronce = 0;
  /// Test switch (off in play): destroys the bomber, once, at its next physics step.
  bool testdestroyed = false;
  int destroyonce = 0;
  /// The hit sound.
  Ref<AudioSource> audiosource;
  /// The propeller drone and its volume, which creeps up to just above the effects volume.
  Ref<AudioSource> propdrone;
  float droneaudio = 0;

  /// Counts one ball hit: damage material, crippling, the kill.
  void BrickHit();
  /// Places the cut-scene at the bomber and destroys the bomber.
  void DestroySelf();
  void ReleaseBombs() { bomberisactive = true; }
  void StopBombs() { bomberisactive = false; }

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<ThreeDBomber>& c) {
    c.field("hits", &ThreeDBomber::hits);
    c.field("bomberdestroyed", &ThreeDBomber::bomberdestroyed);
    c.field("destroyself", &ThreeDBomber::destroyself);
    c.field("standardbomb", &ThreeDBomber::standardbomb);
    c.field("bomberisactive", &ThreeDBomber::bomberisactive);
    c.field("randomcounter1", &ThreeDBomber::randomcounter1);
    c.field("randomcounter2", &ThreeDBomber::randomcounter2);
    c.field("randomcounter3", &ThreeDBomber::randomcounter3);
    c.field("triggeronce", &ThreeDBomber::triggeronce);
    c.field("testdestroyed", &ThreeDBomber::testdestroyed);
    c.field("destroyonce", &ThreeDBomber::destroyonce);
    c.field("droneaudio", &ThreeDBomber::droneaudio);
    c.op("BrickHit", &ThreeDBomber::BrickHit);
    c.op("DestroySelf", &ThreeDBomber::DestroySelf);
    c.op("ReleaseBombs", &ThreeDBomber::ReleaseBombs);
    c.op("StopBombs", &ThreeDBomber::StopBombs);
  }
};

}  // namespace smash
