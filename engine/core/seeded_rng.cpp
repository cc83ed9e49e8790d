/*
 * Implements the rules generator. A seed is expanded by PCG32 steps into an eight-word key,
 * sixteen-word ChaCha blocks are made on demand from a 64-bit counter, and draws read their words
 * in order. Each bounded draw with more than one outcome asks an attached script first; otherwise
 * it uses stream words, so the same seed and the same call order replay the same values.
 */
#include "core/seeded_rng.hpp"

#include <bit>
#include <cmath>

namespace velmora {

__extension__ using Uint128 = unsigned __int128;

std::array<uint32_t, 8> pcg32_key_from_seed(uint64_t state) {
  constexpr uint64_t kMul = 6364136223846793005ULL;
  constexpr uint64_t kInc = 11634580027462260723ULL;
  std::array<uint32_t, 8> key{};
  for (auto& word : key) {
    state = state * kMul + kInc;
    // Each key word is the PCG32 output permutation of the advanced state: an xorshift of the high
    // bits, rotated by the top five bits.
    auto xorshifted = static_cast<uint32_t>(((state >> 18) ^ state) >> 27);
    auto rot = static_cast<int>(state >> 59);
    word = std::rotr(xorshifted, rot);  // written little endian: the word is the byte group
  }
  return key;
}

void ChaCha12::reseed(uint64_t seed) {
  key_ = pcg32_key_from_seed(seed);
  // Setting used_ to 16 marks the block as spent, so the first draw after a reseed generates block
  // 0.
  counter_ = 0;
  used_ = 16;
}

namespace {
inline void quarter(std::array<uint32_t, 16>& x, int a, int b, int c, int d) {
  x[a] += x[b]; x[d] = std::rotl(x[d] ^ x[a], 16);
  x[c] += x[d]; x[b] = std::rotl(x[b] ^ x[c], 12);
  x[a] += x[b]; x[d] = std::rotl(x[d] ^ x[a], 8);
  x[c] += x[d]; x[b] = std::rotl(x[b] ^ x[c], 7);
}
}  // namespace

std::array<uint32_t, 16> chacha_block(const std::array<uint32_t, 16>& in, int rounds) {
  std::array<uint32_t, 16> x = in;
  for (int round = 0; round < rounds; round += 2) {
    quarter(x, 0, 4, 8, 12);
    quarter(x, 1, 5, 9, 13);
    quarter(x, 2, 6, 10, 14);
    quarter(x, 3, 7, 11, 15);
    quarter(x, 0, 5, 10, 15);
    quarter(x, 1, 6, 11, 12);
    quarter(x, 2, 7, 8, 13);
    quarter(x, 3, 4, 9, 14);
  }
  // Adding the input back after the rounds is the ChaCha feed-forward step.
  for (size_t i = 0; i < 16; ++i) x[i] += in[i];
  return x;
}

void ChaCha12::refill() {
  // Words 12-13 hold the 64-bit block counter, 14-15 the stream (always 0).
  const std::array<uint32_t, 16> in{0x61707865u, 0x3320646eu, 0x79622d32u, 0x6b206574u,
                                    key_[0], key_[1], key_[2], key_[3], key_[4], key_[5], key_[6], key_[7],
                                    static_cast<uint32_t>(counter_), static_cast<uint32_t>(counter_ >> 32), 0u, 0u};
  block_ = chacha_block(in, 12);
  ++counter_;
  used_ = 0;
}

uint32_t ChaCha12::next_u32() {
  if (used_ >= 16) refill();
  return block_[used_++];
}

uint64_t ChaCha12::next_u64() {
  uint64_t lo = next_u32();
  uint64_t hi = next_u32();
  return (hi << 32) | lo;
}

uint32_t ChaCha12::range_u32(uint32_t low, uint32_t high) {
  if (high < low) return low;
  // The script is given the inclusive count of outcomes as a 64-bit value, so the range [0,
  // UINT32_MAX] passes 2^32 instead of wrapping to 0.
  if (scripting() && high != low) return low + static_cast<uint32_t>(script_->pick(uint64_t{high} - low + 1));
  uint32_t range = high - low + 1;
  if (range == 0) return next_u32();  // the whole 32-bit span
  // zone is the range shifted up to the top bit, minus one; for example, range 6 gives 3221225471.
  // A draw is rejected when the low half of its product exceeds zone, which keeps the high half
  // uniform.
  uint32_t zone = (range << std::countl_zero(range)) - 1;
  for (;;) {
    uint64_t product = static_cast<uint64_t>(next_u32()) * range;
    auto hi = static_cast<uint32_t>(product >> 32);
    auto lo = static_cast<uint32_t>(product);
    if (lo <= zone) return low + hi;
  }
}

int64_t ChaCha12::range_i64(int64_t low, int64_t high) {
  if (high < low) return low;
  uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
  if (scripting() && span != 0) return static_cast<int64_t>(static_cast<uint64_t>(low) + script_->pick(span + 1));
  // Spans that fit in 32 bits go through range_u32, so they use single words exactly as a 32-bit
  // draw does.
  if (span <= 0xFFFFFFFFull) {
    uint32_t offset = range_u32(0, static_cast<uint32_t>(span));
    return static_cast<int64_t>(static_cast<uint64_t>(low) + offset);
  }
  uint64_t range = span + 1;
  if (range == 0) return static_cast<int64_t>(next_u64());
  uint64_t zone = (range << std::countl_zero(range)) - 1;
  for (;;) {
    Uint128 product = static_cast<Uint128>(next_u64()) * range;
    auto hi = static_cast<uint64_t>(product >> 64);
    auto lo = static_cast<uint64_t>(product);
    if (lo <= zone) return static_cast<int64_t>(static_cast<uint64_t>(low) + hi);
  }
}

double ChaCha12::unit_f64() {
  // Two outcomes, one either side of any threshold inside (0, 1).
  if (scripting()) return script_->pick(2) == 0 ? 0.0 : std::nextafter(1.0, 0.0);
  return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0);
}

bool ChaCha12::chance(double p) {
  if (p >= 1.0) return true;
  if (scripting() && p > 0.0) return script_->pick(2) == 0;
  if (!(p > 0.0)) {
    next_u64();  // the draw is still taken so the stream stays aligned
    return false;
  }
  // ldexp scales p by 2^64; for example, p = 0.25 gives a threshold of 2^62, so a quarter of the
  // draws fall below it.
  auto threshold = static_cast<uint64_t>(std::ldexp(p, 64));
  return next_u64() < threshold;
}

}  // namespace velmora
