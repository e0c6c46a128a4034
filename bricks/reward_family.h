// The reward brick family: the rules every reward brick follows, whatever its placement. The first
// touch of a ball or of a blast grants the prize drawn at creation (a life, anti-aircraft rounds
// or Quarrogeddon points), announced in green on the billboard, and removes the brick 0.1 s later;
// a reward fighter instead dives on the first touch and is destroyed by the second. Reward bricks
// score nothing. The members (reward_members.h) are rows; each is a thin class of its own name.
#pragma once

#include <string>

#include "bricks/brick_rules.h"

namespace smash {

/// A row of the reward family's member table: what sets one member apart.
struct RewardRow {
  brickrules::Placement place;
  brickrules::OnceGuard guard = brickrules::OnceGuard::Destroyself;
};

class RewardFamily : public OnceBrickFamily<RewardRow> {
 public:
  /// The prize, drawn at creation: 1..6 a life, 7..13 gun rounds, 14..19 Quarrogeddon points.
  int randomreward = 0;
  // `triggeronce` grants the prize once; a fighter wears `five` once the prize is taken.

  /// Grants the prize and shows its text: the grant first, then the text, which reads the amount
  /// from the same field after the grant.
  void Reward();

  void awake() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  explicit RewardFamily(const Row& row) : OnceBrickFamily(row) {}

  /// The member's class table: the family's fields and operations that its row uses.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    using F = RewardFamily;
    c.template field<int>("randomreward", &F::randomreward);
    c.template field<int>("triggeronce", &F::triggeronce);
    c.template field<int>("destroyself", &F::destroyself);
    c.template field<std::string>("explosion", &F::explosion);
    if (r.place.motion == brickrules::Motion::Fighter) c.template field<bool>("criticalhit", &F::criticalhit);
    listOp(c, "Reward", &F::Reward);
    listOp(c, "DestroySelf", &F::DestroySelf);
  }

 private:
  void showMark() override;
};

}  // namespace smash
