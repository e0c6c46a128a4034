/*
 * Builds the list of languages and brings the game's texts in line with the language in force. A
 * press on a list button runs Choose, which stores the choice, switches the text module and calls
 * update. There the module's generation counter is compared with the last one handled, and a
 * difference leads to rewrite. A change made elsewhere takes the same path on a later update.
 */
#include "scenes/language_panel.h"

#include "core/billboard_manager.h"
#include "shared/personal_bests.h"
#include "frontend/haptics.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/text/languages.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "scenes/about_panel.h"
#include "scenes/ui_build.h"

namespace smash {

namespace {
constexpr Color kSpoken = ui::kGo;  // the language spoken now
}  // namespace

// The builder and rewrite both derive the name here; if they differed, rewrite would not find the
// buttons to colour.
std::string languageButtonName(std::string_view tag) { return "language" + std::string(tag); }

void LanguageChoice::Open() {
  if (panel) panel->setActive(true);
}

void LanguageChoice::Close() {
  if (panel) panel->setActive(false);
}

void LanguageChoice::Choose(std::string tag) {
  const text::Language* l = text::byTag(tag);
  if (!l) {
    Log::line("Language: no language \"" + tag + "\" to choose");
    return;
  }
  // With no store the language still changes, but the choice is not kept.
  if (KeyValueStore* store = world().store()) store->setInt(text::kStoreKey, text::storedNumber(*l));
  text::choose(l->tag);
  Close();
  update();  // the texts follow at once where the language's files are at hand
}

// Rewrites unconditionally, so the current language is marked even if the generation still equals
// seen_'s initial 0.
void LanguageChoice::start() { rewrite(); }

void LanguageChoice::update() {
  if (text::generation() != seen_) rewrite();
}

void LanguageChoice::rewrite() {
  // Noted before the work, so a change of generation during the rewrite is picked up by the next
  // update.
  seen_ = text::generation();
  World& w = world();
  retranslate(w);
  // The texts their owners write once and keep.
  if (auto* b = w.findObjectOfType<BillboardManager>()) b->Retranslate();
  std::vector<Haptics*> haptics;
  w.componentsOfType(haptics);
  for (Haptics* h : haptics) h->showSwitch();
  std::vector<AboutPanel*> about;
  w.componentsOfType(about);
  // Page 1 is written again as the licences, any other value as the credits.
  for (AboutPanel* a : about) a->page == 1 ? a->ShowLicences() : a->ShowCredits();
  if (GameObject* o = w.findAny("pausebest"))
    if (auto* l = o->getComponent<Label>()) l->text = PersonalBests::Summary(PersonalBests::world);
  // The mark compares addresses, so it relies on current() returning an element of the table
  // walked here.
  for (const text::Language& l : text::languages())
    if (GameObject* o = w.findAny(languageButtonName(l.tag)))
      if (auto* b = o->getComponent<Button>()) b->color = &l == &text::current() ? kSpoken : ui::kButton;
}

void LanguageChoice::describe(ClassBuilder<LanguageChoice>& c) {
  c.op("Open", &LanguageChoice::Open);
  c.op("Close", &LanguageChoice::Close);
  c.op("Choose", &LanguageChoice::Choose);
}

SMASH_REGISTER(LanguageChoice)

LanguageChoice& buildLanguagePanel(World& w, GameObject* canvas) {
  GameObject* card = nullptr;
  GameObject* scrim = ui::modal(w, canvas, "languagepanel", "languagecard", ui::at(0.5f, 0.5f, 960, 1300), 0.6f, 14, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1760, 1000));
  auto& title = ui::label(w, card, "languagetitle", "language.title", ui::pinned(0.5f, 1, 0, -36, 900, 90), 66, ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -24, 1600, 80));
  // On an object of its own, not under the scrim, so that update keeps running while the list is
  // hidden.
  auto& self = w.create("LanguageChoice")->addComponent<LanguageChoice>();
  self.panel = scrim;
  // Two columns of six (three of four on a landscape screen), each name in its own language.
  int i = 0;
  for (const text::Language& l : text::languages()) {
    const std::string tag(l.tag);
    // Integer division gives the row: i = 3 lands in the right column (215), row 1, 310 below the
    // card's top.
    auto& b = ui::button(w, card, languageButtonName(l.tag).c_str(), std::string(l.name),
                         ui::pinned(0.5f, 1, i % 2 == 0 ? -215 : 215, -(150 + 160 * float(i / 2)), 410, ui::kTouch),
                         [&self, tag] { self.Choose(tag); }, ui::kButton, 44);
    // Here i = 3 starts the second row: x = -570, 290 down.
    ui::landscape(b, ui::pinned(0.5f, 1, (float(i % 3) - 1) * 570, -(130 + 160 * float(i / 3)), 540, ui::kTouch));
    ++i;
  }
  auto& close = ui::button(w, card, "languageclose", "language.close", ui::pinned(0.5f, 0, 0, 30, 400, ui::kTouch),
                           [&self] { self.Close(); });
  ui::landscape(close, ui::pinned(0.5f, 0, 0, 26, 400, ui::kTouch));
  scrim->setActive(false);
  return self;
}

}  // namespace smash
