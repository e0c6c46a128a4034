#include "shared/player_prefs_manager.h"

#include "shared/comfort.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/store.h"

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

}  // namespace

using P = PlayerPrefsManager;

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
int P::GetMasterScore() { return readInt(MasterScore); }
int P::GetMasterScore2() { return readInt(MasterScore2); }
int P::GetMasterScore3() { return readInt(MasterScore3); }
int P::GetMasterScore4() { return readInt(MasterScore4); }
int P::GetMasterScore5() { return readInt(MasterScore5); }
void P::SetMasterScore(int score) { writeInt(MasterScore, score); }
void P::SetMasterScore2(int score) { writeInt(MasterScore2, score); }
void P::SetMasterScore3(int score) { writeInt(MasterScore3, score); }
void P::SetMasterScore4(int score) { writeInt(MasterScore4, score); }
void P::SetMasterScore5(int score) { writeInt(MasterScore5, score); }
int P::GetMasterLevel() { return readInt(MasterLevel); }
int P::GetMasterLevel2() { return readInt(MasterLevel2); }
int P::GetMasterLevel3() { return readInt(MasterLevel3); }
int P::GetMasterLevel4() { return readInt(MasterLevel4); }
int P::GetMasterLevel5() { return readInt(MasterLevel5); }
void P::SetMasterLevel(int level) { writeInt(MasterLevel, level); }
void P::SetMasterLevel2(int level) { writeInt(MasterLevel2, level); }
void P::SetMasterLevel3(int level) { writeInt(MasterLevel3, level); }
void P::SetMasterLevel4(int level) { writeInt(MasterLevel4, level); }
void P::SetMasterLevel5(int level) { writeInt(MasterLevel5, level); }
int P::GetMasterLives() { return readInt(MaterLives); }
int P::GetMasterLives2() { return readInt(MasterLives2); }
int P::GetMasterLives3() { return readInt(MasterLives3); }
int P::GetMasterLives4() { return readInt(MasterLives4); }
int P::GetMasterLives5() { return readInt(MasterLives5); }
void P::SetMasterLives(int lives) { writeInt(MaterLives, lives); }
void P::SetMasterLives2(int lives) { writeInt(MasterLives2, lives); }
void P::SetMasterLives3(int lives) { writeInt(MasterLives3, lives); }
void P::SetMasterLives4(int lives) { writeInt(MasterLives4, lives); }
void P::SetMasterLives5(int lives) { writeInt(MasterLives5, lives); }
int P::GetMasterAARounds() { return readInt(MasterAAGunRounds); }
void P::SetMasterAARounds(int rounds) { writeInt(MasterAAGunRounds, rounds); }
int P::GetMasterQuarrogeddon() { return readInt(MasterQuarrogeddon); }
void P::SetMasterQuarrogeddon(int quarrogeddonpoints) { writeInt(MasterQuarrogeddon, quarrogeddonpoints); }

void P::awake() {
  world().setTimeScale(1);
  world().setVSyncCount(0);
  world().setTargetFrameRate(30);
  loadAll();
  // The comfort settings are the game's own keys: neither the first run nor a reset touches them.
  Comfort::load(world().store(), world().services().prefersReducedMotion);
  if (pp_firstRun == 0) {
    applyFirstRunDefaults();
    // The first-run flag stays 0: only the splash scene marks the first run done.
    Log::line("First Run not triggered");
    return;
  }
  repair();
}

void P::loadAll() {
  pp_volume = GetMasterVolume();
  pp_difficulty = GetMasterDifficulty();
  pp_volumesound = GetMasterVolumeSound();
  pp_light = GetMasterLight();
  pp_zoom = GetMasterZoom();
  pp_rotate = GetMasterRotate();
  pp_updown = GetMasterUpDown();
  pp_firstRun = GetMasterFirstRun();
  pp_score = GetMasterScore();
  pp_score2 = GetMasterScore2();
  pp_score3 = GetMasterScore3();
  pp_score4 = GetMasterScore4();
  pp_score5 = GetMasterScore5();
  pp_level = GetMasterLevel();
  pp_level2 = GetMasterLevel2();
  pp_level3 = GetMasterLevel3();
  pp_level4 = GetMasterLevel4();
  pp_level5 = GetMasterLevel5();
  pp_lives = GetMasterLives();
  pp_lives2 = GetMasterLives2();
  pp_lives3 = GetMasterLives3();
  pp_lives4 = GetMasterLives4();
  pp_lives5 = GetMasterLives5();
  pp_aagunrounds = GetMasterAARounds();
  pp_quarrogeddon = GetMasterQuarrogeddon();
}

