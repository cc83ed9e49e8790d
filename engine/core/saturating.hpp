#pragma once
// Money is unsigned 64-bit: sums and products saturate instead of wrapping.
#include <cstdint>
#include <limits>

namespace velmora {

[[nodiscard]] inline uint64_t saturating_add(uint64_t a, uint64_t b) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  return a > kMax - b ? kMax : a + b;
}

[[nodiscard]] inline uint64_t saturating_mul(uint64_t a, uint64_t b) {
  __extension__ using Uint128 = unsigned __int128;
  const Uint128 product = static_cast<Uint128>(a) * b;
  return product > std::numeric_limits<uint64_t>::max() ? std::numeric_limits<uint64_t>::max()
                                                        : static_cast<uint64_t>(product);
}

}  // namespace velmora
