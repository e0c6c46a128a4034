/*
 * Drives the game world from a text script and reports its state as JSON. run hands each line to
 * runLine, which splits it into words and picks a branch by the first one; a branch either does
 * its work and returns true or ends in fail, which stops the run. Game time moves only through
 * frames, so inputs given between two frames commands wait in the controls, widgets or world until
 * the next one. Key, pad and focus inputs go first to the controls and then to the recorder, if
 * one is set. dump reads the same world and store back, and its game sections and text measure are
 * process-wide, shared by all harnesses.
 */
#include "platform/harness/harness.h"

#include <istream>
#include <map>
#include <ostream>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/harness/json.h"
#include "platform/harness/scene_dump.h"
#include "platform/harness/script_reader.h"
#include "platform/replay/replay_player.h"
#include "platform/replay/replay_recorder.h"
#include "platform/store/store.h"
#include "platform/ui/widget_order.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

// The limit also fits a 32-bit long, so the cast in the frames command cannot cut the number short
// once the range check has passed.
constexpr long kMaxFramesPerCommand = 10'000'000;

/// The game's sections of the dump, in the order they were first registered.
std::vector<std::pair<std::string, Harness::DumpSection>>& dumpSections() {
  // Built on the first call, so code that registers a section during static initialisation finds
  // the list ready whatever the order of the source files.
  static std::vector<std::pair<std::string, Harness::DumpSection>> sections;
  return sections;
}

// The last branch assumes a string: if Value gains another alternative, std::get throws
// std::bad_variant_access here until that type has its own branch.
void writeValue(JsonWriter& j, const Value& v) {
  if (auto* i = std::get_if<int64_t>(&v)) j.value(*i);
  else if (auto* d = std::get_if<double>(&v)) j.value(*d);
  else if (auto* b = std::get_if<bool>(&v)) j.value(*b);
  else j.value(std::get<std::string>(v));
}

/// CSS pixels to the hundredth: the same text on every run, and short.
double css(float v) { return std::round(double(v) * 100) / 100; }

void writeCssRect(JsonWriter& j, const CanvasLayout& layout, const ScreenRect& r) {
  ScreenRect c = layout.toCss(r);
  j.beginArray().value(css(c.x)).value(css(c.y)).value(css(c.w)).value(css(c.h)).endArray();
}

/// One widget per name, as the scene's name lookups see them: the first shown one, else the
/// first one.
template <typename T>
std::vector<std::pair<GameObject*, T*>> oneByName(World& world) {
  std::vector<std::pair<GameObject*, T*>> out;
  std::map<std::string, size_t> at;
  for (GameObject* o : world.objects()) {
    T* t = o->getComponent<T>();
    if (!t) continue;
    // The index offered is the slot the next emplace_back will fill. When the name is already
    // known, emplace changes nothing and the iterator gives the earlier slot. With a hidden, a
    // shown and another shown object of one name, the second takes over the first one's slot and
    // the third is dropped, so the order of first appearance stays.
    auto [it, fresh] = at.emplace(o->name(), out.size());
    if (fresh) out.emplace_back(o, t);
    else if (!out[it->second].first->activeInHierarchy() && o->activeInHierarchy()) out[it->second] = {o, t};
  }
  return out;
}

// Cuts at the first dot, so "A.b.c" gives "A" and "b.c". A word with no dot, or with nothing
// before or after it, is refused and leaves both outputs as they were.
bool splitClassMember(const std::string& s, std::string& cls, std::string& member) {
  size_t dot = s.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
  cls = s.substr(0, dot);
  member = s.substr(dot + 1);
  return true;
}

}  // namespace

Harness::Harness(World& world, KeyValueStore& store, std::ostream& out, std::ostream& err)
    : world_(world), store_(store), out_(out), err_(err), controls_(world) {
  // The member already holds its default here; the call is made to pass the orientation on to the
  // world, which would otherwise not hear of it until someone set a screen.
  setScreen(screen_);
}

