// A member of the standard brick family, kept as a header of its own for the code that includes it.
#pragma once

#include "bricks/standard_members.h"
