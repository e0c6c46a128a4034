// The arena of the game scene: floor, back, side walls and ceiling; the paddle carrier with its
// two bodies and the stand-still ball; the ball cover and its warning light over the serve point;
// the sliding panels; the safety walls 1, 2, 3, 4 and 11 and the Quarrogeddon release point; the
// catch zone; the start brick; the static formation and its "StaticBricks" container.
#pragma once

namespace smash {

class World;

/// Builds the arena's objects into the world (called by the game scene's builder).
void buildArena(World& w);

/// Where the arena's inner faces stand: side walls at x = -kInnerHalfWidth and +kInnerHalfWidth.
inline constexpr float kArenaInnerHalfWidth = 2.3f;
/// The ceiling's underside.
inline constexpr float kArenaCeilingY = 4.95f;
/// The paddle carrier's height.
inline constexpr float kPaddleY = -3.6f;

}  // namespace smash
