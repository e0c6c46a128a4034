// What the game adds to the harness's dump: the arena's billboard (its text and colour), which
// the dump shows beside the UI in every scene that has one.
#pragma once

namespace smash {

void registerDumpSections();

}  // namespace smash
