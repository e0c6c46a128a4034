// What a behaviour low in the house tells the directors above it (a brick scored, a prize was
// won, the gun wants a serve), and the one thing it asks them, without knowing them: the director
// that takes an event registers its answer once at start-up (`GameEvents::answer`, in its own
// file), and the sender names the event and its world (`GameEvents::tell`).
//
// An event is delivered at once, inside the sender's hook: everything later in that physics step
// or frame sees the change (the HUD's score, the billboard's message, a pending serve), just as
// when the sender called the director itself. A world without the director (a test's small
// scene) takes the event and nothing happens.
#pragma once

#include <functional>
#include <string>

namespace smash {

class World;

enum class GameEvent {
  Scored,           // a brick or the bomber took a scoring hit: amount = points
  LifeWon,          // a reward brick's prize: amount = lives
  GunRoundsWon,     // amount = rounds for the gun paddle
  QuarroPointsWon,  // amount = Quarrogeddon points
  Cheered,          // a green flashing message on the billboard: text
  ServeWanted,      // the gun paddle ran out of rounds: the ball manager serves a ball
  StallFramesAsked  // the answer: rendered frames of play that cleared and scored nothing
};

class GameEvents {
 public:
  /// A director's answer: what the event does in that world; its return value is the answer to
  /// a question (0 for a report).
  using Answer = std::function<int(World& world, int amount, const std::string& text)>;

  /// Registers the answer to `event`. One director answers each event: a second answer is
  /// refused (false, and one log line) and the first stays.
  static bool answer(GameEvent event, Answer a);
  /// Delivers `event` in `world`; returns the answer (0 when no director answers).
  static int tell(World& world, GameEvent event, int amount = 0, const std::string& text = {});
};

}  // namespace smash
