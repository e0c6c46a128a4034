// The ceiling's sliding panels: a member of the sliding panels' rule set.
#pragma once

#include "ballpaddle/sliding_panel.h"
