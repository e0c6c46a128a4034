// A member of the player balls (ballpaddle/ball.h), kept as a header of its own for the code that includes it.
#pragma once

#include "ballpaddle/ball.h"
