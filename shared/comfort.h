// The player's comfort settings: reduced motion, colour help on the bricks, the text size and a
// left-handed layout. Each is kept under a store key of the game's own, which Reset Progress leaves
// alone, and read again whenever a scene's store object is created. They are plain values, read
// by the lights and effects (reduced motion), the bricks (colour help) and the UI's layout (text
// size, hand); the Comfort panel (frontend/comfort_panel.h) changes them.
#pragma once

namespace smash {

class KeyValueStore;

struct Comfort {
  static constexpr const char* kReducedMotionKey = "Smash_ReducedMotion";  // 0 or 1
  static constexpr const char* kColourHelpKey = "Smash_ColourHelp";        // 0 or 1
  static constexpr const char* kTextScaleKey = "Smash_TextScale";          // 100, 125 or 150 (per cent)
  static constexpr const char* kLeftHandedKey = "Smash_LeftHanded";        // 0 or 1
  static constexpr int kTextScales[3] = {100, 125, 150};

  /// Flashes, sweeps and growing titles calmed: no light changes brightness more than three
  /// times a second.
  static inline bool reducedMotion = false;
  /// Bricks carry a mark (their hits left, a heart, a question mark) and the hit counts a
  /// palette that reads under the common colour-vision deficiencies.
  static inline bool colourHelp = false;
  /// Every UI text and the billboard at this share of their size, per cent.
  static inline int textScale = 100;
  /// The pause button at the top left, the power-ups mirrored.
  static inline bool leftHanded = false;

  /// Reads the four settings from `store` (null: the defaults). An absent key is its default:
  /// off, 100, and for reduced motion what the system asks (`systemReducedMotion`). A stored value
  /// out of range costs one log line and reads as the default; the key is left for the player's
  /// next choice to overwrite.
  static void load(const KeyValueStore* store, bool systemReducedMotion);

  /// The player's choices: each sets its value, writes its key and, for the layout's two, hands
  /// them to the UI.
  static void setReducedMotion(KeyValueStore* store, bool on);
  static void setColourHelp(KeyValueStore* store, bool on);
  static void setTextScale(KeyValueStore* store, int percent);
  static void setLeftHanded(KeyValueStore* store, bool on);
  /// The text size after `percent` in the choice's cycle (100, 125, 150, 100 ...).
  static int nextTextScale(int percent);

  /// Hands the text size and the hand to every layout of the screen made from now on.
  static void applyToLayout();
};

}  // namespace smash
