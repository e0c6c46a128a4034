// Screenshots of the demo scene from the real desktop window under Xvfb (Mesa's software GL):
// something is drawn, the lit red sphere is red where the camera puts it, the title's letters
// are there, and the box's swapped material shows in its colour; and the light show's stage lights
// on the arena's walls match the picture with every light at every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/layout.h"
#include "scenes/game_content.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#ifndef SMASH_SCREENSHOT_ENV
#define SMASH_SCREENSHOT_ENV ""
#endif

namespace smash {
namespace {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// A decoded screenshot: four bytes per pixel, rows from the top down, so px holds w * h * 4 bytes.
class Picture {
 public:
  bool load(const std::string& path) {
    int n = 0;
    // The last argument asks for four channels whatever the file holds, which the fixed stride of
    // 4 in mean and at relies on.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    px.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
  }
  /// Mean colour of the (2r+1)^2 pixels around (x, y), y from the top.
  Rgb mean(int x, int y, int r) const {
    Rgb s;
    int n = 0;
    for (int yy = y - r; yy <= y + r; ++yy)
      for (int xx = x - r; xx <= x + r; ++xx) {
        // Pixels off the picture are skipped and not counted, so a patch at the border averages
        // just what is there. A patch wholly outside gives black.
        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
        const unsigned char* p = &px[(size_t(yy) * size_t(w) + size_t(xx)) * 4];
        s.r += p[0] / 255.0f;
        s.g += p[1] / 255.0f;
        s.b += p[2] / 255.0f;
        ++n;
      }
    if (n) s = {s.r / float(n), s.g / float(n), s.b / float(n)};
    return s;
  }
  // Does no range check, unlike mean: x and y must lie inside the picture.
  const unsigned char* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
  int w = 0, h = 0;
  std::vector<unsigned char> px;
};

/// Where things are after `frames` frames, from the same scene run here without a window.
struct Layout {
  Vec3 camPos;
  Quat camRot;
  float fov = 60;
  Vec3 sphere, box, billboard;
  float sphereRadius = 0;
  ScreenRect title;  // pixels, origin bottom-left
};

// Gives the expected positions for a picture. Pass the same frame count the screenshot was taken
// with, or moving things will be looked for in the wrong place. The width and height matter only
// to the title's rectangle.
Layout layoutAfter(int frames, float w, float h) {
  registerGameContent();
  World world;
  world.loadScene("00-Demo");
  world.runFrames(frames);
  Layout l;
  GameObject* cam = world.find("Main Camera");
  l.camPos = cam->position();
  l.camRot = cam->rotation();
  l.fov = cam->getComponent<Camera>()->fieldOfView;
  l.sphere = world.find("LitSphere")->position();
  // The sphere mesh is one unit across, so its radius is half its scale in the world.
  l.sphereRadius = world.find("LitSphere")->lossyScale().x * 0.5f;
  l.box = world.find("SwapBox")->position();
  l.billboard = world.find("Billboard")->position();
  l.title = CanvasLayout::forScreen(w, h).rectOf(*world.find("title")->getComponent<Widget>());
  return l;
}

/// The pixel (from the top left) a world point lands on.
Vec2 project(const Layout& l, Vec3 p, float w, float h) {
  // The camera's inverse transform takes world points into its view. The matrix is stored by
  // columns, so a row is read at steps of 4 below; the depth row is left out because only the
  // place on the screen is wanted. The point must be in front of the camera for the division by cw
  // to make sense.
  Mat4 vp = Mat4::perspective(l.fov, w / h, 0.1f, 100.0f) * Mat4::trs(l.camPos, l.camRot, {1, 1, 1}).inverse();
  const float* m = vp.m;
  float cx = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float cy = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float cw = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Maps -1..1 to pixels and flips y, since picture rows count downwards. In a 540 x 960 picture
  // the centre (0, 0) lands on (270, 480), and y = 1 on row 0.
  return {(cx / cw * 0.5f + 0.5f) * w, (1 - (cy / cw * 0.5f + 0.5f)) * h};
}

class DemoScreenshots : public ::testing::Test {
 protected:
  // Runs once for the whole suite, as starting a display and the program is slow; the tests share
  // the two pictures through the static accessors. Frames 24 and 40 fall on either side of the
  // box's change of material.
  static void SetUpTestSuite() {
    for (int frames : {24, 40}) {
      std::string path = ::testing::TempDir() + "demo_" + std::to_string(getpid()) + "_" + std::to_string(frames) + ".png";
      // With -a, xvfb-run picks a free display number, so parallel runs do not collide. The
      // virtual screen is larger than the 540 x 960 window, which therefore fits whole.
      std::string cmd = std::string("env ") + SMASH_SCREENSHOT_ENV + " " + SMASH_XVFB_RUN + " -a -s '-screen 0 1280x1024x24' " + SMASH3D_EXE +
                        " --memory-store --scene 00-Demo --screenshot " + path + " --frames " + std::to_string(frames) +
                        " > /dev/null 2>&1";
      int rc = std::system(cmd.c_str());
      Picture& pic = frames == 24 ? early() : late();
      // One failure sticks: loaded() stays false for the second picture too, and the picture is
      // not read unless the program exited with 0.
      loaded() = loaded() && rc == 0 && pic.load(path);
      std::remove(path.c_str());
    }
  }
  void SetUp() override { ASSERT_TRUE(loaded()) << "smash3d did not write both screenshots under xvfb-run"; }
  static Picture& early() {
    static Picture p;
    return p;
  }
  static Picture& late() {
    static Picture p;
    return p;
  }
  static bool& loaded() {
    static bool ok = true;
    return ok;
  }
};

TEST_F(DemoScreenshots, TheWindowsSizeIsThePicturesAndItIsNotBlank) {
  const Picture& p = late();
  EXPECT_EQ(p.w, 540);
  EXPECT_EQ(p.h, 960);
  std::set<uint32_t> colours;
  double sum = 0, sum2 = 0;
  // Every third pixel each way is enough: 180 x 320 = 57600 samples.
  for (int y = 0; y < p.h; y += 3)
    for (int x = 0; x < p.w; x += 3) {
      const unsigned char* c = p.at(x, y);
      colours.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
      double lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
      sum += lum;
      sum2 += lum * lum;
    }
  // The + 2 rounds the division up, to match how many steps the loops take when a side is not a
  // multiple of 3.
  double n = double((p.h + 2) / 3) * double((p.w + 2) / 3);
  // The standard deviation of brightness on the 0..255 scale, from the mean of the squares less
  // the square of the mean. A flat picture would give about 0.
  double spread = std::sqrt(sum2 / n - (sum / n) * (sum / n));
  EXPECT_GT(colours.size(), 2000u);
  EXPECT_GT(spread, 20.0);
}

TEST_F(DemoScreenshots, TheLitRedSphereIsRedWhereTheCameraPutsIt) {
  const Picture& p = late();
  Layout l = layoutAfter(40, float(p.w), float(p.h));
  Vec2 c = project(l, l.sphere, float(p.w), float(p.h));
  Rgb on = p.mean(int(c.x), int(c.y), 4);
  EXPECT_GT(on.r, 0.35f);
  EXPECT_GT(on.r, 2.5f * on.g);
  EXPECT_GT(on.r, 2.5f * on.b);
  // Just past its outline on the left (towards the screen's edge) it is no longer red.
  Vec2 edge = project(l, l.sphere + Vec3{-l.sphereRadius * 1.3f, 0, 0}, float(p.w), float(p.h));
  Rgb off = p.mean(int(edge.x), int(edge.y), 2);
  // Red must lead by 2.5 times on the sphere and by less than 1.6 times at 1.3 radii from its
  // centre, so a sphere drawn too large or shifted left fails here.
  EXPECT_LT(off.r, 1.6f * std::max(off.g, off.b)) << "the sphere is not where it belongs";
}

TEST_F(DemoScreenshots, TheTitleAndTheBillboardHaveLetters) {
  const Picture& p = late();
  Layout l = layoutAfter(40, float(p.w), float(p.h));
  // The title: white letters with dark gaps in its rect (y flipped to the picture's rows).
  int ink = 0, dark = 0, area = 0;
  // The rectangle counts y from the bottom. A title at y = 800 and 100 high, for example, would
  // cover rows 960 - 900 = 60 up to 160.
  for (int y = int(p.h - l.title.y - l.title.h); y < int(p.h - l.title.y); ++y)
    for (int x = int(l.title.x); x < int(l.title.x + l.title.w); ++x) {
      const unsigned char* c = p.at(x, y);
      ++area;
      if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++ink;
      if (c[0] < 90 && c[1] < 90 && c[2] < 110) ++dark;
    }
  EXPECT_GT(ink, area / 50);
  // The upper limit matters as much as the lower one: a solid white block has plenty of ink but no
  // letters.
  EXPECT_LT(ink, area / 2);
  EXPECT_GT(dark, area / 4);
  // The billboard's golden letters around its centre.
  Vec2 b = project(l, l.billboard, float(p.w), float(p.h));
  int gold = 0;
  // Searches 401 x 51 pixels, about 20000, so the 800 golden ones asked for are roughly 4% of the
  // area.
  for (int y = int(b.y) - 25; y <= int(b.y) + 25; ++y)
    for (int x = int(b.x) - 200; x <= int(b.x) + 200; ++x) {
      const unsigned char* c = p.at(x, y);
      if (c[0] > 200 && c[1] > 150 && c[2] < 140) ++gold;
    }
  EXPECT_GT(gold, 800);
}

TEST_F(DemoScreenshots, TheSwappedMaterialChangesTheBoxsColour) {
  // Each picture gets the layout of its own frame count, so the patch is taken from the box's
  // place at that moment.
  Layout before = layoutAfter(24, float(early().w), float(early().h));
  Layout after = layoutAfter(40, float(late().w), float(late().h));
  Vec2 c0 = project(before, before.box, float(early().w), float(early().h));
  Vec2 c1 = project(after, after.box, float(late().w), float(late().h));
  Rgb gold = early().mean(int(c0.x), int(c0.y), 4);
  Rgb teal = late().mean(int(c1.x), int(c1.y), 4);
  // Compares channels with each other rather than with fixed colours, which leaves room for the
  // lighting: gold has more red than blue, teal the reverse.
  EXPECT_GT(gold.r, gold.b + 0.25f) << "frame 24: gold";
  EXPECT_GT(gold.g, gold.b + 0.1f);
  EXPECT_GT(teal.b, teal.r + 0.25f) << "frame 40: teal";
  EXPECT_GT(teal.g, teal.r + 0.2f);
}

// The stage lights on the arena's walls, drawn the two ways a frame may take: through the rim
// pass (the light show before Play, whose overlapping beams cover the view twice over) and as
// pools of light (an air raid early on, its beams apart). The same frame drawn with every light at
// every pixel (--lights-per-pixel) is the reference: the pictures must match but for the rims, and
// the reference must show the lights' cones (so that two dark pictures cannot pass).
TEST(StageLightScreenshots, TheWallsShowTheStageLightsAsEveryPixelWould) {
  struct Case {
    const char* name;
    const char* run;
    float lit;  // how bright a lit pixel of the reference is at least
  };
  const Case cases[] = {{"the light show: the rim pass", "--bench intro --frames 60", 0.35f},
                        {"an air raid: pools of light", "--bench 21 --frames 30", 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both pictures at once: each run is mostly its start-up, on a core of its own.
    Picture pics[2];
    std::string paths[2], cmd;
    for (int i = 0; i < 2; ++i) {
      paths[i] = ::testing::TempDir() + "stage_" + std::to_string(getpid()) + "_" + std::to_string(i) + ".png";
      cmd += std::string("env ") + SMASH_SCREENSHOT_ENV + " LP_NUM_THREADS=3 " + SMASH_XVFB_RUN +
             " -a -s '-screen 0 540x960x24' " + SMASH3D_EXE + " " + c.run + " --seed 7 --screenshot " + paths[i] +
             (i ? " --lights-per-pixel" : "") + " > /dev/null 2>&1 & ";
    }
    cmd += "wait";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(pics[i].load(paths[i])) << paths[i];
      std::remove(paths[i].c_str());
    }
    const Picture &drawn = pics[0], &reference = pics[1];
    ASSERT_EQ(drawn.w, reference.w);
    ASSERT_EQ(drawn.h, reference.h);
    // The arena between the HUD and the controls' dock.
    int lit = 0, far = 0, n = 0;
    double diff = 0;
    for (int y = drawn.h / 10; y < drawn.h * 8 / 10; ++y)
      for (int x = 0; x < drawn.w; ++x) {
        const unsigned char *a = drawn.at(x, y), *b = reference.at(x, y);
        float d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::fabs(float(a[k]) - float(b[k])) / 255.0f);
        diff += d;
        far += d > 0.15f;
        lit += 0.3f * b[0] + 0.59f * b[1] + 0.11f * b[2] > c.lit * 255;
        ++n;
      }
    EXPECT_GT(lit, n / 20) << "the reference shows no stage light: the test would prove nothing";
    EXPECT_LT(diff / n, 0.02) << "the mean difference from the reference";
    EXPECT_LT(far, n / 50) << "pixels far from the reference";
  }
}

}  // namespace
}  // namespace smash