void Harness::setScreen(const ScreenMetrics& screen) {
  screen_ = screen;
  // Must follow the assignment above, since the layout is worked out from the new screen. The dump
  // computes its own layout from the same metrics, so both agree on the orientation.
  world_.input().landscape = CanvasLayout::forScreen(screen_).landscape;
}

GameObject* Harness::buttonNamed(const std::string& name) {
  // The shown button of that name, as a tap finds it; else a hidden one, which ignores it.
  GameObject* o = world_.find(name);
  // The second search also runs when the object found is no button, for instance a label sharing
  // the name. The result is checked for a Button again below, so callers get a button's object or
  // null.
  if (!o || !o->getComponent<Button>()) o = world_.findAny(name);
  return o && o->getComponent<Button>() ? o : nullptr;
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool Harness::fail(int lineNo, const std::string& message) {
  err_ << "smash3d: script line " << lineNo << ": " << message << "\n";
  return false;
}

bool Harness::tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
  return script::tokenize(line, words, quoted);
}

bool Harness::parseValue(const std::string& word, bool quoted, Value& out) {
  return script::parseValue(word, quoted, out);
}

void Harness::setRecorder(replay::Recorder* recorder, bool controlsToo) {
  recorder_ = recorder;
  // A null recorder turns recording off. The pointer is not owned, and the recorder is handed the
  // address of this harness's controls, so neither may go away while the other still uses it.
  if (recorder_ && controlsToo) recorder_->watchControls(&controls_);
}

void Harness::frames(long n) {
  // With a player set, its step does all the work: the controls, the store and the recorder are
  // not touched here. Asking for more frames than the replay has left is no error; the loop just
  // ends early.
  if (player_) {
    // A replay runs to its end and stops there.
    for (long i = 0; i < n && player_->step(); ++i) {
    }
    return;
  }
  for (long i = 0; i < n; ++i) {
    // The order matters: the controls act before the world runs its frame, so their inputs count
    // in it, and the recorder comes last, so it sees the world as that frame left it.
    controls_.beforeFrame();
    world_.frame();
    store_.flush();
    if (recorder_) recorder_->frameDone(world_);
  }
}

int Harness::run(std::istream& script) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    // Stops at the first bad line, but what the lines before it did to the world stays done.
    if (!runLine(line, lineNo)) return 2;
  }
  store_.flush();
  return 0;
}

