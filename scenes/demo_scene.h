// "00-Demo": the renderer's showcase, kept for the screenshot tests and the web page's test. Lit
// boxes and spheres on a floor, two spotlights changing colour, a wall of little lamps, a spinning
// golden ring around a glowing core, a glass pane, a box whose material swaps every second and on
// the button (with an explosion each time), text on the billboard and on screen, a slider that
// dims the spotlights, and an opening cut-scene that dollies the camera in and then ends.
//
// Names the tests use: "LitSphere" (red, lit by the white sun), "SwapBox" (gold, then teal after
// the first swap at 1 s), "title" (a label at the top), "demobtn", "demoslider", "Intro" (the
// cut-scene), "status" (says whether the cut-scene still plays).
#pragma once

namespace smash {

void registerDemoScene();

}  // namespace smash
