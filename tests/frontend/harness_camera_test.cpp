// The camera script under the harness: the script camera_follows.txt run in process, and the
// camera's field of view, tilt and height read from the live world.
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "platform/core/render_components.h"
#include "platform/harness/harness.h"

namespace smash::test {
namespace {

TEST_F(FrontEndTest, TheCameraScriptFollowsTheMirrorsTheHarnessSets) {
  std::ifstream script(std::string(FRONTEND_SCRIPTS) + "/camera_follows.txt");
  ASSERT_TRUE(script.good());
  std::ostringstream out, err;
  Harness h(*world, store, out, err);
  ASSERT_EQ(h.run(script), 0) << err.str();
  GameObject* cam = world->find("Main Camera");
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->getComponent<Camera>()->fieldOfView, 80);
  EXPECT_NEAR(cam->eulerAngles().x, 4, 1e-3);
  EXPECT_NEAR(cam->eulerAngles().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(cam->position().y, 1.5f);
  // And back: the stored view of a later change shows on the next frame.
  std::istringstream more("set PlayerPrefsManager.pp_zoom 55\nframes 1\n");
  ASSERT_EQ(h.run(more), 0) << err.str();
  EXPECT_FLOAT_EQ(cam->getComponent<Camera>()->fieldOfView, 55);
}

}  // namespace
}  // namespace smash::test
