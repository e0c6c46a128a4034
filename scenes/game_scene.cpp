// The game scene: the managers, the arena, the billboard, the camera and lights, and the HUD
// layer (labels, start button, steering slider, power-up row, pause / options / reset / About /
// how-to / developer panels and the black fader). Layout: the counts and the pause button along
// the top; on a portrait screen the slider along the bottom and the power-up row just above it,
// on an opaque dock below the paddle line, within reach of a thumb; on a landscape screen the
// power-ups in the two bottom corners beside the arena. Every panel is modal: its scrim takes
// every tap outside its card.
#include "scenes/game_scene.h"

#include "core/replay_buttons.h"
#include "scenes/replay_ui.h"
#include "platform/text/text.h"
#include <memory>

#include <functional>
#include <tuple>
#include <vector>
#include <string>
#include <vector>

#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "formations/blitz_fighters.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_fighters.h"
#include "frontend/audio_game_object.h"
#include "frontend/camera_script.h"
#include "frontend/input_help.h"
#include "frontend/mute_switch.h"
#include "frontend/rotate_hint.h"
#include "frontend/ui_feedback.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "scenes/about_panel.h"
#include "scenes/ambient_audio.h"
#include "scenes/arena.h"
#include "scenes/comfort_ui.h"
#include "scenes/howto_card.h"
#include "scenes/language_panel.h"
#include "scenes/lighting.h"
#include "scenes/options_ui.h"
#include "scenes/power_up_row.h"
#include "scenes/templates_airraid.h"
#include "scenes/templates_invasion.h"
#include "scenes/templates_moving.h"
#include "scenes/templates_snake.h"
#include "scenes/ui_build.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace {

constexpr Color kDevOrange{0.5f, 0.28f, 0.05f, 1};
// The HUD strip's depth below the safe top, in units: the counts and the pause button above it.
constexpr float kHudStripH = 156;

/// A looping ambience at the effects volume, hidden until its levels show it: each showing
/// starts it, each hiding stops it.
void ambience(World& w, const char* name, const char* clip) {
  GameObject* o = w.create(name);
  auto& a = o->addComponent<AudioSource>();
  a.clip = clip;
  a.loop = true;
  a.playOnAwake = true;
  o->addComponent<AudioGameObject>();
  o->setActive(false);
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
  text.text = tr("billboard.press_play");
  text.color = BillboardManager::kGreen;
  text.height = 0.42f;
  text.maxWidth = 4.4f;  // between the arena's side walls
  // Over every brick, plane and explosion, in its outline; and never smaller than 14 CSS pixels a
  // line's letters (a phone held on its side sees the arena from afar).
  text.overlay = true;
  text.minPixels = 16.5f;  // a line is 1.17 em: letters of 14 px
  text.announced = true;
  bb->addComponent<AudioSource>();
  GameObject* beeps = ui::child(w, bb, "countdownbeeps");
  beeps->addComponent<AudioSource>().clip = "countdown";
  bb->addComponent<BillboardManager>();
}

