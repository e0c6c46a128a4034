#include "platform/harness/harness.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <set>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/harness/json.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

constexpr long kMaxFramesPerCommand = 10'000'000;

void writeValue(JsonWriter& j, const Value& v) {
  if (auto* i = std::get_if<int64_t>(&v)) j.value(*i);
  else if (auto* d = std::get_if<double>(&v)) j.value(*d);
  else if (auto* b = std::get_if<bool>(&v)) j.value(*b);
  else j.value(std::get<std::string>(v));
}

void writeColor(JsonWriter& j, const Color& c) {
  j.beginArray().value(c.r).value(c.g).value(c.b).value(c.a).endArray();
}

void writeVec(JsonWriter& j, Vec3 v) { j.beginArray().value(v.x).value(v.y).value(v.z).endArray(); }

bool splitClassMember(const std::string& s, std::string& cls, std::string& member) {
  size_t dot = s.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
  cls = s.substr(0, dot);
  member = s.substr(dot + 1);
  return true;
}

}  // namespace

Harness::Harness(World& world, KeyValueStore& store, std::ostream& out, std::ostream& err)
    : world_(world), store_(store), out_(out), err_(err) {}

bool Harness::fail(int lineNo, const std::string& message) {
  err_ << "smash3d: script line " << lineNo << ": " << message << "\n";
  return false;
}

bool Harness::tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
  words.clear();
  quoted.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
          w += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) return false;
      words.push_back(w);
      quoted.push_back(true);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
      words.push_back(w);
      quoted.push_back(false);
    }
  }
  return true;
}

bool Harness::parseValue(const std::string& word, bool quoted, Value& out) {
  if (quoted) {
    out = word;
    return true;
  }
  if (word == "true" || word == "false") {
    out = word == "true";
    return true;
  }
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long i = std::strtoll(word.c_str(), &end, 10);
  if (*end == 0 && errno == 0) {
    out = int64_t(i);
    return true;
  }
  errno = 0;
  double d = std::strtod(word.c_str(), &end);
  if (*end == 0 && errno == 0 && std::isfinite(d)) {
    out = d;
    return true;
  }
  return false;
}

void Harness::frames(long n) {
  for (long i = 0; i < n; ++i) {
    world_.frame();
    store_.flush();
  }
}

int Harness::run(std::istream& script) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    if (!runLine(line, lineNo)) return 2;
  }
  store_.flush();
  return 0;
}

