/*
 * Lays snakes one step at a time. A start operation sets the counter and calls its variant's step,
 * which lowers the counter, ends the snake below 1, and otherwise lays a brick of a drawn kind and
 * reschedules itself by name. The counter is one static for all variants, so starting a snake
 * while another still runs replaces the count for both, and their steps then use it up together.
 */
#include "formations/snake_manager.h"

#include "formations/kind_draw.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"

namespace smash {

namespace {
/// Master5 and Master7 run ten steps' worth of counter whatever count they are given.
constexpr int kShortSnakeCount = 10;
constexpr float kStepSeconds = 1.0f;
}  // namespace

void SnakeManager::awake() {
  if (!snakespawn) snakespawn = world().findAny("snakespawn");
}

bool SnakeManager::acceptCount(const char* op, int brickcount) const {
  // Only the upper bound is tested. A count of 1 or less passes too, and the first step then ends
  // without laying a brick.
  if (brickcount <= kMaxSnakeBricks) return true;
  Log::line("SnakeManager: refused " + std::string(op) + "(" + std::to_string(brickcount) + "): at most " +
            std::to_string(kMaxSnakeBricks) + " bricks");
  return false;
}

void SnakeManager::Master1Count(int brickcount) {
  // A refused count returns before the counter is written, so a snake already running keeps its
  // remaining steps.
  if (!acceptCount("Master1Count", brickcount)) return;
  snakemanagercount = brickcount;
  Master1();
}
void SnakeManager::Master3Count(int brickcount) {
  if (!acceptCount("Master3Count", brickcount)) return;
  snakemanagercount = brickcount;
  Master3();
}
// The argument is ignored. From 10 the first step lowers the counter to 9 and lays, the ninth
// lowers it to 1 and lays, and the tenth reaches 0 and stops: nine bricks.
void SnakeManager::Master5Count(int /*brickcount*/) {
  snakemanagercount = kShortSnakeCount;
  Master5();
}
void SnakeManager::Master7Count(int /*brickcount*/) {
  snakemanagercount = kShortSnakeCount;
  Master7();
}
void SnakeManager::Master9Count(int brickcount) {
  if (!acceptCount("Master9Count", brickcount)) return;
  snakemanagercount = brickcount;
  Master9();
}

// The name passed must be the variant's own operation, because `step` hands it to `invoke`;
// another name would carry the snake on with a different variant's bricks.
void SnakeManager::Master1() { step("Master1", master1standard, master1reward, master1joker); }
void SnakeManager::Master3() { step("Master3", master3standard, master3reward, master3joker); }
void SnakeManager::Master5() { step("Master5", master5standard, master5reward, master5joker); }
void SnakeManager::Master9() { step("Master9", master9standard, master9reward, master9joker); }

// Does not go through `step`, which draws a kind and lays a single brick. Here one count covers
// two bricks, so the fixed count of 10 gives nine pairs, 18 bricks.
void SnakeManager::Master7() {
  snakemanagercount = satSub(snakemanagercount, 1);
  if (snakemanagercount < 1) return;
  // One draw for both heads: a pair is always of one kind.
  const kinddraw::BrickKind k = kinddraw::draw();
  lay(kinddraw::pick(k, master71standard, master71reward, master71joker));
  lay(kinddraw::pick(k, master72standard, master72reward, master72joker));
  invoke("Master7", kStepSeconds);
}

void SnakeManager::step(const char* name, const std::string& standard, const std::string& reward,
                        const std::string& joker) {
  snakemanagercount = satSub(snakemanagercount, 1);
  if (snakemanagercount < 1) return;
  lay(kinddraw::pick(kinddraw::draw(), standard, reward, joker));
  invoke(name, kStepSeconds);
}

void SnakeManager::lay(const std::string& templ) {
  GameObject* brick = world().instantiate(templ, gameObject().position(), Quat::identity());
  // A missing `snakespawn` skips only the parenting; the brick is still laid at the manager's
  // position.
  if (brick && snakespawn) brick->setParent(snakespawn.get(), true);
}

void SnakeManager::describe(ClassBuilder<SnakeManager>& c) {
  c.field("master1standard", &SnakeManager::master1standard);
  c.field("master3standard", &SnakeManager::master3standard);
  c.field("master5standard", &SnakeManager::master5standard);
  c.field("master71standard", &SnakeManager::master71standard);
  c.field("master72standard", &SnakeManager::master72standard);
  c.field("master9standard", &SnakeManager::master9standard);
  c.field("master1reward", &SnakeManager::master1reward);
  c.field("master3reward", &SnakeManager::master3reward);
  c.field("master5reward", &SnakeManager::master5reward);
  c.field("master71reward", &SnakeManager::master71reward);
  c.field("master72reward", &SnakeManager::master72reward);
  c.field("master9reward", &SnakeManager::master9reward);
  c.field("master1joker", &SnakeManager::master1joker);
  c.field("master3joker", &SnakeManager::master3joker);
  c.field("master5joker", &SnakeManager::master5joker);
  c.field("master71joker", &SnakeManager::master71joker);
  c.field("master72joker", &SnakeManager::master72joker);
  c.field("master9joker", &SnakeManager::master9joker);
  c.statics("snakemanagercount", &snakemanagercount);
  c.op("Master1Count", &SnakeManager::Master1Count);
  c.op("Master3Count", &SnakeManager::Master3Count);
  c.op("Master5Count", &SnakeManager::Master5Count);
  c.op("Master7Count", &SnakeManager::Master7Count);
  c.op("Master9Count", &SnakeManager::Master9Count);
  c.op("Master1", &SnakeManager::Master1);
  c.op("Master3", &SnakeManager::Master3);
  c.op("Master5", &SnakeManager::Master5);
  c.op("Master7", &SnakeManager::Master7);
  c.op("Master9", &SnakeManager::Master9);
}

SMASH_REGISTER(SnakeManager)

}  // namespace smash
