// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "ballpaddle/ball_slider_movement.h"

namespace smash {

SMASH_REGISTER(BallSliderMovement)

}  // namespace smash
