/*
 * Reads and writes variables through a type tag and an untyped pointer, and looks up class tables
 * by name. VarRef::set() checks a value before storing it, so a refused write leaves the variable
 * as it was. The registry holds pointers to tables owned elsewhere, which must outlive it;
 * resetStatics() walks them and writes back the values captured when each class was described.
 */
#include "platform/core/reflect.h"

#include <cmath>
#include <limits>

namespace smash {

Value VarRef::get() const {
  switch (type) {
    case FieldType::Int: return int64_t(*static_cast<int*>(ptr));
    case FieldType::Float: return double(*static_cast<float*>(ptr));
    case FieldType::Bool: return *static_cast<bool*>(ptr);
    case FieldType::String: return *static_cast<std::string*>(ptr);
  }
  return int64_t(0);
}

// Conversions are strict: an int accepts 3.0 but refuses 3.5, a float refuses a bool, and a string
// accepts only a string.
bool VarRef::set(const Value& v) const {
  switch (type) {
    case FieldType::Int: {
      int64_t i;
      if (auto* p = std::get_if<int64_t>(&v)) i = *p;
      else if (auto* d = std::get_if<double>(&v)) {
        // Range first: converting a double beyond int64's range is undefined.
        if (!std::isfinite(*d) || *d != std::floor(*d) || *d < double(std::numeric_limits<int>::min()) ||
            *d > double(std::numeric_limits<int>::max()))
          return false;
        i = int64_t(*d);
      } else if (auto* b = std::get_if<bool>(&v)) i = *b ? 1 : 0;
      else return false;
      // Still needed for the int64 branch, which has had no range check: 2147483648 is refused
      // here.
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
      *static_cast<int*>(ptr) = int(i);
      return true;
    }
    case FieldType::Float: {
      double d;
      if (auto* p = std::get_if<int64_t>(&v)) d = double(*p);
      else if (auto* q = std::get_if<double>(&v)) d = *q;
      else return false;
      // Checked before narrowing, since converting a double beyond float's range is undefined.
      if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
      *static_cast<float*>(ptr) = float(d);
      return true;
    }
    // Integers other than 0 and 1 are refused, and so is every double, even 1.0.
    case FieldType::Bool: {
      if (auto* b = std::get_if<bool>(&v)) *static_cast<bool*>(ptr) = *b;
      else if (auto* i = std::get_if<int64_t>(&v); i && (*i == 0 || *i == 1)) *static_cast<bool*>(ptr) = *i == 1;
      else return false;
      return true;
    }
    case FieldType::String: {
      if (auto* s = std::get_if<std::string>(&v)) *static_cast<std::string*>(ptr) = *s;
      else return false;
      return true;
    }
  }
  return false;
}

const OpInfo* ClassInfo::findOp(std::string_view n) const {
  for (const auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}
const StaticOpInfo* ClassInfo::findStaticOp(std::string_view n) const {
  for (const auto& o : staticOps)
    if (o.name == n) return &o;
  return nullptr;
}
const FieldInfo* ClassInfo::findField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const StaticInfo* ClassInfo::findStatic(std::string_view n) const {
  for (const auto& s : statics)
    if (s.name == n) return &s;
  return nullptr;
}

namespace {
// A function-local static is built on first use, so registrations running during static
// initialisation in other .cpp files find it ready.
std::vector<const ClassInfo*>& registry() {
  static std::vector<const ClassInfo*> r;
  return r;
}
}  // namespace

// Duplicates are detected by address, not name; with two tables of one name, find() returns the
// earlier.
void ClassRegistry::add(const ClassInfo& info) {
  for (const ClassInfo* c : registry())
    if (c == &info) return;
  registry().push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
  for (const ClassInfo* c : registry())
    if (c->name == name) return c;
  return nullptr;
}

const std::vector<const ClassInfo*>& ClassRegistry::all() { return registry(); }

// Writes through VarRef directly, so afterSet is not called.
void ClassRegistry::resetStatics() {
  for (const ClassInfo* c : registry())
    for (const StaticInfo& s : c->statics) s.var.set(s.initial);
}

}  // namespace smash