bool Harness::runLine(const std::string& line, int lineNo) {
  std::vector<std::string> w;
  std::vector<bool> q;
  if (!tokenize(line, w, q)) return fail(lineNo, "unclosed quote");
  // A leading # makes a comment only when unquoted; a quoted word starting with # is taken as a
  // command and ends as unknown. The test for no words must come first, because q[0] and w[0] need
  // a first word.
  if (w.empty() || (!q[0] && w[0][0] == '#')) return true;
  const std::string& cmd = w[0];
  auto argc = w.size() - 1;
  // The replay brings its own inputs, so anything else that acts on the world would pull it away
  // from what was recorded.
  if (player_ && cmd != "frames" && cmd != "dump")
    return fail(lineNo, "a replay's script may only hold frames and dump lines, not \"" + cmd + "\"");
  // These two write to the game directly instead of through a player input, so the recorder has
  // nothing it could store to repeat them.
  if (recorder_ && (cmd == "set" || cmd == "call"))
    recorder_->unreplayable("the script changed the game with \"" + cmd + "\" (line " + std::to_string(lineNo) + ")");

  if (cmd == "load") {
    if (argc != 1) return fail(lineNo, "usage: load SCENE");
    if (!SceneRegistry::findScene(w[1])) return fail(lineNo, "unknown scene \"" + w[1] + "\"");
    world_.loadScene(w[1]);
    store_.flush();
    return true;
  }
  if (cmd == "frames") {
    Value v;
    // A decimal such as 2.5 parses as a double and is refused, rather than rounded to a frame
    // count.
    if (argc != 1 || !parseValue(w[1], q[1], v) || !std::holds_alternative<int64_t>(v))
      return fail(lineNo, "usage: frames N (a whole number)");
    int64_t n = std::get<int64_t>(v);
    if (n < 0 || n > kMaxFramesPerCommand)
      return fail(lineNo, "frames must be between 0 and " + std::to_string(kMaxFramesPerCommand));
    frames(long(n));
    return true;
  }
  if (cmd == "press") {
    if (argc != 1) return fail(lineNo, "usage: press NAME");
    GameObject* o = buttonNamed(w[1]);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) return fail(lineNo, "no button named \"" + w[1] + "\"");
    // A hidden or unusable button ignores the tap, as on screen; a dimmed one still answers (its
    // tip), so a recording keeps that press too.
    const bool refused = b->visible() && !b->interactable;
    // press() stands first so that it runs in every case; with the operands swapped, a dimmed
    // button would skip it. The refused flag is read beforehand because the press itself may
    // change whether the button is shown or usable.
    if ((b->press() || refused) && recorder_) recorder_->press(*o);
    store_.flush();
    return true;
  }
  if (cmd == "hold") {
    // A finger kept on the button for half a second: its long press, never its click.
    if (argc != 1) return fail(lineNo, "usage: hold NAME");
    GameObject* o = buttonNamed(w[1]);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) return fail(lineNo, "no button named \"" + w[1] + "\"");
    b->longPress();
    return true;
  }
  if (cmd == "input") {
    InputKind k;
    if (argc != 1 || !inputKindFromName(w[1], k)) return fail(lineNo, "usage: input touch|keyboard|pad");
    world_.input().used(k);
    return true;
  }
  if (cmd == "slider") {
    Value v;
    if (argc != 2) return fail(lineNo, "usage: slider NAME VALUE");
    // This lookup takes hidden objects too, so a hidden slider is not reported as missing; drag
    // then decides whether the value is taken.
    GameObject* o = world_.findAny(w[1]);
    Slider* s = o ? o->getComponent<Slider>() : nullptr;
    if (!s) return fail(lineNo, "no slider named \"" + w[1] + "\"");
    if (!parseValue(w[2], q[2], v) || std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v))
      return fail(lineNo, "slider value \"" + w[2] + "\" is not a finite number");
    // Strings and bools were turned away above, so only an integer or a double is left and
    // std::get cannot throw.
    double d = std::holds_alternative<int64_t>(v) ? double(std::get<int64_t>(v)) : std::get<double>(v);
    // Taken and moved, clamped to the slider's range, as a drag would be.
    s->grab();
    // The recorder gets the number the script gave, not the slider's value after clamping, and
    // only when the drag was accepted.
    if (s->drag(float(d)) && recorder_) recorder_->slider(*o, float(d));
    store_.flush();
    return true;
  }
  if (cmd == "set") {
    std::string cls, member;
    Value v;
    if (argc != 2 || !splitClassMember(w[1], cls, member)) return fail(lineNo, "usage: set Class.field VALUE");
    if (!parseValue(w[2], q[2], v)) return fail(lineNo, "value \"" + w[2] + "\" is not a number, bool or string");
    // May be null for a class the registry does not know; the search through the live behaviours
    // below still runs then.
    const ClassInfo* info = ClassRegistry::find(cls);
    if (info) {
      // Static fields are tried first, so a static hides an instance field of the same name.
      if (const StaticInfo* s = info->findStatic(member)) {
        if (!s->var.set(v)) return fail(lineNo, "value \"" + w[2] + "\" does not fit " + w[1]);
        // An optional hook, run only once the new value is in place, so it can work from that
        // value.
        if (s->afterSet) s->afterSet();
        store_.flush();
        return true;
      }
    }
    // Changes only the first behaviour, in the world's order, whose class has the field. Unlike
    // call, it does not ask whether the object is active.
    for (Behaviour* b : world_.behaviours()) {
      if (!b || b->classInfo().name != cls) continue;
      if (const FieldInfo* f = b->classInfo().findField(member)) {
        // Pairs the field's declared type with its address inside this one object, so set can
        // refuse a value of the wrong kind instead of writing it.
        VarRef r{f->type, f->address(*b)};
        if (!r.set(v)) return fail(lineNo, "value \"" + w[2] + "\" does not fit " + w[1]);
        return true;
      }
    }
    return fail(lineNo, "no field " + w[1]);
  }
  if (cmd == "call") {
    std::string cls, op;
    if (argc < 1 || !splitClassMember(w[1], cls, op)) return fail(lineNo, "usage: call Class.Operation [ARGS]");
    std::vector<Value> args;
    // Arguments start at word 2, after the command and Class.Operation. All are parsed before
    // anything is called, so a bad one leaves the game unchanged.
    for (size_t i = 2; i < w.size(); ++i) {
      Value v;
      if (!parseValue(w[i], q[i], v)) return fail(lineNo, "argument \"" + w[i] + "\" is not a number or string");
      args.push_back(v);
    }
    Behaviour* target = nullptr;
    for (Behaviour* b : world_.behaviours()) {
      if (b && b->classInfo().name == cls && b->gameObject().activeInHierarchy()) {
        target = b;
        break;
      }
    }
    // With no active instance the registered class still serves, because a static operation needs
    // no object.
    const ClassInfo* info = target ? &target->classInfo() : ClassRegistry::find(cls);
    if (!info) return fail(lineNo, "no class " + cls + " in the scene");
    std::string err;
    // An instance operation wins over a static one of the same name, and it fails when no active
    // object can take it rather than falling back to the static one.
    if (const OpInfo* o = info->findOp(op)) {
      if (!target) return fail(lineNo, "no active instance of " + cls + " in the scene");
      err = o->call(*target, args);
    } else if (const StaticOpInfo* so = info->findStaticOp(op)) {
      err = so->call(args);
    } else {
      return fail(lineNo, "no operation " + w[1]);
    }
    // Operations report trouble as text; an empty string means success.
    if (!err.empty()) return fail(lineNo, w[1] + ": " + err);
    store_.flush();
    return true;
  }
  if (cmd == "key") {
    PlayKey k;
    if (argc != 2 || (w[2] != "down" && w[2] != "up" && w[2] != "tap"))
      return fail(lineNo, "usage: key CODE down|up|tap (CODE as a browser names it: ArrowLeft, KeyA, Digit1, Space ...)");
    if (!playKeyFromCode(w[1], k)) return fail(lineNo, "the game has no key \"" + w[1] + "\"");
    // Both "down" and "tap" send a press here and "up" sends a release. A tap adds its release
    // just below with no frame in between, so the controls see both before the next frame.
    controls_.key(k, w[2] != "up");
    if (recorder_) recorder_->key(k, w[2] != "up");
    if (w[2] == "tap") {
      controls_.key(k, false);
      if (recorder_) recorder_->key(k, false);
    }
    store_.flush();
    return true;
  }
  if (cmd == "pad") return padCommand(w, q, lineNo);
  if (cmd == "focus") {
    if (argc != 1 || w[1] != "lost") return fail(lineNo, "usage: focus lost");
    controls_.focusLost();
    if (recorder_) recorder_->focusLost();
    store_.flush();
    return true;
  }
  if (cmd == "dump") {
    if (argc > 1 || (argc == 1 && (q[1] || w[1] != "scene"))) return fail(lineNo, "usage: dump, or dump scene");
    // The one allowed argument is the word scene, so an argument count of 1 is what asks for the
    // longer dump. The stream is flushed below so that a program reading along gets the line at
    // once.
    out_ << dump(argc == 1) << "\n";
    out_.flush();
    return true;
  }
  return fail(lineNo, "unknown command \"" + cmd + "\"");
}

