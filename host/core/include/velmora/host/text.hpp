#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace velmora::host {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values above U+10FFFF).
[[nodiscard]] bool isValidUtf8(std::string_view bytes) noexcept;

// Well-formed UTF-8 with every invalid sequence replaced by U+FFFD.
[[nodiscard]] std::string lossyUtf8(std::string_view bytes);

// Removes Unicode white space (the White_Space property) from both ends of UTF-8 text.
// A byte-order mark is not white space and stays.
[[nodiscard]] std::string_view trimWhitespace(std::string_view text) noexcept;

[[nodiscard]] std::string asciiLower(std::string_view text);

// The operating system's error text followed by the error number, e.g.
// "No such file or directory (os error 2)".
[[nodiscard]] std::string osErrorCause(const std::error_code& code);

}  // namespace velmora::host
