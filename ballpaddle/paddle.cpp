// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "ballpaddle/paddle.h"

namespace smash {

void Paddle::PaddleSwap(int updatedpaddle, int howmanygunrounds) {
  activepaddle = howmanygunrounds <= 0 ? 0 : updatedpaddle;
}

SMASH_REGISTER(Paddle)

}  // namespace smash
