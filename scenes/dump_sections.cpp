#include "scenes/dump_sections.h"

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/harness/json.h"

namespace smash {

namespace {
// The board is the object named "Billboard" (the game scene's and the engine test scene's); its
// text is on a child. Null where there is none.
void writeBillboard(const World& w, JsonWriter& j) {
  GameObject* bb = w.findAny("Billboard");
  WorldText* bt = bb ? bb->getComponentInChildren<WorldText>() : nullptr;
  if (!bt) {
    j.null();
    return;
  }
  j.beginObject();
  j.key("text").value(bt->text);
  const Color& c = bt->color;
  j.key("color").beginArray().value(c.r).value(c.g).value(c.b).value(c.a).endArray();
  j.endObject();
}
}  // namespace

void registerDumpSections() { Harness::addDumpSection("billboard", writeBillboard); }

}  // namespace smash
