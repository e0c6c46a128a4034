// The alien invasion of levels 31 to 39 (odd): a grid of aliens in one of the static formation's
// eight layouts, rows twice as far apart, each row one of three alien models. The grid is built
// above the arena, sinks 2.8 into view, then marches: a step of 0.21 sideways every 31 rendered
// frames, a step down of 0.08 at each edge, eight phases in all, with the march sound. From the
// first march step on the aliens open fire (`invasionmoverint`).
//
// The march clock counts rendered frames, so the grid marches on while the game is paused; the
// sinking runs on game time and stops.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class InvasionBombers : public Behaviour, public InvasionBombersState {
  SMASH_BEHAVIOUR(InvasionBombers)

 public:
  /// 1 while the container is sinking.
  int newbricks = 0;
  /// The nine alien templates: three models ("alien1", "alien2", "alien3") of each kind.
  std::string alien1standard = "alien1standard", alien2standard = "alien2standard", alien3standard = "alien3standard";
  std::string alien1reward = "alien1reward", alien2reward = "alien2reward", alien3reward = "alien3reward";
  std::string alien1joker = "alien1joker", alien2joker = "alien2joker", alien3joker = "alien3joker";
  /// The template chosen for the most recent alien.
  std::string obj;
  /// The container that sinks and marches: the object named "InvasionBricks".
  ObjectRef invasionbricks;
  /// Rendered frames to the next march step.
  int movercounter = 30;
  /// The march phase, 0 to 7.
  int movermotion = 0;
  /// The step down at each edge.
  float downmotion = 0.08f;
  /// The most recent kind draw, 0..9.
  int random2 = 0;
  /// Plays the march sound.
  Ref<AudioSource> audiosource;
  /// True once the march has come back to the middle and ended.
  bool endofmotiontracked = false;

  /// Builds the invasion grid and resets the march (the level plan calls it).
  void InstantiateInvasion();
  /// Creates every alien of layout i (below 2: the diamond; 2..6; anything else: layout 7).
  void BrickRows(int i);
  /// One alien of model `alientype` and a kind drawn by the difficulty's odds, at a point of the scene.
  void RandomiseGameObjects(std::string alientype, float x, float y, float z);
  /// One march step.
  void Move();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<InvasionBombers>& c) {
    c.field("newbricks", &InvasionBombers::newbricks);
    c.field("alien1standard", &InvasionBombers::alien1standard);
    c.field("alien2standard", &InvasionBombers::alien2standard);
    c.field("alien3standard", &InvasionBombers::alien3standard);
    c.field("alien1reward", &InvasionBombers::alien1reward);
    c.field("alien2reward", &InvasionBombers::alien2reward);
    c.field("alien3reward", &InvasionBombers::alien3reward);
    c.field("alien1joker", &InvasionBombers::alien1joker);
    c.field("alien2joker", &InvasionBombers::alien2joker);
    c.field("alien3joker", &InvasionBombers::alien3joker);
    c.field("obj", &InvasionBombers::obj);
    c.field("movercounter", &InvasionBombers::movercounter);
    c.field("movermotion", &InvasionBombers::movermotion);
    c.statics("invasionmoverint", &invasionmoverint);
    c.field("downmotion", &InvasionBombers::downmotion);
    c.field("random2", &InvasionBombers::random2);
    c.field("endofmotiontracked", &InvasionBombers::endofmotiontracked);
    c.op("InstantiateInvasion", &InvasionBombers::InstantiateInvasion);
    c.op("BrickRows", &InvasionBombers::BrickRows);
    c.op("RandomiseGameObjects", &InvasionBombers::RandomiseGameObjects);
    c.op("Move", &InvasionBombers::Move);
  }
};

}  // namespace smash
