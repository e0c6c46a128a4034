#include "scenes/howto_card.h"

#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_build.h"

namespace smash {

void HowToCard::start() {
  const KeyValueStore* store = world().store();
  // With no store, or with a stored value other than 1, the card counts as unseen and is shown.
  const bool seen = store && store->getInt(kStoreKey) == 1;
  if (card) card->setActive(!seen);
}

void HowToCard::Show() {
  if (card) card->setActive(true);
}

void HowToCard::Close() {
  if (card) card->setActive(false);
  if (KeyValueStore* store = world().store()) store->setInt(kStoreKey, 1);
}

void HowToCard::describe(ClassBuilder<HowToCard>& c) {
  c.op("Show", &HowToCard::Show);
  c.op("Close", &HowToCard::Close);
}

SMASH_REGISTER(HowToCard)

HowToCard& buildHowToCard(World& w, GameObject* canvas, HowToRow& inputRow) {
  // The card's body lies wholly above the controls' dock: on a portrait screen its foot stands
  // above the dock's top edge; on a landscape one it is narrow enough to stay clear of the two
  // blocks of power-up buttons in the bottom corners.
  constexpr float kAboveDock = 370;  // units above the safe bottom: the dock's top is at 350
  GameObject* card = nullptr;
  GameObject* scrim =
      ui::modal(w, canvas, "howtocard", "howtobody", ui::pinned(0.5f, 0, 0, kAboveDock, 980, 1460), 0.6f, 16, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1300, 1000));
  auto& title = ui::label(w, card, "howtotitle", "howto.title", ui::pinned(0.5f, 1, 0, -36, 900, 90), 66, ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -28, 1200, 80));

  // The texts, in one place; the last row is the input's (InputHelp writes it).
  struct Line {
    const char* symbol;
    const char* text;
  };
  const Line lines[4] = {
      {"\u2190\u2192", "howto.steer"},
      {"\u2605", "howto.powerups"},
      {"II", "howto.pause"},
      {"Esc", "howto.keys"},
  };
  // Each row's symbol stands level with its text's first line: both start at the row's top, in
  // the same size (so they stay level at every text size), the symbol bold and coloured.
  // The rows' tops, from the card's top: each row as deep as its lines (the power-ups' the
  // deepest) and a gap.
  constexpr float kTextSize = 40;
  constexpr float kTops[4] = {160, 340, 630, 810}, kLandTops[4] = {124, 250, 476, 610};
  for (int i = 0; i < 4; ++i) {
    const float top = kTops[i], landTop = kLandTops[i];
    std::string name = "howtosymbol" + std::to_string(i);
    auto& s = ui::label(w, card, name.c_str(), lines[i].symbol, ui::pinned(0, 1, 24, -top, 150, 120), kTextSize,
                        {0.4f, 0.9f, 1.0f, 1});
    s.alignTop = true;
    ui::landscape(s, ui::pinned(0, 1, 24, -landTop, 150, 120));
    name = "howtoline" + std::to_string(i);
    auto& l = ui::label(w, card, name.c_str(), lines[i].text, ui::pinned(0, 1, 180, -top, 770, 250), kTextSize,
                        Color::white(), false);
    l.align = TextAlign::Left;
    l.alignTop = true;
    ui::landscape(l, ui::pinned(0, 1, 180, -landTop, 1090, 176));
    if (i == 3) inputRow = {&s, &l};
  }
  // The behaviour on an object of its own: the card's scrim is hidden, and hidden objects run nothing.
  auto& self = w.create("HowToCard")->addComponent<HowToCard>();
  self.card = scrim;
  auto& ok = ui::button(w, card, "howtoclose", "howto.close", ui::pinned(0.5f, 0, 0, 36, 520, 140), [&self] { self.Close(); },
                        ui::kGo, 54);
  ui::landscape(ok, ui::pinned(0.5f, 0, 0, 28, 480, ui::kTouch));
  scrim->setActive(false);  // the behaviour shows it when the player has not seen it yet
  return self;
}

}  // namespace smash
