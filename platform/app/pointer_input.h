// Pointers (mouse, fingers) and keys on the screen's widgets, as the windowed faces feed them.
//
// A pointer that goes down is hit-tested against the shown widgets, topmost first (hitTest of
// widget_order.h): a button takes it (and is pressed when the pointer lifts over it again), a
// slider takes it and follows it until it lifts, an Image that blocks input or a shown Panel
// swallows it, labels let it through. Each pointer keeps what it took, so one finger can hold the steering slider while
// another taps buttons. Every press and drag that reaches the game goes to the recorder, if any.
//
// Coordinates are framebuffer pixels with the origin at the bottom left, as the canvas layout's.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget_order.h"

namespace smash {

class World;
class InputRecorder;
namespace replay {
class Recorder;
}

enum class PointerPhase { Down, Move, Up };

class UiInput {
 public:
  /// `recorder` writes a --record script; `replays` records the game scene's sessions. A finger
  /// on a slider lands on one of replay::kSliderSteps steps of its range, so that a frame of
  /// steering is one small number in a replay.
  explicit UiInput(World& world, InputRecorder* recorder = nullptr, replay::Recorder* replays = nullptr)
      : world_(world), recorder_(recorder), replays_(replays) {}

  /// One pointer event on the screen `layout` lays out.
  void pointer(int id, PointerPhase phase, float x, float y, const CanvasLayout& layout);
  /// The same on a framebuffer of fbWidth x fbHeight pixels, one per CSS pixel, no insets.
  void pointer(int id, PointerPhase phase, float x, float y, float fbWidth, float fbHeight) {
    pointer(id, phase, x, y, CanvasLayout::forScreen(fbWidth, fbHeight));
  }
  /// Lets go of every pointer without pressing anything (the window lost focus).
  void cancelAll() { held_.clear(); }
  /// Presses the shown button with this name, as a tap would; false when there is none or it
  /// ignored the press.
  bool pressNamed(std::string_view name);
  /// Drags the shown slider with this name by `fraction` of its range; false when there is none.
  bool nudgeSlider(std::string_view name, float fraction);
  /// Once a rendered frame: held buttons keep their pressed look (and a button held for
  /// Button::kLongPressFrames gets its long press), other buttons' feedback runs down.
  void frameDone();

  /// The widget a pointer at (x, y) would reach: a Button, a Slider, a blocking Image or a Panel,
  /// or null when the point reaches the arena.
  Widget* hitTest(float x, float y, const CanvasLayout& layout);
  size_t heldPointers() const { return held_.size(); }

 private:
  struct Held {
    int id;
    ObjectRef target;  // the button or slider's object; none for a swallowed pointer
    bool slider;
    int frames = 0;           // rendered frames it has been held
    bool longPressed = false; // a button's long press ran: the lift presses nothing
  };
  Held* find(int id);
  void dragTo(Slider& s, float x, const CanvasLayout& layout);

  World& world_;
  InputRecorder* recorder_;
  replay::Recorder* replays_;
  WidgetOrder order_;
  std::vector<Held> held_;
  std::vector<Button*> buttons_;
};

}  // namespace smash
