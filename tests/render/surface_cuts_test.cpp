// Where a vertex-lit wall is cut: coarse cells where its light changes slowly, fine ones round a
// light's highlight, only on the faces the eye sees; and which renderers count as software ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/render/frame_lights.h"
#include "platform/render/renderer.h"
#include "platform/render/surface_cuts.h"

namespace smash::render {
namespace {

// A wall 10 wide and 14 high, 0.3 deep, its face towards -z at z = 1.2; the eye at z = -10.
const Mat4 kWall = Mat4::trs({0, 0.6f, 1.35f}, Quat{}, {10.6f, 14.0f, 0.3f});
const Vec3 kSide{10.6f, 14.0f, 0.3f};
const Vec3 kEye{0, 0.18f, -10};

/// The longest and shortest cell along one axis, in world units.
std::pair<float, float> cellSizes(const std::vector<float>& lines, float length) {
  float longest = 0, shortest = 1e9f;
  for (size_t i = 1; i < lines.size(); ++i) {
    float c = (lines[i] - lines[i - 1]) * length;
    longest = std::max(longest, c);
    shortest = std::min(shortest, c);
  }
  return {longest, shortest};
}

void expectWellFormed(const BoxCuts& cuts) {
  for (const std::vector<float>& l : cuts.lines) {
    ASSERT_GE(l.size(), 2u);
    ASSERT_LE(l.size(), BoxCuts::kMaxLines);
    EXPECT_EQ(l.front(), -0.5f);
    EXPECT_EQ(l.back(), 0.5f);
    for (size_t i = 1; i < l.size(); ++i) EXPECT_GT(l[i], l[i - 1]);
  }
}

TEST(SurfaceCuts, AWallLitFromAfarIsCutCoarselyAndOnlyWhereSeen) {
  BoxCuts cuts;
  cutForLights(kWall, kSide, kEye, 16, {}, cuts);
  expectWellFormed(cuts);
  EXPECT_EQ(cuts.faces, 1u << 5) << "only the face towards the eye (-z)";
  auto [longest, shortest] = cellSizes(cuts.lines[0], kSide.x);
  EXPECT_LE(longest, 1.25f * kCoarseCell + 1e-3f) << "a last sliver joins the cell before it";
  EXPECT_GT(shortest, kCoarseCell * 0.5f);
  EXPECT_EQ(cuts.lines[2].size(), 2u) << "the depth is less than a cell";
}

TEST(SurfaceCuts, AHighlightGetsFineCellsWhereTheEyeSeesItAndTheSameCutsFrameAfterFrame) {
  // The main light behind and above the eye: its highlight peaks where the eye sees it mirrored.
  std::vector<CutLight> lights = {{{0, 3, -12}, {0, 0, 1}, 34, false}};
  BoxCuts shiny, dull;
  cutForLights(kWall, kSide, kEye, 512, lights, shiny);
  cutForLights(kWall, kSide, kEye, 2, lights, dull);
  expectWellFormed(shiny);
  // Mirrored in the wall (z = 1.2) the light stands at z = 14.4; the eye's ray to it meets the wall
  // at y = 0.18 + (3 - 0.18) * 11.2 / 24.4, about 1.47.
  float peakY = 0.18f + (3 - 0.18f) * 11.2f / 24.4f;
  float peakLocal = (peakY - 0.6f) / kSide.y;
  auto nearPeak = [&](const BoxCuts& c) {
    size_t n = 0;
    for (float l : c.lines[1]) n += std::abs(l - peakLocal) * kSide.y < 1.0f;
    return n;
  };
  EXPECT_GE(nearPeak(shiny), 4u) << "fine cells round the highlight of a glossy wall";
  EXPECT_GT(nearPeak(shiny), nearPeak(dull));
  EXPECT_GE(cellSizes(shiny.lines[1], kSide.y).second, kFinestCell - 1e-3f);
  BoxCuts again;
  cutForLights(kWall, kSide, kEye, 512, lights, again);
  for (int a = 0; a < 3; ++a) EXPECT_EQ(again.lines[a], shiny.lines[a]);
  // A light behind the wall makes no highlight on the face the eye sees.
  BoxCuts behind;
  cutForLights(kWall, kSide, kEye, 512, {{{0, 3, 6}, {0, 0, 1}, 34, false}}, behind);
  EXPECT_EQ(behind.lines[1].size(), dull.lines[1].size());
}

TEST(SurfaceCuts, ManyAsksNeverMakeMoreLinesThanAMeshTakes) {
  std::vector<CutLight> lights;
  for (int i = 0; i < 30; ++i) lights.push_back({{-5 + float(i) * 0.35f, -6 + float(i) * 0.4f, 0.5f}, {0, 0, 1}, 3, false});
  BoxCuts cuts;
  cutForLights(kWall, kSide, kEye, 2048, lights, cuts);
  expectWellFormed(cuts);
}

// A rim-lit wall takes its spots and small lamps from the rim picture, so its vertices, and the
// cells they sit on, follow its broad lights alone: the spots' and lamps' fine cells are left out.
TEST(SurfaceCuts, ARimLitWallIsCutForItsBroadLightsAlone) {
  struct Shine {
    LightType type;
    Vec3 at;
    float range;
    bool broad;
  };
  const Shine shines[] = {
      {LightType::Directional, {0, 10, -10}, 10, true},
      {LightType::Point, {0, 3, -12}, 34, true},      // a wide lamp: its light changes slowly
      {LightType::Spot, {-2, 1, -1}, 8, false},       // a spot on the wall
      {LightType::Point, {2.5f, -2, 0.6f}, 3, false},  // a small lamp's pool on the wall
  };
  auto cutsFor = [&](bool withNarrow, bool broadOnly, std::vector<CutLight>& lights) {
    World world;
    for (const Shine& s : shines) {
      if (!s.broad && !withNarrow) continue;
      GameObject* o = world.create("light");
      o->setPosition(s.at);
      o->lookAt({s.at.x, s.at.y, 1.2f});
      Light& l = o->addComponent<Light>();
      l.type = s.type;
      l.range = s.range;
      l.spotAngle = 40;
    }
    FrameLights frame;
    frame.gather(world);
    int set = frame.setFor(kWall);
    frame.cutLights(set, lights, broadOnly);
    BoxCuts cuts;
    cutForLights(kWall, kSide, kEye, 512, lights, cuts);
    expectWellFormed(cuts);
    return cuts;
  };
  std::vector<CutLight> all, broadOfAll, broadAlone;
  BoxCuts allCuts = cutsFor(true, false, all);
  BoxCuts rimLit = cutsFor(true, true, broadOfAll);
  BoxCuts withoutNarrow = cutsFor(false, false, broadAlone);
  ASSERT_EQ(all.size(), 4u) << "every light reaches the wall";
  ASSERT_EQ(broadOfAll.size(), 2u) << "the sun and the wide lamp";
  for (const CutLight& l : broadOfAll) EXPECT_TRUE(l.directional || l.range >= FrameLights::kBroadRange);
  for (int a = 0; a < 3; ++a) EXPECT_EQ(rimLit.lines[a], withoutNarrow.lines[a]) << "axis " << a;
  size_t linesAll = allCuts.lines[0].size() + allCuts.lines[1].size();
  size_t linesRim = rimLit.lines[0].size() + rimLit.lines[1].size();
  EXPECT_LT(linesRim, linesAll) << "the narrow lights asked for finer cells, which the rim-lit wall needs not";
}

// A spot shades a wall only where its cone falls on it: one that points away, or past the wall,
// is left out of the wall's lights however near it stands; a lamp within range is always in.
TEST(FrameLightsSets, ASpotIsAWallsOnlyWhenItsConeReachesTheWall) {
  struct Case {
    const char* what;
    LightType type;
    Vec3 at, aim;
    float angle;
    bool reaches;
  };
  const Case cases[] = {
      {"aimed at the wall", LightType::Spot, {0, 0, -3}, {0, 0, 1.2f}, 30, true},
      {"aimed away from it", LightType::Spot, {0, 0, -3}, {0, 0, -10}, 30, false},
      {"beside it, aimed away", LightType::Spot, {8, 0, 0}, {12, 0, 0}, 30, false},
      {"beside it, aimed at its edge", LightType::Spot, {8, 0, 0}, {5.2f, 0, 1.2f}, 30, true},
      {"a thin cone on its last sliver", LightType::Spot, {8, 0, -3}, {5.25f, -0.1f, 1.2f}, 4, true},
      {"along it, the wide cone meets it", LightType::Spot, {-4, 0, 0.5f}, {4, 0, 0.5f}, 60, true},
      {"along it, the narrow cone passes by", LightType::Spot, {-4, 0, -2}, {4, 0, -2}, 10, false},
      {"a lamp behind the eye", LightType::Point, {0, 0, -3}, {0, 0, -10}, 30, true},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* o = world.create("light");
    o->setPosition(c.at);
    o->lookAt(c.aim);
    Light& l = o->addComponent<Light>();
    l.type = c.type;
    l.range = 10;
    l.spotAngle = c.angle;
    FrameLights frame;
    frame.gather(world);
    ASSERT_EQ(frame.lightCount(), 1) << c.what;
    int set = frame.setFor(kWall);
    EXPECT_EQ(frame.set(set).size(), c.reaches ? 1u : 0u) << c.what;
  }
}

TEST(Renderer, SoftwareRasterisersAreKnownByName) {
  struct Case {
    const char* name;
    bool software;
  };
  const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                        {"softpipe", true},
                        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
                        {"Mali-G78", false},
                        {"Adreno (TM) 650", false},
                        {"AMD Radeon Graphics (radeonsi, renoir, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
}  // namespace smash::render
