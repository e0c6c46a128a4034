// The joker brick family: the rules every joker brick follows, whatever its placement. The first
// touch of a ball or of a blast sets off the effect drawn at creation: two extra balls, an
// exploding brick, the player wall, or the higher wall (an exploding brick instead off the
// member's higher-wall levels); the joker goes 0.1 s later, or at once with its blast. A joker
// fighter instead dives after its effect (unless it blew up) and is destroyed by the second touch.
// Jokers score nothing. The members (joker_members.h) are rows; each is a thin class of its own name.
#pragma once

#include <array>
#include <string>

#include "bricks/brick_rules.h"

namespace smash {

class StaticWallManager;

/// A row of the joker family's member table: what sets one member apart.
struct JokerRow {
  brickrules::Placement place;
  brickrules::OnceGuard guard = brickrules::OnceGuard::Destroyself;
  /// `jokerselected` is drawn from 1 to this (5: a second exploding-brick draw).
  int drawUpTo = 4;
  /// The levels on which the higher-wall draw raises wall 2.
  std::array<int, 5> higherWallLevels{1, 3, 5, 7, 9};
};

class JokerFamily : public OnceBrickFamily<JokerRow> {
 public:
  /// The effect, drawn at creation: 1 new balls, 2 (and 5) exploding brick, 3 player wall, 4 higher wall.
  int jokerselected = 0;
  Ref<StaticWallManager> wallmanager;
  /// The two extra balls' templates.
  std::string ballholes = "Ball2";
  std::string balldiamond = "Ball3";
  /// Child points where the two extra balls appear.
  ObjectRef instantiate1, instantiate2;
  std::string explodingbrick = "ExplodingBrick";

  void NewBalls();
  /// Places the blast at the joker and destroys the joker at once, without an explosion.
  void ExplodingBrick();
  void PlayerWall();
  /// Wall 2 on the higher-wall levels; an exploding brick (the joker gone) on every other level.
  void HigherWall();

  void awake() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  explicit JokerFamily(const Row& row) : OnceBrickFamily(row) {}

  /// The member's class table: the family's fields and operations that its row uses.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    using F = JokerFamily;
    c.template field<int>("jokerselected", &F::jokerselected);
    c.template field<int>("triggeronce", &F::triggeronce);
    c.template field<int>("destroyself", &F::destroyself);
    c.template field<std::string>("ballholes", &F::ballholes);
    c.template field<std::string>("balldiamond", &F::balldiamond);
    c.template field<std::string>("explodingbrick", &F::explodingbrick);
    c.template field<std::string>("explosion", &F::explosion);
    if (r.place.motion == brickrules::Motion::Fighter) c.template field<bool>("criticalhit", &F::criticalhit);
    listOp(c, "NewBalls", &F::NewBalls);
    listOp(c, "ExplodingBrick", &F::ExplodingBrick);
    listOp(c, "PlayerWall", &F::PlayerWall);
    listOp(c, "HigherWall", &F::HigherWall);
    listOp(c, "DestroySelf", &F::DestroySelf);
  }

 private:
  void showMark() override;
  /// Runs the effect of `jokerselected`; true when the joker is to be removed 0.1 s on.
  bool takeEffect();
};

}  // namespace smash
