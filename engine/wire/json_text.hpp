#pragma once
// Byte-level helpers shared by the JSON tape reader and the JSON writer.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmora::wire::text {

// Length of the leading run of bytes that a JSON string holds as they are:
// printable ASCII other than '"' and '\\'. Eight bytes at a time.
inline size_t plain_prefix(const unsigned char* p, size_t n) noexcept {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    const uint64_t quote = w ^ (kOnes * '"');
    const uint64_t slash = w ^ (kOnes * '\\');
    // Any byte below 0x20, equal to '"' or '\\' (zero after the xor), or with its high
    // bit set sets a high bit here; a borrow may flag a plain byte too, which
    // only hands the word to the exact byte loop below.
    const uint64_t special = ((w - kOnes * 0x20) | (quote - kOnes) | (slash - kOnes) | w) & kHigh;
    if (special != 0) break;
  }
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
    ++i;
  }
  return i;
}

// Length of the valid UTF-8 sequence starting at `p` (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when it is invalid.
inline size_t utf8_sequence(const unsigned char* p, size_t avail) noexcept {
  const unsigned char c = p[0];
  auto cont = [&](size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return k < avail && p[k] >= lo && p[k] <= hi;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

}  // namespace velmora::wire::text
