#pragma once
// A streaming JSON writer that appends to one string: no tree, no allocation
// per value. Its text is byte for byte what nlohmann::json's dump() gives for
// the same values (compact, the same escapes, the same number forms), so the
// text path and the ordered_json path of the records agree.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::wire {

class JsonWriter {
 public:
  // Appends after whatever `out` already holds (e.g. a one-byte status prefix).
  explicit JsonWriter(std::string& out) : out_(out), base_(out.size()) {}

  void begin_object() {
    separate();
    out_ += '{';
  }
  void end_object() { out_ += '}'; }
  void begin_array() {
    separate();
    out_ += '[';
  }
  void end_array() { out_ += ']'; }
  // Starts a member; the next call writes its value.
  void key(std::string_view name) {
    separate();
    append_string(name);
    out_ += ':';
  }

  void string(std::string_view s) {
    separate();
    append_string(s);
  }
  void boolean(bool b) {
    separate();
    out_ += b ? "true" : "false";
  }
  void null() {
    separate();
    out_ += "null";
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
    out_ += json;
  }

 private:
  void separate() {
    if (out_.size() == base_) return;
    const char last = out_.back();
    if (last != '{' && last != '[' && last != ':') out_ += ',';
  }
  void append_string(std::string_view s);

  std::string& out_;
  size_t base_;
};

}  // namespace velmora::wire