/// The pause card's grid: `row` rows down from the top, in column `col` of `cols`.
struct PauseGrid {
  static constexpr float kTop = 170, kStep = 160;
  /// Large text: the card grows, the rows start lower (under a taller title) and spread wider.
  static constexpr float kLargeTop = 280, kLargeStep = 170;
  UiRect portrait(int row, int col, int cols, bool large = false) const {
    if (cols == 3) return ui::pinned(0.5f, 1, (float(col) - 1) * (large ? 330 : 290), -top(row, large), large ? 320 : 280,
                                     ui::kTouch);
    if (cols == 4)
      return ui::pinned(0.5f, 1, (float(col) - 1.5f) * (large ? 250 : 214), -top(row, large), large ? 240 : 204, ui::kTouch);
    const float w = cols == 1 ? 800 : (large ? 470 : 410);
    const float x = cols == 1 ? 0 : (col == 0 ? -1 : 1) * (large ? 245 : 215);
    return ui::pinned(0.5f, 1, x, -top(row, large), w, row == 0 ? 140 : ui::kTouch);
  }
  static float top(int row, bool large) {
    return large ? kLargeTop + kLargeStep * float(row) : kTop + kStep * float(row);
  }
  UiRect landscape(int row, int col, int cols) const {
    const float w = cols == 1 ? 700 : 540;
    const float x = cols == 1 ? 0 : cols == 2 ? (col == 0 ? -285 : 285) : (float(col) - 1) * 570;
    if (cols == 4) return ui::pinned(0.5f, 1, (float(col) - 1.5f) * 430, -(140 + 156 * float(row)), 400, ui::kTouch);
    if (cols == 5) return ui::pinned(0.5f, 1, (float(col) - 2) * 345, -(140 + 156 * float(row)), 330, ui::kTouch);
    return ui::pinned(0.5f, 1, x, -(140 + 156 * float(row)), w, ui::kTouch);
  }
};

