// Colour help: with it on, a brick says what it is by shape as well as by colour. A standard brick
// with two or more hits left shows that number and wears the colour of its hits left from a palette
// that stays apart under the three common colour-vision deficiencies (a lightness ramp from navy,
// five hits, to pale yellow, one); a reward brick shows a heart, a joker a question mark. With it
// off, the bricks show no mark and wear the looks their rules give them.
#pragma once

#include <array>
#include <string>

#include "platform/core/render_components.h"

namespace smash::colourhelp {

inline constexpr const char* kRewardMark = "\u2665";
inline constexpr const char* kJokerMark = "?";

/// The hit-count palette: entry i is the colour of a brick with i + 1 hits left.
const std::array<Color, 5>& palette();
/// The palette's lit material for `hitsLeft` (clamped to 1..5), shared by every brick.
const MaterialRef& material(int hitsLeft);
/// A standard brick's mark: its hits left from 2 on, else none.
std::string standardMark(int hitsLeft);
/// Ink that reads on `c`: near-black on a light colour, white on a dark one.
Color inkOn(Color c);

/// Shows `text` (in `ink`) in the brick's mark, adding the mark when the brick has none yet.
void show(GameObject& brick, const std::string& text, Color ink);

}  // namespace smash::colourhelp
