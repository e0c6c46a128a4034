// "00-EngineTest": a small scene of the engine's own, for the harness tests and the engine's
// demo: a counter with a button, a slider and a label, a bouncing ball in a box, a billboard.
#pragma once

namespace smash {

void registerTestScene();

}  // namespace smash