Label& buildPauseCard(World& w, GameObject* canvas, GameMenu& menu) {
  // The card: Continue first and biggest, the settings and the exits two by two (three by three
  // on a landscape screen), the developer button in developer mode, and room at the bottom for a
  // legend of the keys.
  // `options` is the screen the menu shows and hides: a clear scrim over the backdrop, holding the
  // card and the two sub-panels.
  GameObject* card = nullptr;
  GameObject* opts = ui::modal(w, canvas, "options", "pausecard", ui::at(0.5f, 0.5f, 960, 1180), 0, 11, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1760, 1000));
  // Large text: a taller card (wider in landscape), room under the title and for the legend.
  auto* cardPanel = card->getComponent<Panel>();
  cardPanel->largeTextRect = ui::at(0.5f, 0.5f, 1040, 1760);
  cardPanel->largeTextLandscapeRect = ui::at(0.5f, 0.5f, 1880, 1060);
  auto& title = ui::label(w, card, "optionstitle", "pause.title", ui::pinned(0.5f, 1, 0, -40, 600, 90), 70, ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -30, 600, 80));
  title.largeTextRect = ui::pinned(0.5f, 1, 0, -30, 800, 130);
  // The world's personal best under the title (the menu writes it on each pause; beside the title
  // on a landscape screen), and the keys and the pad in the legend at the foot of the card.
  auto& best = ui::label(w, card, "pausebest", tr("best.none"), ui::pinned(0.5f, 1, 0, -126, 760, 44), ui::kCaption,
                         ui::kTitle);
  ui::landscape(best, ui::pinned(1, 1, -40, -36, 560, 60));
  best.largeTextRect = ui::pinned(0.5f, 1, 0, -170, 900, 70);
  best.largeTextLandscapeRect = ui::pinned(1, 1, -40, -30, 600, 80);
  // InputHelp writes the legend for the input in hand.
  auto& keys = ui::label(w, card, "keylegend", "", ui::pinned(0.5f, 0, 0, 30, 920, 190), ui::kCaption,
                         Color{0.75f, 0.8f, 0.95f, 1}, false);
  ui::landscape(keys, ui::pinned(0.5f, 0, 0, 30, 1600, 190));
  keys.largeTextRect = ui::pinned(0.5f, 0, 0, 30, 1000, 480);
  keys.largeTextLandscapeRect = ui::pinned(0.5f, 0, 0, 24, 1800, 270);
  const PauseGrid g;
  auto place = [&](Button& b, int row, int col, int cols, int landRow, int landCol, int landCols) {
    b.rect = g.portrait(row, col, cols);
    ui::landscape(b, g.landscape(landRow, landCol, landCols));
    b.largeTextRect = g.portrait(row, col, cols, true);
  };
  auto& go = ui::button(w, card, "ContinueGame", "pause.continue", {}, [&menu] { menu.ContinueGame(); }, ui::kGo, 56);
  place(go, 0, 0, 1, 0, 0, 1);
  OptionsButtons settings = buildOptionsUi(w, opts, card);
  place(*settings.sound, 1, 0, 2, 1, 0, 3);
  place(*settings.camera, 1, 1, 2, 1, 1, 3);
  place(ui::button(w, card, "SceneSelectionInt", "pause.worlds", {}, [&menu] { menu.SceneSelectionInt(1); }), 2, 0, 2, 1, 2,
        3);
  place(ui::button(w, card, "YouTube", "pause.about", {}, [&menu] { menu.YouTube(); }), 2, 1, 2, 2, 0, 3);
  place(ui::button(w, card, "SaveandExit", "pause.save_exit", {}, [&menu] { menu.SaveandExit(); }), 3, 0, 2, 2, 1, 3);
  place(ui::button(w, card, "ResetButton", "pause.reset", {}, [&menu] { menu.ResetButton(); }), 3, 1, 2, 2, 2, 3);
  // The last rows: Comfort, the quick mute, the Language list, the last level's replay on faces that keep replays
  // (shown once there is one), and the developer button in developer mode; two to a row on a
  // portrait screen (the card grows a row for each row more than one), side by side in landscape.
  std::vector<Button*> extras{&buildComfortUi(w, canvas, opts, card)};
  auto& mute = w.create("MuteSwitch")->addComponent<MuteSwitch>();
  auto& muteButton = ui::button(w, card, "muteswitch", "pause.mute_off", {}, [&mute] { mute.Toggle(); });
  mute.button = &muteButton.gameObject();
  extras.push_back(&muteButton);
  extras.push_back(&ui::button(w, card, "languagebtn", "pause.language", {}, [&w] {
    if (auto* l = w.findObjectOfType<LanguageChoice>()) l->Open();
  }));
  const bool replays = bool(w.services().replays);
  if (replays) {
    auto& watch = ui::button(w, card, "WatchReplay", "replay.watch", {}, [&w] { w.services().replays.watch("last"); });
    watch.gameObject().setActive(false);
    extras.push_back(&watch);
  }
  if (w.services().developerMode) {
    auto& dev = ui::button(w, card, "opentestpanel", "Developer", {}, {}, kDevOrange);
    extras.push_back(&dev);
    dev.onClick = [&w] {
      if (GameObject* panel = w.findAny("testpanel")) panel->setActive(true);
    };
  }
  // Three or fewer share row 4; more (developer mode, a face with replays) take rows of two, and
  // the card grows by a row for each row past the first. In landscape they share row 3.
  const int n = int(extras.size()), perRow = n <= 3 ? n : 2;
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow, cols = std::min(perRow, n - row * perRow);
    place(*extras[size_t(i)], 4 + row, i % perRow, cols, 3, i, n);
  }
  const int moreRows = (n + perRow - 1) / perRow - 1;
  cardPanel->rect.size.y += PauseGrid::kStep * float(moreRows);
  if (cardPanel->largeTextRect) cardPanel->largeTextRect->size.y += PauseGrid::kLargeStep * float(moreRows);
  // The sub-panels' cards lie over the arena beside them: the backdrop dims less while one shows.
  canvas->addComponent<PauseBackdrop>();
  return keys;
}

