#pragma once
// A streaming JSON writer that appends to one string: no tree, no allocation
// per value. Its text is byte for byte what nlohmann::json's dump() gives for
// the same values (compact, the same escapes, the same number forms), so the
// text path and the ordered_json path of the records agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::wire {

class JsonWriter {
 public:
  // `reserve` is a guess of the text's length; a good one saves regrowing.
  explicit JsonWriter(size_t reserve = 256) { out_.resize(reserve); }
  // The text written so far; the writer starts over empty.
  std::string take() {
    out_.resize(len_);
    len_ = 0;
    return std::move(out_);
  }

  void begin_object() {
    separate();
    put('{');
  }
  void end_object() { put('}'); }
  void begin_array() {
    separate();
    put('[');
  }
  void end_array() { put(']'); }
  // Starts a member; the next call writes its value.
  void key(std::string_view name) {
    separate();
    append_string(name);
    put(':');
  }
  // A field name spelled in the code: plain ASCII, written without an escape check.
  template <size_t N>
  void key(const char (&name)[N]) {
    separate();
    constexpr size_t n = N - 1;
    char* at = room(n + 3);
    at[0] = '"';
    for (size_t i = 0; i < n; ++i) at[i + 1] = name[i];
    at[n + 1] = '"';
    at[n + 2] = ':';
    len_ += n + 3;
  }

  void string(std::string_view s) {
    separate();
    append_string(s);
  }
  void boolean(bool b) {
    separate();
    if (b) {
      put("true", 4);
    } else {
      put("false", 5);
    }
  }
  void null() {
    separate();
    put("null", 4);
  }
  void number(uint64_t v);
  void number(int64_t v);
  void number(uint32_t v) { number(static_cast<uint64_t>(v)); }
  void number(int32_t v) { number(static_cast<int64_t>(v)); }
  // Shortest round-trip digits; integral values keep a ".0"; NaN and infinities are null.
  void number(double v);
  // 64-bit values at or above 2^53 cannot reach script code intact: RecordError.
  void safe_number(uint64_t v);
  void safe_number(int64_t v);
  // A value that is already JSON text.
  void raw(std::string_view json) {
    separate();
    put(json.data(), json.size());
  }

 private:
  // Room for `n` more bytes; the string grows geometrically and is cut back in finish().
  char* room(size_t n) {
    if (len_ + n > out_.size()) grow(n);
    return out_.data() + len_;
  }
  void grow(size_t n);
  void put(char c) {
    *room(1) = c;
    ++len_;
  }
  void put(const char* p, size_t n) {
    char* at = room(n);
    for (size_t i = 0; i < n; ++i) at[i] = p[i];
    len_ += n;
  }
  void separate() {
    if (len_ == 0) return;
    const char last = out_[len_ - 1];
    if (last != '{' && last != '[' && last != ':') put(',');
  }
  void append_string(std::string_view s);

  std::string out_;
  size_t len_ = 0;  // bytes written; out_ is longer until take()
};

}  // namespace velmora::wire
