// The game scene: the managers, the arena, the billboard, the camera and lights, and the HUD
// layer (labels, start button, steering slider, power-up row, pause / options / reset /
// developer panels and the black fader). Layout: HUD along the top, the slider along the bottom
// and the power-up row just above it, within reach of a thumb.
#include "scenes/game_scene.h"

#include <functional>
#include <tuple>
#include <string>

#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "formations/blitz_fighters.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_fighters.h"
#include "formations/moving_brick_manager.h"
#include "formations/snake_manager.h"
#include "frontend/camera_script.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "scenes/ambient_audio.h"
#include "scenes/arena.h"
#include "scenes/lighting.h"
#include "scenes/options_ui.h"
#include "scenes/power_up_row.h"
#include "scenes/templates_airraid.h"
#include "scenes/templates_invasion.h"

namespace smash {

namespace {

constexpr Color kPanelGrey{0.08f, 0.09f, 0.14f, 0.92f};
constexpr Color kDevOrange{0.55f, 0.3f, 0.05f, 0.9f};

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  return o;
}

UiRect at(float ax, float ay, float w, float h) {
  UiRect r;
  r.anchor = {ax, ay};
  r.size = {w, h};
  return r;
}

Label& label(World& w, GameObject* parent, const char* name, const char* text, UiRect rect, float size = 52) {
  auto& l = child(w, parent, name)->addComponent<Label>();
  l.text = text;
  l.rect = rect;
  l.fontSize = size;
  l.bold = true;
  return l;
}

Button& button(World& w, GameObject* parent, const char* name, const char* text, UiRect rect,
               std::function<void()> onClick, Color color = Color{0.15f, 0.2f, 0.35f, 0.9f}) {
  auto& b = child(w, parent, name)->addComponent<Button>();
  b.text = text;
  b.rect = rect;
  b.onClick = std::move(onClick);
  b.color = color;
  return b;
}

GameObject* panel(World& w, GameObject* parent, const char* name, UiRect rect, Color background, int layer) {
  GameObject* o = child(w, parent, name);
  auto& p = o->addComponent<Panel>();
  p.rect = rect;
  p.background = background;
  p.layer = layer;
  return o;
}

/// A looping ambience, hidden until its levels show it.
void ambience(World& w, const char* name, const char* clip) {
  GameObject* o = w.create(name);
  auto& a = o->addComponent<AudioSource>();
  a.clip = clip;
  a.loop = true;
  a.playOnAwake = true;
}

GameObject* buildCameraAndLights(World& w) {
  // The camera stands where the stored view puts it (the store loads only once the scene is
  // live, so read the keys here); before the first run is marked, the first-run view.
  const bool firstRun = PlayerPrefsManager::GetMasterFirstRun() == 0;
  const float updown = firstRun ? 0.18f : PlayerPrefsManager::GetMasterUpDown();
  const float zoom = firstRun || PlayerPrefsManager::GetMasterZoom() <= 0 ? 67.0f : PlayerPrefsManager::GetMasterZoom();
  GameObject* cam = w.create("Main Camera");
  cam->setPosition({0, updown, -10});
  cam->addComponent<Camera>().fieldOfView = zoom;
  return cam;
}

void buildBillboard(World& w) {
  // Above the play area, below the brick rows' resting height.
  GameObject* bb = w.create("Billboard");
  bb->setPosition({0, 4.3f, 0.5f});
  auto& text = bb->addComponent<WorldText>();
  text.text = "Press Play to Start";
  text.color = BillboardManager::kGreen;
  text.height = 0.42f;
  text.maxWidth = 4.4f;  // between the arena's side walls
  bb->addComponent<AudioSource>();
  GameObject* beeps = child(w, bb, "countdownbeeps");
  beeps->addComponent<AudioSource>().clip = "countdown";
  bb->addComponent<BillboardManager>();
}

void buildHud(World& w, GameMenu& menu, LevelCycle& cycle) {
  GameObject* canvas = w.create("Canvas");

  // HUD along the top.
  label(w, canvas, "score", "Score: 0", at(0.2f, 0.97f, 340, 70));
  label(w, canvas, "lives", "Lives: 3", at(0.5f, 0.97f, 300, 70));
  label(w, canvas, "level", "Level: 1", at(0.8f, 0.97f, 300, 70));
  button(w, canvas, "PauseGame", "II", at(0.92f, 0.915f, 110, 90), [&menu] { menu.PauseGame(); });

  button(w, canvas, "startgamebtn", "Play", at(0.5f, 0.42f, 420, 150), [&cycle] { cycle.StartGame(); },
         Color{0.05f, 0.55f, 0.2f, 0.95f})
      .fontSize = 72;

  // Steering along the bottom; the two arrows stand in for it while the autopilot steers.
  auto& slider = child(w, canvas, "playermover")->addComponent<Slider>();
  slider.minValue = -1.68f;
  slider.maxValue = 1.68f;
  slider.rect = at(0.5f, 0.04f, 960, 110);
  for (auto [name, x, icon] : {std::tuple{"playerleft", 0.2f, "<"}, std::tuple{"playerright", 0.8f, ">"}}) {
    GameObject* o = child(w, canvas, name);
    auto& l = o->addComponent<Label>();
    l.text = icon;
    l.fontSize = 90;
    l.rect = at(x, 0.04f, 200, 110);
    o->setActive(false);
  }

  // The power-up buttons above the slider; usable only once play has started.
  buildPowerUpRow(w, canvas, menu);

  // Pause and options: a backdrop behind the options panel.
  GameObject* blur = child(w, canvas, "blurpanel");
  auto& blurImage = blur->addComponent<Image>();
  blurImage.rect = at(0.5f, 0.5f, 4000, 4000);
  blurImage.color = Color{0, 0, 0, 0.55f};
  blurImage.blocksInput = true;
  blurImage.layer = 10;
  GameObject* opts = panel(w, canvas, "options", at(0.5f, 0.52f, 860, 1100), kPanelGrey, 11);
  label(w, opts, "optionstitle", "Paused", at(0.5f, 0.92f, 600, 90), 70);
  button(w, opts, "ContinueGame", "Continue", at(0.5f, 0.78f, 620, 120), [&menu] { menu.ContinueGame(); });
  button(w, opts, "SaveandExit", "Save and Exit", at(0.5f, 0.64f, 620, 120), [&menu] { menu.SaveandExit(); });
  button(w, opts, "SceneSelectionInt", "Worlds", at(0.5f, 0.50f, 620, 120), [&menu] { menu.SceneSelectionInt(1); });
  button(w, opts, "ResetButton", "Reset Progress", at(0.5f, 0.36f, 620, 120), [&menu] { menu.ResetButton(); });
  button(w, opts, "YouTube", "Maker's Channel", at(0.5f, 0.22f, 620, 120), [&menu] { menu.YouTube(); });
  GameObject* testpanelRef = nullptr;  // filled below; the opener only shows it
  auto& devOpen = button(w, opts, "opentestpanel", "Developer", at(0.5f, 0.08f, 400, 90), {}, kDevOrange);
  devOpen.fontSize = 32;
  buildOptionsUi(w, opts);

  // Reset confirmation.
  GameObject* reset = panel(w, canvas, "resetpanel", at(0.5f, 0.5f, 820, 520), Color{0.2f, 0.03f, 0.03f, 0.95f}, 12);
  label(w, reset, "resetquestion", "Wipe all progress and settings?", at(0.5f, 0.78f, 760, 90), 44);
  button(w, reset, "ResetGame", "Reset", at(0.3f, 0.3f, 300, 120), [&menu] { menu.ResetGame(); },
         Color{0.7f, 0.1f, 0.1f, 0.95f});
  GameObject* resetObj = reset;
  button(w, reset, "resetcancel", "Keep", at(0.7f, 0.3f, 300, 120), [resetObj] { resetObj->setActive(false); });

  // Developer panel.
  GameObject* dev = panel(w, canvas, "testpanel", at(0.5f, 0.5f, 900, 1000), Color{0.1f, 0.07f, 0.02f, 0.95f}, 13);
  testpanelRef = dev;
  devOpen.onClick = [testpanelRef] { testpanelRef->setActive(true); };
  struct DevButton {
    const char* name;
    const char* caption;
    void (GameMenu::*op)();
  };
  const DevButton devButtons[] = {
      {"TestAddScore", "+10000 score", &GameMenu::TestAddScore},
      {"TestDecreaseScore", "-1 score", &GameMenu::TestDecreaseScore},
      {"TestPauseGame", "Time 0", &GameMenu::TestPauseGame},
      {"TestContinueGame", "Time 1", &GameMenu::TestContinueGame},
      {"TestAddLives", "+1000 lives", &GameMenu::TestAddLives},
      {"TestRemoveLives", "-1 life", &GameMenu::TestRemoveLives},
      {"TestAddLevel", "+1 level", &GameMenu::TestAddLevel},
      {"TestDecreaseLeve", "-1 level", &GameMenu::TestDecreaseLeve},
      {"TestDestroyStatics", "Clear statics", &GameMenu::TestDestroyStatics},
      {"TestDestroyFalling", "Clear falling", &GameMenu::TestDestroyFalling},
      {"TestResetToDefaults", "Defaults", &GameMenu::TestResetToDefaults},
      {"TestSwapPlayer", "Swap paddle", &GameMenu::TestSwapPlayer},
  };
  for (int i = 0; i < 12; ++i) {
    const float x = i % 2 == 0 ? 0.27f : 0.73f;
    const float y = 0.9f - 0.14f * float(i / 2);
    auto op = devButtons[i].op;
    button(w, dev, devButtons[i].name, devButtons[i].caption, at(x, y, 400, 110), [&menu, op] { (menu.*op)(); },
           kDevOrange)
        .fontSize = 34;
  }
  button(w, dev, "closetestpanel", "Close", at(0.5f, 0.06f, 300, 80), [dev] { dev->setActive(false); });

  // The black fader covers everything, and catches taps while it shows.
  GameObject* fader = child(w, canvas, "faderpanel");
  auto& img = fader->addComponent<Image>();
  img.rect = at(0.5f, 0.5f, 4000, 4000);
  img.color = Color{0, 0, 0, 1};
  img.blocksInput = true;
  img.layer = 100;
}

void buildGameScene(World& w) {
  // The store first: every other manager reads its mirrors when it is created.
  w.create("PlayerPrefsManager")->addComponent<PlayerPrefsManager>();
  w.create("Staticsandvariables")->addComponent<Staticsandvariables>();

  GameObject* camera = buildCameraAndLights(w);
  buildArena(w);
  buildArenaLighting(w);
  buildGameAmbience(w);

  // Formations and their containers.
  w.create("FallingBricks")->addComponent<FallingBricks>();
  w.create("SnakeManager")->addComponent<SnakeManager>();
  w.create("MovingBricksSpawn")->setPosition({0, 7.5f, 0});
  w.create("MovingBrickManager")->addComponent<MovingBrickManager>();
  buildBombingRun(w);
  w.create("BlitzFighters")->addComponent<BlitzFighters>();
  buildInvasion(w);
  w.create("InvasionFighters")->addComponent<InvasionFighters>();

  ambience(w, "snakeaudio", "snake");
  ambience(w, "airraidaudio", "airraid");
  ambience(w, "alieninvasion", "invasion");

  buildBillboard(w);
  w.create("BallManager")->addComponent<BallManager>();
  GameObject* menuObj = w.create("GameMenu");
  menuObj->addComponent<AudioSource>().clip = "beep";
  auto& menu = menuObj->addComponent<GameMenu>();
  // The level cycle last of the managers: it finds them all when it is created.
  GameObject* cycleObj = w.create("LevelCycle");
  cycleObj->addComponent<AudioSource>();
  auto& cycle = cycleObj->addComponent<LevelCycle>();

  buildHud(w, menu, cycle);
  // The camera's behaviour after the options screen's: a slider moved shows in the same frame.
  camera->addComponent<CameraScript>();
}

}  // namespace

void registerGameScenes() {
  SceneRegistry::addScene("03-Game", buildGameScene);
}

}  // namespace smash