void buildResetPanel(World& w, GameObject* canvas) {
  // Where the face keeps replays, the card also asks whether they go too: they stay only if the
  // player says so.
  const bool replays = bool(w.services().replays);
  const float tall = replays ? 160 : 0;
  GameObject* card = nullptr;
  GameObject* reset =
      ui::modal(w, canvas, "resetpanel", "resetcard", ui::at(0.5f, 0.5f, 900, 560 + tall), 0.5f, 12, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1100, 560 + tall));
  card->getComponent<Panel>()->background = Color{0.22f, 0.04f, 0.04f, 1};
  auto& q = ui::label(w, card, "resetquestion", "reset.question", ui::pinned(0.5f, 1, 0, -50, 820, 200),
                      54);
  ui::landscape(q, ui::pinned(0.5f, 1, 0, -50, 1000, 200));
  auto keep = std::make_shared<bool>(false);
  ui::button(w, card, "ResetGame", "reset.reset", ui::pinned(0.5f, 0, -200, 60, 340, 150), [&w, keep] {
    if (!*keep && w.services().replays) w.services().replays.clear();
    if (auto* menu = w.findObjectOfType<GameMenu>()) menu->ResetGame();
  }, Color{0.7f, 0.1f, 0.1f, 1}, 50);
  ui::button(w, card, "resetcancel", "reset.keep", ui::pinned(0.5f, 0, 200, 60, 340, 150), [reset] { reset->setActive(false); },
             ui::kButton, 50);
  if (!replays) return;
  auto& choice = ui::button(w, card, "resetkeepreplays", "", ui::pinned(0.5f, 0, 0, 240, 740, ui::kTouch), {},
                            ui::kButton, 40);
  auto caption = [keep] { return tr("reset.keep_replays", {{"choice", tr(*keep ? "reset.yes" : "reset.no")}}); };
  choice.text = caption();
  Button* shown = &choice;
  choice.onClick = [keep, shown, caption] {
    *keep = !*keep;
    shown->text = caption();
  };
}

/// The developer panel, built only in developer mode; its operations are the menu's, which the
/// harness can call in any mode.
void buildDeveloperPanel(World& w, GameObject* canvas, GameMenu& menu) {
  GameObject* card = nullptr;
  GameObject* dev = ui::modal(w, canvas, "testpanel", "testcard", ui::at(0.5f, 0.5f, 960, 1300), 0.5f, 13, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1760, 1000));
  card->getComponent<Panel>()->background = Color{0.12f, 0.08f, 0.02f, 1};
  auto& title = ui::label(w, card, "testtitle", "Developer", ui::pinned(0.5f, 1, 0, -30, 600, 80), 60, ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -24, 600, 70));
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
    auto op = devButtons[i].op;
    auto& b = ui::button(w, card, devButtons[i].name, devButtons[i].caption,
                         ui::pinned(0.5f, 1, i % 2 == 0 ? -215 : 215, -(130 + 150 * float(i / 2)), 410, ui::kTouch),
                         [&menu, op] { (menu.*op)(); }, kDevOrange, 40);
    ui::landscape(b, ui::pinned(0.5f, 1, (float(i % 3) - 1) * 570, -(110 + 150 * float(i / 3)), 540, ui::kTouch));
  }
  auto& close = ui::button(w, card, "closetestpanel", "Close", ui::pinned(0.5f, 0, 0, 30, 400, ui::kTouch),
                           [dev] { dev->setActive(false); });
  ui::landscape(close, ui::pinned(0.5f, 0, 0, 26, 400, ui::kTouch));
}

/// The landscape hint (hidden): an opaque plate over the top of the arena, above the Play button,
/// with its text and a button that dismisses it; RotateHint shows it.
void buildRotateHint(World& w, GameObject* canvas) {
  auto& self = w.create("RotateHint")->addComponent<RotateHint>();
  GameObject* plate = ui::panel(w, canvas, "rotatehintplate", ui::pinned(0.5f, 1, 0, -200, 980, 300), ui::kCard, 9);
  ui::landscape(plate, ui::pinned(0.5f, 1, 0, -120, 1200, 250));
  auto& text = ui::label(w, plate, "rotatehint", "hint.rotate",
                         ui::pinned(0, 0.5f, 30, 0, 700, 260), 44, ui::kTitle);
  ui::landscape(text, ui::pinned(0, 0.5f, 30, 0, 920, 220));
  ui::button(w, plate, "rotatehintclose", "hint.ok", ui::pinned(1, 0.5f, -30, 0, 190, 140), [&self] { self.Dismiss(); },
             ui::kGo, 48);
  self.plate = plate;
  plate->setActive(false);
}

