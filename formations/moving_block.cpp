#include "formations/moving_block.h"

namespace smash {

namespace br = blockrules;

std::span<const ObjectRef* const> MovingBlock::rows() const {
  return std::span<const ObjectRef* const>(allRows_).first(size_t(row().rows));
}

// Its first frame: it joins the spawn, its motion starts from phase 0, its rows fill.
void MovingBlock::start() {
  const Row& r = row();
  if (r.bobsAboutStart) starty = br::kStartY;
  parent = br::joinSpawn(gameObject());
  speed = 1;
  timecounter = 0;
  cosine = 0;
  widthamount = r.width;
  if (r.pendulum) {
    zrotation = br::kRestAngle;
    z = 0;
  }
  if (r.swing != 0) {
    pendulumcosine = 0;
    pendulumwidthamount = r.swing;
  }
  InstantiateRows();
}

void MovingBlock::InstantiateRows() { br::fillRows(rows(), standardbrick, rewardbrick, jokerbrick); }

// One physics step: sinking (or climbing back), the phase, then the rows and the pendulum.
void MovingBlock::fixedUpdate() {
  const Row& r = row();
  br::sink(gameObject(), move ? *move : true);
  const float c = br::advance(timecounter, speed);
  cosine = c * widthamount;
  if (r.swing != 0) pendulumcosine = c * pendulumwidthamount;
  if (r.rowsMove) br::moveRows(rows(), r.axis, r.bobsAboutStart ? starty : 0, cosine);
  if (r.pendulum) {
    z = zrotation - (r.swing != 0 ? pendulumcosine : cosine);
    br::swing(rootpendulum, z);
  }
}

}  // namespace smash
