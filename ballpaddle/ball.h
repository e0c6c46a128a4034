// The player balls: one set of rules (PlayerBall) and three members, a row each. A ball is
// launched by difficulty, pushed by the four power-up modifiers, lost below the arena, feeds the
// autopilot and sounds its bounces. `Ball` is the served ball; `Ball2` and `Ball3` are the joker's
// extra balls, which take over the name "Ball" (and the autopilot) when no such ball is left.
//
// To add a member: its row in ball.cpp (name, launch direction, the game menu's modifier flags
// it reads, take-over wait, looks, sound hush), its SMASH_REGISTER line there and a class line
// here, and its template under the class name in scenes/templates_balls.cpp.
#pragma once

#include <string>

#include "ballpaddle/bouncing_ball.h"
#include "shared/family_member.h"

namespace smash {

class PlayerBall : public BouncingBall {
 public:
  /// `instantiationdelay` left as the template set it.
  static constexpr int kTemplateDelay = -1;

  /// What sets one ball apart: a row of the member table.
  struct Row {
    /// The object name given on creation (the ball manager watches "Ball", "Ball2", "Ball3").
    const char* objectName = "";
    /// Launch direction; the difficulty gives the speed along each axis (3, 5 or 7).
    float launchX = 0, launchY = 0;
    /// The game menu's modifier flags this ball reads: boost, slow, push left, push right.
    bool* boost = nullptr;
    bool* slow = nullptr;
    bool* left = nullptr;
    bool* right = nullptr;
    /// Takes over the name "Ball" once none is left, after waiting `randomap` frames (drawn
    /// from waitFrom..waitTo); it feeds the autopilot only from then on. A ball that does not
    /// take over feeds it every frame.
    bool takesOver = false;
    int waitFrom = 0, waitTo = 0;
    /// Wears `airraidmaterial` and shows `halo` on the bombing-run levels, else `defaultmaterial`.
    bool looksByLevel = false;
    /// Frames of silent contacts set on creation (kTemplateDelay: the template's).
    int instantiationdelay = kTemplateDelay;
  };

  /// The four modifiers' gates (always 1) and countdowns (10 when idle).
  int ballboostcounter = 1;
  int boostfor = 10;
  int ballslowcounter = 1;
  int slowfor = 10;
  int ballboostleftcounter = 1;
  int leftfor = 10;
  int ballboostrightcounter = 1;
  int rightfor = 10;
  /// The take-over (rows with takesOver): no object named "Ball" existed on the last frame; this
  /// ball has taken over the name; frames still to wait.
  bool ballchooser = false;
  bool activeball = false;
  int randomap = 0;

  void BoostballStart();
  void BoostBallStop();
  void SlowballStart();
  void SlowBallStop();
  void LeftStart();
  void LeftStop();
  void RightStart();
  void RightStop();

  void awake() override;
  void update() override;

  const Row& row() const { return *row_; }

 protected:
  explicit PlayerBall(const Row& row) : row_(&row) {}

  /// The member's class table: the family's fields that its row uses, and every operation.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    using F = PlayerBall;
    auto op = [&c](const char* name, void (F::*fn)()) { c.op(name, static_cast<void (C::*)()>(fn)); };
    c.template field<int>("destroy", &F::destroy);
    c.template field<std::string>("explosion", &F::explosion);
    c.template field<int>("ballboostcounter", &F::ballboostcounter);
    c.template field<int>("boostfor", &F::boostfor);
    c.template field<int>("ballslowcounter", &F::ballslowcounter);
    c.template field<int>("slowfor", &F::slowfor);
    c.template field<int>("ballboostleftcounter", &F::ballboostleftcounter);
    c.template field<int>("leftfor", &F::leftfor);
    c.template field<int>("ballboostrightcounter", &F::ballboostrightcounter);
    c.template field<int>("rightfor", &F::rightfor);
    c.template field<int>("instantiationdelay", &F::instantiationdelay);
    if (r.takesOver) {
      c.template field<bool>("ballchooser", &F::ballchooser);
      c.template field<bool>("activeball", &F::activeball);
      c.template field<int>("randomap", &F::randomap);
    }
    op("DestroySelf", &F::DestroySelf);
    op("BoostballStart", &F::BoostballStart);
    op("BoostBallStop", &F::BoostBallStop);
    op("SlowballStart", &F::SlowballStart);
    op("SlowBallStop", &F::SlowBallStop);
    op("LeftStart", &F::LeftStart);
    op("LeftStop", &F::LeftStop);
    op("RightStart", &F::RightStart);
    op("RightStop", &F::RightStop);
  }

 private:
  /// While no ball bears the name "Ball": count down, then become it.
  void takeOver();
  void stepModifiers();

  const Row* row_;
};

SMASH_FAMILY_MEMBER(Ball, PlayerBall);
SMASH_FAMILY_MEMBER(Ball2, PlayerBall);
SMASH_FAMILY_MEMBER(Ball3, PlayerBall);

}  // namespace smash