void buildHud(World& w, GameMenu& menu, LevelCycle& cycle) {
  GameObject* canvas = w.create("Canvas");

  // The dock: an opaque floor under the paddle line that holds the controls, so the arena's
  // lights and walls never draw through them; down over the unsafe bottom edge too.
  auto& dock = ui::child(w, canvas, "controldock")->addComponent<Image>();
  dock.rect = ui::pinned(0.5f, 0, 0, 350, 6000, 3000);
  dock.rect.pivot = {0.5f, 1};
  dock.landscapeRect = dock.rect;
  dock.landscapeRect->offset.y = 166;
  dock.color = Color{0.03f, 0.04f, 0.09f, 1};
  auto& edge = ui::child(w, canvas, "dockedge")->addComponent<Image>();
  edge.rect = dock.rect;
  edge.rect.size.y = 5;
  edge.landscapeRect = *dock.landscapeRect;
  edge.landscapeRect->size.y = 5;
  edge.color = Color{0.3f, 0.55f, 1.0f, 0.8f};

  // The HUD's strip: an opaque band along the top (up over the notch) that the counts and the
  // pause button sit on, so that the planes, bombers and smoke that come in above the top beam
  // pass behind it and never under the counts. On a landscape screen a plate at the top left,
  // beside the arena, behind the stacked counts.
  auto& strip = ui::child(w, canvas, "hudstrip")->addComponent<Image>();
  strip.rect = ui::pinned(0.5f, 1, 0, -kHudStripH, 6000, 3000);
  strip.rect.pivot = {0.5f, 0};
  strip.landscapeRect = ui::pinned(0, 1, -600, -256, 1220, 3000);
  strip.landscapeRect->pivot = {0, 0};
  strip.color = dock.color;
  auto& stripEdge = ui::child(w, canvas, "hudstripedge")->addComponent<Image>();
  stripEdge.rect = strip.rect;
  stripEdge.rect.size.y = 5;
  stripEdge.rect.pivot = {0.5f, 1};
  stripEdge.landscapeRect = strip.landscapeRect;
  stripEdge.landscapeRect->size.y = 5;
  stripEdge.landscapeRect->pivot = {0, 1};
  stripEdge.color = edge.color;

  // HUD along the top: the three counts in a row, the pause button in the top-right corner (on a
  // landscape screen the counts stack at the top left, beside the arena).
  struct Count {
    const char* name;
    std::string text;  // the menu writes them anew every frame
    float x, w;
  };
  const Count counts[3] = {{"score", tr("hud.score", 0), 24, 300},
                           {"lives", tr("hud.lives", 3), 340, 270},
                           {"level", tr("hud.level", 1), 626, 270}};
  // A left-handed player has the pause button in the top-left corner and the counts beside it.
  constexpr float kPauseSide = 16 + ui::kTouch;
  for (int i = 0; i < 3; ++i) {
    auto& l = ui::label(w, canvas, counts[i].name, counts[i].text, ui::pinned(0, 1, counts[i].x, -48, counts[i].w, 70), 38);
    l.align = TextAlign::Left;
    l.announced = true;
    ui::landscape(l, ui::pinned(0, 1, 24, -24 - 72 * float(i), 560, 64));
    l.leftRect = ui::pinned(0, 1, counts[i].x + kPauseSide - 16, -48, counts[i].w, 70);
    l.leftLandscapeRect = ui::pinned(0, 1, 24 + kPauseSide, -24 - 72 * float(i), 560, 64);
  }
  auto& pause = ui::button(w, canvas, "PauseGame", "", ui::pinned(1, 1, -16, -16, ui::kTouch, ui::kTouch),
                           [&menu] { menu.PauseGame(); });
  pause.icon = "pause";
  pause.spokenName = "hud.pause";
  ui::mirrorForLeftHand(pause);

  auto& play = ui::button(w, canvas, "startgamebtn", "hud.play", ui::at(0.5f, 0.42f, 420, 150), [&cycle] { cycle.StartGame(); },
                          Color{0.05f, 0.55f, 0.2f, 1}, 72);
  ui::landscape(play, ui::at(0.5f, 0.45f, 380, 150));

  // Steering along the bottom, clear of the home bar and of the gesture strip along a phone's
  // bottom edge (18 CSS pixels at the least); the two arrows stand in for it while the autopilot
  // steers.
  auto& slider = ui::child(w, canvas, "playermover")->addComponent<Slider>();
  slider.minValue = -1.68f;
  slider.maxValue = 1.68f;
  slider.spokenName = "hud.steer";
  slider.rect = ui::pinned(0.5f, 0, 0, 60, 1000, 120);
  ui::landscape(slider, ui::pinned(0.5f, 0, 0, 40, 1000, 120));
  for (auto [name, x, icon] : {std::tuple{"playerleft", 0.2f, "<"}, std::tuple{"playerright", 0.8f, ">"}}) {
    auto& l = ui::label(w, canvas, name, icon, ui::pinned(x, 0, 0, 60, 200, 120), 90);
    l.rect.pivot = {0.5f, 0};
    ui::landscape(l, ui::pinned(0.5f, 0, x < 0.5f ? -300 : 300, 40, 200, 120));
    l.landscapeRect->pivot = {0.5f, 0};
    l.gameObject().setActive(false);
  }

  // The power-up buttons above the slider (beside it, in landscape); usable once play starts.
  buildPowerUpRow(w, canvas, menu);

  // After a game over, under the billboard's "Restarting Level!": the game's result and the best,
  // on a dark plate so that they read over the bricks.
  GameObject* result = ui::child(w, canvas, "gameoverresult");
  auto& plate = result->addComponent<Image>();
  plate.rect = ui::at(0.5f, 0.725f, 760, 130);
  plate.color = Color{0.02f, 0.03f, 0.08f, 0.82f};
  plate.sprite = "rounded";
  ui::label(w, result, "gameoverresulttext", "", ui::at(0.5f, 0.725f, 740, 120), 40, ui::kTitle);
  result->setActive(false);

  if (w.services().replays) {
    buildWatchNowButton(w, canvas);
    canvas->addComponent<ReplayButtons>();
  }

  // Pause and options: a backdrop behind the pause card that takes every tap outside it.
  ui::backdrop(w, canvas, "blurpanel", Color{0, 0, 0, PauseBackdrop::kDim}, 10, true);
  Label& legend = buildPauseCard(w, canvas, menu);
  buildResetPanel(w, canvas);
  if (w.services().developerMode) buildDeveloperPanel(w, canvas, menu);
  buildLanguagePanel(w, canvas);
  HowToRow inputRow;
  HowToCard& howto = buildHowToCard(w, canvas, inputRow);
  buildAboutPanel(w, canvas, howto);
  buildRotateHint(w, canvas);

  // The help follows the input in hand (the how-to card's last row, the pause panel's legend).
  auto& help = w.create("InputHelp")->addComponent<InputHelp>();
  help.howtosymbol = inputRow.symbol;
  help.howtoline = inputRow.text;
  help.legend = &legend;

  // Every control answers with the same click and tick; those whose operation sounds its own
  // (the menu's beep, the options' click, the power-ups' sounds) with the tick alone.
  buildUiFeedback(w);
  answerControls(w, canvas,
                 {"PauseGame", "ContinueGame", "SaveandExit", "ResetButton", "ResetGame", "SoundsOptions",
                  "CameraOptions", "SoundOptionDefaults", "SoundsOptionsClose", "CameraOptionDefaults",
                  "CameraOptionsClose", "boostbtn", "slowbtn", "leftbtn", "rightbtn", "shapebtn", "aagunbtn",
                  "quarrogeddonbtn", "autopilotbtn"},
                 {"playermover"});

  // The black fader covers everything, and catches taps while it shows.
  ui::backdrop(w, canvas, "faderpanel", Color::black(), 100, true);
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
  buildSnakeFormation(w);
  buildMovingFormation(w);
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
