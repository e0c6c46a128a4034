#include "formations/blitz_fighters.h"

#include "formations/dropping_run.h"

namespace smash {

void BlitzFighters::start() {
  selectedint = 0;
  fighterdrops = 0;
  frequency = 0;
  frequencydrop = 0;
  levellimit = 0;
  blitzfightercounter = 0;
}

void BlitzFighters::StartLaunchingFighters(int numberoffighters, float levelfrequency) {
  droppingrun::start(*this, fighterdrops, blitzfightercounter, numberoffighters, levelfrequency);
}

void BlitzFighters::RandomNumberGenerator() { droppingrun::randomNumberGenerator(*this, fighterdrops); }

void BlitzFighters::CheckNumber(int number) { droppingrun::checkNumber(*this, fighterdrops, number); }

void BlitzFighters::InstantiaterandomBrick(int /*number*/) {
  // The brick goes to the point stored in selectedint, which CheckNumber has just set.
  if (droppingrun::instantiate(*this, fighterdrops, blitzfightercounter, standardfighter, rewardfighter, jokerfighter)) KeepLaunchingFighters();
}

void BlitzFighters::KeepLaunchingFighters() { droppingrun::keep(*this, fighterdrops, blitzfightercounter); }

void BlitzFighters::StopLaunchingFighters() { fighterdrops = 0; }

void BlitzFighters::update() { droppingrun::frameCountdown(*this, fighterdrops); }

SMASH_REGISTER(BlitzFighters)

}  // namespace smash
