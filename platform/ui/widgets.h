// Screen-space user interface as plain data on game objects: labels, buttons, sliders, images and
// panels, laid out on a reference canvas of 1080 x 1920 units in portrait and 1920 x 1080 in
// landscape (layout.h turns that into pixels for any window). Shown and hidden with the object's active flag. The harness presses
// buttons and drags sliders through the same operations a tap or a drag uses.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/render_components.h"

namespace smash {

class World;

/// Where a widget sits: `anchor` is a point of the parent's rect (0..1 each way, y up), `pivot` the
/// point of the widget placed there, `offset` and `size` in reference units.
struct UiRect {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset;
  Vec2 size{200, 80};
};

class Widget : public Component {
 public:
  UiRect rect;
  /// Where the widget sits on a landscape screen, when that differs from `rect`.
  std::optional<UiRect> landscapeRect;
  /// Where it sits for a left-handed player (portrait, landscape), when that differs.
  std::optional<UiRect> leftRect, leftLandscapeRect;
  /// Where it sits when the player's text is large (a text size of 125 or more: layout.h), when
  /// that differs: a card that grows, a label that makes room.
  std::optional<UiRect> largeTextRect, largeTextLandscapeRect;
  /// Covers the whole screen, the unsafe edges too (backdrops, the fader, a modal panel's scrim);
  /// the rects are unused, and its children are laid out in the safe area.
  bool fillsScreen = false;
  /// Draw order among siblings follows the hierarchy; higher layers draw above lower ones.
  int layer = 0;
  /// What a screen reader calls a control that shows no caption of its own (the pause button's
  /// icon, the steering slider): a text key, or a text as it stands. A button with a caption or
  /// labels of its own is named by them.
  std::string spokenName;
  bool visible() const { return gameObject().activeInHierarchy(); }
};

enum class TextAlign : uint8_t { Left, Center, Right };

class Label : public Widget {
 public:
  std::string text;
  /// The key of the game text it shows, when it shows one as it stands: the text follows the
  /// player's language (retranslate below).
  std::string key;
  float fontSize = 48;  // reference units
  Color color;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  /// A read-out a screen reader announces when it changes (the score, the lives, the level).
  bool announced = false;
  /// The lines start at the rect's top (a paragraph beside a symbol) instead of sitting centred
  /// in it.
  bool alignTop = false;
};

class Image : public Widget {
 public:
  /// Sprite name: "" plain rectangle, "rounded", "circle", or an icon of the sprite sheet.
  std::string sprite;
  Color color;
  /// Catches taps so that nothing under it is pressed (the fader, panel backdrops).
  bool blocksInput = false;
};

class Button : public Widget {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  std::string icon;           // sprite drawn on the button
  std::string text;           // caption drawn on the button
  std::string key;            // the caption's text key, as a label's
  Color color{0.15f, 0.2f, 0.35f, 0.9f};
  Color textColor = Color::white();
  float fontSize = 40;

  /// A tap: runs onClick when the button is shown and usable; false when it ignored the tap. A
  /// tap on a shown button that is not usable runs onRefused instead (and is still refused).
  bool press();
  /// Held for kLongPressFrames: runs onLongPress when the button is shown, usable or not, and
  /// never onClick; false when it has none or is hidden.
  bool longPress();
  /// Rendered frames a finger or the mouse must stay on a button for a long press (half a second).
  static constexpr int kLongPressFrames = 15;
  std::function<void()> onLongPress;
  std::function<void()> onRefused;
  /// Frames of press feedback left (drawn slightly smaller and brighter).
  int pressFeedback = 0;
};

class Slider : public Widget {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  bool wholeNumbers = false;
  std::function<void(float)> onValueChanged;
  /// The knob was taken by a finger or the mouse (once a drag, before its first move).
  std::function<void()> onGrab;
  Color trackColor{0.2f, 0.2f, 0.25f, 0.9f};
  Color handleColor{0.9f, 0.9f, 1.0f, 1};

  float value() const { return value_; }
  /// Sets the value clamped to the range, and reports it when it changed.
  void setValue(float v);
  /// Sets the value without reporting it (scene set-up, code that mirrors a state).
  void setValueWithoutNotify(float v);
  /// A drag by the player: like setValue, ignored when hidden or unusable.
  bool drag(float v);
  /// A finger or the mouse took the knob: runs onGrab when shown and usable.
  bool grab();

 private:
  float value_ = 0;
};

/// A panel: a group of widgets with a backdrop, shown and hidden as one.
class Panel : public Widget {
 public:
  Color background{0, 0, 0, 0.6f};
};

/// Writes every label and button that shows a game text anew in the language now spoken (after the
/// player chose another one).
void retranslate(World& world);

}  // namespace smash
