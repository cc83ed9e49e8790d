#pragma once

#include <cstdint>

namespace mythos {

// Source of uniform draws in [0, 1). The caller owns the generator so the
// engine can pass one that is independent of its seeded game stream.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double next_unit() = 0;
};

// Small seedable generator (splitmix64): used by tests and for the
// composer's own lexicon picks.
class SplitMix64 final : public UniformSource {
public:
    explicit SplitMix64(std::uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed) {}

    std::uint64_t next_u64() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Top 53 bits give every representable step of a double in [0, 1).
    double next_unit() override {
        return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

// Clamps a caller-supplied draw into [0, 1) so a faulty source cannot
// push a choice outside the alternatives.
double clamp_unit(double u);

}  // namespace mythos
