// The options screen: its sliders drive the mirrors live while it is shown, the camera follows on
// the next frame, closing a sub-panel stores all seven settings, the defaults buttons put their
// settings back and store them, and showing the screen again shows the mirrors, not the store.
#include "fixture.h"
#include "frontend/in_game_options.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"

namespace smash::test {
namespace {

// Drives the options screen of the loaded game scene through its buttons and sliders, and compares
// three places where a setting lives: the slider, the static mirror in Prefs and the key in the
// store. A slider change reaches the mirror and the camera by the next frame, but the store only
// when a panel is closed or a defaults button is pressed. Tests therefore pause first to show the
// screen, open a sub-panel, drag, and run a frame before reading mirrors or the camera.
class OptionsTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // The values must be stored before the scene loads, as the mirrors and sliders start from
    // them. All but the camera height differ from what the defaults buttons set, so a reset can be
    // told from an untouched setting.
    storeSettings(0.4f, 0.6f, 3.0f, 70);
    store.setFloat("Master_Difficulty", 1);
    store.setFloat("Master_Rotate", 2);
    load("03-Game");
    frames(2);
  }
  Slider& slider(const char* name) { return comp<Slider>(name); }
  void pause() { the<GameMenu>().PauseGame(); }
  Camera& camera() { return comp<Camera>("Main Camera"); }
};

TEST_F(OptionsTest, TheSlidersOpenOnTheMirrorsAndBothSubPanelsHidden) {
  pause();
  frames(1);
  EXPECT_FLOAT_EQ(slider("volumemusicslider").value(), 0.4f);
  EXPECT_FLOAT_EQ(slider("volumesoundsslider").value(), 0.6f);
  EXPECT_FLOAT_EQ(slider("lightslider").value(), 3.0f);
  EXPECT_FLOAT_EQ(slider("difficultyslider").value(), 1);
  EXPECT_FLOAT_EQ(slider("camerazoomslider").value(), 70);
  EXPECT_FLOAT_EQ(slider("camerarotateslider").value(), 2);
  EXPECT_FLOAT_EQ(slider("cameraupdownslider").value(), 0.18f);
  EXPECT_FALSE(shown("soundsoptions"));
  EXPECT_FALSE(shown("cameraoptions"));
}

TEST_F(OptionsTest, MovingTheFieldOfViewSliderMovesTheCameraNextFrameBeforeAnythingIsStored) {
  pause();
  press("CameraOptions");
  ASSERT_TRUE(shown("cameraoptions"));
  ASSERT_TRUE(slider("camerazoomslider").drag(80));
  ASSERT_TRUE(slider("camerarotateslider").drag(-5));
  ASSERT_TRUE(slider("cameraupdownslider").drag(1.5f));
  frames(1);
  EXPECT_FLOAT_EQ(Prefs::pp_zoom, 80);
  EXPECT_FLOAT_EQ(camera().fieldOfView, 80);
  Vec3 p = obj("Main Camera")->position();
  EXPECT_FLOAT_EQ(p.y, 1.5f);
  EXPECT_FLOAT_EQ(p.z, -10);
  // The drag to -5 reads back as 355 because Euler angles are reported from 0 up to 360.
  EXPECT_NEAR(obj("Main Camera")->eulerAngles().x, 355, 1e-3);
  // The store still holds the 70 from SetUp, although the mirror and the camera are already at 80.
  EXPECT_FLOAT_EQ(store.getFloat("Master_Zoom"), 70);
}

TEST_F(OptionsTest, ClosingTheCameraPanelStoresAllSevenSettings) {
  pause();
  press("SoundsOptions");
  slider("volumemusicslider").drag(0.9f);
  slider("volumesoundsslider").drag(0.1f);
  slider("lightslider").drag(4);
  slider("difficultyslider").drag(2);
  press("SoundsOptions");  // still shown
  press("CameraOptions");
  slider("camerazoomslider").drag(55);
  slider("camerarotateslider").drag(7);
  slider("cameraupdownslider").drag(-1);
  // Dragging alone has stored nothing, so the values found below come from the close button. No
  // frame runs between the drags and the close, so storing cannot depend on a per-frame update.
  EXPECT_FLOAT_EQ(store.getFloat("Master_Volume"), 0.4f);
  ASSERT_TRUE(press("CameraOptionsClose"));
  const std::pair<const char*, float> stored[] = {
      {"Master_Volume", 0.9f}, {"Master_VolumeSound", 0.1f}, {"Master_Light", 4},  {"Master_Difficulty", 2},
      {"Master_Zoom", 55},     {"Master_Rotate", 7},         {"Master_Updown", -1}};
  for (auto [key, value] : stored) EXPECT_FLOAT_EQ(store.getFloat(key), value) << key;
  EXPECT_FALSE(shown("cameraoptions"));
  EXPECT_FALSE(shown("soundsoptions"));
}