void P::applyFirstRunDefaults() {
  pp_lives = 3;
  SetMasterLives(pp_lives);
  pp_lives2 = 3;
  SetMasterLives2(pp_lives2);
  pp_lives3 = 3;
  SetMasterLives3(pp_lives3);
  pp_lives4 = 3;
  SetMasterLives4(pp_lives4);
  pp_lives5 = 3;
  SetMasterLives5(pp_lives5);
  pp_level = 1;
  SetMasterLevel(pp_level);
  pp_level2 = 1;
  SetMasterLevel2(pp_level2);
  pp_level3 = 1;
  SetMasterLevel3(pp_level3);
  pp_level4 = 1;
  SetMasterLevel4(pp_level4);
  pp_level5 = 1;
  SetMasterLevel5(pp_level5);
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

void P::repair() {
  // Only slot 1's lives are repaired; a player who left with 0..2 lives resumes with 3.
  if (pp_lives <= 2) {
    pp_lives = 3;
    SetMasterLives(pp_lives);
  }
  struct LevelSlot {
    int* level;
    void (*store)(int);
  };
  const LevelSlot slots[] = {{&pp_level, SetMasterLevel},   {&pp_level2, SetMasterLevel2},
                             {&pp_level3, SetMasterLevel3}, {&pp_level4, SetMasterLevel4},
                             {&pp_level5, SetMasterLevel5}};
  for (const LevelSlot& s : slots)
    if (*s.level < 1) {
      *s.level = 1;
      s.store(1);
    }
  if (pp_light < 2.6f) {
    pp_light = 2.6f;
    SetMasterLight(pp_light);
  }
  // A field of view the camera slider cannot set (a store that lost or damaged its line reads 0)
  // would flood the screen with one colour: back to the first-run view.
  if (!(pp_zoom >= 45 && pp_zoom <= 90)) {
    pp_zoom = 67;
    SetMasterZoom(pp_zoom);
  }
}

void P::describe(ClassBuilder<PlayerPrefsManager>& c) {
  // Every mirror writes through to its key when the harness sets it, as the game's writers do.
  c.statics("pp_lives", &pp_lives, [] { SetMasterLives(pp_lives); });
  c.statics("pp_lives2", &pp_lives2, [] { SetMasterLives2(pp_lives2); });
  c.statics("pp_lives3", &pp_lives3, [] { SetMasterLives3(pp_lives3); });
  c.statics("pp_lives4", &pp_lives4, [] { SetMasterLives4(pp_lives4); });
  c.statics("pp_lives5", &pp_lives5, [] { SetMasterLives5(pp_lives5); });
  c.statics("pp_level", &pp_level, [] { SetMasterLevel(pp_level); });
  c.statics("pp_level2", &pp_level2, [] { SetMasterLevel2(pp_level2); });
  c.statics("pp_level3", &pp_level3, [] { SetMasterLevel3(pp_level3); });
  c.statics("pp_level4", &pp_level4, [] { SetMasterLevel4(pp_level4); });
  c.statics("pp_level5", &pp_level5, [] { SetMasterLevel5(pp_level5); });
  c.statics("pp_score", &pp_score, [] { SetMasterScore(pp_score); });
  c.statics("pp_score2", &pp_score2, [] { SetMasterScore2(pp_score2); });
  c.statics("pp_score3", &pp_score3, [] { SetMasterScore3(pp_score3); });
  c.statics("pp_score4", &pp_score4, [] { SetMasterScore4(pp_score4); });
  c.statics("pp_score5", &pp_score5, [] { SetMasterScore5(pp_score5); });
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
  c.staticOp("GetMasterScore", &GetMasterScore);
  c.staticOp("GetMasterScore2", &GetMasterScore2);
  c.staticOp("GetMasterScore3", &GetMasterScore3);
  c.staticOp("GetMasterScore4", &GetMasterScore4);
  c.staticOp("GetMasterScore5", &GetMasterScore5);
  c.staticOp("SetMasterScore", &SetMasterScore);
  c.staticOp("SetMasterScore2", &SetMasterScore2);
  c.staticOp("SetMasterScore3", &SetMasterScore3);
  c.staticOp("SetMasterScore4", &SetMasterScore4);
  c.staticOp("SetMasterScore5", &SetMasterScore5);
  c.staticOp("GetMasterLevel", &GetMasterLevel);
  c.staticOp("GetMasterLevel2", &GetMasterLevel2);
  c.staticOp("GetMasterLevel3", &GetMasterLevel3);
  c.staticOp("GetMasterLevel4", &GetMasterLevel4);
  c.staticOp("GetMasterLevel5", &GetMasterLevel5);
  c.staticOp("SetMasterLevel", &SetMasterLevel);
  c.staticOp("SetMasterLevel2", &SetMasterLevel2);
  c.staticOp("SetMasterLevel3", &SetMasterLevel3);
  c.staticOp("SetMasterLevel4", &SetMasterLevel4);
  c.staticOp("SetMasterLevel5", &SetMasterLevel5);
  c.staticOp("GetMasterLives", &GetMasterLives);
  c.staticOp("GetMasterLives2", &GetMasterLives2);
  c.staticOp("GetMasterLives3", &GetMasterLives3);
  c.staticOp("GetMasterLives4", &GetMasterLives4);
  c.staticOp("GetMasterLives5", &GetMasterLives5);
  c.staticOp("SetMasterLives", &SetMasterLives);
  c.staticOp("SetMasterLives2", &SetMasterLives2);
  c.staticOp("SetMasterLives3", &SetMasterLives3);
  c.staticOp("SetMasterLives4", &SetMasterLives4);
  c.staticOp("SetMasterLives5", &SetMasterLives5);
  c.staticOp("GetMasterAARounds", &GetMasterAARounds);
  c.staticOp("SetMasterAARounds", &SetMasterAARounds);
  c.staticOp("GetMasterQuarrogeddon", &GetMasterQuarrogeddon);
  c.staticOp("SetMasterQuarrogeddon", &SetMasterQuarrogeddon);
}

SMASH_REGISTER(PlayerPrefsManager)

}  // namespace smash
