// TEMPORARY stand-ins for the invasion members of the three brick families, until the family
// tables land; then these become rows of those tables and this file goes.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class BillboardManager;
class GameMenu;
class StaticWallManager;

// A brick that changes its look with each accepted ball hit until it is removed, and drops bombs
// on a countdown once firing is switched on. `hits` and `counter` decide what a ball does;
// `isfiring` and `firingrate` decide when a bomb falls.
class AlienStandardBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienStandardBrick)

 public:
  MaterialRef one, two, three, four, five;
  Ref<MeshRenderer> meshrenderer;
  // Stage of damage: 0..3 still change the look, and at 4 the next accepted hit removes the brick.
  int hits = 0;
  // Updates left in which ball hits are ignored.
  int counter = 0;
  int destroyself = 0;
  Ref<GameMenu> gameMenu;
  std::string explosion = "explosion";
  ObjectRef parent;
  Ref<AudioSource> audiosource;
  ObjectRef model;
  // Where bombs appear; the brick's own position when unset.
  ObjectRef firingpoint;
  std::string brickbomb = "AlienBomb";
  bool isfiring = false;
  // Updates left before the next shot.
  int firingrate = 0;

  void BrickHit();
  void DestroySelf();
  void Fire();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienStandardBrick>& c) {
    c.field("hits", &AlienStandardBrick::hits);
    c.field("counter", &AlienStandardBrick::counter);
    c.field("destroyself", &AlienStandardBrick::destroyself);
    c.field("brickbomb", &AlienStandardBrick::brickbomb);
    c.field("isfiring", &AlienStandardBrick::isfiring);
    c.field("firingrate", &AlienStandardBrick::firingrate);
    c.op("BrickHit", &AlienStandardBrick::BrickHit);
    c.op("DestroySelf", &AlienStandardBrick::DestroySelf);
    c.op("Fire", &AlienStandardBrick::Fire);
  }
};

// A brick that pays its prize on the first touch of a ball or blast and is removed shortly after.
class AlienRewardBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienRewardBrick)

 public:
  int randomreward = 0;
  // Marks the prize as paid. The clear-all has its own flag, `destroyself`, so it can still remove
  // a brick that was touched.
  int triggeronce = 0;
  int destroyself = 0;
  Ref<GameMenu> gamemenu;
  Ref<BillboardManager> billboardmanager;
  std::string explosion = "explosion";
  ObjectRef parent;

  void Reward();
  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienRewardBrick>& c) {
    c.field("randomreward", &AlienRewardBrick::randomreward);
    c.field("triggeronce", &AlienRewardBrick::triggeronce);
    c.op("DestroySelf", &AlienRewardBrick::DestroySelf);
  }
};

// A brick whose first touch by a ball or blast sets off one of four effects.
class AlienJokerBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienJokerBrick)

 public:
  // 1 new balls, 2 a blast, 3 wall 1, 4 wall 2 or a blast, depending on the level.
  int jokerselected = 0;
  int triggeronce = 0;
  int destroyself = 0;
  Ref<StaticWallManager> wallmanager;
  std::string ballholes = "Ball2";
  std::string balldiamond = "Ball3";
  // Spots for the two extra balls; an unset one means the joker's position.
  ObjectRef instantiate1, instantiate2;
  std::string explodingbrick = "ExplodingBrick";
  std::string explosion = "explosion";
  ObjectRef parent;

  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienJokerBrick>& c) {
    c.field("jokerselected", &AlienJokerBrick::jokerselected);
    c.field("triggeronce", &AlienJokerBrick::triggeronce);
    c.op("DestroySelf", &AlienJokerBrick::DestroySelf);
  }
};

}  // namespace smash
