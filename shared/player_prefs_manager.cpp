/*
 * Moves progress and settings between the key-value store and the static mirrors, and lists both
 * in the class table. awake loads every mirror, then either writes the first-run defaults or
 * repairs values that cannot be played with. The fifteen slot values go through one table, Slots,
 * indexed by slot number less one and then by SlotField; the other settings have a key and a
 * mirror of their own. Getters and setters touch only the store, so code that changes a mirror has
 * to call the setter as well.
 */
#include "shared/player_prefs_manager.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "shared/comfort.h"

namespace smash {

namespace {

KeyValueStore* activeStore() { return World::hasCurrent() ? world().store() : nullptr; }

float readFloat(const std::string& key) {
  KeyValueStore* s = activeStore();
  return s ? s->getFloat(key) : 0.0f;
}
int readInt(const std::string& key) {
  KeyValueStore* s = activeStore();
  return s ? s->getInt(key) : 0;
}
void writeFloat(const std::string& key, float v) {
  if (KeyValueStore* s = activeStore()) s->setFloat(key, v);
}
void writeInt(const std::string& key, int v) {
  if (KeyValueStore* s = activeStore()) s->setInt(key, v);
}

using P = PlayerPrefsManager;

// The slots' getters and setters in the class table, under their names (GetMasterLevel,
// SetMasterLevel2, ...): slot 1 .. 5 of one field.
const char* const kSlotOpNames[] = {"Lives", "Level", "Score"};
// Builds the table name of a slot operation: "Get", Level and 2 give "GetMasterLevel2", while slot
// 1 carries no number and gives "GetMasterLevel". kSlotOpNames is indexed by the enum's value, so
// it must keep the order of SlotField.
std::string slotOpName(const char* verb, P::SlotField f, int slot) {
  return std::string(verb) + "Master" + kSlotOpNames[size_t(f)] + (slot == 1 ? "" : std::to_string(slot));
}
// staticOp is handed a plain function pointer, which cannot carry a slot or a field, so both are
// template arguments and each pair gets a function of its own.
template <P::SlotField F, int S>
int slotGetter() {
  return P::GetSlot(S, F);
}
template <P::SlotField F, int S>
void slotSetter(int v) {
  P::SetSlot(S, F, v);
}
// Folds over the slot numbers: the getters of one field for all the slots first, then its setters.
template <P::SlotField F, int... S>
void describeSlotOps(ClassBuilder<P>& c, std::integer_sequence<int, S...>) {
  (c.staticOp(slotOpName("Get", F, S).c_str(), &slotGetter<F, S>), ...);
  (c.staticOp(slotOpName("Set", F, S).c_str(), &slotSetter<F, S>), ...);
}
template <P::SlotField F>
void describeSlotOps(ClassBuilder<P>& c) {
  // The slot numbers are written out here, so a change to kSlots needs this list changed too.
  describeSlotOps<F>(c, std::integer_sequence<int, 1, 2, 3, 4, 5>{});
}

}  // namespace

float P::GetMasterVolume() { return readFloat(MasterVolume); }
void P::SetMasterVolume(float volume) { writeFloat(MasterVolume, volume); }
float P::GetMasterDifficulty() { return readFloat(MasterDifficulty); }
void P::SetMasterDifficulty(float difficulty) { writeFloat(MasterDifficulty, difficulty); }
float P::GetMasterVolumeSound() { return readFloat(MasterVolumeSound); }
void P::SetMasterVolumeSound(float volume) { writeFloat(MasterVolumeSound, volume); }
float P::GetMasterLight() { return readFloat(MasterLight); }
void P::SetMasterLight(float light) { writeFloat(MasterLight, light); }
float P::GetMasterZoom() { return readFloat(MasterZoom); }
void P::SetMasterZoom(float zoom) { writeFloat(MasterZoom, zoom); }
float P::GetMasterRotate() { return readFloat(MasterRotate); }
void P::SetMasterRotate(float rotate) { writeFloat(MasterRotate, rotate); }
float P::GetMasterUpDown() { return readFloat(MasterUpDown); }
void P::SetMasterUpDown(float updown) { writeFloat(MasterUpDown, updown); }
int P::GetMasterFirstRun() { return readInt(MasterFirstRun); }
void P::SetMasterFirstrun(int firstrun) { writeInt(MasterFirstRun, firstrun); }
// Rows are slots 1 .. 5, and the columns follow SlotField: lives, level, score. The table is built
// on the first call and holds only addresses, so a write through a mirror pointer changes the pp_
// variable itself. A row or column out of order would load one value into another's mirror.
const std::array<P::Slot, P::kSlots>& P::Slots() {
  static const std::array<Slot, kSlots> rows = {{
      {{&MaterLives, &MasterLevel, &MasterScore}, {&pp_lives, &pp_level, &pp_score}},
      {{&MasterLives2, &MasterLevel2, &MasterScore2}, {&pp_lives2, &pp_level2, &pp_score2}},
      {{&MasterLives3, &MasterLevel3, &MasterScore3}, {&pp_lives3, &pp_level3, &pp_score3}},
      {{&MasterLives4, &MasterLevel4, &MasterScore4}, {&pp_lives4, &pp_level4, &pp_score4}},
      {{&MasterLives5, &MasterLevel5, &MasterScore5}, {&pp_lives5, &pp_level5, &pp_score5}},
  }};
  return rows;
}

int P::GetSlot(int slot, SlotField f) {
  if (slot < 1 || slot > kSlots) return 0;
  // Slot 3 with Level reads row 2, column 1, which is the key Master_Level3.
  return readInt(*Slots()[size_t(slot - 1)].key[size_t(f)]);
}

void P::SetSlot(int slot, SlotField f, int value) {
  if (slot < 1 || slot > kSlots) return;
  writeInt(*Slots()[size_t(slot - 1)].key[size_t(f)], value);
}

// Sets the mirror first and stores that same value, so the two agree afterwards. For Lives,
// pp_lives .. pp_lives5 and their keys all become 3. Without a store the mirrors are still set.
void P::StartSlots(SlotField f) {
  for (int s = 1; s <= kSlots; ++s) {
    int& mirror = *Slots()[size_t(s - 1)].mirror[size_t(f)];
    mirror = kSlotStart[size_t(f)];
    SetSlot(s, f, mirror);
  }
}

// Only the slots change: sound, light, camera, difficulty, the first-run flag, pp_aagunrounds and
// pp_quarrogeddon keep their values.
void P::ResetSlots() {
  for (SlotField f : {SlotField::Level, SlotField::Lives, SlotField::Score}) StartSlots(f);
}

int P::GetMasterAARounds() { return readInt(MasterAAGunRounds); }
void P::SetMasterAARounds(int rounds) { writeInt(MasterAAGunRounds, rounds); }
int P::GetMasterQuarrogeddon() { return readInt(MasterQuarrogeddon); }
void P::SetMasterQuarrogeddon(int quarrogeddonpoints) { writeInt(MasterQuarrogeddon, quarrogeddonpoints); }

void P::awake() {
  world().setTimeScale(1);
  world().setVSyncCount(0);
  world().setTargetFrameRate(30);
  // Has to come before the first-run test and the repairs, which look only at the mirrors;
  // pp_firstRun starts at 0 in a new process, so testing it earlier would overwrite a returning
  // player's progress.
  loadAll();
  // The comfort settings are the game's own keys: neither the first run nor a reset touches them.
  Comfort::load(world().store(), world().services().prefersReducedMotion);
  // Without a store the flag also reads 0, so the mirrors still get usable defaults although
  // nothing can be saved.
  if (pp_firstRun == 0) {
    applyFirstRunDefaults();
    // The first-run flag stays 0: only the splash scene marks the first run done.
    Log::line("First Run not triggered");
    return;
  }
  repair();
}

// Overwrites every stored mirror with what the store holds, unchecked; levelselected has no key
// and is left alone. A new stored value needs a line here, or its mirror stays at 0 after a
// restart.
void P::loadAll() {
  pp_volume = GetMasterVolume();
  pp_difficulty = GetMasterDifficulty();
  pp_volumesound = GetMasterVolumeSound();
  pp_light = GetMasterLight();
  pp_zoom = GetMasterZoom();
  pp_rotate = GetMasterRotate();
  pp_updown = GetMasterUpDown();
  pp_firstRun = GetMasterFirstRun();
  for (SlotField f : {SlotField::Score, SlotField::Level, SlotField::Lives})
    for (int s = 1; s <= kSlots; ++s) *Slots()[size_t(s - 1)].mirror[size_t(f)] = GetSlot(s, f);
  pp_aagunrounds = GetMasterAARounds();
  pp_quarrogeddon = GetMasterQuarrogeddon();
}

// Runs on each awake until the flag is set, so changes to these values made before then are put
// back. pp_difficulty is not set here and keeps what loadAll read.
void P::applyFirstRunDefaults() {
  // Lives then levels, slot by slot; the scores are left as they are.
  StartSlots(SlotField::Lives);
  StartSlots(SlotField::Level);
  pp_zoom = 67;
  SetMasterZoom(pp_zoom);
  pp_updown = 0.18f;
  SetMasterUpDown(pp_updown);
  pp_rotate = 0;
  SetMasterRotate(pp_rotate);
  pp_volume = 0.5f;
  SetMasterVolume(pp_volume);
  pp_volumesound = 0.5f;
  SetMasterVolumeSound(pp_volumesound);
  pp_light = 2.6f;
  SetMasterLight(pp_light);
  pp_aagunrounds = 0;
  SetMasterAARounds(pp_aagunrounds);
  pp_quarrogeddon = 0;
  SetMasterQuarrogeddon(pp_quarrogeddon);
}

// Brings loaded values back into a playable range, writing to the store only those it changes. It
// relies on loadAll having filled the mirrors.
void P::repair() {
  // Only slot 1's lives are repaired; a player who left with 0..2 lives resumes with 3.
  if (pp_lives <= 2) {
    pp_lives = 3;
    SetMasterLives(pp_lives);
  }
  for (int s = 1; s <= kSlots; ++s) {
    // A reference into the mirror, so the assignment below changes the pp_ variable; a pp_level3
    // of 0 becomes 1, and Master_Level3 is written with it.
    int& level = *Slots()[size_t(s - 1)].mirror[size_t(SlotField::Level)];
    if (level < 1) {
      level = 1;
      SetSlot(s, SlotField::Level, 1);
    }
  }
  if (pp_light < 2.6f) {
    pp_light = 2.6f;
    SetMasterLight(pp_light);
  }
  // A field of view the camera slider cannot set (a store that lost or damaged its line reads 0)
  // would flood the screen with one colour: back to the first-run view.
  if (!(pp_zoom >= 45 && pp_zoom <= 90)) {
    // The test is a negated range so that NaN, which fails both comparisons, ends up here too; 45
    // and 90 themselves are kept.
    pp_zoom = 67;
    SetMasterZoom(pp_zoom);
  }
}

void P::describe(ClassBuilder<PlayerPrefsManager>& c) {
  // Every mirror writes through to its key when the harness sets it, as the game's writers do.
  for (SlotField f : kSlotFields)
    for (int s = 1; s <= kSlots; ++s) {
      const std::string name = std::string(kSlotMirrorNames[size_t(f)]) + (s == 1 ? "" : std::to_string(s));
      int* mirror = Slots()[size_t(s - 1)].mirror[size_t(f)];
      // The lambda copies s, f and the pointer, as the loop variables are gone by the time it
      // runs; the pointer stays good because the mirrors are static.
      c.statics(name.c_str(), mirror, [s, f, mirror] { SetSlot(s, f, *mirror); });
    }
  c.statics("pp_volume", &pp_volume, [] { SetMasterVolume(pp_volume); });
  c.statics("pp_difficulty", &pp_difficulty, [] { SetMasterDifficulty(pp_difficulty); });
  c.statics("pp_volumesound", &pp_volumesound, [] { SetMasterVolumeSound(pp_volumesound); });
  c.statics("pp_light", &pp_light, [] { SetMasterLight(pp_light); });
  c.statics("pp_zoom", &pp_zoom, [] { SetMasterZoom(pp_zoom); });
  c.statics("pp_rotate", &pp_rotate, [] { SetMasterRotate(pp_rotate); });
  c.statics("pp_updown", &pp_updown, [] { SetMasterUpDown(pp_updown); });
  c.statics("pp_firstRun", &pp_firstRun, [] { SetMasterFirstrun(pp_firstRun); });
  c.statics("pp_aagunrounds", &pp_aagunrounds, [] { SetMasterAARounds(pp_aagunrounds); });
  c.statics("pp_quarrogeddon", &pp_quarrogeddon, [] { SetMasterQuarrogeddon(pp_quarrogeddon); });
  // No write-through here: this value has no key.
  c.statics("levelselected", &levelselected);

  c.staticOp("GetMasterVolume", &GetMasterVolume);
  c.staticOp("SetMasterVolume", &SetMasterVolume);
  c.staticOp("GetMasterDifficulty", &GetMasterDifficulty);
  c.staticOp("SetMasterDifficulty", &SetMasterDifficulty);
  c.staticOp("GetMasterVolumeSound", &GetMasterVolumeSound);
  c.staticOp("SetMasterVolumeSound", &SetMasterVolumeSound);
  c.staticOp("GetMasterLight", &GetMasterLight);
  c.staticOp("SetMasterLight", &SetMasterLight);
  c.staticOp("GetMasterZoom", &GetMasterZoom);
  c.staticOp("SetMasterZoom", &SetMasterZoom);
  c.staticOp("GetMasterRotate", &GetMasterRotate);
  c.staticOp("SetMasterRotate", &SetMasterRotate);
  c.staticOp("GetMasterUpDown", &GetMasterUpDown);
  c.staticOp("SetMasterUpDown", &SetMasterUpDown);
  c.staticOp("GetMasterFirstRun", &GetMasterFirstRun);
  c.staticOp("SetMasterFirstrun", &SetMasterFirstrun);
  // These register slotGetter and slotSetter under names made by slotOpName, not the named members
  // of the class.
  describeSlotOps<SlotField::Score>(c);
  describeSlotOps<SlotField::Level>(c);
  describeSlotOps<SlotField::Lives>(c);
  c.staticOp("GetMasterAARounds", &GetMasterAARounds);
  c.staticOp("SetMasterAARounds", &SetMasterAARounds);
  c.staticOp("GetMasterQuarrogeddon", &GetMasterQuarrogeddon);
  c.staticOp("SetMasterQuarrogeddon", &SetMasterQuarrogeddon);
}

SMASH_REGISTER(PlayerPrefsManager)

}  // namespace smash
