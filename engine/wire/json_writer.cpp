/*
 * Holds the writer's buffer growth, string escaping and number formatting. Strings are scanned
 * with the same plain-byte helper the tape reader uses. A plain string is copied in one piece;
 * otherwise escapes and replacement bytes are spliced between copied runs. Numbers go through
 * to_chars, doubles use nlohmann's shortest form, and safe_number refuses magnitudes above 2^53 -
 * 1 through fail.
 */
#include "wire/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "wire/json_reader.hpp"
#include "wire/json_text.hpp"

namespace velmora::wire {

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

// Doubles from at least 64 bytes until len_ + n fits; a 256-byte buffer holding 250 bytes and
// asked for 10 more becomes 512. resize keeps the bytes already written.
void JsonWriter::grow(size_t n) {
  size_t size = out_.size() < 64 ? 64 : out_.size();
  while (size < len_ + n) size *= 2;
  out_.resize(size);
}

void JsonWriter::append_string(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = text::plain_prefix(p, n);
  if (i == n) {  // the common case: nothing to escape
    char* at = room(n + 2);
    at[0] = '"';
    std::memcpy(at + 1, s.data(), n);
    at[n + 1] = '"';
    len_ += n + 2;
    return;
  }
  put('"');
  size_t run = 0;  // start of the bytes not yet copied
  while (i < n) {
    const unsigned char c = p[i];
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    // A valid multi-byte sequence is kept as it is; an invalid or cut-off one falls through to be
    // replaced one byte at a time.
    if (c >= 0x80) {
      if (size_t len = text::utf8_sequence(p + i, n - i)) {
        i += len;
        continue;
      }
    }
    // Copies the plain run before the byte. Setting run past the byte afterwards keeps the byte
    // itself out of the next copy.
    put(s.data() + run, i - run);
    switch (c) {
      case '"': put("\\\"", 2); break;
      case '\\': put("\\\\", 2); break;
      case '\b': put("\\b", 2); break;
      case '\f': put("\\f", 2); break;
      case '\n': put("\\n", 2); break;
      case '\r': put("\\r", 2); break;
      case '\t': put("\\t", 2); break;
      default:
        if (c < 0x20) {
          const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          put(escape, 6);
        } else {
          // A byte that is not valid UTF-8 becomes U+FFFD so the text stays readable.
          put("\xEF\xBF\xBD", 3);
        }
    }
    ++i;
    run = i;
  }
  put(s.data() + run, n - run);
  put('"');
}

void JsonWriter::number(uint64_t v) {
  separate();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  put(buf, static_cast<size_t>(r.ptr - buf));
}

void JsonWriter::number(int64_t v) {
  separate();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  put(buf, static_cast<size_t>(r.ptr - buf));
}

void JsonWriter::number(double v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  separate();
  // The same shortest round-trip conversion dump() uses, so both texts agree.
  char buf[64];
  char* end = ::nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
  put(buf, static_cast<size_t>(end - buf));
}

void JsonWriter::safe_number(uint64_t v) {
  if (v > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  number(v);
}

void JsonWriter::safe_number(int64_t v) {
  // The magnitude is formed in unsigned arithmetic, so INT64_MIN does not overflow when negated.
  uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (mag > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  number(v);
}

}  // namespace velmora::wire
