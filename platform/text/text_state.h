// Inside the text lookup: the language spoken now and its texts, and English's, built in.
#pragma once

#include <string>

#include "platform/text/catalogue.h"
#include "platform/text/languages.h"

namespace smash::text {

/// English's file, compiled into the game (english_text.cpp, made by the build from lang/en.txt).
extern const char* const kEnglishFile;

struct State {
  const Language* language = &text::english();
  Catalogue spoken;    // the language's own texts; empty in English
  Catalogue english;
  unsigned generation = 0;
  void speak(const Language& l, Catalogue texts);
};
State& state();

}  // namespace smash::text
