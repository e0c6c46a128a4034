/*
 * Keeps the best score and level of each world in the key-value store and turns them into a line
 * of text. Record raises the entries of the world held in the static world, while the readers are
 * given a world number. Nothing is cached, so a read goes to the store each time; without a store,
 * reads give 0 and Record does nothing.
 */
#include "shared/personal_bests.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

namespace smash {

namespace {

const std::string kScoreKeys[PersonalBests::kWorlds] = {"Smash_BestScore1", "Smash_BestScore2", "Smash_BestScore3",
                                                        "Smash_BestScore4", "Smash_BestScore5"};
const std::string kLevelKeys[PersonalBests::kWorlds] = {"Smash_BestLevel1", "Smash_BestLevel2", "Smash_BestLevel3",
                                                        "Smash_BestLevel4", "Smash_BestLevel5"};
constexpr int kPlannedLevels = 40;

KeyValueStore* store() { return World::hasCurrent() ? world().store() : nullptr; }

// A world number out of range (a script, an old build) counts as the first world.
int slot(int w) { return w >= 1 && w <= PersonalBests::kWorlds ? w - 1 : 0; }

}  // namespace

int PersonalBests::BestScore(int w) {
  KeyValueStore* s = store();
  return s ? s->getInt(kScoreKeys[slot(w)]) : 0;
}

int PersonalBests::BestLevel(int w) {
  KeyValueStore* s = store();
  return s ? s->getInt(kLevelKeys[slot(w)]) : 0;
}

void PersonalBests::Record(int score, int level) {
  KeyValueStore* s = store();
  if (!s) return;
  const int i = slot(world);
  // Written only when beaten: a quiet frame costs two look-ups and no write.
  if (score > s->getInt(kScoreKeys[i])) s->setInt(kScoreKeys[i], score);
  if (level > s->getInt(kLevelKeys[i])) s->setInt(kLevelKeys[i], level);
}

std::string PersonalBests::Summary(int w) {
  const int score = BestScore(w), level = BestLevel(w);
  // Both values must still be at their start: a score of 0 with level 3 does not count as none.
  if (score <= 0 && level <= 1) return tr("best.none");
  if (level > kPlannedLevels) return tr("best.mix", {{"score", score}});
  // A score of 120 with a stored level of 0 shows as level 1.
  return tr("best.level", {{"score", score}, {"level", std::max(level, 1)}});
}

SMASH_REGISTER(PersonalBests)

}  // namespace smash
