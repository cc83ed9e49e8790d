/*
 * A small permuted congruential generator that advances a 64-bit state linearly on each step and
 * returns a 32-bit value mixed by a shift and a rotation of the old state. bot_noise keeps one per
 * world as a resource, created on first use.
 */
#include "bot_ai/bot_noise.hpp"

#include <random>

namespace velmora {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

// The seed is added between two steps, so it passes through a state update before the first value
// is returned.
BotNoise::BotNoise(uint64_t seed) : state_(0) {
  next_u32();
  state_ += seed;
  next_u32();
}

BotNoise BotNoise::from_os() {
  std::random_device device;
  const uint64_t seed = (static_cast<uint64_t>(device()) << 32) | device();
  return BotNoise(seed);
}

uint32_t BotNoise::next_u32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int64_t BotNoise::range(int64_t low, int64_t high) {
  if (high <= low) return low;
  const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  // A span of zero means the sum wrapped, so the range covers every 64-bit value and any 64-bit
  // draw fits.
  if (span == 0) return static_cast<int64_t>((static_cast<uint64_t>(next_u32()) << 32) | next_u32());
  // Rejection keeps the draw unbiased; spans here are small.
  const uint64_t limit = span > 0xFFFFFFFFULL ? 0 : (0x100000000ULL / span) * span;
  uint64_t draw = 0;
  do {
    draw = span > 0xFFFFFFFFULL ? (static_cast<uint64_t>(next_u32()) << 32) | next_u32() : next_u32();
  } while (limit != 0 && draw >= limit);
  // For range(3, 5) the span is 3, and low + draw % 3 gives 3, 4 or 5.
  return static_cast<int64_t>(static_cast<uint64_t>(low) + draw % span);
}

double BotNoise::unit() {
  const uint64_t bits = (static_cast<uint64_t>(next_u32()) << 21U) ^ next_u32();
  // Only the low 53 bits are kept and scaled by 2^-53, so the result stays below 1.
  return static_cast<double>(bits & ((1ULL << 53U) - 1)) / static_cast<double>(1ULL << 53U);
}

BotNoise& bot_noise(ecs::World& world) {
  if (auto* existing = world.resource<BotNoiseResource>()) return existing->noise;
  world.insert_resource(BotNoiseResource{BotNoise::from_os()});
  return world.resource<BotNoiseResource>()->noise;
}

}  // namespace velmora
