// How the harness's dump measures the labels' texts: with the baked atlases of the language spoken
// now, as the screen draws them.
#pragma once

#include <string>

#include "platform/harness/harness.h"

namespace smash {

/// A fit test reading the common atlas and the current language's from `fontDir` (loaded again when
/// the language changes); it fits everything when the folder has no atlas.
Harness::TextFit textFitFrom(std::string fontDir);

/// The atlases the build baked, where the build put them (empty for a build without a face).
std::string bakedFontDir();

}  // namespace smash
