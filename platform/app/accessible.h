// What a screen reader is told of the screen, for a face that can mirror the canvas with real
// controls (the web page's DOM): every shown control a tap reaches, in reading order (rows top to
// bottom, each left to right), named as a player reads it, with a slider's range and value; the
// texts that are announced as they change (the read-outs, the billboard). Hidden controls and
// those under a modal panel are left out, as a finger could not reach them either.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/layout.h"

namespace smash {
class World;

struct AccessibleControl {
  std::string name;     // the widget's object name: what a press of the mirror presses
  bool slider = false;  // a slider, else a button
  std::string caption;  // in the game's language
  bool usable = true;
  float value = 0, minValue = 0, maxValue = 1, step = 0;  // sliders
  ScreenRect css;       // where it is drawn, CSS pixels from the top left
};

/// The controls of the screen as a screen reader lists them.
std::vector<AccessibleControl> accessibleControls(const World& world, const CanvasLayout& layout);
/// A control's name as a player reads it: a button's caption, else the texts of its own labels
/// that hold a word or a number (the power-ups' "Fast", the gun's "Gun" and its count), else its
/// spoken name; a slider's spoken name, else the label named after it (its read-out).
std::string accessibleCaption(const World& world, const Widget& control);
/// The shown texts announced as they change: the announced labels (the read-outs), and the
/// announced world texts (the billboard).
std::vector<std::string> announcedReadouts(const World& world);
std::vector<std::string> announcedWorldTexts(const World& world);

/// The lot as one JSON object: {"controls": [...], "readouts": [...], "world": [...]}.
std::string accessibleJson(const World& world, const CanvasLayout& layout);

}  // namespace smash
