// The moving blocks' one rule set (its members, Block2 .. Block10, are rows: formations/blocks.h).
// Once started a block joins "MovingBricksSpawn", fills the cells of its rows with bricks and
// then, every physics step, sinks into the arena (or, with its move flag down, climbs back to its
// starting height), advances its phase and moves its rows and pendulum:
//
//   block    rows  sinks           rows move, every step               pendulum (local z)   level
//   Block2   1..8  always          odd x = +0.5 cos t, even x = -0.5    -                    12
//   Block4   1..5  always          odd y = +0.5 cos t, even y = -0.5    -                    14
//   Block6   1..8  while move6     -                                    180 - 10 cos t       16
//   Block8   1..8  while move8     odd x = +0.25 cos t, even -0.25      180 - 8 cos t        18
//   Block10  1..5  while move10    odd y = 5 + 0.5 cos t, even 5 - 0.5  180 - 10 cos t       20
//
// t counts seconds of game time since the block started. The move flag is the level plan's,
// handed to the block by the manager that spawns it. Nothing destroys a block: only its bricks go.
#pragma once

#include <span>
#include <string>

#include "formations/block_rules.h"
#include "platform/core/behaviour.h"

namespace smash {

class MovingBlock : public Behaviour {
 public:
  /// What one block does differently.
  struct Row {
    /// Rows it fills and moves: 8 (row1 .. row8) or 5.
    int rows = 8;
    /// Whether its rows move, and along which axis.
    bool rowsMove = true;
    blockrules::Axis axis = blockrules::Axis::X;
    /// `widthamount`: the rows' amplitude, or the pendulum's where the rows stand still (Block6).
    float width = 0;
    /// Whether it hangs on a pendulum; `swing` is the pendulum's own amplitude where the rows
    /// move as well (0: the pendulum swings by `width`).
    bool pendulum = false;
    float swing = 0;
    /// The rows bob about `starty` (Block10) instead of 0.
    bool bobsAboutStart = false;
  };

  ObjectRef row1, row2, row3, row4, row5, row6, row7, row8;
  ObjectRef rootpendulum;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  float speed = 0, timecounter = 0, widthamount = 0, pendulumwidthamount = 0, pendulumcosine = 0, cosine = 0,
        zrotation = 0, z = 0, starty = 0;
  ObjectRef parent;
  /// The flag the block sinks by (the level plan's, given at its spawn); null: it always sinks.
  bool* move = nullptr;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;

  const Row& row() const { return *row_; }

 protected:
  explicit MovingBlock(const Row& row) : row_(&row) {}

  /// The member's class table: the fields its row uses, in the order the blocks always showed.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    c.template field<std::string>("standardbrick", &MovingBlock::standardbrick);
    c.template field<std::string>("rewardbrick", &MovingBlock::rewardbrick);
    c.template field<std::string>("jokerbrick", &MovingBlock::jokerbrick);
    c.template field<float>("speed", &MovingBlock::speed);
    c.template field<float>("timecounter", &MovingBlock::timecounter);
    c.template field<float>("widthamount", &MovingBlock::widthamount);
    c.template field<float>("cosine", &MovingBlock::cosine);
    if (r.swing != 0) {
      c.template field<float>("pendulumwidthamount", &MovingBlock::pendulumwidthamount);
      c.template field<float>("pendulumcosine", &MovingBlock::pendulumcosine);
    }
    if (r.pendulum) {
      c.template field<float>("zrotation", &MovingBlock::zrotation);
      c.template field<float>("z", &MovingBlock::z);
    }
    c.op("InstantiateRows", static_cast<void (C::*)()>(&MovingBlock::InstantiateRows));
    if (r.bobsAboutStart) c.template field<float>("starty", &MovingBlock::starty);
  }

 private:
  /// The rows it fills and moves, in order.
  std::span<const ObjectRef* const> rows() const;

  const ObjectRef* const allRows_[8] = {&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8};

  const Row* row_;
};

}  // namespace smash
