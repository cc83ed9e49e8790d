#include "core/engine_error.hpp"

namespace velmora {

const char* engine_error_kind_name(EngineErrorKind kind) {
  switch (kind) {
    case EngineErrorKind::ComponentMissing: return "ComponentMissing";
    case EngineErrorKind::ResourceMissing: return "ResourceMissing";
    case EngineErrorKind::InvalidAction: return "InvalidAction";
  }
  return "InvalidAction";
}

namespace {
// Quotes and backslashes are escaped so the text stays one quoted token; a NUL, which would
// cut the text short wherever it travels as a C string, is written \u0000.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '\0') {
      out += "\\u0000";
      continue;
    }
    out += c;
  }
  out += '"';
  return out;
}
}  // namespace

EngineError::EngineError(EngineErrorKind kind, std::string text)
    : kind_(kind), text_(std::move(text)), described_(describe()) {}

std::string EngineError::describe() const {
  return std::string(engine_error_kind_name(kind_)) + "(" + quoted(text_) + ")";
}

}  // namespace velmora
