// The rules the three brick families (standard, reward, joker) share, and the placement columns
// of their member tables: where a member stands in its level, how it moves, when it is cleared.
// A member of any family is a `Placement` plus the columns of its own family (standard_members.h,
// reward_members.h, joker_members.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash::brickrules {

inline bool isPlayerBallTag(const std::string& tag) { return tag == "Ball" || tag == "Ball2" || tag == "Ball3"; }
/// Balls and the joker's blast: what sets off a reward or a joker.
inline bool isQualifyingTag(const std::string& tag) { return isPlayerBallTag(tag) || tag == "ExplodingBrick"; }

/// Seconds between a kill (or a prize, or an effect) and the brick's removal.
constexpr float kRemoveDelay = 0.1f;
/// Ticks of hit cooldown set by every accepted ball hit.
constexpr int kCooldownTicks = 10;
/// Below this world height a dropping brick has left the arena.
constexpr float kFallOutHeight = -2.45f;
/// Above this world height a dropping brick has not yet entered the arena: a standard member
/// removed up there vanishes without its explosion.
constexpr float kArenaCeiling = 4.95f;
/// Below this world height the firing members open fire.
constexpr float kFiringHeight = 4.2f;
/// Travel along the brick's own downward axis per tick, cruising and diving.
constexpr float kFallStep = 0.005f;
constexpr float kDiveStep = 0.02f;

/// When a member's rules run: every rendered frame or every fixed physics step.
enum class Tick : uint8_t { Frame, PhysicsStep };
/// Which clear-all flag of the level cycle removes the member: `destroystatics` or `destroyfalling`.
enum class ClearAll : uint8_t { Statics, Falling };
/// The member's own motion along its downward axis. `Fall`: 0.005 every tick, before the clear-all
/// check. `Fighter`: 0.005 every tick while cruising; once hit (`criticalhit`) it dives, spinning
/// about its vertical axis with `planediverotate`, at 0.02 a tick; the fighter members dive on the
/// hit their family names, show their `dive` object while diving and end on the next touch.
enum class Motion : uint8_t { None, Fall, Fighter };
/// The field that guards the clear-all and fall-out removal so that it happens once.
enum class OnceGuard : uint8_t { Destroyself, Triggeronce, None };

/// The columns every family's member table shares.
struct Placement {
  /// The object name the brick gives itself (the level cycle waits for it to be gone).
  const char* objectName = "";
  /// The container found by name that the brick joins keeping its world position; null: none.
  const char* container = nullptr;
  /// A missing container is a scene error worth a log line; otherwise the brick stays at the top.
  bool containerMustExist = false;
  Tick tick = Tick::Frame;
  ClearAll clearAll = ClearAll::Statics;
  /// Also removed once its height is below -2.45.
  bool fallsOut = false;
  Motion motion = Motion::None;
};

/// The placements whose columns are the same in every family: a reward or joker member takes
/// the object name and container of the standard member of its placement, so the level cycle
/// counts them together. (The snake's placement differs between the families: each row spells
/// it out.)
namespace placements {
inline constexpr Placement kStatic{.objectName = "StaticBrick", .container = "StaticBricks", .containerMustExist = true};
inline constexpr Placement kFalling{.objectName = "FallingBrick", .container = "FallingBricks",
                                    .tick = Tick::PhysicsStep, .clearAll = ClearAll::Falling, .fallsOut = true,
                                    .motion = Motion::Fall};
inline constexpr Placement kAlienFalling{.objectName = "AlienFallingBrick", .container = "FallingBricks",
                                         .tick = Tick::PhysicsStep, .clearAll = ClearAll::Falling,
                                         .fallsOut = true, .motion = Motion::Fall};
inline constexpr Placement kFighter{.objectName = "BomberFallingBrick", .container = "BlitzFightersMain",
                                    .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fighter};
inline constexpr Placement kInvasion{.objectName = "InvasionBrick", .container = "InvasionBricks",
                                     .containerMustExist = true};
/// The moving blocks' bricks: no container of their own (each is a child of its block's cell).
inline constexpr Placement kMoving{.objectName = "MovingBrick"};
/// The snake's prizes and jokers, which sink out of the chain by themselves (the standard robot
/// does not: its row spells out its own placement).
inline constexpr Placement kSnakeSinking{.objectName = "SnakeBrick", .tick = Tick::PhysicsStep,
                                         .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall};
}  // namespace placements

/// Puts the brick under the container of that name, keeping its world position; the container
/// is expected to exist (one log line and no parent when it does not).
GameObject* attachTo(GameObject& brick, std::string_view containerName);
/// Names the brick and puts it into its container as the placement says; the container or null.
GameObject* place(GameObject& brick, const Placement& p);

/// The placement's clear-all flag is raised, or the brick has fallen out under the arena.
bool mustClear(const GameObject& brick, const Placement& p);
/// The clear-all and fall-out check under a once-guard (null: none): true once, when the brick
/// must be removed now.
bool clearNow(const GameObject& brick, const Placement& p, int* guard);

