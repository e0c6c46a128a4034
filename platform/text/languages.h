// The languages the game speaks, which one it speaks now, and how a device's language finds one.
//
// Each language is a row below and a file lang/<tag>.txt. English is built into the game (its file
// is compiled in), so it is there whatever happens to the others; another language is read from
// its file when chosen, and a missing or damaged file leaves the game in English with one log line.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/plural.h"

namespace smash::text {

/// The store key of the player's choice.
inline constexpr const char* kStoreKey = "Smash_Language";

struct Language {
  std::string_view tag;   // as --lang, ?lang= and the store take it: "pt-BR"
  std::string_view name;  // in the language itself, as the Language list shows it
  PluralRule plural;
  bool cjk;               // written without spaces: lines break between any two characters
};

/// The twelve, English first, in the order the Language list shows them.
std::span<const Language> languages();
const Language& english();
/// The language of a tag as we write it (`de`, `pt-BR`; case does not matter), or null.
const Language* byTag(std::string_view tag);
/// The language a device's tag asks for, or null: `de-AT` and `de_DE.UTF-8` find German, `pt` and
/// `pt-PT` Brazilian Portuguese, `zh`, `zh-CN` and `zh-TW` Simplified Chinese.
const Language* match(std::string_view deviceTag);
/// The first of a device's preferred tags that finds a language (English when none does).
const Language& firstMatch(const std::vector<std::string>& deviceTags);
/// The desktop's language from the environment: LC_ALL, else LC_MESSAGES, else LANG (the first
/// one set and not empty, as the C library reads them); English for C, POSIX or an unknown one.
const Language& fromEnvironment();

/// The player's choice as the store keeps it (Smash_Language): the language's place in the list
/// counted from 1, which stays as it is (a new language goes at the end). Null for any other number.
int storedNumber(const Language& l);
const Language* fromStoredNumber(int n);

/// The folder the language files are read from (assets/text beside the game).
void setFolder(std::string dir);
const std::string& folder();

/// Speaks `tag` from now on, reading its file from the folder; false, one log line and English
/// when the tag is unknown or its file is missing or damaged.
bool use(std::string_view tag);
/// What the player chose in the game: the web page downloads the language's files first (its
/// fetcher calls use() once they are in), the other faces use it at once.
void choose(std::string_view tag);
void setFetcher(std::function<void(std::string_view tag)> fetch);
/// The same from a file's text already in memory.
bool useText(std::string_view tag, std::string_view fileText);
const Language& current();
/// Counts the changes of language, so that a text written once can tell it is out of date.
unsigned generation();

}  // namespace smash::text
