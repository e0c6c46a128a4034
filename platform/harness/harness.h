// The headless harness: runs a script of commands against the world, one a line, and writes one
// JSON line per `dump`. Commands: load SCENE, frames N, press NAME, hold NAME (a long press),
// slider NAME VALUE, input touch|keyboard|pad (the player picks up another input),
// set Class.field VALUE, call Class.Operation [ARGS], dump, dump scene (the dump with the lights,
// the camera, the sound sources and the objects' materials: scene_dump.h), and the player's other
// inputs as the windowed faces feed them: key CODE down|up|tap, pad [stick X] [lt X] [BUTTON ...] |
// pad off, focus lost. Blank lines and # comments are skipped.
// A bad line stops the run with one message on the error stream and a non-zero result.
//
// The dump lays the UI out on the harness's screen (setScreen: a viewport of CSS pixels and its
// safe area, as --viewport and --safe-area give it) and reports where each shown widget is.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/input/play_controls.h"
#include "platform/ui/layout.h"

namespace smash {

class GameObject;
class World;
class JsonWriter;
class KeyValueStore;
namespace replay {
class Recorder;
class Player;
}  // namespace replay

class Harness {
 public:
  Harness(World& world, KeyValueStore& store, std::ostream& out, std::ostream& err);

  /// Runs the whole script; 0 when every line ran, 2 at the first bad line.
  int run(std::istream& script);
  /// Runs one line; false (and one message on the error stream) when it is bad.
  bool runLine(const std::string& line, int lineNo = 0);
  /// The dump of the world as it is now (one JSON object, no line break); with `scene`, what the
  /// player sees and hears too.
  std::string dump(bool scene = false);
  /// The screen the dump lays the UI out on (default: 540 x 960 CSS pixels, no insets).
  void setScreen(const ScreenMetrics& screen);
  /// Hands every input the script gives to `recorder` (--save-replay).
  /// With `controlsToo`, the recorder also reads what the harness's own controls hold when a
  /// session starts (headless); a window's script shares the recorder with the window's controls.
  void setRecorder(replay::Recorder* recorder, bool controlsToo = true);
  /// Plays `player`'s replay instead of taking inputs: the script may only run frames and dump.
  void setPlayer(replay::Player* player) { player_ = player; }

  /// A section the game adds to every dump, after the UI: its key, and what it writes there (one
  /// JSON value; null when the world has nothing to show). The harness itself knows none of the
  /// game's objects. Registering a key again replaces its writer.
  using DumpSection = std::function<void(const World& world, JsonWriter& j)>;
  static void addDumpSection(const std::string& key, DumpSection write);
  /// Whether a text fits a box (pixels) at `em`, or once shrunk down to `minEm`, as the face's font
  /// draws it: the dump's `clipped` for each shown label and caption. Without one (a build with no
  /// font) no text is called clipped.
  using TextFit = std::function<bool(std::string_view text, float em, bool bold, float boxW, float boxH, float minEm)>;
  static void setTextFit(TextFit fits);

  /// Splits a command line into words; double-quoted words keep their spaces (\" and \\ escape).
  /// False when a quote is left open.
  static bool tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted);
  /// Reads an argument: integer, decimal, true/false, or (quoted) string.
  static bool parseValue(const std::string& word, bool quoted, Value& out);

 private:
  bool fail(int lineNo, const std::string& message);
  /// The object of the button `name` a tap would find (the shown one first), or null.
  GameObject* buttonNamed(const std::string& name);
  void frames(long n);
  void dumpUi(class JsonWriter& j);
  bool padCommand(const std::vector<std::string>& words, const std::vector<bool>& quoted, int lineNo);

  World& world_;
  KeyValueStore& store_;
  std::ostream& out_;
  std::ostream& err_;
  ScreenMetrics screen_ = ScreenMetrics::css(540, 960);
  PlayControls controls_;
  replay::Recorder* recorder_ = nullptr;
  replay::Player* player_ = nullptr;
};

}  // namespace smash
