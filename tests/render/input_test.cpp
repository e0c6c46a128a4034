// Pointers and keys on the screen's widgets: taps, drags, several fingers at once, and what
// blocks them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/app/input_recorder.h"
#include "platform/app/pointer_input.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

// A 540 x 960 framebuffer: the canvas's scale is 0.5 pixels per reference unit.
constexpr float kW = 540, kH = 960;

// Builds a small canvas with one button and one slider around a real UiInput, then drives it
// through raw pointer calls. The callbacks store what they saw in taps and lastValue, and the
// recorder writes the same actions to script, so a test can check the effect and the recording
// side by side.
class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = world.create("Canvas");
    button = &add<Button>("playbtn", {0.5f, 0.5f}, {400, 200});  // x 170..370, y 430..530
    button->onClick = [this] { ++taps; };
    slider = &add<Slider>("steer", {0.5f, 0.1f}, {800, 60});    // x 70..470 around y 96
    slider->minValue = -2;
    slider->maxValue = 2;
    slider->onValueChanged = [this](float v) { lastValue = v; };
    input = std::make_unique<UiInput>(world, &recorder);
  }
  // Hangs a new widget under the canvas, placed by anchor (a share of the canvas) and size
  // (reference units). At half a pixel per unit, 400 x 200 at (0.5, 0.5) becomes 200 x 100 pixels
  // around (270, 480). The order of calls matters: a widget added later is drawn over earlier
  // ones.
  template <typename T>
  T& add(const char* name, Vec2 anchor, Vec2 size) {
    GameObject* o = world.create(name);
    o->setParent(canvas, false);
    T& w = o->addComponent<T>();
    w.rect.anchor = anchor;
    w.rect.size = size;
    return w;
  }
  void tap(int id, float x, float y) {
    input->pointer(id, PointerPhase::Down, x, y, kW, kH);
    input->pointer(id, PointerPhase::Up, x, y, kW, kH);
  }
  void at(int id, PointerPhase phase, float x, float y) { input->pointer(id, phase, x, y, kW, kH); }

  World world;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  int taps = 0;
  float lastValue = 0;
  // Declared before recorder, which is constructed with a reference to it. Members are destroyed
  // in reverse, so input, declared last, goes before the recorder and the world it was given.
  std::ostringstream script;
  InputRecorder recorder{script};
  std::unique_ptr<UiInput> input;
};

