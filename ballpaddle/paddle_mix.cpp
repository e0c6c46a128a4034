// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "ballpaddle/paddle_mix.h"

namespace smash {

void PaddleMix::PaddleShapeChange(int newshape) { paddleshape = newshape; }

SMASH_REGISTER(PaddleMix)

}  // namespace smash
