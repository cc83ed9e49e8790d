#pragma once
// The bots' own random source. Seeded by the operating system so bot choices
// vary between runs, and kept apart from the seeded rules generator so asking
// a bot never shifts the reproducible sequence.
#include <cstdint>

#include "ecs/world.hpp"

namespace velmora {

// A small permuted congruential generator (64-bit state, 32-bit output).
class BotNoise {
 public:
  explicit BotNoise(uint64_t seed);
  static BotNoise from_os();

  uint32_t next_u32();
  // Uniform integer in [low, high] (inclusive; low <= high).
  int64_t range(int64_t low, int64_t high);
  // Uniform index below n (n > 0).
  uint32_t index(uint32_t n) { return static_cast<uint32_t>(range(0, static_cast<int64_t>(n) - 1)); }
  // Uniform float in [0, 1).
  double unit();

 private:
  uint64_t state_;
};

// Held in the engine's world; tests insert one with a fixed seed.
struct BotNoiseResource {
  BotNoise noise;
};

// The world's bot noise, created from the operating system's entropy on first use.
BotNoise& bot_noise(ecs::World& world);

}  // namespace velmora