TEST_F(InputFixture, AButtonIsPressedWhenThePointerLiftsOverIt) {
  struct Case {
    const char* what;
    Vec2 down, up;
    int taps;
  };
  // A press needs both ends of the gesture over the button. The corner case sits one pixel inside
  // the edges at 170 and 430; y = 700 is well past the top edge at 530.
  const Case cases[] = {
      {"tap in the middle", {270, 480}, {270, 480}, 1},
      {"tap at the corner", {171, 431}, {171, 431}, 1},
      {"slide off before lifting", {270, 480}, {270, 700}, 0},
      {"slide on from outside", {270, 700}, {270, 480}, 0},
      {"tap beside it", {100, 480}, {100, 480}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    taps = 0;
    at(0, PointerPhase::Down, c.down.x, c.down.y);
    at(0, PointerPhase::Up, c.up.x, c.up.y);
    EXPECT_EQ(taps, c.taps);
    // The pointer must be released even when the lift missed the button, or it would count as held
    // in the next case.
    EXPECT_EQ(input->heldPointers(), 0u);
  }
  EXPECT_NE(script.str().find("press playbtn\n"), std::string::npos);
}

// The cover and the fader span the whole canvas and are added after the button, so they lie over
// it when shown. What differs is whether they swallow the tap: a panel does, an image only with
// blocksInput set, a label not at all.
TEST_F(InputFixture, UnusableHiddenAndCoveredButtonsIgnoreTaps) {
  Panel& cover = add<Panel>("cover", {0.5f, 0.5f}, {1080, 1920});
  Image& fader = add<Image>("fader", {0.5f, 0.5f}, {1080, 1920});
  Label& caption = add<Label>("caption", {0.5f, 0.5f}, {400, 200});
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int taps;
  };
  const Case cases[] = {
      {"plain", [] {}, 1},
      {"unusable", [&] { button->interactable = false; }, 0},
      {"hidden", [&] { button->gameObject().setActive(false); }, 0},
      {"under a shown panel", [&] { cover.gameObject().setActive(true); }, 0},
      {"under an image that blocks", [&] { fader.gameObject().setActive(true); fader.blocksInput = true; }, 0},
      {"under an image that does not block", [&] { fader.gameObject().setActive(true); }, 1},
      {"under a label", [&] { caption.gameObject().setActive(true); }, 1},
      {"panel shown, button inside it", [&] {
         cover.gameObject().setActive(true);
         button->gameObject().setParent(&cover.gameObject(), false);
       }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the same widgets, so all that a case may have changed is put back before its
    // own setUp runs.
    button->interactable = true;
    button->gameObject().setParent(canvas, false);
    button->gameObject().setActive(true);
    cover.gameObject().setActive(false);
    fader.gameObject().setActive(false);
    fader.blocksInput = false;
    caption.gameObject().setActive(false);
    c.setUp();
    taps = 0;
    tap(0, 270, 480);
    EXPECT_EQ(taps, c.taps);
  }
}

// Among siblings the later one wins, but a higher layer beats that order. The counts also show
// that a tap goes to one button and not to both.
TEST_F(InputFixture, TheTopmostOfOverlappingButtonsTakesTheTap) {
  Button& later = add<Button>("later", {0.5f, 0.5f}, {400, 200});
  int laterTaps = 0;
  later.onClick = [&] { ++laterTaps; };
  tap(0, 270, 480);
  EXPECT_EQ(laterTaps, 1);  // drawn after the first, so on top of it
  EXPECT_EQ(taps, 0);
  button->layer = 1;  // lifted above its sibling
  tap(0, 270, 480);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(laterTaps, 1);
}

TEST_F(InputFixture, ASliderFollowsItsPointerFromEndToEnd) {
  // The handle's centre travels between the track's ends less its radius (15 px here).
  struct Case {
    float x;
    float value;
  };
  // The handle's centre runs from 85 to 455, so 370 pixels cover the range of 4 and one unit is
  // 92.5 pixels. At 177.5 it is 92.5 past the left end, giving -2 + 1 = -1. The positions 0 and
  // 540 lie beyond the ends and are clamped.
  const Case cases[] = {{85, -2}, {455, 2}, {270, 0}, {0, -2}, {540, 2}, {177.5f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // A drag must begin on the track, so the two targets outside 70..470 start from the middle and
    // move out.
    at(3, PointerPhase::Down, c.x < 70 || c.x > 470 ? 270 : c.x, 96);
    at(3, PointerPhase::Move, c.x, 110);  // a drag may stray off the track
    EXPECT_NEAR(slider->value(), c.value, 1e-4f);
    at(3, PointerPhase::Up, c.x, 110);
  }
  at(3, PointerPhase::Move, 85, 96);  // lifted: moves no longer drag
  EXPECT_NEAR(slider->value(), -1, 1e-4f);
  // The handle stays at -1, where the last case left it; a usable slider would have jumped to 2.
  slider->interactable = false;
  at(3, PointerPhase::Down, 455, 96);
  EXPECT_NEAR(slider->value(), -1, 1e-4f);
}

TEST_F(InputFixture, OneFingerSteersWhileAnotherTapsButtons) {
  at(1, PointerPhase::Down, 270, 96);
  EXPECT_NEAR(slider->value(), 0, 1e-4f);
  at(1, PointerPhase::Move, 362.5f, 96);
  EXPECT_NEAR(lastValue, 1, 1e-4f);
  // A second finger taps the button; its moves do not touch the slider.
  at(2, PointerPhase::Down, 260, 470);
  at(2, PointerPhase::Move, 265, 475);
  EXPECT_NEAR(slider->value(), 1, 1e-4f);
  // Finger 1 moves between finger 2's down and up, so the tap must survive steering in the middle
  // of it.
  at(1, PointerPhase::Move, 177.5f, 96);
  at(2, PointerPhase::Up, 265, 475);
  EXPECT_EQ(taps, 1);
  EXPECT_NEAR(slider->value(), -1, 1e-4f);
  EXPECT_EQ(input->heldPointers(), 1u);
  // And a finger that lands on the slider while the other holds it takes it over from there on.
  at(2, PointerPhase::Down, 455, 96);
  EXPECT_NEAR(slider->value(), 2, 1e-4f);
  at(2, PointerPhase::Up, 455, 96);
  at(1, PointerPhase::Up, 177.5f, 96);
  EXPECT_EQ(input->heldPointers(), 0u);
  const std::string s = script.str();
  // The move to 362.5 is 92.5 pixels right of centre, hence a recorded value of 1. No frame has
  // ended in this test, so the line is written without waiting for one.
  EXPECT_NE(s.find("slider steer 1\n"), std::string::npos) << s;
  EXPECT_NE(s.find("press playbtn\n"), std::string::npos) << s;
}

TEST_F(InputFixture, AHeldButtonLooksPressedUntilLiftedAndThenFadesBack) {
  at(0, PointerPhase::Down, 270, 480);
  // Holding must keep the feedback above zero through repeated frameDone calls; only after the
  // lift may those calls run it down to exactly zero.
  for (int i = 0; i < 5; ++i) {
    input->frameDone();
    EXPECT_GT(button->pressFeedback, 0);
  }
  at(0, PointerPhase::Up, 270, 480);
  EXPECT_EQ(taps, 1);
  for (int i = 0; i < 10; ++i) input->frameDone();
  EXPECT_EQ(button->pressFeedback, 0);
}

TEST_F(InputFixture, KeysPressShownButtonsAndNudgeSlidersByName) {
  EXPECT_TRUE(input->pressNamed("playbtn"));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(input->pressNamed("nosuchbutton"));
  EXPECT_FALSE(input->pressNamed("steer"));  // not a button
  button->gameObject().setActive(false);
  EXPECT_FALSE(input->pressNamed("playbtn"));
  EXPECT_EQ(taps, 1);

  // A quarter of the range from -2 to 2 is one unit, which takes the untouched slider from 0 to 1.
  EXPECT_TRUE(input->nudgeSlider("steer", 0.25f));
  EXPECT_NEAR(slider->value(), 1, 1e-5f);
  for (int i = 0; i < 10; ++i) input->nudgeSlider("steer", 0.25f);
  // Compared exactly, because the value is clamped to maxValue rather than reached by adding
  // steps.
  EXPECT_EQ(slider->value(), 2);  // held at the end of the range
  EXPECT_FALSE(input->nudgeSlider("playbtn", 0.1f));
}

TEST_F(InputFixture, CancellingLetsGoWithoutPressing) {
  at(0, PointerPhase::Down, 270, 480);
  at(1, PointerPhase::Down, 270, 96);
  input->cancelAll();
  // Both pointers were dropped by cancelAll, so this lift finds no press to finish and the move
  // below finds no drag to continue. Otherwise taps would be 1 and the slider would stand at 2.
  at(0, PointerPhase::Up, 270, 480);
  at(1, PointerPhase::Move, 455, 96);
  EXPECT_EQ(taps, 0);
  EXPECT_NEAR(slider->value(), 0, 1e-5f);
}

// A finger kept on a button for half a second asks what it does: the long press runs, the lift
// then presses nothing; a shorter hold is a tap. A tap on a dimmed button is refused, and says so.
TEST_F(InputFixture, ALongPressRunsOnceAndItsLiftPressesNothing) {
  int asked = 0, refused = 0;
  button->onLongPress = [&] { ++asked; };
  button->onRefused = [&] { ++refused; };
  struct Case {
    int framesHeld;
    int asked, taps;
  };
  for (const Case& c : {Case{Button::kLongPressFrames - 1, 0, 1}, Case{Button::kLongPressFrames, 1, 0},
                        Case{Button::kLongPressFrames * 3, 1, 0}}) {
    asked = taps = 0;
    at(0, PointerPhase::Down, 270, 480);
    for (int i = 0; i < c.framesHeld; ++i) input->frameDone();
    at(0, PointerPhase::Up, 270, 480);
    EXPECT_EQ(asked, c.asked) << c.framesHeld << " frames held";
    EXPECT_EQ(taps, c.taps) << c.framesHeld << " frames held";
  }
  EXPECT_EQ(refused, 0);

  // Dimmed: a tap is refused (onRefused, not onClick), a long press still tells.
  button->interactable = false;
  asked = taps = 0;
  tap(0, 270, 480);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(taps, 0);
  at(0, PointerPhase::Down, 270, 480);
  for (int i = 0; i < Button::kLongPressFrames; ++i) input->frameDone();
  at(0, PointerPhase::Up, 270, 480);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(refused, 1) << "the lift after a long press refuses nothing";
  // Hidden: nothing at all.
  button->gameObject().setActive(false);
  EXPECT_FALSE(button->longPress());
  EXPECT_FALSE(button->press());
  EXPECT_EQ(refused, 1);
}

TEST_F(InputFixture, TakingTheSliderKnobGrabsItOncePerDrag) {
  int grabs = 0;
  slider->onGrab = [&] { ++grabs; };
  at(0, PointerPhase::Down, 270, 96);
  at(0, PointerPhase::Move, 300, 96);
  at(0, PointerPhase::Move, 350, 96);
  at(0, PointerPhase::Up, 350, 96);
  EXPECT_EQ(grabs, 1);
  slider->interactable = false;
  EXPECT_FALSE(slider->grab());
  EXPECT_EQ(grabs, 1);
}

}  // namespace
}  // namespace smash
