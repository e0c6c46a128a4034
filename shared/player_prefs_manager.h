// The progress and settings store: every stored value has a process-wide mirror here. Whoever
// changes a mirror calls its setter at once, so the key-value store is always current.
#pragma once

#include <array>
#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class PlayerPrefsManager : public Behaviour {
  SMASH_BEHAVIOUR(PlayerPrefsManager)

 public:
  // Keys of the store.
  static inline const std::string MasterVolume = "Master_Volume";
  static inline const std::string MasterDifficulty = "Master_Difficulty";
  static inline const std::string MasterScore = "Master_Score";
  static inline const std::string MasterLevel = "Master_Level";
  static inline const std::string MaterLives = "Master_Lives";
  static inline const std::string MasterVolumeSound = "Master_VolumeSound";
  static inline const std::string MasterLight = "Master_Light";
  static inline const std::string MasterFirstRun = "Master_FirstRun";
  static inline const std::string MasterZoom = "Master_Zoom";
  static inline const std::string MasterRotate = "Master_Rotate";
  static inline const std::string MasterUpDown = "Master_Updown";
  static inline const std::string MasterLevel2 = "Master_Level2";
  static inline const std::string MasterLevel3 = "Master_Level3";
  static inline const std::string MasterLevel4 = "Master_Level4";
  static inline const std::string MasterLevel5 = "Master_Level5";
  static inline const std::string MasterLives2 = "Master_Lives2";
  static inline const std::string MasterLives3 = "Master_Lives3";
  static inline const std::string MasterLives4 = "Master_Lives4";
  static inline const std::string MasterLives5 = "Master_Lives5";
  static inline const std::string MasterScore2 = "Master_Score2";
  static inline const std::string MasterScore3 = "Master_Score3";
  static inline const std::string MasterScore4 = "Master_Score4";
  static inline const std::string MasterScore5 = "Master_Score5";
  static inline const std::string MasterAAGunRounds = "Master_AAGunRounds";
  static inline const std::string MasterQuarrogeddon = "Master_Quarrogeddon";

  // Mirrors, in declaration order. Slot 1 (pp_level, pp_lives, pp_score) is the one in play.
  static inline int pp_lives = 0, pp_lives2 = 0, pp_lives3 = 0, pp_lives4 = 0, pp_lives5 = 0;
  static inline int pp_level = 0, pp_level2 = 0, pp_level3 = 0, pp_level4 = 0, pp_level5 = 0;
  static inline int pp_score = 0, pp_score2 = 0, pp_score3 = 0, pp_score4 = 0, pp_score5 = 0;
  static inline float pp_volume = 0;
  static inline float pp_difficulty = 0;  // 0, 1 or 2, compared as exact values
  static inline float pp_volumesound = 0;
  static inline float pp_light = 0;
  static inline float pp_zoom = 0;     // camera field of view, degrees
  static inline float pp_rotate = 0;   // camera tilt, degrees
  static inline float pp_updown = 0;   // camera height
  static inline int pp_firstRun = 0;   // 1 once the splash scene has marked the first run done
  static inline int pp_aagunrounds = 0;
  static inline int pp_quarrogeddon = 0;
  /// World picked on the selection screen (1..5); not stored.
  static inline int levelselected = 0;

  // Class-level getters read the store, setters write it; none touches a mirror. Without a
  // store (no world, or a world without one) getters read 0 and setters do nothing.
  static float GetMasterVolume();
  static void SetMasterVolume(float volume);
  static float GetMasterDifficulty();
  static void SetMasterDifficulty(float difficulty);
  static float GetMasterVolumeSound();
  static void SetMasterVolumeSound(float volume);
  static float GetMasterLight();
  static void SetMasterLight(float light);
  static float GetMasterZoom();
  static void SetMasterZoom(float zoom);
  static float GetMasterRotate();
  static void SetMasterRotate(float rotate);
  static float GetMasterUpDown();
  static void SetMasterUpDown(float updown);
  static int GetMasterFirstRun();
  static void SetMasterFirstrun(int firstrun);
  // The five save slots: one table of rows (`Slots()`), each naming its three keys and mirrors;
  // the named getters and setters below read and write through it.
  enum class SlotField { Lives, Level, Score };
  struct Slot {
    const std::string* key[3];  // by SlotField
    int* mirror[3];
  };
  static constexpr int kSlots = 5;
  static constexpr SlotField kSlotFields[] = {SlotField::Lives, SlotField::Level, SlotField::Score};
  /// Where a new game starts a slot (by SlotField): 3 lives, level 1, no score.
  static constexpr int kSlotStart[] = {3, 1, 0};
  /// The mirrors' names in the class table, slot 1's (slot 2 .. 5 add their number).
  static constexpr const char* kSlotMirrorNames[] = {"pp_lives", "pp_level", "pp_score"};
  static const std::array<Slot, kSlots>& Slots();
  /// One field of every slot back to the start, mirror and store.
  static void StartSlots(SlotField f);
  /// Every slot back to the start: levels, then lives, then scores.
  static void ResetSlots();
  /// Slot `slot` (1 .. 5)'s value in the store; any other slot reads 0 and writes nothing.
  static int GetSlot(int slot, SlotField f);
  static void SetSlot(int slot, SlotField f, int value);
  static int GetMasterScore() { return GetSlot(1, SlotField::Score); }
  static int GetMasterScore2() { return GetSlot(2, SlotField::Score); }
  static int GetMasterScore3() { return GetSlot(3, SlotField::Score); }
  static int GetMasterScore4() { return GetSlot(4, SlotField::Score); }
  static int GetMasterScore5() { return GetSlot(5, SlotField::Score); }
  static void SetMasterScore(int score) { SetSlot(1, SlotField::Score, score); }
  static void SetMasterScore2(int score) { SetSlot(2, SlotField::Score, score); }
  static void SetMasterScore3(int score) { SetSlot(3, SlotField::Score, score); }
  static void SetMasterScore4(int score) { SetSlot(4, SlotField::Score, score); }
  static void SetMasterScore5(int score) { SetSlot(5, SlotField::Score, score); }
  static int GetMasterLevel() { return GetSlot(1, SlotField::Level); }
  static int GetMasterLevel2() { return GetSlot(2, SlotField::Level); }
  static int GetMasterLevel3() { return GetSlot(3, SlotField::Level); }
  static int GetMasterLevel4() { return GetSlot(4, SlotField::Level); }
  static int GetMasterLevel5() { return GetSlot(5, SlotField::Level); }
  static void SetMasterLevel(int level) { SetSlot(1, SlotField::Level, level); }
  static void SetMasterLevel2(int level) { SetSlot(2, SlotField::Level, level); }
  static void SetMasterLevel3(int level) { SetSlot(3, SlotField::Level, level); }
  static void SetMasterLevel4(int level) { SetSlot(4, SlotField::Level, level); }
  static void SetMasterLevel5(int level) { SetSlot(5, SlotField::Level, level); }
  static int GetMasterLives() { return GetSlot(1, SlotField::Lives); }
  static int GetMasterLives2() { return GetSlot(2, SlotField::Lives); }
  static int GetMasterLives3() { return GetSlot(3, SlotField::Lives); }
  static int GetMasterLives4() { return GetSlot(4, SlotField::Lives); }
  static int GetMasterLives5() { return GetSlot(5, SlotField::Lives); }
  static void SetMasterLives(int lives) { SetSlot(1, SlotField::Lives, lives); }
  static void SetMasterLives2(int lives) { SetSlot(2, SlotField::Lives, lives); }
  static void SetMasterLives3(int lives) { SetSlot(3, SlotField::Lives, lives); }
  static void SetMasterLives4(int lives) { SetSlot(4, SlotField::Lives, lives); }
  static void SetMasterLives5(int lives) { SetSlot(5, SlotField::Lives, lives); }
  static int GetMasterAARounds();
  static void SetMasterAARounds(int rounds);
  static int GetMasterQuarrogeddon();
  static void SetMasterQuarrogeddon(int quarrogeddonpoints);

  /// Frame pacing, loads every key, then first-run defaults or repairs.
  void awake() override;

  static void describe(ClassBuilder<PlayerPrefsManager>& c);

 private:
  static void loadAll();
  static void applyFirstRunDefaults();
  static void repair();
};

}  // namespace smash