/// The field a once-guard names, or null for none.
inline int* guardOf(OnceGuard g, int& destroyself, int& triggeronce) {
  return g == OnceGuard::Destroyself ? &destroyself : g == OnceGuard::Triggeronce ? &triggeronce : nullptr;
}

/// One tick of the member's own motion (Motion).
void move(GameObject& brick, Motion m, bool diving);

/// Places `explosion` at the object (identity rotation) and destroys it; twice on one frame
/// leaves one burst. Without `always`, the explosion only below the arena's ceiling.
void removeWithExplosion(GameObject& o, const std::string& explosion, bool always);

/// A fighter's renderer and dive sound, taken from its `plane` and `dive` children when the
/// template did not wire them.
void wireFighter(const ObjectRef& plane, Ref<MeshRenderer>& meshrenderer, const ObjectRef& dive,
                 Ref<AudioSource>& diveaudio);
/// Into the dive: `criticalhit` set and the plane wearing `five`.
void startDive(bool& criticalhit, const Ref<MeshRenderer>& meshrenderer, const MaterialRef& five);
/// Every tick of a fighter: the dive sound follows the effect volume, `dive` is shown exactly
/// while diving.
void showDive(const ObjectRef& dive, const Ref<AudioSource>& diveaudio, bool diving);

}  // namespace smash::brickrules

namespace smash {

/// What the three brick families share as classes: the member's row, and its tick on the
/// rhythm its placement names. `RowT` has a `brickrules::Placement place`.
template <class RowT>
class BrickFamily : public Behaviour {
 public:
  using Row = RowT;

  const Row& row() const { return *row_; }
  void update() override {
    showMark();  // every rendered frame, paused too: a switch of colour help shows at once
    if (row_->place.tick == brickrules::Tick::Frame) tick();
  }
  void fixedUpdate() override {
    if (row_->place.tick == brickrules::Tick::PhysicsStep) tick();
  }

 protected:
  explicit BrickFamily(const Row& row) : row_(&row) {}
  /// The family's rules of one tick (a rendered frame or a physics step, by the row).
  virtual void tick() = 0;
  /// The brick's colour-help mark (bricks/colour_help.h), kept in step with the setting.
  virtual void showMark() = 0;
  bool isFighter() const { return row_->place.motion == brickrules::Motion::Fighter; }

  /// Lists the family's operation `fn` in the class table of the member class C.
  template <class C, class F>
  static void listOp(ClassBuilder<C>& c, const char* name, void (F::*fn)()) {
    c.op(name, static_cast<void (C::*)()>(fn));
  }

 private:
  const Row* row_;
};

/// What the reward and joker families share: a brick that takes its effect once (the first
/// qualifying touch), is cleared with the level under its row's once-guard, and goes with an
/// explosion; as a fighter it cruises, dives once hit and ends on the next touch. `RowT` has a
/// `brickrules::OnceGuard guard` too.
template <class RowT>
class OnceBrickFamily : public BrickFamily<RowT> {
 public:
  /// Set by the first qualifying contact so that the effect fires once.
  int triggeronce = 0;
  /// Once-guard of the clear-all removal (the rows that name it).
  int destroyself = 0;
  std::string explosion = "explosion";
  ObjectRef parent;

  // Of the fighter (Motion::Fighter):
  /// The child whose renderer is `meshrenderer`.
  ObjectRef plane;
  Ref<MeshRenderer> meshrenderer;
  /// Worn while diving.
  MaterialRef five;
  /// Set by the first touch: diving from then on.
  bool criticalhit = false;
  Ref<AudioSource> diveaudio;
  /// Shown exactly while diving.
  ObjectRef dive;

  /// Removes the brick with an explosion.
  void DestroySelf() { brickrules::removeWithExplosion(this->gameObject(), explosion, true); }

 protected:
  explicit OnceBrickFamily(const RowT& row) : BrickFamily<RowT>(row) {}

  /// The start every member makes after its draw: nothing taken yet, placed, a fighter wired.
  void startOnce() {
    triggeronce = 0;
    destroyself = 0;
    criticalhit = false;
    parent = brickrules::place(this->gameObject(), this->row().place);
    if (this->isFighter()) brickrules::wireFighter(plane, meshrenderer, dive, diveaudio);
  }

  /// One tick: the motion, the clear-all check, and a fighter's dive shown.
  void tick() override {
    const RowT& r = this->row();
    brickrules::move(this->gameObject(), r.place.motion, criticalhit);
    if (brickrules::clearNow(this->gameObject(), r.place, brickrules::guardOf(r.guard, destroyself, triggeronce)))
      DestroySelf();
    if (this->isFighter()) brickrules::showDive(dive, diveaudio, criticalhit);
  }
};

}  // namespace smash
