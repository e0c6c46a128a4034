/*
 * Runs a replay in a world of its own and puts a control bar over it. begin builds the world, the
 * player and the bar, whose buttons call back to change the pause, speed, restart and exit state.
 * On each rendered frame tick acts on a pending restart, skips unheard towards the level or steps
 * the player at the chosen speed, then refreshes the bar. The replay shares process-wide state
 * with the game left behind, so the constructor captures that state and the destructor restores
 * it.
 */
#include "platform/app/replay_watch.h"

#include <cstdio>

#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widget_order.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

// Rounds down to whole seconds: 125 seconds' worth of frames reads "2:05".
std::string clock(uint32_t frames) {
  const uint32_t s = frames / World::kFramesPerSecond;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%u:%02u", s / 60, s % 60);
  return buf;
}

/// Whether `o` is part of the replay's own screens (the bar, the note), not of its game.
bool onReplayScreens(const GameObject* o) {
  // Climbs the parents, since a button sits somewhere below its screen's root; a null object gives
  // false.
  for (; o; o = o->parent())
    if (o->name() == "replayui" || o->name() == "replaynoteui") return true;
  return false;
}

}  // namespace

// game_ is declared first among the members, so the process state is captured before begin builds
// a world that could change it.
ReplayWatch::ReplayWatch(const WorldServices& services, replay::Replay r, std::string keepCaption,
                         std::function<std::string(const replay::Replay&)> keep)
    : game_(replay::captureProcess()), store_(makeMemoryBackend()), audio_(services.audio), keep_(std::move(keep)) {
  WorldServices s = services;
  s.store = &store_;
  s.audio = &audio_;
  s.sceneLoading = nullptr;
  // The replay's game builds what the recorded one built (the replay buttons too), but keeps
  // nothing and starts no other replay.
  s.replays.has = [](std::string_view) { return false; };
  s.replays.watch = [](std::string_view) { return false; };
  s.replays.clear = [] {};
  s.prefersReducedMotion = r.reducedMotion;  // as the recorded face preferred
  services_ = s;
  keepCaption_ = std::move(keepCaption);
  begin(std::move(r));
}

// Serves the first start and each restart. The old player goes before the world it was built on,
// and the new world comes up before its player.
void ReplayWatch::begin(replay::Replay r) {
  player_.reset();
  world_.reset();
  world_ = std::make_unique<World>(services_);
  player_ = std::make_unique<replay::Player>(*world_, store_, std::move(r));
  world_->instantiate("ReplayBar", {});
  wire("replayplay", [this] {
    if (player_->finished()) again_ = true;  // in the next tick: not from inside this world's tap
    else setPaused(!paused_);
  });
  wire("replayspeed", [this] { nextSpeed(); });
  wire("replaysave", [this] {
    if (keep_) note(keep_(player_->replay()));
  });
  wire("replayexit", [this] { exited_ = true; });
  if (GameObject* o = world_->findAny("replaysave"))
    if (auto* b = o->getComponent<Button>()) {
      // The face's caption replaces the scene's: key holds the untranslated name, text its
      // translation.
      b->key = keepCaption_;
      b->text = tr(keepCaption_);
    }
  refreshBar();
}

// The order matters: the real device's sounds stop, the player goes before its world, and the
// game's state returns only once the replay's world can no longer alter it.
ReplayWatch::~ReplayWatch() {
  audio_.silence();
  player_.reset();
  world_.reset();
  replay::restoreProcess(game_);
}

void ReplayWatch::wire(const char* name, std::function<void()> onClick) {
  GameObject* o = world_->findAny(name);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  if (b && onClick) b->onClick = std::move(onClick);
}

void showReplayNote(World& world, const std::string& text, std::function<void()> onOk) {
  if (text.empty()) return;
  // A note already in this world is used again, with its text and OK action replaced.
  GameObject* root = world.findAny("replaynoteui");
  if (!root) root = world.instantiate("ReplayNote", {});
  if (!root) return;
  root->setActive(true);
  if (GameObject* t = world.findAny("replaynotetext"))
    if (auto* l = t->getComponent<Label>()) l->text = text;
  if (GameObject* ok = world.findAny("replaynoteok"))
    if (auto* b = ok->getComponent<Button>())
      b->onClick = [root, onOk] {
        root->setActive(false);
        if (onOk) onOk();
      };
}

