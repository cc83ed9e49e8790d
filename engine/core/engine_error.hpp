#pragma once
// The one failure type of the rules. At the boundary it is written as
// its case name followed by the text in parentheses and double quotes.
#include <exception>
#include <string>

namespace velmora {

enum class EngineErrorKind { ComponentMissing, ResourceMissing, InvalidAction };

class EngineError : public std::exception {
 public:
  EngineError(EngineErrorKind kind, std::string text);
  [[nodiscard]] EngineErrorKind kind() const noexcept { return kind_; }
  [[nodiscard]] const std::string& text() const noexcept { return text_; }
  // e.g. InvalidAction("Turn is skipped")
  [[nodiscard]] std::string describe() const;
  [[nodiscard]] const char* what() const noexcept override { return described_.c_str(); }

  static EngineError component_missing(std::string text) {
    return {EngineErrorKind::ComponentMissing, std::move(text)};
  }
  static EngineError resource_missing(std::string text) {
    return {EngineErrorKind::ResourceMissing, std::move(text)};
  }
  static EngineError invalid_action(std::string text) { return {EngineErrorKind::InvalidAction, std::move(text)}; }

 private:
  EngineErrorKind kind_;
  std::string text_;
  std::string described_;
};

const char* engine_error_kind_name(EngineErrorKind kind);

}  // namespace velmora
