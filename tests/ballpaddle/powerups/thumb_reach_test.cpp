// Reaching the power-up buttons with a thumb: on a desktop window and on phone-sized pages, one
// finger holds and drags the steering slider while the other taps each button, and every button
// is big enough for a thumb and the only thing under its own centre.
#include "platform/app/pointer_input.h"
#include "powerup_fixture.h"

namespace smash::test {
namespace {

struct Screen {
  const char* what;
  float w, h;
  float minSide;  // smallest button side, in the screen's pixels
};

// 44 CSS pixels is the common floor for a touch target; the desktop window is the portrait
// window the game opens (540 x 960), where 40 pixels is a comfortable mouse and touch target.
const Screen kScreens[] = {
    {"desktop window", 540, 960, 40},
    {"phone page, CSS pixels", 390, 844, 44},
    {"phone page, device pixels", 1170, 2532, 132},
};

struct Reach {
  const char* button;
  std::function<bool()> done;
  bool steersAfter;  // the slider still follows the other finger afterwards
};

class ThumbReachTest : public PowerUpTest {};

TEST_F(ThumbReachTest, EveryButtonIsReachableWhileTheOtherThumbSteers) {
  for (const Screen& sc : kScreens) {
    SetUp();
    load(999, 200);
    startPlay(5);
    UiInput input(*world);
    CanvasLayout layout = CanvasLayout::forScreen(sc.w, sc.h);
    Slider& slider = *world->findAny("playermover")->getComponent<Slider>();
    ScreenRect track = layout.rectOf(slider);
    const float steerY = track.y + track.h * 0.5f;
    auto xForValue = [&](float v) {
      // The handle's reach inside the track: probe the widget rather than assume its geometry.
      return track.x + track.w * (v - slider.minValue) / (slider.maxValue - slider.minValue);
    };
    const Reach reaches[] = {
        {"boostbtn", [] { return GameMenu::ballboost1; }, true},
        {"slowbtn", [] { return GameMenu::ballslow1; }, true},
        {"leftbtn", [] { return GameMenu::ballmoveleft1; }, true},
        {"rightbtn", [] { return GameMenu::ballmoveright1; }, true},
        {"shapebtn", [] { return PaddleMix::paddleshape == 1; }, true},
        {"quarrogeddonbtn", [&] { return menu().quarrogeddontimer == GameMenu::kQuarrogeddonFrames; }, true},
        {"aagunbtn", [] { return Paddle::paddleswapper; }, false},
        {"autopilotbtn", [] { return Paddle::autopilotonoff == 1; }, false},
    };
    for (const Reach& r : reaches) {
      Button& b = *world->findAny(r.button)->getComponent<Button>();
      ScreenRect rect = layout.rectOf(b);
      EXPECT_GE(std::min(rect.w, rect.h), sc.minSide) << sc.what << ": " << r.button;
      const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
      EXPECT_EQ(input.hitTest(cx, cy, layout), &b) << sc.what << ": something covers " << r.button;
      EXPECT_FALSE(rect.contains(cx, steerY)) << sc.what << ": " << r.button << " sits on the slider";

      // Thumb 1 takes the slider near its centre and steers right; thumb 2 taps the button.
      input.pointer(1, PointerPhase::Down, xForValue(slider.value()), steerY, sc.w, sc.h);
      input.pointer(1, PointerPhase::Move, xForValue(0.8f), steerY, sc.w, sc.h);
      input.pointer(2, PointerPhase::Down, cx, cy, sc.w, sc.h);
      input.pointer(2, PointerPhase::Up, cx + 2, cy - 2, sc.w, sc.h);
      EXPECT_TRUE(r.done()) << sc.what << ": the tap on " << r.button << " did nothing";
      if (r.steersAfter) {
        input.pointer(1, PointerPhase::Move, xForValue(-0.8f), steerY, sc.w, sc.h);
        EXPECT_LT(slider.value(), 0.0f) << sc.what << ": steering stopped after " << r.button;
      }
      input.pointer(1, PointerPhase::Up, xForValue(-0.8f), steerY, sc.w, sc.h);
      // Ready for the next button: the speed flags would hold boost and slow back.
      GameMenu::ballboost1 = GameMenu::ballboost2 = GameMenu::ballboost3 = false;
      GameMenu::ballslow1 = GameMenu::ballslow2 = GameMenu::ballslow3 = false;
      frames(1);
    }
    EXPECT_EQ(input.heldPointers(), 0u) << sc.what;
  }
}

}  // namespace
}  // namespace smash::test
