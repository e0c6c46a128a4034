// Helpers the scene files build their screens with: widgets under a parent, rects by anchor or
// pinned to a corner, and the modal pattern every panel of the game uses (a screen-filling scrim
// that swallows taps, holding an opaque card).
//
// Units are the reference canvas's (1080 wide in portrait, 1080 tall in landscape; layout.h). At
// the smallest phone the game is laid out for (360 x 640 CSS pixels) one unit is a third of a CSS
// pixel, so a control of 132 units is a 44-pixel thumb target and a caption of 34 units reads at
// 11 pixels.
#pragma once

#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"

namespace smash {
class World;
}

namespace smash::ui {

/// The smallest control side and caption size, in units (44 and 11 CSS pixels at 360 x 640).
inline constexpr float kTouch = 132;
inline constexpr float kCaption = 34;

inline constexpr Color kCard{0.07f, 0.08f, 0.14f, 1};       // every panel's card: opaque
inline constexpr Color kButton{0.15f, 0.2f, 0.35f, 1};
inline constexpr Color kGo{0.08f, 0.5f, 0.22f, 1};          // continue, launch, done
inline constexpr Color kTitle{1.0f, 0.85f, 0.35f, 1};

GameObject* child(World& w, GameObject* parent, const char* name);

/// A rect whose centre sits at the anchor (fractions of the parent, y up).
UiRect at(float ax, float ay, float w, float h);
/// A rect pinned by its own point `anchor` to the same point of the parent, moved by `offset`
/// (units, y up): (0, 1) pins its top-left corner to the parent's, (0.5, 0) its bottom middle.
UiRect pinned(float ax, float ay, float ox, float oy, float w, float h);

/// `text` and `caption` are text keys ("pause.title", platform/text/lang/en.txt), shown in the
/// player's language and following a change of it; a text that is no key (a number, a symbol)
/// shows as it stands.
Label& label(World& w, GameObject* parent, const char* name, const std::string& text, UiRect rect, float size,
             Color color = Color::white(), bool bold = true);
Button& button(World& w, GameObject* parent, const char* name, const std::string& caption, UiRect rect,
               std::function<void()> onClick, Color color = kButton, float fontSize = 44);
/// A panel: `rect`, `background`, drawn at `layer` among its siblings.
GameObject* panel(World& w, GameObject* parent, const char* name, UiRect rect, Color background, int layer);
/// A modal panel: the object `name` is a screen-filling scrim (dimming by `dim`) that swallows
/// every tap outside its card; the card (named `cardName`, opaque) holds the panel's widgets and
/// is returned in `card`.
GameObject* modal(World& w, GameObject* parent, const char* name, const char* cardName, UiRect cardRect,
                  float dim, int layer, GameObject*& card);
/// A screen-filling image (the unsafe edges too): a backdrop or the fader.
Image& backdrop(World& w, GameObject* parent, const char* name, Color color, int layer, bool blocksInput);

/// Gives a widget its place on landscape screens.
template <typename W>
W& landscape(W& widget, UiRect rect) {
  widget.landscapeRect = rect;
  return widget;
}
/// The same for the widget on `o`.
void landscape(GameObject* o, UiRect rect);
/// A rect mirrored left for right within its parent.
UiRect mirrored(UiRect r);
/// Gives a widget its left-handed places: its rects mirrored.
void mirrorForLeftHand(Widget& widget);

}  // namespace smash::ui
