// What the UI painter puts on screen for each widget: where, and how it looks when pressed or
// unusable.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/font_atlas.h"
#include "platform/ui/widget_order.h"
#include "platform/render/ui_painter.h"

namespace smash::render {
namespace {

const FontAtlas& font() {
  static FontAtlas f = [] {
    FontAtlas a;
    a.loadFolder(SMASH_FONT_DIR);
    return a;
  }();
  return f;
}

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

class PainterFixture : public ::testing::Test {
 protected:
  template <typename T>
  T& add(const char* name, Vec2 anchor, Vec2 size) {
    GameObject* o = world.create(name);
    T& w = o->addComponent<T>();
    w.rect.anchor = anchor;
    w.rect.size = size;
    return w;
  }
  void paint() {
    batch.clear();
    painter.paint(order.collect(world), CanvasLayout::forScreen(540, 960), font(), batch);
  }
  /// Bounds and the most opaque alpha of the quads of one sprite mode.
  Box bounds(SpriteMode mode, float* alpha = nullptr) const {
    Box b;
    float a = 0;
    const auto& v = batch.vertices();
    for (size_t i = 0; i < v.size(); ++i) {
      if (int(v[i].params[0]) != int(mode)) continue;
      b.x0 = std::min(b.x0, v[i].pos[0]);
      b.x1 = std::max(b.x1, v[i].pos[0]);
      b.y0 = std::min(b.y0, v[i].pos[1]);
      b.y1 = std::max(b.y1, v[i].pos[1]);
      a = std::max(a, v[i].color[3]);
    }
    if (alpha) *alpha = a;
    return b;
  }
  World world;
  WidgetOrder order;
  UiPainter painter;
  SpriteBatch batch;
};

TEST_F(PainterFixture, LabelsAlignTheirLinesInTheirRect) {
  ASSERT_TRUE(font().loaded());
  Label& l = add<Label>("score", {0.5f, 0.5f}, {800, 200});  // x 70..470, y 430..530
  l.text = "Score: 10";
  struct Case {
    TextAlign align;
    float edge;  // where the ink must start or end
  };
  for (Case c : {Case{TextAlign::Left, 70}, Case{TextAlign::Right, 470}, Case{TextAlign::Center, 270}}) {
    l.align = c.align;
    paint();
    Box ink = bounds(kSpriteText);
    ASSERT_LT(ink.x0, ink.x1);
    float measured = c.align == TextAlign::Left ? ink.x0 : c.align == TextAlign::Right ? ink.x1 : (ink.x0 + ink.x1) / 2;
    EXPECT_NEAR(measured, c.edge, 8);  // the glyphs' field padding and side bearings
    EXPECT_GT(ink.y0, 430 - 10);
    EXPECT_LT(ink.y1, 530 + 10);
  }
  // Too long for one line: it wraps downwards and stays inside the rect's width.
  l.text = "Score: 10 and a great many more words";
  l.align = TextAlign::Center;
  paint();
  Box wrapped = bounds(kSpriteText);
  EXPECT_GT(wrapped.x0, 70 - 8);
  EXPECT_LT(wrapped.x1, 470 + 8);
  EXPECT_GT(wrapped.y1 - wrapped.y0, 1.8f * 24);  // two lines of 24 px type
}

TEST_F(PainterFixture, ButtonsShrinkWhenPressedAndFadeWhenUnusable) {
  Button& b = add<Button>("go", {0.5f, 0.5f}, {400, 200});  // 200 x 100 px
  b.text = "Go";
  b.color = {0.2f, 0.4f, 0.8f, 1};
  paint();
  float alpha = 0;
  Box normal = bounds(kSpriteRounded, &alpha);
  EXPECT_NEAR(normal.x1 - normal.x0, 200, 0.5f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  b.pressFeedback = 3;
  paint();
  Box pressed = bounds(kSpriteRounded);
  EXPECT_LT(pressed.x1 - pressed.x0, 199);
  b.pressFeedback = 0;
  b.interactable = false;
  paint();
  float dimAlpha = 0, inkAlpha = 0;
  bounds(kSpriteRounded, &dimAlpha);
  bounds(kSpriteText, &inkAlpha);
  EXPECT_LT(dimAlpha, 0.6f);
  EXPECT_LT(inkAlpha, 0.6f);
  b.gameObject().setActive(false);
  paint();
  EXPECT_EQ(batch.quadCount(), 0u);
}

TEST_F(PainterFixture, TheSliderHandleSitsAtItsValue) {
  Slider& s = add<Slider>("steer", {0.5f, 0.1f}, {800, 60});  // handle travels 85..455
  s.minValue = -2;
  s.maxValue = 2;
  for (auto [value, x] : {std::pair{-2.0f, 85.0f}, {2.0f, 455.0f}, {0.0f, 270.0f}, {1.0f, 362.5f}}) {
    s.setValueWithoutNotify(value);
    paint();
    // The last disc drawn is the dot in the handle's middle.
    const auto& v = batch.vertices();
    ASSERT_GE(v.size(), 4u);
    float cx = (v[v.size() - 4].pos[0] + v[v.size() - 2].pos[0]) / 2;
    EXPECT_NEAR(cx, x, 0.5f) << value;
    EXPECT_NEAR(sliderValueAt(s, CanvasLayout::forScreen(540, 960).rectOf(s), x), value, 1e-4f);
  }
}

TEST_F(PainterFixture, ImagesDrawTheirSpriteShape) {
  struct Case {
    const char* sprite;
    SpriteMode mode;
  };
  const Case cases[] = {{"", kSpriteRounded}, {"rounded", kSpriteRounded}, {"circle", kSpriteDisc},
                        {"play", kSpriteTriangle}, {"glow", kSpriteGlow}, {"X", kSpriteText},
                        {"paddleshape2", kSpriteText}};
  Image& im = add<Image>("pic", {0.5f, 0.5f}, {200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    im.sprite = c.sprite;
    paint();
    Box b = bounds(c.mode);
    EXPECT_LT(b.x0, b.x1);
    EXPECT_GE(b.x0, 220 - 1);
    EXPECT_LE(b.x1, 320 + 1);
  }
  im.color.a = 0;  // a faded-out fader draws nothing
  paint();
  EXPECT_EQ(batch.quadCount(), 0u);
}

}  // namespace
}  // namespace smash::render