bool Harness::padCommand(const std::vector<std::string>& w, const std::vector<bool>& q, int lineNo) {
  static const std::string kUsage =
      "usage: pad [stick X] [lt X] [a|b|x|y|lb|rb|back|start|left|right ...], or pad off";
  PadState s;
  // Each command describes the whole pad afresh: after "pad stick 0.5 a", a plain "pad a" no
  // longer holds the stick at 0.5. "pad" alone is a connected pad with nothing set.
  s.connected = true;
  for (size_t i = 1; i < w.size(); ++i) {
    // "off" counts only as the sole word; next to others it is looked up as a button name.
    if (w[i] == "off" && w.size() == 2) {
      s = PadState{};
      break;
    }
    if (w[i] == "stick" || w[i] == "lt") {
      Value v;
      if (i + 1 >= w.size() || !parseValue(w[i + 1], q[i + 1], v) || std::holds_alternative<std::string>(v) ||
          std::holds_alternative<bool>(v))
        return fail(lineNo, kUsage);
      double d = std::holds_alternative<int64_t>(v) ? double(std::get<int64_t>(v)) : std::get<double>(v);
      if (d < -1 || d > 1) return fail(lineNo, w[i] + " must be between -1 and 1");
      (w[i] == "stick" ? s.stickX : s.leftTrigger) = float(d);
      // Steps over the number just read, which would otherwise be looked up as a button on the
      // next turn.
      ++i;
      continue;
    }
    PadState::Button b;
    if (!padButtonFromName(w[i], b)) return fail(lineNo, "no pad button \"" + w[i] + "\"; " + kUsage);
    s.buttons[b] = true;
  }
  // Reached only when all words were understood, so a bad line leaves the pad as it was.
  controls_.pad(s);
  if (recorder_) recorder_->pad(s);
  store_.flush();
  return true;
}