void ReplayWatch::note(const std::string& text) { showReplayNote(*world_, text); }

void ReplayWatch::setPaused(bool on) {
  paused_ = on;
  refreshBar();
}

void ReplayWatch::nextSpeed() {
  speed_ = speed_ == 1 ? 2 : speed_ == 2 ? 4 : 1;
  refreshBar();
}

void ReplayWatch::tick() {
  if (again_) {
    again_ = false;
    audio_.silence();
    // Copied out first, because begin destroys the player it comes from.
    replay::Replay r = player_->replay();
    begin(std::move(r));
  }
  // This world need not be the current one between ticks, so it is made current before any of its
  // frames run.
  world_->makeCurrent();
  // Pausing holds only the watched part; the skip to the level goes on regardless.
  if (!player_->watching()) {
    audio_.setAudible(false);
    player_->skipToLevel(kSkipFramesPerTick);
  } else if (!paused_) {
    // Set before stepping, because ReplayAudio looks at the flag when a sound starts.
    audio_.setAudible(true);
    // At speed 4 this runs up to four frames, fewer when step reports the end.
    for (int i = 0; i < speed_ && player_->step(); ++i) {
    }
  }
  refreshBar();
}

void ReplayWatch::refreshBar() {
  const replay::Replay& r = player_->replay();
  auto setText = [&](const char* name, const std::string& text) {
    GameObject* o = world_->findAny(name);
    if (!o) return;
    if (auto* b = o->getComponent<Button>()) b->text = text;
    else if (auto* l = o->getComponent<Label>()) l->text = text;
  };
  setText("replayplay", tr(player_->finished() ? "replay.again" : paused_ ? "replay.play" : "replay.pause"));
  setText("replayspeed", tr("replay.speed", speed_));
  setText("replayinfo", tr("replay.info", {{"level", r.summary.level}, {"score", r.summary.endScore}}));
  // Times count from the level's start: with from at 600, frame 900 shows 300 frames' worth. The
  // subtraction is unsigned and would wrap for a frame before from, so the watching check comes
  // first.
  const uint32_t from = r.levelStart;
  if (!player_->watching()) setText("replaytime", tr("replay.finding"));
  else if (player_->finished()) setText("replaytime", tr("replay.over") + "  " + clock(r.length - from));
  else setText("replaytime", clock(player_->frame() - from) + " / " + clock(r.length - from));
}

void ReplayWatch::pointer(int id, PointerPhase phase, float x, float y, const CanvasLayout& layout) {
  WidgetOrder order;
  Widget* w = hitTest(order.collect(*world_), x, y, layout);
  auto* b = dynamic_cast<Button*>(w);
  if (b && !onReplayScreens(&b->gameObject())) b = nullptr;  // the game takes no taps
  if (phase == PointerPhase::Down) {
    // One pointer counts at a time: a new Down replaces the one remembered, and a Down off the bar
    // clears it with -1.
    pressed_ = b ? id : -1;
    pressedButton_ = b ? &b->gameObject() : nullptr;
    return;
  }
  if (phase != PointerPhase::Up || id != pressed_) return;
  pressed_ = -1;
  GameObject* was = pressedButton_.get();
  // The lift must land on the button the pointer went down on; sliding off it cancels the press.
  if (b && was == &b->gameObject()) {
    world_->makeCurrent();
    b->press();
  }
}

void ReplayWatch::key(PlayKey k, bool down) {
  if (!down) return;
  world_->makeCurrent();
  switch (k) {
    case PlayKey::Confirm: setPaused(!paused_); break;
    case PlayKey::Pause: exited_ = true; break;
    case PlayKey::PowerUp1: speed_ = 1, refreshBar(); break;
    case PlayKey::PowerUp2: speed_ = 2, refreshBar(); break;
    case PlayKey::PowerUp3: speed_ = 4, refreshBar(); break;
    default: break;
  }
}

}  // namespace smash
