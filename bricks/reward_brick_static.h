// A member of the reward brick family, kept as a header of its own for the code that includes it.
#pragma once

#include "bricks/reward_members.h"
