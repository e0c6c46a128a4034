/*
 * Lays out the replay's on-screen widgets. Two builders, registered by name as scene templates,
 * each create a root of their own and return it; the two watch functions instead add a button to
 * an object the caller owns. The bar and note are layout only: their buttons get an empty handler
 * and their texts start blank or as placeholders, while the watch buttons start a replay
 * themselves.
 */
#include "scenes/replay_ui.h"

#include <string>

#include "platform/core/world.h"
#include "scenes/ui_build.h"

namespace smash {
namespace {

constexpr Color kBadge{0.75f, 0.12f, 0.16f, 1};
constexpr Color kBar{0.05f, 0.06f, 0.11f, 0.94f};

// The bar along the bottom, over the steering (which takes no finger while a replay plays): four
// buttons in a row, the time above them; the badge under the read-outs at the top.
GameObject* buildReplayBar(World& w) {
  GameObject* root = w.create("replayui");
  GameObject* bar = ui::panel(w, root, "replaybar", ui::pinned(0.5f, 0, 0, 16, 1060, 250), kBar, 50);
  ui::landscape(bar, ui::pinned(0.5f, 0, 0, 12, 1400, 200));
  struct Control {
    const char* name;
    const char* caption;
    float x;
  };
  // Centres lie 260 apart and buttons are 250 wide, leaving gaps of 10; the outer edges reach 390
  // + 125 = 515, inside the bar's half width of 530.
  const Control controls[] = {{"replayplay", "replay.pause", -390},
                              {"replayspeed", "1x", -130},
                              {"replaysave", "replay.save", 130},
                              {"replayexit", "replay.exit", 390}};
  for (const Control& c : controls) {
    auto& b = ui::button(w, bar, c.name, c.caption, ui::pinned(0.5f, 0, c.x, 18, 250, ui::kTouch), {}, ui::kButton, 40);
    // Spreading by 1.3 puts centres 338 apart for 320-wide buttons, with outer edges at 507 + 160
    // = 667 of 700.
    ui::landscape(b, ui::pinned(0.5f, 0, c.x * 1.3f, 14, 320, ui::kTouch));
  }
  auto& time = ui::label(w, bar, "replaytime", "0:00", ui::pinned(0.5f, 1, 0, -12, 900, 70), 40,
                         Color{0.85f, 0.88f, 1.0f, 1}, false);
  ui::landscape(time, ui::pinned(0.5f, 1, 0, -6, 900, 50));

  GameObject* badge = ui::panel(w, root, "replaybadge", ui::pinned(0.5f, 1, 0, -130, 700, 84), kBadge, 50);
  ui::landscape(badge, ui::pinned(1, 1, -24, -170, 560, 84));
  ui::label(w, badge, "replaybadgetext", "replay.badge", ui::pinned(0, 0.5f, 20, 0, 200, 70), 44);
  // In portrait this box spans 220 to 680 of the badge's 700, starting exactly where the badge
  // text ends.
  auto& info = ui::label(w, badge, "replayinfo", "", ui::pinned(1, 0.5f, -20, 0, 460, 70), 36, Color::white(), false);
  info.align = TextAlign::Right;
  return root;
}

// A small modal card: one sentence and OK.
GameObject* buildReplayNote(World& w) {
  GameObject* root = w.create("replaynoteui");
  // Filled in by ui::modal, so the layout and children below must follow that call.
  GameObject* card = nullptr;
  ui::modal(w, root, "replaynote", "replaynotecard", ui::at(0.5f, 0.55f, 900, 460), 0.4f, 60, card);
  ui::landscape(card, ui::at(0.5f, 0.55f, 1100, 440));
  auto& text = ui::label(w, card, "replaynotetext", "", ui::pinned(0.5f, 1, 0, -40, 820, 220), 44, Color::white(), false);
  ui::landscape(text, ui::pinned(0.5f, 1, 0, -36, 1020, 210));
  ui::button(w, card, "replaynoteok", "replay.ok", ui::pinned(0.5f, 0, 0, 40, 360, ui::kTouch), {}, ui::kGo, 48);
  return root;
}

}  // namespace

void registerReplayTemplates() {
  SceneRegistry::addTemplate("ReplayBar", buildReplayBar);
  SceneRegistry::addTemplate("ReplayNote", buildReplayNote);
}

// The click uses the replay service unchecked, so call this only where one exists. The button
// starts inactive.
void buildWatchNowButton(World& w, GameObject* canvas) {
  auto& b = ui::button(w, canvas, "WatchReplayNow", "replay.watch", ui::at(0.5f, 0.6f, 560, ui::kTouch), [&w] {
    w.services().replays.watch("last");
  }, kBadge, 48);
  ui::landscape(b, ui::at(0.5f, 0.62f, 520, ui::kTouch));
  b.gameObject().setActive(false);
}

// World numbers count from 1: the first gives button "WatchBest1" and replay "best1". The handler
// copies the key because the local string is gone by the time of a click.
void buildWatchBestButton(World& w, GameObject* card, int world) {
  const std::string which = "best" + std::to_string(world);
  auto& b = ui::button(w, card, ("WatchBest" + std::to_string(world)).c_str(), "replay.watch_best",
                       ui::at(0.72f, 0.1f, 380, ui::kTouch), [&w, which] { w.services().replays.watch(which); }, kBadge);
  ui::landscape(b, ui::at(0.7f, 0.1f, 380, ui::kTouch));
  b.gameObject().setActive(false);
}

}  // namespace smash