void Harness::addDumpSection(const std::string& key, DumpSection write) {
  for (auto& [k, w] : dumpSections())
    if (k == key) {
      // The new writer takes the old one's place, so the order of the dump's keys does not change.
      w = std::move(write);
      return;
    }
  dumpSections().emplace_back(key, std::move(write));
}

std::string Harness::dump(bool scene) {
  JsonWriter j;
  j.beginObject();
  j.key("frame").value(world_.frameCount());
  j.key("time").value(world_.time());
  j.key("timeScale").value(world_.timeScale());
  j.key("scene").value(world_.sceneName());

  // By name, as the managers below: the order the classes registered in is the linker's.
  std::map<std::string, const StaticInfo*> statics;
  // The map holds pointers into the registry's own entries, so nothing may alter the registry
  // until the loop below has written them.
  for (const ClassInfo* c : ClassRegistry::all())
    for (const StaticInfo& s : c->statics) statics.emplace(c->name + "." + s.name, &s);
  j.key("statics").beginObject();
  for (const auto& [name, s] : statics) {
    j.key(name);
    writeValue(j, s->var.get());
  }
  j.endObject();

  // Plain fields of every class with exactly one live instance.
  std::map<std::string, std::pair<int, Behaviour*>> instances;
  for (Behaviour* b : world_.behaviours()) {
    if (!b) continue;
    auto& e = instances[b->classInfo().name];
    // The pair starts as zero and null, so the first instance is remembered and later ones only
    // raise the count. A class with three instances ends at 3 and is left out below; one with a
    // single instance ends at 1 and is written.
    if (e.first++ == 0) e.second = b;
  }
  j.key("managers").beginObject();
  for (auto& [name, e] : instances) {
    if (e.first != 1 || e.second->classInfo().fields.empty()) continue;
    j.key(name).beginObject();
    for (const FieldInfo& f : e.second->classInfo().fields) {
      j.key(f.name);
      writeValue(j, VarRef{f.type, f.address(*e.second)}.get());
    }
    j.endObject();
  }
  j.endObject();

  std::map<std::string, int> counts;
  for (GameObject* o : world_.objects()) {
    if (!o->activeInHierarchy()) continue;
    // The prefixes keep names and tags apart: an active object whose name and tag are both "Ball"
    // adds one to "name:Ball" and one to "tag:Ball".
    ++counts["name:" + o->name()];
    ++counts["tag:" + o->tag()];
  }
  j.key("counts").beginObject();
  for (auto& [k, n] : counts) j.key(k).value(n);
  j.endObject();

  j.key("objects").beginArray();
  for (GameObject* o : world_.objects()) {
    if (!o->activeInHierarchy()) continue;
    j.beginObject();
    j.key("name").value(o->name());
    j.key("tag").value(o->tag());
    j.key("active").value(true);
    j.key("pos");
    writeVec(j, o->position());
    // The velocity and mark keys appear only on objects that have the component, so a reader of
    // the dump must treat them as optional.
    if (auto* rb = o->getComponent<Rigidbody>()) {
      j.key("vel");
      writeVec(j, rb->velocity());
    }
    if (auto* mark = o->getComponent<BrickMark>()) j.key("mark").value(mark->text);
    if (scene) writeObjectLook(j, *o);
    j.endObject();
  }
  j.endArray();

  dumpUi(j);

  for (const auto& [key, write] : dumpSections()) {
    j.key(key);
    // The key is already written, so the writer must produce exactly one value or the JSON around
    // it breaks.
    write(world_, j);
  }

  j.key("store").beginObject();
  for (const auto& [k, e] : store_.entries()) {
    j.key(k);
    if (e.isFloat) j.value(e.f);
    else j.value(e.i);
  }
  j.endObject();

  j.key("log").beginArray();
  for (const std::string& l : Log::take()) j.value(l);
  j.endArray();
  j.key("sounds").beginArray();
  for (const std::string& s : world_.takeSoundsStarted()) j.value(s);
  j.endArray();
  j.key("vibrations").beginArray();
  for (int ms : world_.takeVibrations()) j.value(ms);
  j.endArray();
  // Adds its members to the outermost object, so it has to run before that object is closed.
  if (scene) writeSceneMembers(j, world_);
  j.endObject();
  return j.str();
}

