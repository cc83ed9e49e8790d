/*
 * Tests the weighted grammar. A table of draws against choose_alternative pins down the
 * cumulative-weight ranges and each rejected weight set. The other cases check that unusable
 * non-terminals stay as their names and zero weights are never drawn. They also check that
 * expansion stops at max_passes, that every non-terminal is rewritten in the same pass, and that a
 * two-level sentence settles after exactly three draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mythos/grammar.hpp"
#include "scripted_source.hpp"

namespace mythos {
namespace {

Symbol nt(const char* name) { return Symbol::non_terminal(name); }
Symbol t(const char* text) { return Symbol::terminal(text); }

// Builds rules with empty bodies, since only the weights matter to choose_alternative.
std::vector<Rule> weighted(std::initializer_list<float> weights) {
    std::vector<Rule> rules;
    for (float w : weights) rules.push_back(Rule{{}, w});
    return rules;
}

TEST(MythosGrammar, ChoiceFollowsCumulativeWeightsInInsertionOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<Rule> rules;
        double u;
        std::size_t expected;
    };
    // With {1, 3} the total is 4, so index 0 owns draws below 0.25 and index 1 the rest; 0.2499
    // and 0.25 sit on either side of that edge.
    const Case cases[] = {
        {weighted({1, 3}), 0.0, 0},
        {weighted({1, 3}), 0.2499, 0},
        {weighted({1, 3}), 0.25, 1},
        {weighted({1, 3}), 0.9999, 1},
        {weighted({0, 1, 0}), 0.0, 1},       // a zero weight owns no part of the range
        {weighted({10, 0}), 0.999999, 0},    // never the zero-weight second
        {weighted({1, 1}), 1.0, 1},          // a faulty draw of 1 stays in range
        {weighted({1, 1}), -0.5, 0},
        {weighted({1, 1}), std::nan(""), 0},
        {weighted({0, 0}), 0.5, kNoChoice},
        {weighted({1, -1}), 0.1, kNoChoice},
        {weighted({1, nan}), 0.1, kNoChoice},
        {weighted({1, inf}), 0.1, kNoChoice},
        {weighted({}), 0.1, kNoChoice},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(choose_alternative(cases[i].rules, cases[i].u), cases[i].expected) << "case " << i;
    }
}

TEST(MythosGrammar, NonTerminalWithoutUsableAlternativesStaysAsItsName) {
    Grammar g("Root");
    g.add_rule("Root", {t("a"), nt("Bare"), nt("Zero")}, 1.0f);
    g.add_rule("Zero", {t("never")}, 0.0f);
    g.add_rule("Zero", {t("never")}, 0.0f);
    SplitMix64 rng(7);
    // Bare has no rules and Zero's weights sum to zero, so both stay as names, joined with no
    // separator by default.
    EXPECT_EQ(g.generate(rng), "aBareZero");

    g.set_separator(" ");
    EXPECT_EQ(g.generate(rng), "a Bare Zero");
}

TEST(MythosGrammar, ZeroWeightAlternativeIsNeverChosen) {
    Grammar g("X");
    g.add_rule("X", {t("a")}, 10.0f);
    g.add_rule("X", {t("b")}, 0.0f);
    SplitMix64 rng(42);
    // 500 seeded draws never reach b, since its zero weight owns no part of the range.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(g.generate(rng), "a");
}

TEST(MythosGrammar, EndlessRecursionStopsAfterMaxPasses) {
    Grammar g("S");
    g.add_rule("S", {t("x"), nt("S")}, 1.0f);
    SplitMix64 rng(1);
    EXPECT_EQ(g.max_passes(), 8);
    // Each pass turns S into x S, so the default 8 passes leave eight x before the unexpanded S; 3
    // passes leave three, and 0 leaves the start symbol.
    EXPECT_EQ(g.generate(rng), "xxxxxxxxS");

    g.set_max_passes(3);
    EXPECT_EQ(g.generate(rng), "xxxS");
    g.set_max_passes(0);
    EXPECT_EQ(g.generate(rng), "S");
}

TEST(MythosGrammar, EveryNonTerminalIsRewrittenInTheSamePass) {
    // Leftmost-first rewriting would give "xxAA" after two steps.
    Grammar g("Root");
    g.add_rule("Root", {nt("A"), nt("A")}, 1.0f);
    g.add_rule("A", {t("x"), nt("A")}, 1.0f);
    g.set_max_passes(2);
    SplitMix64 rng(3);
    // Pass 1 gives A A, and pass 2 rewrites both at once into x A x A.
    EXPECT_EQ(g.generate(rng), "xAxA");
}

TEST(MythosGrammar, SetupPunchlineSentenceSettlesAfterTwoPasses) {
    Grammar g("Root");
    g.add_rule("Root", {nt("Setup"), t("，"), nt("Punchline")}, 1.0f);
    g.add_rule("Setup", {t("S1")}, 1.0f);
    g.add_rule("Setup", {t("S2")}, 1.0f);
    g.add_rule("Punchline", {t("P1")}, 1.0f);
    g.add_rule("Punchline", {t("P2")}, 3.0f);

    // Draws: Root, then Setup (0.6 -> S2), then Punchline (0.2 -> P1); the
    // third pass finds nothing to rewrite and draws nothing.
    ScriptedSource draws({0.0, 0.6, 0.2});
    // Setup totals 2, so 0.6 draws 1.2, past S1's 1.0, and gives S2. Punchline totals 4, so 0.2
    // draws 0.8, under P1's 1.0, and gives P1. The comma is a terminal and draws nothing.
    EXPECT_EQ(g.generate(draws), "S2，P1");
    EXPECT_EQ(draws.calls(), 3u);

    g.set_max_passes(2);
    SplitMix64 rng(99);
    for (int i = 0; i < 50; ++i) {
        const std::vector<Symbol> out = g.expand(rng);
        // Two passes rewrite Root, then Setup and Punchline, so every seed ends in three
        // terminals: setup, comma, punchline.
        ASSERT_EQ(out.size(), 3u);
        for (const Symbol& s : out) ASSERT_TRUE(s.is_terminal());
    }
}

}  // namespace
}  // namespace mythos
