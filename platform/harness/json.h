// A small JSON writer for the harness's dump: keys in the order written, numbers printed the same
// way on every run so that two runs of one script compare byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace smash {

/// Length in bytes of the valid UTF-8 character that `s` starts with, or 0 when it does not start
/// with one (a stray or cut byte, an overlong form, a surrogate, a code point above U+10FFFF).
size_t utf8Length(std::string_view s);

/// Strings are written as valid JSON whatever their bytes: invalid UTF-8 becomes U+FFFD.
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view k);
  JsonWriter& value(std::string_view s);
  JsonWriter& value(const char* s) { return value(std::string_view(s)); }
  JsonWriter& value(double d);
  JsonWriter& value(float f) { return value(double(f)); }
  JsonWriter& value(int64_t i);
  JsonWriter& value(int i) { return value(int64_t(i)); }
  JsonWriter& value(bool b);
  JsonWriter& null();
  const std::string& str() const { return out_; }

 private:
  void comma();
  std::string out_;
  bool needComma_ = false;
};

}  // namespace smash
