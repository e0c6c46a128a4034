// A member of the joker brick family, kept as a header of its own for the code that includes it.
#pragma once

#include "bricks/joker_members.h"
