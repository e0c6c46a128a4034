// Where a vertex-lit wall is cut: coarse cells where its light changes slowly, fine ones round a
// light's highlight, only on the faces the eye sees; and which renderers count as software ones.
#include <gtest/gtest.h>

#include <algorithm>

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
