#include "formations/blocks.h"

#include "formations/block_rules.h"
#include "shared/game_state.h"

namespace smash {

namespace br = blockrules;

namespace {

// Amplitudes: of the rows' motion (scene units), and of the pendulum (degrees).
constexpr float kBlock2Width = 0.5f;
constexpr float kBlock4Width = 0.5f;
constexpr float kBlock6Swing = 10.0f;
constexpr float kBlock8Width = 0.25f;
constexpr float kBlock8Swing = 8.0f;
constexpr float kBlock10Width = 0.5f;
constexpr float kBlock10Swing = 10.0f;

template <class B>
constexpr bool kHasPendulum = requires(B b) { b.zrotation; };
template <class B>
constexpr bool kHasPendulumWidth = requires(B b) { b.pendulumcosine; };

/// A block's first frame: it joins the spawn, its motion starts from phase 0, its rows fill.
template <class B>
void startBlock(B& b, float widthamount, float pendulumwidthamount = 0) {
  b.parent = br::joinSpawn(b.gameObject());
  b.speed = 1;
  b.timecounter = 0;
  b.cosine = 0;
  b.widthamount = widthamount;
  if constexpr (kHasPendulum<B>) {
    b.zrotation = br::kRestAngle;
    b.z = 0;
  }
  if constexpr (kHasPendulumWidth<B>) {
    b.pendulumcosine = 0;
    b.pendulumwidthamount = pendulumwidthamount;
  }
  b.InstantiateRows();
}

/// One physics step: sinking (or climbing back), the phase, then `moveRows` and the pendulum.
template <class B, class MoveRows>
void stepBlock(B& b, bool sinking, MoveRows moveRows) {
  br::sink(b.gameObject(), sinking);
  const float c = br::advance(b.timecounter, b.speed);
  b.cosine = c * b.widthamount;
  if constexpr (kHasPendulumWidth<B>) b.pendulumcosine = c * b.pendulumwidthamount;
  moveRows();
  if constexpr (kHasPendulum<B>) {
    // Block6 swings by its own amplitude; the others have one for the pendulum apart.
    if constexpr (kHasPendulumWidth<B>) b.z = b.zrotation - b.pendulumcosine;
    else b.z = b.zrotation - b.cosine;
    br::swing(b.rootpendulum, b.z);
  }
}

/// The plain fields and the operation every block shows.
template <class B>
void describeBlock(ClassBuilder<B>& c) {
  c.field("standardbrick", &B::standardbrick);
  c.field("rewardbrick", &B::rewardbrick);
  c.field("jokerbrick", &B::jokerbrick);
  c.field("speed", &B::speed);
  c.field("timecounter", &B::timecounter);
  c.field("widthamount", &B::widthamount);
  c.field("cosine", &B::cosine);
  if constexpr (kHasPendulumWidth<B>) {
    c.field("pendulumwidthamount", &B::pendulumwidthamount);
    c.field("pendulumcosine", &B::pendulumcosine);
  }
  if constexpr (kHasPendulum<B>) {
    c.field("zrotation", &B::zrotation);
    c.field("z", &B::z);
  }
  c.op("InstantiateRows", &B::InstantiateRows);
}

}  // namespace

// --- Block2: eight rows swinging sideways in counter-phase -------------------------------------

void Block2::start() { startBlock(*this, kBlock2Width); }
void Block2::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}
void Block2::fixedUpdate() {
  stepBlock(*this, true, [this] {
    br::moveRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, br::Axis::X, 0, cosine);
  });
}
void Block2::describe(ClassBuilder<Block2>& c) { describeBlock(c); }

// --- Block4: five rows bobbing in counter-phase ------------------------------------------------

void Block4::start() { startBlock(*this, kBlock4Width); }
void Block4::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5}, standardbrick, rewardbrick, jokerbrick);
}
void Block4::fixedUpdate() {
  stepBlock(*this, true, [this] { br::moveRows({&row1, &row2, &row3, &row4, &row5}, br::Axis::Y, 0, cosine); });
}
void Block4::describe(ClassBuilder<Block4>& c) { describeBlock(c); }

// --- Block6: a pendulum of eight rows (its `widthamount` is the swing in degrees) --------------

void Block6::start() { startBlock(*this, kBlock6Swing); }
void Block6::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}
void Block6::fixedUpdate() {
  stepBlock(*this, LevelCycleState::move6, [] {});
}
void Block6::describe(ClassBuilder<Block6>& c) { describeBlock(c); }

// --- Block8: a pendulum whose eight rows also swing sideways -----------------------------------

void Block8::start() { startBlock(*this, kBlock8Width, kBlock8Swing); }
void Block8::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}
void Block8::fixedUpdate() {
  stepBlock(*this, LevelCycleState::move8, [this] {
    br::moveRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, br::Axis::X, 0, cosine);
  });
}
void Block8::describe(ClassBuilder<Block8>& c) { describeBlock(c); }

// --- Block10: a pendulum whose five rows bob in counter-phase about starty ---------------------

void Block10::start() {
  starty = br::kStartY;
  startBlock(*this, kBlock10Width, kBlock10Swing);
}
void Block10::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5}, standardbrick, rewardbrick, jokerbrick);
}
void Block10::fixedUpdate() {
  stepBlock(*this, LevelCycleState::move10,
            [this] { br::moveRows({&row1, &row2, &row3, &row4, &row5}, br::Axis::Y, starty, cosine); });
}
void Block10::describe(ClassBuilder<Block10>& c) {
  describeBlock(c);
  c.field("starty", &Block10::starty);
}

SMASH_REGISTER(Block2)
SMASH_REGISTER(Block4)
SMASH_REGISTER(Block6)
SMASH_REGISTER(Block8)
SMASH_REGISTER(Block10)

}  // namespace smash
