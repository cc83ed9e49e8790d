#pragma once
// The reproducible generator behind every rules draw: ChaCha with 12 rounds,
// keyed from a 64-bit seed by the PCG32 expansion, read as a stream of 32-bit words.
#include <array>
#include <cstdint>

namespace velmora {

// Stands in for the stream while a quote walks every outcome of a command:
// each draw asks the script which of its `arity` outcomes to take.
class DrawScript {
 public:
  virtual ~DrawScript() = default;
  // An outcome in [0, arity); arity 0 means more outcomes than 64 bits count.
  virtual uint64_t pick(uint64_t arity) = 0;
};

class ChaCha12 {
 public:
  explicit ChaCha12(uint64_t seed = 0) { reseed(seed); }
  void reseed(uint64_t seed);

  uint32_t next_u32();
  uint64_t next_u64();  // two words, low word first
  // Uniform integer in [low, high] (inclusive) by widening multiply with rejection.
  uint32_t range_u32(uint32_t low, uint32_t high);
  int64_t range_i64(int64_t low, int64_t high);  // span must fit 32 bits; wider spans use 64-bit words
  // Uniform index below n (n > 0).
  uint32_t index(uint32_t n) { return range_u32(0, n - 1); }
  // Uniform float in [0, 1) from the top 53 bits of a 64-bit draw.
  double unit_f64();
  // Bernoulli draw: true when p >= 1, else when a 64-bit draw is below trunc(p * 2^64).
  bool chance(double p);

  [[nodiscard]] const std::array<uint32_t, 8>& key() const noexcept { return key_; }
  [[nodiscard]] uint64_t blocks_used() const noexcept { return counter_; }
  [[nodiscard]] unsigned words_used() const noexcept { return used_; }

  // While a script is set, every draw with more than one outcome comes from it
  // and leaves the stream untouched; a draw with one outcome, and the raw
  // words, still come from the stream, so a command without a real choice
  // reads the stream exactly as it would unscripted.
  void set_script(DrawScript* script) noexcept { script_ = script; }
  [[nodiscard]] bool scripted() const noexcept { return script_ != nullptr; }

  // Draws no quote reports (the cards a hand refill deals) come from the
  // stream even under a script instead of multiplying the outcomes walked.
  class Unscripted {
   public:
    explicit Unscripted(ChaCha12& rng) : rng_(rng) { rng.quiet_ = rng.script_ != nullptr; }
    ~Unscripted() { rng_.quiet_ = false; }
    Unscripted(const Unscripted&) = delete;
    Unscripted& operator=(const Unscripted&) = delete;

   private:
    ChaCha12& rng_;
  };

 private:
  [[nodiscard]] bool scripting() const noexcept { return script_ != nullptr && !quiet_; }
  DrawScript* script_ = nullptr;
  bool quiet_ = false;
  void refill();
  std::array<uint32_t, 8> key_{};
  uint64_t counter_ = 0;
  std::array<uint32_t, 16> block_{};
  unsigned used_ = 16;
};

// One ChaCha block: `rounds` rounds over the 16-word input, then the input added back.
std::array<uint32_t, 16> chacha_block(const std::array<uint32_t, 16>& input, int rounds);

// Key expansion of a 64-bit seed into 32 bytes (eight PCG32 outputs, little endian).
std::array<uint32_t, 8> pcg32_key_from_seed(uint64_t seed);

}  // namespace velmora
