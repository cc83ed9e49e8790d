#pragma once
// Failure texts leave the engine as C strings (what()); an embedded NUL would
// cut them short, so it is written as the JSON escape \u0000 instead.
#include <string>
#include <string_view>

namespace velmora::wire {

inline std::string escape_nul(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\0') {
      out += "\\u0000";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace velmora::wire
