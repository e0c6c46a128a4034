// The how-to card: what a new player needs to know (the slider steers, the buttons spend
// power-ups, pause, and the help of the input in hand: keys, pad, or a power-up's tip on touch),
// shown over the game scene once, on the first game after the splash, and again whenever the
// About panel asks for it. Once the player has closed it the store key "Smash_HowTo" holds 1; a
// first run clears it (the splash's), so that after Reset Progress the card comes back.
#pragma once

#include "frontend/splash_script.h"
#include "platform/core/behaviour.h"

namespace smash {

class GameObject;
class Label;
class World;

class HowToCard : public Behaviour {
  SMASH_BEHAVIOUR(HowToCard)

 public:
  static constexpr const char* kStoreKey = SplashScript::kHowToSeenKey;

  /// The card's scrim object, shown and hidden as one.
  ObjectRef card;

  /// Shows the card (the About panel's "How to play").
  void Show();
  /// Hides the card and notes that the player has seen it.
  void Close();

  void start() override;

  static void describe(ClassBuilder<HowToCard>& c);
};

/// The card's row whose symbol and text follow the player's input (InputHelp writes them).
struct HowToRow {
  Label* symbol = nullptr;
  Label* text = nullptr;
};

/// Builds the card under `canvas` (hidden) and its HowToCard; returns the behaviour, and the
/// input's row in `inputRow`.
HowToCard& buildHowToCard(World& w, GameObject* canvas, HowToRow& inputRow);

}  // namespace smash
