#include "formations/blocks.h"

#include "core/level_cycle.h"
#include "formations/block_rules.h"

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

/// The plain fields every block shows in a dump.
template <class B>
void describeMotion(ClassBuilder<B>& c) {
  c.field("standardbrick", &B::standardbrick);
  c.field("rewardbrick", &B::rewardbrick);
  c.field("jokerbrick", &B::jokerbrick);
  c.field("speed", &B::speed);
  c.field("timecounter", &B::timecounter);
  c.field("widthamount", &B::widthamount);
  c.field("cosine", &B::cosine);
  c.op("InstantiateRows", &B::InstantiateRows);
}
template <class B>
void describePendulum(ClassBuilder<B>& c) {
  c.field("zrotation", &B::zrotation);
  c.field("z", &B::z);
}
}  // namespace

// --- Block2: eight rows swinging sideways in counter-phase -------------------------------------

void Block2::start() {
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  widthamount = kBlock2Width;
  InstantiateRows();
}

void Block2::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}

void Block2::fixedUpdate() {
  br::sink(gameObject(), true);
  cosine = br::advance(timecounter, speed) * widthamount;
  br::moveRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, br::Axis::X, 0, cosine);
}

void Block2::describe(ClassBuilder<Block2>& c) { describeMotion(c); }

// --- Block4: five rows bobbing in counter-phase ------------------------------------------------

void Block4::start() {
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  widthamount = kBlock4Width;
  InstantiateRows();
}

void Block4::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5}, standardbrick, rewardbrick, jokerbrick);
}

void Block4::fixedUpdate() {
  br::sink(gameObject(), true);
  cosine = br::advance(timecounter, speed) * widthamount;
  br::moveRows({&row1, &row2, &row3, &row4, &row5}, br::Axis::Y, 0, cosine);
}

void Block4::describe(ClassBuilder<Block4>& c) { describeMotion(c); }

// --- Block6: a pendulum of eight rows -----------------------------------------------------------

void Block6::start() {
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  zrotation = br::kRestAngle;
  z = 0;
  widthamount = kBlock6Swing;
  InstantiateRows();
}

void Block6::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}

void Block6::fixedUpdate() {
  br::sink(gameObject(), LevelCycle::move6);
  cosine = br::advance(timecounter, speed) * widthamount;
  z = zrotation - cosine;
  br::swing(rootpendulum, z);
}

void Block6::describe(ClassBuilder<Block6>& c) {
  describeMotion(c);
  describePendulum(c);
}

// --- Block8: a pendulum whose eight rows also swing sideways -----------------------------------

void Block8::start() {
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  pendulumcosine = 0;
  zrotation = br::kRestAngle;
  z = 0;
  widthamount = kBlock8Width;
  pendulumwidthamount = kBlock8Swing;
  InstantiateRows();
}

void Block8::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, standardbrick, rewardbrick, jokerbrick);
}

void Block8::fixedUpdate() {
  br::sink(gameObject(), LevelCycle::move8);
  const float c = br::advance(timecounter, speed);
  cosine = c * widthamount;
  pendulumcosine = c * pendulumwidthamount;
  br::moveRows({&row1, &row2, &row3, &row4, &row5, &row6, &row7, &row8}, br::Axis::X, 0, cosine);
  z = zrotation - pendulumcosine;
  br::swing(rootpendulum, z);
}

void Block8::describe(ClassBuilder<Block8>& c) {
  describeMotion(c);
  c.field("pendulumwidthamount", &Block8::pendulumwidthamount);
  c.field("pendulumcosine", &Block8::pendulumcosine);
  describePendulum(c);
}

// --- Block10: a pendulum whose five rows bob in counter-phase ----------------------------------

void Block10::start() {
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  pendulumcosine = 0;
  zrotation = br::kRestAngle;
  z = 0;
  starty = br::kStartY;
  widthamount = kBlock10Width;
  pendulumwidthamount = kBlock10Swing;
  InstantiateRows();
}

void Block10::InstantiateRows() {
  br::fillRows({&row1, &row2, &row3, &row4, &row5}, standardbrick, rewardbrick, jokerbrick);
}

void Block10::fixedUpdate() {
  br::sink(gameObject(), LevelCycle::move10);
  const float c = br::advance(timecounter, speed);
  cosine = c * widthamount;
  pendulumcosine = c * pendulumwidthamount;
  br::moveRows({&row1, &row2, &row3, &row4, &row5}, br::Axis::Y, starty, cosine);
  z = zrotation - pendulumcosine;
  br::swing(rootpendulum, z);
}

void Block10::describe(ClassBuilder<Block10>& c) {
  describeMotion(c);
  c.field("pendulumwidthamount", &Block10::pendulumwidthamount);
  c.field("pendulumcosine", &Block10::pendulumcosine);
  describePendulum(c);
  c.field("starty", &Block10::starty);
}

SMASH_REGISTER(Block2)
SMASH_REGISTER(Block4)
SMASH_REGISTER(Block6)
SMASH_REGISTER(Block8)
SMASH_REGISTER(Block10)

}  // namespace smash
