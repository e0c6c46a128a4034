// TEMPORARY stand-ins for the snake and moving brick members until the family tables land; they
// are replaced by rows of those tables before hand-over.
#pragma once

#include <string>
#include <vector>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

// Declarations are enough for the references below; the .cpp includes the full headers.
class GameMenu;
class BillboardManager;
class StaticWallManager;

struct StandinStandard {
  MaterialRef one, two, three, four, five;
  int hits = 0, counter = 0, destroyself = 0;
  std::string explosion = "explosion";
};

// A snake segment that wears through its materials under ball hits and then scores. It does not
// move itself: update handles the cooldown, the clear-all and the volume.
class BrickStandardSnake : public Behaviour {
  SMASH_BEHAVIOUR(BrickStandardSnake)
 public:
  // A hit at hits 0 puts on two, at 1 three, at 2 four and at 3 five.
  MaterialRef one, two, three, four, five;
  // The objects whose renderers change material together on a hit; empty entries are allowed.
  std::vector<ObjectRef> materialswap;
  // hits is the wear so far, counter the frames left before another hit counts, and destroyself
  // the once-guard of the clear-all.
  int hits = 0, counter = 0, destroyself = 0;
  Ref<GameMenu> gameMenu;
  std::string explosion = "explosion";
  Ref<AudioSource> audiosource;
  void BrickHit();
  void DestroySelf();
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<BrickStandardSnake>& c) {
    c.field("hits", &BrickStandardSnake::hits);
    c.field("counter", &BrickStandardSnake::counter);
    // The .cpp passes "DestroySelf" to invoke as a string, so the names listed here and used there
    // should change together.
    c.op("BrickHit", &BrickStandardSnake::BrickHit);
    c.op("DestroySelf", &BrickStandardSnake::DestroySelf);
  }
};

// The moving counterpart of the snake brick, with the same wear rules but a single renderer, and
// cleared with the static bricks.
class MovingBrickStandard : public Behaviour {
  SMASH_BEHAVIOUR(MovingBrickStandard)
 public:
  // one is put on in awake; the other four follow as the hits add up.
  MaterialRef one, two, three, four, five;
  // May stay null, in which case hits count without a change of look.
  MeshRenderer* meshrenderer = nullptr;
  int hits = 0, counter = 0, destroyself = 0;
  Ref<GameMenu> gameMenu;
  std::string explosion = "explosion";
  Ref<AudioSource> audiosource;
  void BrickHit();
  void DestroySelf();
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<MovingBrickStandard>& c) {
    c.field("hits", &MovingBrickStandard::hits);
    c.field("counter", &MovingBrickStandard::counter);
    c.op("BrickHit", &MovingBrickStandard::BrickHit);
    c.op("DestroySelf", &MovingBrickStandard::DestroySelf);
  }
};

// Sinks by itself and gives its prize on the first qualifying touch; a brick that falls out gives
// nothing.
class BrickRewardSnake : public Behaviour {
  SMASH_BEHAVIOUR(BrickRewardSnake)
 public:
  // randomreward is fixed in awake, before any touch. triggeronce closes both the prize and the
  // fall-out removal.
  int randomreward = 0, triggeronce = 0, destroyself = 0;
  Ref<GameMenu> gamemenu;
  Ref<BillboardManager> billboardmanager;
  std::string explosion = "explosion";
  void DestroySelf();
  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<BrickRewardSnake>& c) {
    c.field("randomreward", &BrickRewardSnake::randomreward);
    c.op("DestroySelf", &BrickRewardSnake::DestroySelf);
  }
};

// Gives its prize like the snake reward but has no fall-out check; untouched, it stays until the
// clear-all of the statics.
class MovingBrickReward : public Behaviour {
  SMASH_BEHAVIOUR(MovingBrickReward)
 public:
  // Two separate guards: triggeronce for the prize, destroyself for the clear-all.
  int randomreward = 0, triggeronce = 0, destroyself = 0;
  Ref<GameMenu> gamemenu;
  Ref<BillboardManager> billboardmanager;
  std::string explosion = "explosion";
  void DestroySelf();
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<MovingBrickReward>& c) {
    c.field("randomreward", &MovingBrickReward::randomreward);
    c.op("DestroySelf", &MovingBrickReward::DestroySelf);
  }
};

// Sinks like the snake reward, but its first qualifying touch sets off the effect drawn in awake.
class BrickJokerSnake : public Behaviour {
  SMASH_BEHAVIOUR(BrickJokerSnake)
 public:
  int jokerselected = 0, triggeronce = 0, destroyself = 0;
  Ref<StaticWallManager> wallmanager;
  // The first two names go to the new-balls effect, explodingbrick to draws 2 and 4, and explosion
  // to the removal.
  std::string ballholes = "Ball2", balldiamond = "Ball3", explodingbrick = "ExplodingBrick", explosion = "explosion";
  // Used by draw 1 alone, which passes both objects to newBalls.
  ObjectRef instantiate1, instantiate2;
  void DestroySelf();
  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<BrickJokerSnake>& c) {
    c.field("jokerselected", &BrickJokerSnake::jokerselected);
    c.op("DestroySelf", &BrickJokerSnake::DestroySelf);
  }
};

// Shares jokerEffect with the snake joker, so the fields that template reads must keep the same
// names in both classes.
class MovingBrickJoker : public Behaviour {
  SMASH_BEHAVIOUR(MovingBrickJoker)
 public:
  // jokerselected picks the effect, 1 to 4; triggeronce lets it run once, and destroyself guards
  // the clear-all on its own.
  int jokerselected = 0, triggeronce = 0, destroyself = 0;
  Ref<StaticWallManager> wallmanager;
  std::string ballholes = "Ball2", balldiamond = "Ball3", explodingbrick = "ExplodingBrick", explosion = "explosion";
  ObjectRef instantiate1, instantiate2;
  void DestroySelf();
  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(ClassBuilder<MovingBrickJoker>& c) {
    c.field("jokerselected", &MovingBrickJoker::jokerselected);
    c.op("DestroySelf", &MovingBrickJoker::DestroySelf);
  }
};

}  // namespace smash