namespace {
constexpr float kSmallestCaptionCss = 11;  // the least a label shrinks its text to
// Holds an empty function until setTextFit is called; the dump tests for that before using it.
Harness::TextFit& textFitSlot() {
  static Harness::TextFit fits;
  return fits;
}
}  // namespace

void Harness::setTextFit(TextFit fits) { textFitSlot() = std::move(fits); }

void Harness::dumpUi(JsonWriter& j) {
  const CanvasLayout layout = CanvasLayout::forScreen(screen_);
  WidgetOrder order;
  const std::vector<Widget*>& shown = order.collect(world_);
  // Where a shown widget is, and for a control whether a tap on its centre reaches it.
  auto place = [&](const Widget& w, bool control) {
    // A hidden widget gets none of the keys below, so callers need not check visibility first.
    if (!w.visible()) return;
    j.key("rect");
    writeCssRect(j, layout, layout.rectOf(w));
    if (!control) return;
    const ScreenRect t = layout.touchRectOf(w);
    j.key("touch");
    writeCssRect(j, layout, t);
    // The touch area is tested, not the drawn one: at x 100 and width 40 the tap lands at x 120.
    // It counts as reached only if the hit test returns this very widget, so one that takes the
    // tap in its place makes this false.
    j.key("reachable").value(hitTest(shown, t.x + t.w * 0.5f, t.y + t.h * 0.5f, layout) == &w);
    // The panels it sits on, nearest first: what a modal panel must hold for a tap to reach it.
    j.key("within").beginArray();
    for (const GameObject* p = w.gameObject().parent(); p; p = p->parent())
      if (p->getComponent<Panel>()) j.value(p->name());
    j.endArray();
  };
  auto textPx = [&](float fontSize) { j.key("px").value(css(layout.textCss(fontSize))); };
  // Whether a shown text does not fit its box even once shrunk to 11 CSS px, as the screen draws it.
  const TextFit& fits = textFitSlot();
  auto clipped = [&](const Widget& w, const std::string& s, float fontSize, bool bold) {
    bool out = false;
    if (fits && !s.empty()) {
      const ScreenRect r = layout.rectOf(w);
      // The measure works in device pixels, so the smallest size is scaled too: at a pixel ratio
      // of 2, 11 CSS pixels become 22.
      out = !fits(s, layout.textPixels(fontSize), bold, r.w, r.h, kSmallestCaptionCss * layout.screen.pixelRatio);
    }
    j.key("clipped").value(out);
  };

  j.key("ui").beginObject();
  j.key("screen").beginObject();
  // The layout keeps its size in device pixels; dividing by the ratio gives CSS pixels, so 1080 at
  // a ratio of 2 is written as 540.
  j.key("viewport").beginArray().value(css(layout.screenW / layout.screen.pixelRatio));
  j.value(css(layout.screenH / layout.screen.pixelRatio)).endArray();
  const SafeInsets& in = layout.screen.insets;
  // The insets go out in the order top, right, bottom, left and are not divided by the ratio,
  // unlike the viewport above.
  j.key("safeArea").beginArray().value(css(in.top)).value(css(in.right)).value(css(in.bottom)).value(css(in.left));
  j.endArray();
  j.key("safe");
  writeCssRect(j, layout, layout.safe);
  j.key("landscape").value(layout.landscape);
  j.key("input").value(inputKindName(world_.input().kind));
  j.endObject();

  j.key("labels").beginObject();
  // Names become JSON keys here, and taking one widget per name keeps a key from appearing twice
  // in the object.
  for (auto [o, l] : oneByName<Label>(world_)) {
    j.key(o->name()).beginObject();
    j.key("text").value(l->text);
    j.key("color");
    writeColor(j, l->color);
    j.key("visible").value(l->visible());
    if (l->visible()) {
      textPx(l->fontSize);
      clipped(*l, l->text, l->fontSize, l->bold);
    }
    place(*l, false);
    j.endObject();
  }
  j.endObject();
  j.key("buttons").beginObject();
  for (auto [o, b] : oneByName<Button>(world_)) {
    j.key(o->name()).beginObject();
    j.key("visible").value(b->visible());
    j.key("usable").value(b->interactable);
    if (b->visible() && !b->text.empty()) {
      textPx(b->fontSize);
      // Captions are measured as bold, while a label passes its own setting.
      clipped(*b, b->text, b->fontSize, true);
    }
    place(*b, true);
    j.endObject();
  }
  j.endObject();
  j.key("sliders").beginObject();
  for (auto [o, s] : oneByName<Slider>(world_)) {
    j.key(o->name()).beginObject();
    j.key("value").value(s->value());
    j.key("visible").value(s->visible());
    j.key("usable").value(s->interactable);
    place(*s, true);
    j.endObject();
  }
  j.endObject();
  j.key("panels").beginObject();
  for (auto [o, p] : oneByName<Panel>(world_)) j.key(o->name()).value(o->activeInHierarchy());
  j.endObject();
  // What covers the screen, bottom first: every shown panel and input-blocking image, with its
  // opacity.
  j.key("backdrops").beginArray();
  for (Widget* w : shown) {
    auto* p = dynamic_cast<Panel*>(w);
    auto* im = dynamic_cast<Image*>(w);
    // Other shown widgets are passed over, an image that lets input through among them.
    if (!p && !(im && im->blocksInput)) continue;
    j.beginObject();
    j.key("name").value(w->gameObject().name());
    j.key("rect");
    writeCssRect(j, layout, layout.rectOf(*w));
    // The filter above let through only panels and images, so when p is null im is not.
    j.key("alpha").value(p ? p->background.a : im->color.a);
    j.endObject();
  }
  j.endArray();
  j.endObject();
}

}  // namespace smash
