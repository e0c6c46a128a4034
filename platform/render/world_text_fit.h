// How large a world text's lines are drawn: shrunk to the width it has (`maxWidth`, world units),
// then grown again where a line would be smaller on screen than `minPixels` CSS pixels (a phone
// held on its side sees the arena from afar). Legibility wins over the width.
#pragma once

#include <algorithm>
#include <cmath>

namespace smash::render {

/// The factor on a text's em size. `widest`: its widest line at the unscaled size; `lineHeight`:
/// a line's height in world units; `cssPixelsPerUnit`: CSS pixels per world unit at the text's
/// distance. 0 for maxWidth or minPixels is no bound.
inline float worldTextScale(float lineHeight, float widest, float maxWidth, float minPixels, float cssPixelsPerUnit) {
  float k = 1;
  if (maxWidth > 0 && widest > maxWidth) k = maxWidth / widest;
  const float px = lineHeight * k * cssPixelsPerUnit;
  if (minPixels > 0 && px > 0 && std::isfinite(px) && px < minPixels) k *= minPixels / px;
  return k;
}

}  // namespace smash::render
