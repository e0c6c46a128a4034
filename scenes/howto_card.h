// The how-to card: what a new player needs to know (the slider steers, the buttons spend
// power-ups, pause, the keys), shown over the game scene once, on the first game after the
// splash, and again whenever the About panel asks for it. Once the player has closed it the store
// key "Smash_HowTo" holds 1 (a reset of the game leaves it alone).
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class GameObject;
class World;

class HowToCard : public Behaviour {
  SMASH_BEHAVIOUR(HowToCard)

 public:
  static constexpr const char* kStoreKey = "Smash_HowTo";

  /// The card's scrim object, shown and hidden as one.
  ObjectRef card;

  /// Shows the card (the About panel's "How to play").
  void Show();
  /// Hides the card and notes that the player has seen it.
  void Close();

  void start() override;

  static void describe(ClassBuilder<HowToCard>& c);
};

/// Builds the card under `canvas` (hidden) and its HowToCard; returns the behaviour.
HowToCard& buildHowToCard(World& w, GameObject* canvas);

}  // namespace smash
