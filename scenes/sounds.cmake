# The game's sound bank (recipes synthesised at start-up). Included by the scene library.
set(SMASH_SOUND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sounds.cpp
)
