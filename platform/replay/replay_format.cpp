/*
 * Turns a Replay into bytes and back, and those bytes into link text. encode writes the plain body
 * with Writer; seal packs it behind a header of magic, format, game version, layout hash and plain
 * size, and ends with a checksum. decode goes the other way and refuses at the first layer that
 * does not hold. Each write function has a reader that must take the same fields in the same
 * order, and pack and unpack must train their Model in step, so a change on one side needs its
 * twin and a new kFormat.
 */
#include "platform/replay/replay_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#ifndef SMASH3D_VERSION
// Builds that set no version share this name, so between them only the format and the layout hash
// can tell replays apart.
#define SMASH3D_VERSION "unknown"
#endif

namespace smash::replay {
namespace {

constexpr char kMagic[4] = {'S', '3', 'D', 'R'};
constexpr uint8_t kFormat = 2;
// The most bytes a replay's body may unpack to (a reader never grows beyond this).
constexpr size_t kMaxPlain = size_t(2) << 20;
// Bounds for the reader, on the name table and on the bytes of one text, so a false count is
// refused early.
constexpr size_t kMaxNames = 256;
constexpr size_t kMaxText = 200;

uint32_t crcOf(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) {
    crc ^= static_cast<unsigned char>(ch);
    // The common reflected CRC-32, bit by bit: 0 - (crc & 1) is all ones when the low bit is set
    // and 0 otherwise, which applies the polynomial without a branch. "123456789" gives
    // 0xCBF43926.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The bits of a float and back (the web's C++ library has no std::bit_cast).
template <typename To, typename From>
To bitsOf(From v) {
  static_assert(sizeof(To) == sizeof(From));
  To out;
  // Copying the bytes is defined behaviour, which reading through a cast pointer would not be.
  std::memcpy(&out, &v, sizeof out);
  return out;
}

// --- writing ---

class Writer {
 public:
  void u8(uint8_t v) { out_.push_back(char(v)); }
  // Seven bits a byte, low ones first, with the top bit set while more follow: 300 is written as
  // AC 02.
  void varint(uint64_t v) {
    while (v >= 0x80) {
      u8(uint8_t(v) | 0x80);
      v >>= 7;
    }
    u8(uint8_t(v));
  }
  // Folds the sign into the lowest bit so that small changes either way stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3.
  void zigzag(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
  // Low byte first by shifting, so the bytes do not depend on the machine's own order.
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (8 * i)));
  }
  void f32(float v) { u32(bitsOf<uint32_t>(v)); }
  void f64(double v) {
    uint64_t b = bitsOf<uint64_t>(v);
    u32(uint32_t(b));
    u32(uint32_t(b >> 32));
  }
  void text(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// --- reading: every read checks the bytes left; the first failure sticks ---

class Reader {
 public:
  // Holds a view, not a copy: the bytes must outlive the reader.
  explicit Reader(std::string_view in) : in_(in) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == in_.size(); }
  size_t consumed() const { return pos_; }
  // A failed read gives 0, so callers can read a row of fields and ask ok() once at the end. They
  // must ask sooner where a value serves as an index.
  uint8_t u8() {
    if (pos_ >= in_.size()) return fail(), 0;
    return uint8_t(in_[pos_++]);
  }
  uint64_t varint() {
    uint64_t v = 0;
    // Ten rounds at most, enough for 64 bits; a tenth byte that still promises more is a failure.
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = u8();
      if (!ok_) return 0;
      v |= uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    return fail(), 0;
  }
  /// A count or index no larger than `max`.
  uint64_t upTo(uint64_t max) {
    uint64_t v = varint();
    // Returning 0 as well makes a loop over a refused count run no rounds.
    if (v > max) return fail(), 0;
    return v;
  }
  int64_t zigzag() {
    uint64_t v = varint();
    // Undoes Writer::zigzag: 3 is 1 ^ -1 = -2.
    return int64_t(v >> 1) ^ -int64_t(v & 1);
  }
  int intValue() {
    int64_t v = zigzag();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fail(), 0;
    return int(v);
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(u8()) << (8 * i);
    return v;
  }
  float f32() {
    float f = bitsOf<float>(u32());
    // NaN and infinity are refused here because range tests such as those in readPad would let a
    // NaN through.
    if (!std::isfinite(f)) return fail(), 0.0f;
    return f;
  }
  double f64() {
    uint64_t lo = u32(), hi = u32();
    double d = bitsOf<double>(lo | (hi << 32));
    if (!std::isfinite(d)) return fail(), 0.0;
    return d;
  }
  std::string text() {
    uint64_t n = upTo(kMaxText);
    // The length is compared with what is left before anything is copied. pos_ never passes the
    // end, so the subtraction cannot wrap.
    if (!ok_ || n > in_.size() - pos_) return fail(), std::string();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  void fail() { ok_ = false; }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  bool ok_ = true;
};

void writePad(Writer& w, const PadState& p) {
  // Bit 0 is the connection and bit b + 1 is button b: a connected pad with button 2 down is 1 | 8
  // = 9. The stick and trigger follow only for a connected pad.
  uint32_t bits = p.connected ? 1u : 0u;
  for (int b = 0; b < PadState::kButtons; ++b)
    if (p.buttons[size_t(b)]) bits |= 2u << b;
  w.varint(bits);
  if (!p.connected) return;
  w.f32(p.stickX);
  w.f32(p.leftTrigger);
}

PadState readPad(Reader& r) {
  PadState p;
  // The limit is the value with the connection bit and all the button bits set, so unknown bits
  // are refused.
  uint64_t bits = r.upTo((2u << PadState::kButtons) - 1);
  p.connected = bits & 1;
  for (int b = 0; b < PadState::kButtons; ++b) p.buttons[size_t(b)] = bits & (2u << b);
  if (!p.connected) return p;
  p.stickX = r.f32();
  p.leftTrigger = r.f32();
  if (p.stickX < -1 || p.stickX > 1 || p.leftTrigger < 0 || p.leftTrigger > 1) r.fail();
  return p;
}

bool samePad(const PadState& a, const PadState& b) {
  return a.connected == b.connected && a.stickX == b.stickX && a.leftTrigger == b.leftTrigger && a.buttons == b.buttons;
}

void writeStatic(Writer& w, FieldType t, const Value& v) {
  switch (t) {
    case FieldType::Int: w.zigzag(std::get<int64_t>(v)); break;
    // Stored with 32 bits: a double finer than that reads back as the nearest float. std::get
    // throws if the value does not hold the type its field declares.
    case FieldType::Float: w.f32(float(std::get<double>(v))); break;
    case FieldType::Bool: w.u8(std::get<bool>(v) ? 1 : 0); break;
    case FieldType::String: w.text(std::get<std::string>(v)); break;
  }
}

Value readStatic(Reader& r, FieldType t) {
  switch (t) {
    case FieldType::Int: return Value{r.zigzag()};
    case FieldType::Float: return Value{double(r.f32())};
    case FieldType::Bool: {
      uint8_t b = r.u8();
      // Just 0 and 1 are accepted, so a flag has one spelling.
      if (b > 1) r.fail();
      return Value{b == 1};
    }
    case FieldType::String: return Value{r.text()};
  }
  return Value{int64_t(0)};
}

// The store's keys, sorted, share their beginnings ("Master_Level", "Master_Level2"): each is
// kept as the length it shares with the one before and the rest.
void writeStore(Writer& w, const StoreMap& store) {
  w.varint(store.size());
  std::string_view last;
  for (const auto& [key, e] : store) {
    size_t shared = 0;
    while (shared < last.size() && shared < key.size() && shared < 255 && last[shared] == key[shared]) ++shared;
    // After "Master_Level", the key "Master_Level2" is written as 12 and "2". The length is one
    // byte, hence the stop at 255 above.
    w.u8(uint8_t(shared));
    w.text(std::string_view(key).substr(shared));
    w.u8(e.isFloat ? 1 : 0);
    if (e.isFloat) w.f32(e.f);
    else w.zigzag(e.i);
    last = key;
  }
}

void readStore(Reader& r, StoreMap& store) {
  uint64_t n = r.upTo(kMaxStoreEntries);
  std::string last;
  for (uint64_t i = 0; i < n && r.ok(); ++i) {
    uint8_t shared = r.u8();
    // For the first entry `last` is empty, so its shared length must be 0.
    if (shared > last.size()) return r.fail();
    std::string key = last.substr(0, shared) + r.text();
    // Keys must rise strictly, which rules out duplicates and holds the file to the order the
    // writer produces.
    if (key.empty() || key.size() > kMaxText || (i > 0 && key <= last)) return r.fail();
    StoreEntry e;
    uint8_t kind = r.u8();
    if (kind > 1) return r.fail();
    e.isFloat = kind == 1;
    if (e.isFloat) e.f = r.f32();
    else e.i = r.intValue();
    store.emplace(key, e);
    last = std::move(key);
  }
}

// An input is one byte of its kind and the frames since the input before (up to 30; 31: the
// count follows), then its own few bytes. A finger's steering is one step number: the change
// from that slider's last step. A finger that keeps steering the same slider, frame after frame,
// moves smoothly: its change differs from the frame before's by little, so such a frame is one
// byte, kNextStep and the change of the change (mostly 0, which the packing makes next to free).
// Where it slows, a frame or a few go by without a change: kLaterStep, the frames (2 to 5) and
// the change of the change (-4 to 3), also one byte.
constexpr int kGapInByte = 31;
// An input's kind is the top three bits of its first byte. 6 and 7 are used for these short forms,
// so no Event::Kind may reach them.
constexpr uint8_t kNextStep = 6;
// The five bits left in the byte, read as a signed number.
constexpr int kNextStepMin = -16, kNextStepMax = 15;
constexpr uint8_t kLaterStep = 7;
// Two bits for the gap and three signed bits for the change of the change.
constexpr int kLaterGapMin = 2, kLaterGapMax = 5, kLaterMin = -4, kLaterMax = 3;

void writeEvents(Writer& w, const std::vector<Event>& events, size_t names) {
  w.varint(events.size());
  uint32_t frame = 0;
  std::vector<int> lastStep(names, 0), lastChange(names, 0);
  const Event* before = nullptr;
  for (const Event& e : events) {
    const Event* prev = before;
    before = &e;
    uint32_t gap = e.frame - frame;
    frame = e.frame;
    // The short forms carry no name, so the input just before must be a step of the same slider.
    if (e.kind == Event::Kind::SliderStep && prev && prev->kind == Event::Kind::SliderStep && prev->name == e.name) {
      // Steps 100, 104, 109 on successive frames: the second changes by 4 and takes the long form;
      // the third changes by 5, a bend of 1, and is the single byte C1.
      const int change = e.step - lastStep[e.name];
      const int bend = change - lastChange[e.name];
      bool one = false;
      if (gap == 1 && bend >= kNextStepMin && bend <= kNextStepMax) {
        w.u8(uint8_t(kNextStep << 5 | (bend & 31)));
        one = true;
      } else if (gap >= kLaterGapMin && gap <= kLaterGapMax && bend >= kLaterMin && bend <= kLaterMax) {
        // A gap of 3 with a bend of -2 is 7 << 5 | 1 << 3 | 6, the byte EE.
        w.u8(uint8_t(kLaterStep << 5 | (gap - kLaterGapMin) << 3 | (bend & 7)));
        one = true;
      }
      if (one) {
        lastStep[e.name] = e.step;
        lastChange[e.name] = change;
        continue;
      }
    }
    w.u8(uint8_t(uint8_t(e.kind) << 5 | std::min<uint32_t>(gap, kGapInByte)));
    // A gap of 40 is 31 in the byte and then 9; a gap of exactly 31 is followed by 0.
    if (gap >= kGapInByte) w.varint(gap - kGapInByte);
    switch (e.kind) {
      case Event::Kind::Press: w.varint(e.name); break;
      case Event::Kind::Slider: w.varint(e.name), w.f32(e.value); break;
      case Event::Kind::SliderStep:
        w.varint(e.name);
        // The change is worked out before lastStep is overwritten. readEvents updates both arrays
        // in the same way, or later short forms would mean other steps.
        w.zigzag(e.step - lastStep[e.name]);
        lastChange[e.name] = e.step - lastStep[e.name];
        lastStep[e.name] = e.step;
        break;
      case Event::Kind::Key: w.u8(uint8_t(uint8_t(e.key) << 1 | (e.down ? 1 : 0))); break;
      case Event::Kind::Pad: writePad(w, e.pad); break;
      case Event::Kind::Focus: break;
    }
  }
}

void readEvents(Reader& r, std::vector<Event>& events, size_t names, uint32_t length) {
  uint64_t n = r.upTo(kMaxEvents);
  uint64_t frame = 0;
  std::vector<int> lastStep(names, 0), lastChange(names, 0);
  // An empty name table is a failure of its own: names - 1 would wrap to a huge limit.
  auto name = [&]() { return names ? uint16_t(r.upTo(names - 1)) : (r.fail(), uint16_t(0)); };
  // `n` is merely the file's claim: nothing is reserved for it, and the loop ends at the first
  // failed read.
  for (uint64_t i = 0; i < n && r.ok(); ++i) {
    Event e;
    uint8_t head = r.u8();
    uint8_t kind = head >> 5;
    if (kind == kNextStep || kind == kLaterStep) {
      // The same slider as the input before, one frame on (or a few).
      const uint32_t later = kind == kNextStep ? 1 : kLaterGapMin + ((head >> 3) & 3);
      // The input before supplies the slider's name, so there must be one and it must be a step.
      if (events.empty() || events.back().kind != Event::Kind::SliderStep || frame + later > length) return r.fail();
      e = events.back();
      frame += later;
      e.frame = uint32_t(frame);
      // Restores the sign of the small field: 30 in five bits is 30 - 32 = -2, and 6 in three bits
      // is 6 - 8 = -2.
      const int bend = kind == kNextStep ? ((head & 31) >= 16 ? int(head & 31) - 32 : int(head & 31))
                                         : ((head & 7) >= 4 ? int(head & 7) - 8 : int(head & 7));
      const int change = lastChange[e.name] + bend;
      const int64_t step = int64_t(lastStep[e.name]) + change;
      // Keeping the step in range also bounds the stored change, so the sums for the next input
      // cannot overflow.
      if (step < 0 || step > kSliderSteps) return r.fail();
      e.step = lastStep[e.name] = int(step);
      lastChange[e.name] = change;
      events.push_back(e);
      continue;
    }
    uint64_t gap = head & kGapInByte;
    if (gap == kGapInByte) gap += r.upTo(length);
    frame += gap;
    // The kind is checked before it is cast to the enum. An input may fall on frame `length`
    // itself, but not after it.
    if (frame > length || kind > uint8_t(Event::Kind::Focus)) return r.fail();
    e.frame = uint32_t(frame);
    e.kind = Event::Kind(kind);
    switch (e.kind) {
      case Event::Kind::Press: e.name = name(); break;
      case Event::Kind::Slider:
        e.name = name();
        e.value = r.f32();
        break;
      case Event::Kind::SliderStep: {
        e.name = name();
        // Stops before lastStep is indexed: with no names that array is empty, and even index 0
        // would be outside it.
        if (!r.ok()) return;
        const int64_t change = r.zigzag();
        // Bounds the change before it is added, so the 64-bit sum cannot overflow.
        if (change < -kSliderSteps || change > kSliderSteps) return r.fail();
        const int64_t step = lastStep[e.name] + change;
        if (step < 0 || step > kSliderSteps) return r.fail();
        e.step = lastStep[e.name] = int(step);
        lastChange[e.name] = int(change);
        break;
      }
      case Event::Kind::Key: {
        uint8_t b = r.u8();
        if ((b >> 1) > uint8_t(PlayKey::PowerUp8)) return r.fail();
        e.key = PlayKey(b >> 1);
        e.down = b & 1;
        break;
      }
      case Event::Kind::Pad: e.pad = readPad(r); break;
      case Event::Kind::Focus: break;
    }
    events.push_back(e);
  }
}


// --- packing: the body after the header goes through a small adaptive binary arithmetic coder ---
//
// Each byte is coded as 8 bits, high first, each with a probability learnt from the bits seen
// before in the same place: the byte before it and the bits of this byte so far. A finger's
// steering is a run of the same few bytes, so it costs a fraction of a bit a frame. Integers
// only: the same bytes on every face.

class Model {
 public:
  // One probability for each pair of previous byte and node, starting at one half of the 16-bit
  // scale.
  Model() : p_(256 * 256, 1u << 15), seen_(256 * 256, 0) {}
  // P(bit is 1) in 1..4095 for node `node` (1..255) after byte `prev`.
  int p(int prev, int node) const {
    const int q = int(p_[size_t(prev << 8 | node)] >> 4);
    // Scaled down to 12 bits and kept off both ends, so neither bit is ever taken as certain.
    return std::clamp(q, 1, 4095);
  }
  void update(int prev, int node, int bit) {
    const size_t i = size_t(prev << 8 | node);
    // Learns fast at first, then settles.
    const int shift = 1 + seen_[i];
    // The shift goes 1, 2, 3 and then stays at 4. From 32768, a first 1 adds 16383 and gives
    // 49151; a second adds 4096 and gives 53247.
    if (seen_[i] < 3) ++seen_[i];
    int v = int(p_[i]);
    v += bit ? (65535 - v) >> shift : -(v >> shift);
    p_[i] = uint16_t(v);
  }

 private:
  std::vector<uint16_t> p_;
  std::vector<uint8_t> seen_;
};

std::string pack(std::string_view plain) {
  std::string out;
  Model m;
  uint32_t lo = 0, hi = 0xFFFFFFFFu;
  int prev = 0;
  for (char ch : plain) {
    const int byte = uint8_t(ch);
    // The leading 1 marks how many bits are known, so that prefixes 0 and 00 are different nodes.
    int node = 1;
    for (int k = 7; k >= 0; --k) {
      const int bit = (byte >> k) & 1;
      // Splits the range in proportion to the probability, dividing first so that the product fits
      // 32 bits. At the start with p = 2048, mid is 7FFFF800: a 1 keeps the part up to it, a 0 the
      // part above.
      const uint32_t mid = lo + ((hi - lo) >> 12) * uint32_t(m.p(prev, node));
      if (bit) hi = mid;
      else lo = mid + 1;
      m.update(prev, node, bit);
      node = node << 1 | bit;
      // A top byte shared by both ends can no longer change, so it goes out and the range widens
      // by 8 bits. That leaves lo below hi for the next split.
      while (((lo ^ hi) & 0xFF000000u) == 0) {
        out.push_back(char(hi >> 24));
        lo <<= 8;
        hi = hi << 8 | 0xFF;
      }
    }
    prev = byte;
  }
  // Writes out lo in full, a number inside the final range, which is all unpack needs to settle
  // the last bits.
  for (int i = 0; i < 4; ++i, lo <<= 8) out.push_back(char(lo >> 24));
  return out;
}

// Unpacks exactly `size` bytes (bits past the end of `in` read as zeros; the check before and
// the reading after catch what is not a body of ours).
std::string unpack(std::string_view in, size_t size) {
  std::string out;
  // The caller must have bounded `size`: it is reserved here before any byte has been decoded.
  out.reserve(size);
  Model m;
  uint32_t lo = 0, hi = 0xFFFFFFFFu, x = 0;
  size_t pos = 0;
  auto next = [&]() -> uint32_t { return pos < in.size() ? uint8_t(in[pos++]) : 0u; };
  // x is a window of four bytes on the input, shifted below in step with lo and hi.
  for (int i = 0; i < 4; ++i) x = x << 8 | next();
  int prev = 0;
  while (out.size() < size) {
    int node = 1;
    for (int k = 0; k < 8; ++k) {
      const uint32_t mid = lo + ((hi - lo) >> 12) * uint32_t(m.p(prev, node));
      // The same split as in pack: a 1 kept the lower part, so x at or below mid means 1. The
      // model is then updated with that bit just as pack did.
      const int bit = x <= mid ? 1 : 0;
      if (bit) hi = mid;
      else lo = mid + 1;
      m.update(prev, node, bit);
      node = node << 1 | bit;
      while (((lo ^ hi) & 0xFF000000u) == 0) {
        lo <<= 8;
        hi = hi << 8 | 0xFF;
        x = x << 8 | next();
      }
    }
    // After eight bits node is 256 plus the byte; the mask removes the leading 1.
    prev = node & 0xFF;
    out.push_back(char(prev));
  }
  return out;
}

}  // namespace

// Compares every field whatever the kind, floats exactly.
bool Event::operator==(const Event& o) const {
  return frame == o.frame && kind == o.kind && name == o.name && value == o.value && step == o.step &&
         key == o.key && down == o.down && samePad(pad, o.pad);
}

const std::vector<FieldRef>& processWideFields() {
  // Built once, on the first call, so the classes must have been registered by then.
  static const std::vector<FieldRef> fields = [] {
    std::vector<FieldRef> out;
    for (const ClassInfo* c : ClassRegistry::all())
      for (const StaticInfo& s : c->statics) out.push_back({c->name + "." + s.name, s.var});
    // Sorted by name so that the order does not depend on registration. Replay::statics holds its
    // values in this same order.
    std::sort(out.begin(), out.end(), [](const FieldRef& a, const FieldRef& b) { return a.name < b.name; });
    return out;
  }();
  return fields;
}

uint32_t layoutHash() {
  std::string all;
  for (const FieldRef& f : processWideFields()) {
    all += f.name;
    // The type counts too, so adding, renaming or retyping a static changes the hash, and decode
    // refuses replays made before.
    all += char('0' + int(f.var.type));
    all += '\n';
  }
  return crcOf(all);
}

std::string_view gameVersion() { return SMASH3D_VERSION; }

uint32_t checksum(std::string_view bytes) { return crcOf(bytes); }

float sliderStepValue(float minValue, float maxValue, int step) {
  // Step 0 gives minValue, and kSliderSteps the other end of the range.
  return minValue + (maxValue - minValue) * (float(step) / float(kSliderSteps));
}

std::string seal(std::string_view plainBody) {
  Writer w;
  w.bytes().append(kMagic, 4);
  w.u8(kFormat);
  w.text(gameVersion());
  w.u32(layoutHash());
  // The coder has no end mark, so unpack has to be told how many bytes to produce.
  w.varint(plainBody.size());
  w.bytes() += pack(plainBody);
  // Computed before its own four bytes are appended, so it covers the header and the packed body.
  w.u32(crcOf(w.bytes()));
  return std::move(w.bytes());
}

std::string encode(const Replay& r) {
  Writer w;
  const Summary& s = r.summary;
  for (int v : {s.world, s.level, s.difficulty, s.lives, s.score, s.endScore, s.endLives}) w.zigzag(v);
  w.u8(uint8_t(s.outcome));
  w.text(r.scene);
  for (uint32_t v : r.random) w.u32(v);
  w.varint(uint64_t(r.frameCount));
  w.varint(uint64_t(r.gameTicks));
  w.varint(uint64_t(r.stepCount));
  // Three flags in one byte: the left key held with reduced motion is 1 | 4 = 5.
  w.u8(uint8_t((r.controls.keyLeft ? 1 : 0) | (r.controls.keyRight ? 2 : 0) | (r.reducedMotion ? 4 : 0)));
  // A negative count would turn into a huge unsigned one, which decode refuses.
  w.varint(uint64_t(std::max(0, r.controls.heldFrames)));
  w.zigzag(r.controls.lastDirection);
  writePad(w, r.controls.pad);
  writeStore(w, r.store);
  const auto& fields = processWideFields();
  // No count is written, since the layout hash already fixes the list. at() throws if the replay
  // holds fewer values than there are fields.
  for (size_t i = 0; i < fields.size(); ++i) writeStatic(w, fields[i].var.type, r.statics.at(i));
  w.varint(r.levelStart);
  w.varint(r.length);
  w.varint(r.names.size());
  for (const std::string& n : r.names) w.text(n);
  writeEvents(w, r.events, r.names.size());
  return seal(w.bytes());
}

// On success `out` is the whole replay; on refusal it is a blank one and `error` says why, so no
// half-read replay gets out.
bool decode(std::string_view bytes, Replay& out, std::string& error) {
  out = Replay{};
  auto refuse = [&](const char* why) {
    error = why;
    out = Replay{};
    return false;
  };
  if (bytes.size() > kMaxBytes) return refuse("This replay is too large to be one of ours.");
  if (bytes.size() < 4 + 1 + 4 || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return refuse("This is not a Smash3D replay.");
  if (bytes.size() < 4 + 1 + 4 + 4) return refuse("This replay is damaged or cut short.");
  std::string_view body = bytes.substr(0, bytes.size() - 4);
  // The checksum comes before the version test, so that a damaged header is called damaged and not
  // the work of another version.
  if (crcOf(body) != Reader(bytes.substr(bytes.size() - 4)).u32()) return refuse("This replay is damaged or cut short.");
  // Whole and ours: now whether this build can play it (the inputs only mean the same run on the
  // same rules).
  Reader head(body.substr(4));
  uint8_t format = head.u8();
  std::string version = head.text();
  uint32_t layout = head.u32();
  if (!head.ok() || format != kFormat || version != gameVersion() || layout != layoutHash())
    return refuse("This replay was made by another version of Smash3D and cannot be played here.");

  // Bounds the size before unpack reserves memory for it.
  const uint64_t plainSize = head.upTo(kMaxPlain);
  if (!head.ok()) return refuse("This replay is damaged or cut short.");
  // `head` began after the magic, hence the 4 added to what it consumed.
  const std::string plain = unpack(body.substr(4 + head.consumed()), size_t(plainSize));
  Reader r(plain);
  Summary& s = out.summary;
  // From here fields are read without a check after each one: a failure sticks in `r` and is
  // caught at the end.
  for (int* v : {&s.world, &s.level, &s.difficulty, &s.lives, &s.score, &s.endScore, &s.endLives}) *v = r.intValue();
  uint8_t outcome = r.u8();
  if (outcome > uint8_t(Outcome::Left)) r.fail();
  s.outcome = Outcome(outcome);
  out.scene = r.text();
  for (uint32_t& v : out.random) v = r.u32();
  // The limits lie below the top of int64_t, so the casts cannot turn negative.
  out.frameCount = int64_t(r.upTo(uint64_t(1) << 50));
  out.gameTicks = int64_t(r.upTo(uint64_t(1) << 60));
  out.stepCount = int64_t(r.upTo(uint64_t(1) << 50));
  uint8_t keys = r.u8();
  if (keys > 7) r.fail();
  out.controls.keyLeft = keys & 1;
  out.controls.keyRight = keys & 2;
  out.reducedMotion = keys & 4;
  out.controls.heldFrames = int(r.upTo(1 << 30));
  out.controls.lastDirection = r.intValue();
  out.controls.pad = readPad(r);
  readStore(r, out.store);
  // Relies on the equal layout hash: the fields here are the ones the writer had, in number, order
  // and type.
  for (const FieldRef& f : processWideFields()) out.statics.push_back(readStatic(r, f.var.type));
  out.levelStart = uint32_t(r.upTo(UINT32_MAX));
  out.length = uint32_t(r.upTo(UINT32_MAX));
  if (out.levelStart > out.length) r.fail();
  uint64_t names = r.upTo(kMaxNames);
  for (uint64_t i = 0; i < names && r.ok(); ++i) out.names.push_back(r.text());
  if (r.ok()) readEvents(r, out.events, out.names.size(), out.length);
  // Bytes left over are refused too, since a body of ours is read to its exact end.
  if (!r.ok() || !r.atEnd()) return refuse("This replay is damaged or cut short.");
  return true;
}

bool decodeAny(std::string_view in, Replay& out, std::string& error) {
  // The magic is tried first, so raw bytes are not searched for a link.
  if (in.size() >= 4 && std::memcmp(in.data(), kMagic, 4) == 0) return decode(in, out, error);
  // Text before the link is skipped; without the prefix, the whole input is taken as the code
  // itself.
  if (size_t at = in.find(kLinkPrefix); at != std::string_view::npos) in = in.substr(at + kLinkPrefix.size());
  while (!in.empty() && (in.back() == '\n' || in.back() == '\r' || in.back() == ' ')) in.remove_suffix(1);
  std::string bytes;
  if (in.empty() || !fromBase64Url(in, bytes)) {
    out = Replay{};
    error = in.size() > kMaxBytes * 4 / 3 + 4 ? "This replay is too large to be one of ours." : "This is not a Smash3D replay.";
    return false;
  }
  return decode(bytes, out, error);
}

std::string toBase64Url(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  // The exact length without padding: 1, 2 and 3 bytes make 2, 3 and 4 characters.
  out.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : bytes) {
    // Older bits fall off the top unharmed, as just the lowest `bits` of acc are still to be
    // written.
    acc = (acc << 8) | uint8_t(ch);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 63]);
    }
  }
  // Fills the last character with zeros on the right: the byte 4D becomes 010011 and 010000, "TQ".
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
  return out;
}

bool fromBase64Url(std::string_view text, std::string& out) {
  out.clear();
  // A remainder of 1 is a lone character, whose six bits cannot hold a byte.
  if (text.size() > kMaxBytes * 4 / 3 + 4 || text.size() % 4 == 1) return false;
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : text) {
    int v;
    if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
    else if (ch == '-') v = 62;
    else if (ch == '_') v = 63;
    else return false;
    acc = (acc << 6) | uint32_t(v);
    bits += 6;
    // "TQ" brings 12 bits: one byte goes out and four remain. "TR" would give the same byte with a
    // remainder of 1, and the test after the loop refuses it, so each byte string has one accepted
    // text.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(char((acc >> bits) & 0xFF));
    }
  }
  // The bits left over are the padding of the last character: they must be zero.
  if ((acc & ((1u << bits) - 1)) != 0) return false;
  return true;
}

}  // namespace smash::replay
