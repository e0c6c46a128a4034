// The canvas layout on phone screens (safe area, landscape, touch areas of 44 CSS pixels) and the
// launch options that describe such a screen to the harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/app/launch.h"
#include "platform/core/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget_order.h"

namespace smash {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  World world;
  /// A widget of `size` units pinned by its `anchor` corner to the canvas's, on a root object.
  template <typename T>
  T& widget(const char* name, Vec2 anchor, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = world.create(name);
    if (parent) o->setParent(parent, false);
    auto& w = o->addComponent<T>();
    w.rect.anchor = w.rect.pivot = anchor;
    w.rect.size = size;
    return w;
  }
};

TEST_F(LayoutTest, TheCanvasFitsTheSafeAreaAtTheScreensDensity) {
  // A 390 x 844 phone at three pixels a CSS pixel, with a notch and a home bar.
  CanvasLayout l = CanvasLayout::forScreen(ScreenMetrics::css(390, 844, 3, {47, 0, 34, 0}));
  EXPECT_FALSE(l.landscape);
  EXPECT_FLOAT_EQ(l.safe.y, 34 * 3);
  EXPECT_FLOAT_EQ(l.safe.h, (844 - 47 - 34) * 3);
  EXPECT_FLOAT_EQ(l.cssPerUnit(), 390.0f / 1080);  // width-limited on a tall phone
  auto& pause = widget<Button>("pause", {1, 1}, {132, 132});
  ScreenRect css = l.toCss(l.rectOf(pause));
  EXPECT_NEAR(css.y, 47, 1e-3);  // under the notch, not behind it
  EXPECT_NEAR(css.x + css.w, 390, 1e-3);
  auto& corner = widget<Label>("corner", {0, 0}, {100, 50});
  EXPECT_NEAR(l.toCss(l.rectOf(corner)).y + l.toCss(l.rectOf(corner)).h, 844 - 34, 1e-3);  // above the home bar
}

TEST_F(LayoutTest, ALandscapeScreenTakesTheLandscapeRect) {
  auto& b = widget<Button>("b", {0.5f, 0.5f}, {100, 100});
  b.landscapeRect = b.rect;
  b.landscapeRect->size = {300, 100};
  CanvasLayout portrait = CanvasLayout::forScreen(ScreenMetrics::css(390, 844));
  CanvasLayout land = CanvasLayout::forScreen(ScreenMetrics::css(844, 390, 1, {0, 47, 21, 47}));
  ASSERT_TRUE(land.landscape);
  EXPECT_NEAR(portrait.rectOf(b).w / portrait.scale, 100, 1e-3);
  EXPECT_NEAR(land.rectOf(b).w / land.scale, 300, 1e-3);
  EXPECT_FLOAT_EQ(land.scale, 369.0f / 1080);  // the canvas is 1080 units tall on its side
}

TEST_F(LayoutTest, ControlsAnswerTapsOverAtLeastAFingerAndOthersOverTheirRect) {
  CanvasLayout l = CanvasLayout::forScreen(ScreenMetrics::css(360, 640, 2));
  auto& slider = widget<Slider>("s", {0.5f, 0}, {900, 60});  // a thin track: 20 CSS pixels
  auto& label = widget<Label>("l", {0, 1}, {60, 30});
  ScreenRect track = l.rectOf(slider), touch = l.touchRectOf(slider);
  EXPECT_NEAR(touch.h, 44 * 2, 1e-3);
  EXPECT_NEAR(touch.y + touch.h / 2, track.y + track.h / 2, 1e-3);  // grown about its centre
  EXPECT_FLOAT_EQ(touch.w, track.w);
  EXPECT_FLOAT_EQ(l.touchRectOf(label).h, l.rectOf(label).h);
  // The hit test answers over the grown area.
  WidgetOrder order;
  EXPECT_EQ(hitTest(order.collect(world), track.x + 10, touch.y + 1, l), &slider);
}

