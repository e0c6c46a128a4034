// Templates of the balls: the three player balls ("Ball", "Ball2", "Ball3") and the Quarrogeddon
// ball ("Quarrogeddonballs").
#pragma once

namespace smash {

/// Registers the ball templates (once per process).
void registerBallTemplates();

}  // namespace smash