TEST_F(OptionsTest, TheDifficultySliderYieldsOnlyWholeLevels) {
  pause();
  press("SoundsOptions");
  // Values go to the nearest level, so 1.49 gives 1 and 1.7 gives 2, and 5 is held at the top
  // level, 2.
  for (auto [drag, level] : {std::pair{0.4f, 0.0f}, {0.6f, 1.0f}, {1.49f, 1.0f}, {1.7f, 2.0f}, {5.0f, 2.0f}}) {
    slider("difficultyslider").drag(drag);
    frames(1);
    EXPECT_EQ(Prefs::pp_difficulty, level) << drag;
  }
}

TEST_F(OptionsTest, CameraDefaultsPutTheLightBackTooAndStoreTheCamera) {
  pause();
  press("CameraOptions");
  slider("camerazoomslider").drag(85);
  // Lets the dragged 85 reach the mirror first, so the defaults have to replace a live value and
  // not just a slider position.
  frames(1);
  press("CameraOptionDefaults");
  EXPECT_FLOAT_EQ(slider("lightslider").value(), 2.6f);
  EXPECT_FLOAT_EQ(slider("camerazoomslider").value(), 67);
  EXPECT_FLOAT_EQ(slider("camerarotateslider").value(), 0);
  EXPECT_FLOAT_EQ(slider("cameraupdownslider").value(), 0.18f);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Zoom"), 67);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Rotate"), 0);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Updown"), 0.18f);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Light"), 3.0f);  // the camera defaults store no light
  // The sliders and the store changed at the press itself; the light mirror and the camera are
  // read after a frame.
  frames(1);
  EXPECT_FLOAT_EQ(Prefs::pp_light, 2.6f);
  EXPECT_FLOAT_EQ(camera().fieldOfView, 67);
}

TEST_F(OptionsTest, SoundDefaultsPutVolumesAndLightBackAndStoreThem) {
  pause();
  press("SoundsOptions");
  slider("volumemusicslider").drag(1);
  slider("difficultyslider").drag(2);
  press("SoundOptionDefaults");
  for (auto [name, value] : {std::pair{"volumemusicslider", 0.5f}, {"volumesoundsslider", 0.5f}, {"lightslider", 2.6f}})
    EXPECT_FLOAT_EQ(slider(name).value(), value) << name;
  EXPECT_FLOAT_EQ(slider("difficultyslider").value(), 2);  // no defaults button resets it
  EXPECT_FLOAT_EQ(store.getFloat("Master_Volume"), 0.5f);
  EXPECT_FLOAT_EQ(store.getFloat("Master_VolumeSound"), 0.5f);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Light"), 2.6f);
  // The slider stands at 2 but the store keeps the 1 from SetUp, so this button does not store the
  // difficulty.
  EXPECT_FLOAT_EQ(store.getFloat("Master_Difficulty"), 1);
}

TEST_F(OptionsTest, ShowingTheScreenAgainShowsTheMirrorsNotTheStore) {
  pause();
  press("SoundsOptions");
  slider("volumemusicslider").drag(0.9f);
  // The mirror must take the 0.9 before the screen is hidden, since reopening fills the slider
  // from the mirror.
  frames(1);
  the<GameMenu>().ContinueGame();
  frames(1);
  Prefs::pp_zoom = 58;  // changed elsewhere, never stored
  pause();
  // No frame has run since the pause, so showing the screen is what fills the sliders. The store
  // still has 0.4 for the volume and 70 for the zoom, which tells the two sources apart.
  EXPECT_FLOAT_EQ(slider("volumemusicslider").value(), 0.9f);
  EXPECT_FLOAT_EQ(slider("camerazoomslider").value(), 58);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Volume"), 0.4f);
  // The sub-panel was open when play continued, yet the screen comes back with it hidden.
  EXPECT_FALSE(shown("soundsoptions"));
}

TEST_F(OptionsTest, HiddenScreenLeavesTheMirrorsAloneAndTheClickFollowsTheEffectVolume) {
  // Differs from the 0.4 loaded from the store, so a hidden slider writing its value back would
  // show within the three frames.
  Prefs::pp_volume = 0.33f;
  frames(3);
  EXPECT_FLOAT_EQ(Prefs::pp_volume, 0.33f);
  pause();
  frames(1);
  EXPECT_FLOAT_EQ(comp<AudioSource>("options").volume, 0.6f);
}

}  // namespace
}  // namespace smash::test
