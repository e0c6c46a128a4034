/*
 * Plays the interface sounds and ties them to a scene's controls. buildUiFeedback makes an object
 * with one child source per clip, awake() caches those sources, and the static calls look the
 * object up in the world at each use. answerControls wraps the operations already set on a tree's
 * buttons, so it has to run after they are assigned, and once per tree: a second pass would wrap
 * each button again and tick twice.
 */
#include "frontend/ui_feedback.h"

#include <functional>
#include <vector>

#include "frontend/haptics.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

void playOnce(AudioSource* s) {
  if (!s) return;
  s->setVolume(PlayerPrefsManager::pp_volumesound);  // the effects volume, as the options' click
  // A source that is still sounding is left to finish, so quick repeats do not restart it; they
  // only refresh its volume.
  if (!s->isPlaying()) s->play();
}

}  // namespace

void UiFeedback::awake() {
  for (GameObject* c : gameObject().children()) {
    auto* s = c->getComponent<AudioSource>();
    if (!s) continue;
    if (s->clip == "click") click_ = s;
    else if (s->clip == "refusal") refusal_ = s;
  }
}

// Without a UiFeedback in the world the sound is skipped, but the tick is still requested.
void UiFeedback::Click(World& w) {
  if (auto* f = w.findObjectOfType<UiFeedback>()) playOnce(f->click_);
  Tick(w);
}

void UiFeedback::Tick(World& w) { Haptics::Tick(w); }

void UiFeedback::Refuse(World& w) {
  if (auto* f = w.findObjectOfType<UiFeedback>()) playOnce(f->refusal_);
}

void UiFeedback::describe(ClassBuilder<UiFeedback>&) {}

SMASH_REGISTER(UiFeedback)

void answerControls(World& w, GameObject* root, std::initializer_list<std::string_view> soundedByThemselves,
                    std::initializer_list<std::string_view> quiet) {
  if (!root) return;
  auto named = [](std::initializer_list<std::string_view> names, const std::string& n) {
    for (std::string_view x : names)
      if (x == n) return true;
    return false;
  };
  std::vector<GameObject*> todo{root};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    for (GameObject* c : o->children()) todo.push_back(c);
    if (auto* b = o->getComponent<Button>()) {
      const bool ownSound = named(soundedByThemselves, o->name());
      // The operation may load another scene, which destroys this button and its closure: what
      // runs after it is copied out first.
      b->onClick = [&w, op = std::move(b->onClick), ownSound] {
        World& world = w;
        const bool own = ownSound;
        if (std::function<void()> run = op) run();
        if (own) UiFeedback::Tick(world);
        else UiFeedback::Click(world);
      };
    }
    // A slider that already has a grab handler keeps it and gets no click from here.
    if (auto* s = o->getComponent<Slider>(); s && !s->onGrab && !named(quiet, o->name()))
      s->onGrab = [&w] { UiFeedback::Click(w); };
  }
}

// The children are built before the component is added, so awake() finds both sources whenever it
// runs.
UiFeedback& buildUiFeedback(World& w) {
  GameObject* o = w.create("UiFeedback");
  for (const char* clip : {"click", "refusal"}) {
    GameObject* c = w.create(clip);
    c->setParent(o, false);
    c->addComponent<AudioSource>().clip = clip;
  }
  return o->addComponent<UiFeedback>();
}

}  // namespace smash
