/*
 * Builds the About card with its text and three buttons, and switches that text between credits
 * and licences. The buttons call back into the AboutPanel component, whose operations change page
 * through showPage, so text, caption and page number move together. The builder starts on the
 * credits, and closing returns to them.
 */
#include "scenes/about_panel.h"

#include <string>

#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "scenes/howto_card.h"
#include "scenes/ui_build.h"

#ifndef SMASH3D_VERSION
// Has to be a string literal, since credits() joins it to the literals beside it at compile time.
#define SMASH3D_VERSION "unknown"
#endif

namespace smash {

std::string AboutPanel::credits() { return "Smash3D " SMASH3D_VERSION "\n" + tr("about.credits"); }
std::string AboutPanel::licences() { return tr("about.licences"); }

void AboutPanel::showPage(int which) {
  // Anything but 1 counts as the credits, which leaves page at 0 or 1 and lets TogglePage flip it
  // with 1 - page.
  page = which == 1 ? 1 : 0;
  if (body)
    if (auto* l = body->getComponent<Label>()) l->text = page == 1 ? licences() : credits();
  if (pagebutton)
    if (auto* b = pagebutton->getComponent<Button>()) b->text = tr(page == 1 ? "about.show_credits" : "about.show_licences");
}

void AboutPanel::ShowCredits() { showPage(0); }
void AboutPanel::ShowLicences() { showPage(1); }
void AboutPanel::TogglePage() { showPage(1 - page); }

void AboutPanel::HowToPlay() {
  // Comes first and does not depend on howto: with no card to show, the panel still closes.
  Close();
  if (howto) howto->Show();
}

void AboutPanel::Close() {
  if (panel) panel->setActive(false);
  showPage(0);  // the next visit starts with the credits
}

void AboutPanel::describe(ClassBuilder<AboutPanel>& c) {
  c.field("page", &AboutPanel::page);
  c.op("ShowCredits", &AboutPanel::ShowCredits);
  c.op("ShowLicences", &AboutPanel::ShowLicences);
  c.op("TogglePage", &AboutPanel::TogglePage);
  c.op("HowToPlay", &AboutPanel::HowToPlay);
  c.op("Close", &AboutPanel::Close);
}

SMASH_REGISTER(AboutPanel)

AboutPanel& buildAboutPanel(World& w, GameObject* canvas, HowToCard& howto) {
  GameObject* card = nullptr;
  GameObject* scrim = ui::modal(w, canvas, "aboutpanel", "aboutcard", ui::at(0.5f, 0.5f, 980, 1560), 0.6f, 15, card);
  ui::landscape(card, ui::at(0.5f, 0.5f, 1760, 1000));
  auto& title = ui::label(w, card, "abouttitle", "about.title", ui::pinned(0.5f, 1, 0, -36, 900, 90), 66, ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -24, 1600, 80));
  auto& text = ui::label(w, card, "abouttext", AboutPanel::credits(), ui::pinned(0.5f, 1, 0, -150, 880, 1060), 40,
                         Color::white(), false);
  text.align = TextAlign::Left;
  ui::landscape(text, ui::pinned(0.5f, 1, 0, -116, 1640, 690));

  auto& self = w.create("AboutPanel")->addComponent<AboutPanel>();  // runs while the panel is hidden
  self.panel = scrim;
  self.body = &text.gameObject();
  self.howto = &howto;
  // The caption names the page a tap leads to, so it starts as the licences while the text above
  // holds the credits (page 0). The lambda keeps a reference to self, so the component has to
  // outlive the button.
  auto& pages = ui::button(w, card, "aboutpage", tr("about.show_licences"), ui::pinned(0, 0, 30, 30, 280, ui::kTouch),
                           [&self] { self.TogglePage(); });
  // In landscape the three buttons share one anchor, 560 units apart; at 480 wide they leave 80
  // between them.
  ui::landscape(pages, ui::pinned(0.5f, 0, -560, 28, 480, ui::kTouch));
  self.pagebutton = &pages.gameObject();
  auto& how = ui::button(w, card, "abouthowto", "about.how_to_play", ui::pinned(0.5f, 0, 0, 30, 340, ui::kTouch),
                         [&self] { self.HowToPlay(); });
  ui::landscape(how, ui::pinned(0.5f, 0, 0, 28, 480, ui::kTouch));
  auto& close = ui::button(w, card, "aboutclose", "about.back", ui::pinned(1, 0, -30, 30, 270, ui::kTouch),
                           [&self] { self.Close(); }, ui::kGo);
  ui::landscape(close, ui::pinned(0.5f, 0, 560, 28, 480, ui::kTouch));
  scrim->setActive(false);
  return self;
}

}  // namespace smash
