#include "formations/falling_bricks.h"

#include "formations/dropping_run.h"

namespace smash {

void FallingBricks::start() {
  selectedint = 0;
  brickdrops = 0;
  frequency = 0;
  frequencydrop = 0;
  levellimit = 0;
  fallingbrickscounter = 0;
}

void FallingBricks::StartDroppingBricks(int numberofbricks, float levelfrequency) {
  droppingrun::start(*this, brickdrops, fallingbrickscounter, numberofbricks, levelfrequency);
}

void FallingBricks::RandomNumberGenerator() { droppingrun::randomNumberGenerator(*this, brickdrops); }

void FallingBricks::CheckNumber(int number) { droppingrun::checkNumber(*this, brickdrops, number); }

void FallingBricks::InstantiaterandomBrick(int /*number*/) {
  // The brick goes to the point stored in selectedint, which CheckNumber has just set.
  if (droppingrun::instantiate(*this, brickdrops, fallingbrickscounter, standardbrick, rewardbrick, jokerbrick)) KeepDroppingBricks();
}

void FallingBricks::KeepDroppingBricks() { droppingrun::keep(*this, brickdrops, fallingbrickscounter); }

void FallingBricks::StopDroppingBricks() { brickdrops = 0; }

void FallingBricks::update() { droppingrun::frameCountdown(*this, brickdrops); }

SMASH_REGISTER(FallingBricks)

}  // namespace smash
