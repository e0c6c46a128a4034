/*
 * Gives bricks their colour-help looks. The materials are built from the palette on first use and
 * then shared by reference, so editing one changes every brick that wears it. Marks are separate:
 * the caller picks text and ink, and show puts both on the brick.
 */
#include "bricks/colour_help.h"

#include <algorithm>

namespace smash::colourhelp {

const std::array<Color, 5>& palette() {
  static const std::array<Color, 5> colours = {{
      {1.0f, 0.95f, 0.55f, 1},  // 1 hit left: pale yellow
      {0.95f, 0.65f, 0.15f, 1}, // 2: orange
      {0.75f, 0.3f, 0.45f, 1},  // 3: plum
      {0.2f, 0.55f, 0.9f, 1},   // 4: blue
      {0.15f, 0.25f, 0.6f, 1},  // 5: navy
  }};
  return colours;
}

const MaterialRef& material(int hitsLeft) {
  static const std::array<MaterialRef, 5> materials = [] {
    std::array<MaterialRef, 5> out;
    for (size_t i = 0; i < 5; ++i) {
      out[i] = makeMaterial("colourhelp" + std::to_string(i + 1), palette()[i]);
      out[i]->metallic = 0.15f;
      out[i]->smoothness = 0.75f;
      const Color c = palette()[i];
      out[i]->emission = {c.r * 0.12f, c.g * 0.12f, c.b * 0.12f, 1};
    }
    return out;
  }();
  // Clamping before the shift to a zero-based index keeps it in bounds: 0 hits gives entry 0, 7
  // gives entry 4.
  return materials[size_t(std::clamp(hitsLeft, 1, 5) - 1)];
}

std::string standardMark(int hitsLeft) { return hitsLeft >= 2 ? std::to_string(hitsLeft) : std::string(); }

Color inkOn(Color c) {
  // Green weighs most: the palette's blue comes to about 0.50 and gets dark ink, its plum to about
  // 0.41 and gets white.
  const float luma = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  return luma > 0.45f ? Color{0.04f, 0.04f, 0.06f, 1} : Color::white();
}

void show(GameObject& brick, const std::string& text, Color ink) {
  auto* mark = brick.getComponent<BrickMark>();
  if (!mark) mark = &brick.addComponent<BrickMark>();
  if (mark->text != text) mark->text = text;
  mark->color = ink;
}

}  // namespace smash::colourhelp
