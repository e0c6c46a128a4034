// The Language list on the pause panel: the twelve languages, each written in itself, the one
// spoken now marked. A choice applies at once, without a reload: every label and button that
// shows a game text is written anew (and the texts that code writes, through their owners), and
// it is kept under the store key "Smash_Language", which a reset of the game leaves alone.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class GameObject;
class World;

class LanguageChoice : public Behaviour {
  SMASH_BEHAVIOUR(LanguageChoice)

 public:
  ObjectRef panel;  // the list's scrim

  void Open();
  void Close();
  /// Speaks `tag` from now on and keeps the choice; an unknown tag costs one log line.
  void Choose(std::string tag);

  void start() override;
  /// A change of language (from here, or from the web page once the language's files are in)
  /// writes the texts anew.
  void update() override;

  static void describe(ClassBuilder<LanguageChoice>& c);

 private:
  void rewrite();
  unsigned seen_ = 0;
};

/// The name of the list's button for a language ("languagede", "languagept-BR").
std::string languageButtonName(std::string_view tag);

/// Builds the list under `canvas` (hidden) and its LanguageChoice.
LanguageChoice& buildLanguagePanel(World& w, GameObject* canvas);

}  // namespace smash
