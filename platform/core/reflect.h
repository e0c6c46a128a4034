// Reflection of the game's behaviour classes: their plain fields, their process-wide fields and
// their operations, by name. One table per class, built once. The delayed calls (Behaviour::invoke),
// the harness's `set`, `call` and `dump`, and the tests all read these tables.
//
// A behaviour class declares itself like this:
//
//   class LevelCycle : public Behaviour {
//     SMASH_BEHAVIOUR(LevelCycle)
//    public:
//     static inline bool levelisactive = false;
//     bool staticbricks = false;
//     void StartGame();
//     static void describe(ClassBuilder<LevelCycle>& c) {
//       c.statics("levelisactive", &levelisactive);
//       c.field("staticbricks", &LevelCycle::staticbricks);
//       c.op("StartGame", &LevelCycle::StartGame);
//     }
//   };
//   SMASH_REGISTER(LevelCycle)   // in the .cpp: lists the class for `set`/`dump` of its statics
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace smash {

class Behaviour;

/// A value read from or written to a reflected field, or passed to an operation.
using Value = std::variant<int64_t, double, bool, std::string>;

enum class FieldType : uint8_t { Int, Float, Bool, String };

/// Pointer to a reflected variable of one of the four plain types.
struct VarRef {
  FieldType type = FieldType::Int;
  void* ptr = nullptr;

  Value get() const;
  /// Converts `v` to the variable's type; false (and no write) when it cannot (a string into a
  /// number, NaN into an int, ...).
  bool set(const Value& v) const;
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<void*(Behaviour&)> address;
};

struct StaticInfo {
  std::string name;
  VarRef var;
  /// Called after the harness writes the field, so that a stored mirror is written through.
  std::function<void()> afterSet;
  /// The value the field had when its class was described (at start-up: the declaration's).
  Value initial;
};

struct OpInfo {
  std::string name;
  int arity = 0;
  /// Returns an empty string on success, else why the arguments were refused.
  std::function<std::string(Behaviour&, const std::vector<Value>&)> call;
};

/// A class-level operation (no instance needed), e.g. a store getter or setter.
struct StaticOpInfo {
  std::string name;
  int arity = 0;
  std::function<std::string(const std::vector<Value>&)> call;
};

struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<StaticInfo> statics;
  std::vector<OpInfo> ops;
  std::vector<StaticOpInfo> staticOps;

  const StaticOpInfo* findStaticOp(std::string_view n) const;

  const OpInfo* findOp(std::string_view n) const;
  const FieldInfo* findField(std::string_view n) const;
  const StaticInfo* findStatic(std::string_view n) const;
};

/// Every registered class, by name, in registration order.
class ClassRegistry {
 public:
  static void add(const ClassInfo& info);
  static const ClassInfo* find(std::string_view name);
  static const std::vector<const ClassInfo*>& all();
  /// Every registered class's process-wide fields back to their initial values (nothing is
  /// written through to a store): a fresh process's state, for tests that make many worlds.
  static void resetStatics();
};

namespace detail {
template <typename T>
constexpr FieldType fieldTypeOf() {
  if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
  else if constexpr (std::is_same_v<T, int>) return FieldType::Int;
  else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return FieldType::String;
  else static_assert(sizeof(T) == 0, "reflected fields are int, float, bool or std::string");
}

template <typename T>
bool convertArg(const Value& v, T& out) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) { out = *s; return true; }
    return false;
  } else {
    U tmp{};
    VarRef r{fieldTypeOf<U>(), &tmp};
    if (!r.set(v)) return false;
    out = tmp;
    return true;
  }
}

template <typename R, typename... A, size_t... I>
std::string callStaticWith(R (*fn)(A...), const std::vector<Value>& args, std::index_sequence<I...>) {
  std::tuple<std::remove_cvref_t<A>...> converted;
  bool ok = (convertArg(args[I], std::get<I>(converted)) && ...);
  if (!ok) return "argument of the wrong type";
  fn(std::get<I>(converted)...);
  return {};
}

template <typename C, typename... A, size_t... I>
std::string callWith(C& obj, void (C::*fn)(A...), const std::vector<Value>& args, std::index_sequence<I...>) {
  std::tuple<std::remove_cvref_t<A>...> converted;
  bool ok = (convertArg(args[I], std::get<I>(converted)) && ...);
  if (!ok) return "argument of the wrong type";
  (obj.*fn)(std::get<I>(converted)...);
  return {};
}
}  // namespace detail

template <typename C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <typename T>
  ClassBuilder& field(const char* name, T C::*member) {
    info_.fields.push_back({name, detail::fieldTypeOf<T>(), [member](Behaviour& b) -> void* {
                              return &(static_cast<C&>(b).*member);
                            }});
    return *this;
  }

  template <typename T>
  ClassBuilder& statics(const char* name, T* var, std::function<void()> afterSet = {}) {
    const VarRef ref{detail::fieldTypeOf<T>(), var};
    info_.statics.push_back({name, ref, std::move(afterSet), ref.get()});
    return *this;
  }

  template <typename... A>
  ClassBuilder& op(const char* name, void (C::*fn)(A...)) {
    info_.ops.push_back({name, int(sizeof...(A)),
                         [fn](Behaviour& b, const std::vector<Value>& args) -> std::string {
                           if (args.size() != sizeof...(A))
                             return "takes " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                    std::to_string(args.size());
                           return detail::callWith(static_cast<C&>(b), fn, args,
                                                   std::index_sequence_for<A...>{});
                         }});
    return *this;
  }

  template <typename R, typename... A>
  ClassBuilder& staticOp(const char* name, R (*fn)(A...)) {
    info_.staticOps.push_back({name, int(sizeof...(A)), [fn](const std::vector<Value>& args) -> std::string {
                                 if (args.size() != sizeof...(A))
                                   return "takes " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                          std::to_string(args.size());
                                 return detail::callStaticWith(fn, args, std::index_sequence_for<A...>{});
                               }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <typename C>
const ClassInfo& buildClassInfo(const char* name) {
  static const ClassInfo info = [name] {
    ClassInfo i;
    i.name = name;
    ClassBuilder<C> b(i);
    C::describe(b);
    return i;
  }();
  return info;
}

}  // namespace smash

/// Inside a behaviour class: gives it its reflected class table.
#define SMASH_BEHAVIOUR(Class)                                                            \
 public:                                                                                  \
  static const ::smash::ClassInfo& staticClassInfo() {                                    \
    return ::smash::buildClassInfo<Class>(#Class);                                        \
  }                                                                                       \
  const ::smash::ClassInfo& classInfo() const override { return staticClassInfo(); }      \
                                                                                          \
 private:

#define SMASH_CONCAT_INNER(a, b) a##b
#define SMASH_CONCAT(a, b) SMASH_CONCAT_INNER(a, b)
/// At namespace scope in one .cpp: lists the class in the registry at start-up.
#define SMASH_REGISTER(Class)                                                          \
  static const bool SMASH_CONCAT(smash_registered_, Class) = [] {                      \
    ::smash::ClassRegistry::add(Class::staticClassInfo());                             \
    return true;                                                                       \
  }();
