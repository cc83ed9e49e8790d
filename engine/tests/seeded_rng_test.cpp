#include "core/seeded_rng.hpp"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

// The block function checked against the published 20-round test vector
// (key 00..1f, counter 1, nonce 00000009 0000004a 00000000).
TEST(SeededRng, ChaChaBlockMatchesPublishedVector) {
  std::array<uint32_t, 16> in{0x61707865u, 0x3320646eu, 0x79622d32u, 0x6b206574u};
  for (uint32_t i = 0; i < 8; ++i) {
    uint32_t b = i * 4;
    in[4 + i] = b | (b + 1) << 8 | (b + 2) << 16 | (b + 3) << 24;
  }
  in[12] = 1;
  in[13] = 0x09000000u;
  in[14] = 0x4a000000u;
  in[15] = 0;
  auto out = chacha_block(in, 20);
  EXPECT_EQ(out[0], 0xe4e7f110u);
  EXPECT_EQ(out[1], 0x15593bd1u);
  EXPECT_EQ(out[2], 0x1fdd0f50u);
  EXPECT_EQ(out[3], 0xc47120a3u);
}

TEST(SeededRng, SameSeedSameStreamDifferentSeedDifferentStream) {
  ChaCha12 a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.next_u32();
    EXPECT_EQ(x, b.next_u32());
    if (x != c.next_u32()) differs = true;
  }
  EXPECT_TRUE(differs);
  a.reseed(7);
  b.reseed(7);
  EXPECT_EQ(a.next_u64(), b.next_u64());
}

TEST(SeededRng, KeyExpansionIsEightDistinctWords) {
  auto key = pcg32_key_from_seed(0);
  std::map<uint32_t, int> seen;
  for (auto w : key) seen[w]++;
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_NE(pcg32_key_from_seed(1), key);
}

TEST(SeededRng, NextU64IsTwoWordsLowFirst) {
  ChaCha12 a(5), b(5);
  uint64_t lo = a.next_u32();
  uint64_t hi = a.next_u32();
  EXPECT_EQ(b.next_u64(), (hi << 32) | lo);
}

TEST(SeededRng, RangesStayInsideAndCoverTheirBounds) {
  ChaCha12 rng(99);
  struct Case {
    uint32_t low, high;
  };
  for (Case c : {Case{1, 6}, Case{0, 0}, Case{0, 8}, Case{5, 5}, Case{10, 12}}) {
    std::map<uint32_t, int> hits;
    for (int i = 0; i < 2000; ++i) {
      uint32_t v = rng.range_u32(c.low, c.high);
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, c.high);
      hits[v]++;
    }
    EXPECT_EQ(hits.size(), c.high - c.low + 1) << c.low << ".." << c.high;
  }
  for (int i = 0; i < 1000; ++i) {
    int64_t v = rng.range_i64(-100, 100);
    ASSERT_GE(v, -100);
    ASSERT_LE(v, 100);
  }
}

TEST(SeededRng, RangeDrawUsesOneWordWhenAccepted) {
  // Range 1..6 rejects only words whose low product exceeds the zone; replaying
  // the word stream by hand gives the same answers.
  ChaCha12 rng(3), words(3);
  for (int i = 0; i < 50; ++i) {
    uint32_t expected = 0;
    for (;;) {
      uint64_t product = uint64_t{words.next_u32()} * 6;
      uint32_t zone = (6u << std::countl_zero(6u)) - 1;
      if (static_cast<uint32_t>(product) <= zone) {
        expected = 1 + static_cast<uint32_t>(product >> 32);
        break;
      }
    }
    EXPECT_EQ(rng.range_u32(1, 6), expected);
  }
}

TEST(SeededRng, ChanceEdges) {
  ChaCha12 a(1), b(1);
  EXPECT_TRUE(a.chance(1.0));  // draws nothing
  EXPECT_EQ(a.next_u32(), b.next_u32());
  ChaCha12 c(1);
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(c.chance(0.0));
  ChaCha12 d(2);
  int hits = 0;
  for (int i = 0; i < 4000; ++i) hits += d.chance(0.25) ? 1 : 0;
  EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
  ChaCha12 e(4);
  for (int i = 0; i < 1000; ++i) {
    double u = e.unit_f64();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace velmora