TEST_F(LayoutTest, AScrimCoversTheScreenAndLaysItsCardInTheSafeArea) {
  CanvasLayout l = CanvasLayout::forScreen(ScreenMetrics::css(390, 844, 1, {47, 0, 34, 0}));
  auto& behind = widget<Button>("behind", {0, 0}, {132, 132});
  auto& scrim = widget<Panel>("scrim", {0.5f, 0.5f}, {10, 10});
  scrim.fillsScreen = true;
  auto& card = widget<Panel>("card", {0.5f, 1}, {1080, 100}, &scrim.gameObject());
  ScreenRect whole = l.rectOf(scrim);
  EXPECT_FLOAT_EQ(whole.h, 844);
  EXPECT_NEAR(l.toCss(l.rectOf(card)).y, 47, 1e-3);
  // The scrim lies over the button made before it: a tap on the button reaches the scrim.
  WidgetOrder order;
  ScreenRect b = l.rectOf(behind);
  EXPECT_EQ(hitTest(order.collect(world), b.x + b.w / 2, b.y + b.h / 2, l), &scrim);
  scrim.gameObject().setActive(false);
  EXPECT_EQ(hitTest(order.collect(world), b.x + b.w / 2, b.y + b.h / 2, l), &behind);
}

TEST_F(LayoutTest, InsetsThatLeaveNoScreenAreDropped) {
  CanvasLayout l = CanvasLayout::forScreen(ScreenMetrics::css(400, 800, 1, {500, 0, 500, -3}));
  EXPECT_FLOAT_EQ(l.safe.h, 800);
  EXPECT_FLOAT_EQ(l.safe.x, 0);
}

struct Args {
  std::vector<std::string> args;
  const char* error;  // a part of the one line, or null when the arguments are good
};

TEST(LaunchOptions, ViewportAndSafeArea) {
  const Args cases[] = {
      {{"--viewport", "390x844", "--safe-area", "47,0,34,0"}, nullptr},
      {{"--viewport", "844x390", "--safe-area", "0,47,21.5,47"}, nullptr},
      {{"--viewport", "390"}, "--viewport needs WIDTHxHEIGHT"},
      {{"--viewport", "390x-844"}, "--viewport needs"},
      {{"--viewport", "20x20"}, "--viewport needs"},
      {{"--viewport", "390x844x2"}, "--viewport needs"},
      {{"--safe-area", "47,0,34"}, "--safe-area needs TOP,RIGHT,BOTTOM,LEFT"},
      {{"--safe-area", "47,0,34,0,"}, "--safe-area needs"},
      {{"--safe-area", "47,0,-1,0"}, "--safe-area needs"},
      {{"--safe-area", "47,nan,3,0"}, "--safe-area needs"},
      {{"--viewport", "360x640", "--safe-area", "200,0,200,0"}, "leaves less than half of the 360x640 screen"},
      {{"--safe-area"}, "--safe-area needs a value"},
  };
  for (const Args& c : cases) {
    LaunchOptions o;
    std::string error;
    const bool ok = parseLaunchOptions(c.args, o, error);
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    EXPECT_EQ(ok, c.error == nullptr) << error;
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
  LaunchOptions o;
  std::string error;
  ASSERT_TRUE(parseLaunchOptions({"--viewport", "844x390", "--safe-area", "0,47,21,47", "--developer"}, o, error));
  EXPECT_EQ(o.width, 844);
  EXPECT_EQ(o.height, 390);
  EXPECT_FLOAT_EQ(o.safeArea.left, 47);
  EXPECT_FLOAT_EQ(o.safeArea.bottom, 21);
  EXPECT_TRUE(o.developer);
}

TEST(LaunchOptions, ABadValueIsOneLineAndAFailure) {
  const std::string cmd = std::string(SMASH3D_EXE) + " --headless --viewport 10x10 --script - </dev/null 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  const int status = pclose(p);
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("--viewport"), std::string::npos) << out;
}

}  // namespace
}  // namespace smash
