// The About panel: the maker's page, bundled with the game (the game menu's maker's-page button
// opens it where the face has no page of its own for it). Two pages, the credits with the version
// and the licences of the fonts and libraries the game is made with, and a way to the how-to card.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class GameObject;
class HowToCard;
class World;

class AboutPanel : public Behaviour {
  SMASH_BEHAVIOUR(AboutPanel)

 public:
  /// The texts of the two pages; the web build's about.html says the same at length.
  /// The two pages, in the player's language.
  static std::string credits();
  static std::string licences();

  ObjectRef panel;      // the scrim, shown and hidden as one
  ObjectRef body;       // the page's text
  ObjectRef pagebutton; // "Licences" on the credits page, "Credits" on the licences page
  Ref<HowToCard> howto;
  int page = 0;         // 0 credits, 1 licences

  void ShowCredits();
  void ShowLicences();
  void TogglePage();
  /// Closes the panel and shows the how-to card.
  void HowToPlay();
  void Close();

  static void describe(ClassBuilder<AboutPanel>& c);

 private:
  void showPage(int which);
};

/// Builds the About panel under `canvas` (hidden, named "aboutpanel") and its AboutPanel.
AboutPanel& buildAboutPanel(World& w, GameObject* canvas, HowToCard& howto);

}  // namespace smash