bool Harness::runLine(const std::string& line, int lineNo) {
  std::vector<std::string> w;
  std::vector<bool> q;
  if (!tokenize(line, w, q)) return fail(lineNo, "unclosed quote");
  if (w.empty() || (!q[0] && w[0][0] == '#')) return true;
  const std::string& cmd = w[0];
  auto argc = w.size() - 1;

  if (cmd == "load") {
    if (argc != 1) return fail(lineNo, "usage: load SCENE");
    if (!SceneRegistry::findScene(w[1])) return fail(lineNo, "unknown scene \"" + w[1] + "\"");
    world_.loadScene(w[1]);
    store_.flush();
    return true;
  }
  if (cmd == "frames") {
    Value v;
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
    GameObject* o = world_.findAny(w[1]);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) return fail(lineNo, "no button named \"" + w[1] + "\"");
    b->press();  // a hidden or unusable button ignores the tap, as on screen
    store_.flush();
    return true;
  }
  if (cmd == "slider") {
    Value v;
    if (argc != 2) return fail(lineNo, "usage: slider NAME VALUE");
    GameObject* o = world_.findAny(w[1]);
    Slider* s = o ? o->getComponent<Slider>() : nullptr;
    if (!s) return fail(lineNo, "no slider named \"" + w[1] + "\"");
    if (!parseValue(w[2], q[2], v) || std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v))
      return fail(lineNo, "slider value \"" + w[2] + "\" is not a finite number");
    double d = std::holds_alternative<int64_t>(v) ? double(std::get<int64_t>(v)) : std::get<double>(v);
    s->drag(float(d));  // clamped to the slider's range, as a drag would be
    store_.flush();
    return true;
  }
  if (cmd == "set") {
    std::string cls, member;
    Value v;
    if (argc != 2 || !splitClassMember(w[1], cls, member)) return fail(lineNo, "usage: set Class.field VALUE");
    if (!parseValue(w[2], q[2], v)) return fail(lineNo, "value \"" + w[2] + "\" is not a number, bool or string");
    const ClassInfo* info = ClassRegistry::find(cls);
    if (info) {
      if (const StaticInfo* s = info->findStatic(member)) {
        if (!s->var.set(v)) return fail(lineNo, "value \"" + w[2] + "\" does not fit " + w[1]);
        if (s->afterSet) s->afterSet();
        store_.flush();
        return true;
      }
    }
    for (Behaviour* b : world_.behaviours()) {
      if (!b || b->classInfo().name != cls) continue;
      if (const FieldInfo* f = b->classInfo().findField(member)) {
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
    const ClassInfo* info = target ? &target->classInfo() : ClassRegistry::find(cls);
    if (!info) return fail(lineNo, "no class " + cls + " in the scene");
    std::string err;
    if (const OpInfo* o = info->findOp(op)) {
      if (!target) return fail(lineNo, "no active instance of " + cls + " in the scene");
      err = o->call(*target, args);
    } else if (const StaticOpInfo* so = info->findStaticOp(op)) {
      err = so->call(args);
    } else {
      return fail(lineNo, "no operation " + w[1]);
    }
    if (!err.empty()) return fail(lineNo, w[1] + ": " + err);
    store_.flush();
    return true;
  }
  if (cmd == "dump") {
    if (argc != 0) return fail(lineNo, "usage: dump");
    out_ << dump() << "\n";
    out_.flush();
    return true;
  }
  return fail(lineNo, "unknown command \"" + cmd + "\"");
}

std::string Harness::dump() {
  JsonWriter j;
  j.beginObject();
  j.key("frame").value(world_.frameCount());
  j.key("time").value(world_.time());
  j.key("timeScale").value(world_.timeScale());
  j.key("scene").value(world_.sceneName());

  j.key("statics").beginObject();
  for (const ClassInfo* c : ClassRegistry::all())
    for (const StaticInfo& s : c->statics) {
      j.key(c->name + "." + s.name);
      writeValue(j, s.var.get());
    }
  j.endObject();

  // Plain fields of every class with exactly one live instance.
  std::map<std::string, std::pair<int, Behaviour*>> instances;
  for (Behaviour* b : world_.behaviours()) {
    if (!b) continue;
    auto& e = instances[b->classInfo().name];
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
    if (auto* rb = o->getComponent<Rigidbody>()) {
      j.key("vel");
      writeVec(j, rb->velocity());
    }
    j.endObject();
  }
  j.endArray();

  j.key("ui").beginObject();
  std::set<std::string> seen;
  auto once = [&](const std::string& kind, const GameObject& o) { return seen.insert(kind + o.name()).second; };
  j.key("labels").beginObject();
  for (GameObject* o : world_.objects())
    if (auto* l = o->getComponent<Label>(); l && once("l", *o)) {
      j.key(o->name()).beginObject();
      j.key("text").value(l->text);
      j.key("color");
      writeColor(j, l->color);
      j.key("visible").value(l->visible());
      j.endObject();
    }
  j.endObject();
  j.key("buttons").beginObject();
  for (GameObject* o : world_.objects())
    if (auto* b = o->getComponent<Button>(); b && once("b", *o)) {
      j.key(o->name()).beginObject();
      j.key("visible").value(b->visible());
      j.key("usable").value(b->interactable);
      j.endObject();
    }
  j.endObject();
  j.key("sliders").beginObject();
  for (GameObject* o : world_.objects())
    if (auto* s = o->getComponent<Slider>(); s && once("s", *o)) {
      j.key(o->name()).beginObject();
      j.key("value").value(s->value());
      j.key("visible").value(s->visible());
      j.key("usable").value(s->interactable);
      j.endObject();
    }
  j.endObject();
  j.key("panels").beginObject();
  for (GameObject* o : world_.objects())
    if (o->getComponent<Panel>() && once("p", *o)) j.key(o->name()).value(o->activeInHierarchy());
  j.endObject();
  j.endObject();

  j.key("billboard");
  GameObject* bb = world_.findAny("Billboard");
  WorldText* bt = bb ? bb->getComponentInChildren<WorldText>() : nullptr;
  if (bt) {
    j.beginObject();
    j.key("text").value(bt->text);
    j.key("color");
    writeColor(j, bt->color);
    j.endObject();
  } else {
    j.null();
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
  j.endObject();
  return j.str();
}

}  // namespace smash
