// What the UI's cached picture is drawn again for: nothing when the UI is unchanged, the old and
// new place of a widget that changed, everything when the widgets or the screen change; and where
// the picture is laid over the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/font_atlas.h"
#include "platform/render/ui_damage.h"
#include "platform/render/ui_painter.h"
#include "platform/ui/widget_order.h"

namespace smash::render {
namespace {

class Damage : public ::testing::Test {
 protected:
  Button& button(const char* name, Vec2 anchor) {
    GameObject* o = world.create(name);
    Button& b = o->addComponent<Button>();
    b.rect.anchor = anchor;
    b.rect.size = {200, 80};
    return b;
  }
  /// Paints the world's UI and compares it with the last paint.
  std::vector<PixelRect> frame(int w = 540, int h = 960) {
    batch.clear();
    painter.paint(order.collect(world), CanvasLayout::forScreen(float(w), float(h)), font, batch);
    std::vector<PixelRect> d;
    damage.update(batch, painter.spans(), w, h, d);
    return d;
  }
  /// Where the painter put the quads of one widget.
  PixelRect boundsOf(const Widget* w) const {
    PixelRect r{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const WidgetSpan& s : painter.spans()) {
      if (s.widget != w) continue;
      for (size_t i = size_t(s.firstQuad) * 4; i < size_t(s.firstQuad + s.quadCount) * 4; ++i) {
        const SpriteVertex& v = batch.vertices()[i];
        r = {std::min(r.x0, int(v.pos[0])), std::min(r.y0, int(v.pos[1])), std::max(r.x1, int(v.pos[0])),
             std::max(r.y1, int(v.pos[1]))};
      }
    }
    return r;
  }
  static bool inside(const PixelRect& in, const PixelRect& out) {
    return in.x0 >= out.x0 && in.y0 >= out.y0 && in.x1 <= out.x1 && in.y1 <= out.y1;
  }
  World world;
  FontAtlas font;  // no text: the shapes are enough here
  WidgetOrder order;
  UiPainter painter;
  SpriteBatch batch;
  UiDamage damage;
};

TEST_F(Damage, OnlyWhatChangedIsDrawnAgain) {
  Button& left = button("left", {0.25f, 0.1f});
  Button& right = button("right", {0.75f, 0.9f});
  world.runFrames(1);
  // The first frame: everything.
  EXPECT_EQ(frame(), (std::vector<PixelRect>{{0, 0, 540, 960}}));
  // Nothing changed: nothing to draw.
  EXPECT_TRUE(frame().empty());
  // One button changed colour: its rect, which leaves the other button alone.
  left.color = {1, 0, 0, 1};
  std::vector<PixelRect> d = frame();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(inside(boundsOf(&left), d[0]));
  PixelRect other = boundsOf(&right);
  EXPECT_FALSE(d[0].x0 < other.x1 && other.x0 < d[0].x1 && d[0].y0 < other.y1 && other.y0 < d[0].y1);
  // A moved button: where it was and where it is now.
  PixelRect was = boundsOf(&right);
  right.rect.anchor = {0.75f, 0.7f};
  d = frame();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(inside(was, d[0]));
  EXPECT_TRUE(inside(boundsOf(&right), d[0]));
  // A hidden widget changes the list of widgets: everything again; so does a new screen size.
  world.find("left")->setActive(false);
  EXPECT_EQ(frame(), (std::vector<PixelRect>{{0, 0, 540, 960}}));
  EXPECT_EQ(frame(1080, 1920), (std::vector<PixelRect>{{0, 0, 1080, 1920}}));
  EXPECT_TRUE(frame(1080, 1920).empty());
}

TEST_F(Damage, TheCoverageHoldsEveryQuadAndLeavesTheRestOfTheScreen) {
  Button& b = button("only", {0.5f, 0.5f});
  world.runFrames(1);
  frame();
  PixelRect quads = boundsOf(&b);
  int64_t covered = 0;
  bool holds = false;
  for (const PixelRect& r : damage.coverage()) {
    covered += r.area();
    holds = holds || inside(quads, r);
    EXPECT_EQ(r.x0 % UiDamage::kTile, 0);
    EXPECT_EQ(r.y0 % UiDamage::kTile, 0);
  }
  EXPECT_TRUE(holds) << "one run of tiles holds the whole button";
  EXPECT_LT(covered, int64_t(540) * 960 / 8) << "the coverage spreads far beyond the button";
  // Several changed widgets far apart stay separate rects, up to the most kept.
  static const char* const kNames[] = {"b0", "b1", "b2", "b3", "b4", "b5"};
  std::vector<Button*> many;
  for (int i = 0; i < 6; ++i) many.push_back(&button(kNames[i], {0.5f, 0.08f + 0.16f * float(i)}));
  world.runFrames(1);
  frame();
  many[0]->color = {0, 1, 0, 1};
  many[3]->color = {0, 1, 0, 1};
  EXPECT_EQ(frame().size(), 2u);
  for (Button* m : many) m->color = {0, 0, 1, 1};
  EXPECT_LE(frame().size(), UiDamage::kMaxRects);
}

// The 3D is laid over the screen through both lists at once (with the UI where it covers, alone
// elsewhere): every pixel must be drawn exactly once, at a size that is no multiple of the tile too.
TEST_F(Damage, TheCoverageAndTheRestTileTheScreenExactlyOnce) {
  button("top", {0.3f, 0.9f});
  button("bottom", {0.7f, 0.1f});
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1170, 2532}, std::pair{333, 501}}) {
    world.runFrames(1);
    frame(w, h);
    std::vector<uint8_t> drawn(size_t(w) * size_t(h), 0);
    for (const auto* list : {&damage.coverage(), &damage.uncovered()})
      for (const PixelRect& r : *list) {
        ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= w && r.y1 <= h && !r.empty()) << w << "x" << h;
        for (int y = r.y0; y < r.y1; ++y)
          for (int x = r.x0; x < r.x1; ++x) ++drawn[size_t(y) * size_t(w) + size_t(x)];
      }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), std::ptrdiff_t(drawn.size())) << w << "x" << h;
    EXPECT_FALSE(damage.coverage().empty());
    EXPECT_FALSE(damage.uncovered().empty());
  }
}

}  // namespace
}  // namespace smash::render
