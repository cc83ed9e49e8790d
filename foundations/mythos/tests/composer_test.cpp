/*
 * Tests Composer's template filling. Missing templates and missing values become typed errors, and
 * value slots fill every occurrence with a supplied value or a declared default. Filled text is
 * not scanned again. Template slots nest other templates and report cycles, and lexicon slots pick
 * an atom by the context's category, register and tone. The last test feeds a grammar's output
 * into the built-in short template.
 */
#include <gtest/gtest.h>

#include "mythos/composer.hpp"
#include "mythos/grammar.hpp"

namespace mythos {
namespace {

// Builds a context whose only set field is the map of slot values.
ComposeContext with_values(std::map<std::string, std::string, std::less<>> values) {
    ComposeContext ctx;
    ctx.values = std::move(values);
    return ctx;
}

TEST(MythosComposer, MissingTemplateAndMissingValueAreErrors) {
    Composer composer;
    const ComposeResult missing = composer.compose("nowhere", {});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), ComposeError{TemplateMissing{"nowhere"}});
    EXPECT_EQ(missing.error().message(), "template missing: nowhere");

    Template tmpl("greet", "{who} meets {whom}");
    tmpl.declare_value("who").declare_value("whom");
    composer.register_template(tmpl);
    // Only who is supplied and whom has no default, so the whole composition fails on whom.
    const ComposeResult no_value = composer.compose("greet", with_values({{"who", "Fool"}}));
    ASSERT_FALSE(no_value.ok());
    EXPECT_EQ(no_value.error(), ComposeError{ValueMissing{"whom"}});
    // text_or gives the fallback whenever the result holds an error.
    EXPECT_EQ(no_value.text_or("fallback"), "fallback");
}

TEST(MythosComposer, ValueSlotsFillEveryOccurrence) {
    Composer composer;
    // kept is not declared and {unclosed has no closing brace, so both pass through as literal
    // text.
    Template tmpl("echo", "{x}-{x} {y}. {x} {kept} {unclosed");
    tmpl.declare_value("x").declare_value("y", "default");
    composer.register_template(tmpl);

    EXPECT_EQ(composer.compose("echo", with_values({{"x", "Tower"}})).text(),
              "Tower-Tower default. Tower {kept} {unclosed");
    // A supplied value wins over the default; undeclared values are ignored.
    EXPECT_EQ(composer.compose("echo", with_values({{"x", "Star"}, {"y", "Moon"}, {"kept", "no"}})).text(),
              "Star-Star Moon. Star {kept} {unclosed");
}

TEST(MythosComposer, FilledTextIsNotScannedAgain) {
    Composer composer;
    Template tmpl("pair", "{a}/{b}");
    tmpl.declare_value("a").declare_value("b");
    composer.register_template(tmpl);
    // The value of a is the literal {b} and stays so: substituted text is not scanned for further
    // slots.
    EXPECT_EQ(composer.compose("pair", with_values({{"a", "{b}"}, {"b", "B"}})).text(), "{b}/B");
}

TEST(MythosComposer, NestedTemplatesComposeAndCyclesFail) {
    Composer composer;
    Template outer("outer", "<{inner}|{inner2}>");
    outer.declare_template("inner", "inner").declare_template("inner2", "inner");
    Template inner("inner", "{v}");
    inner.declare_value("v");
    composer.register_template(outer);
    composer.register_template(inner);
    // Both slots of outer name the same inner template, and the nested template reads v from the
    // same context.
    EXPECT_EQ(composer.compose("outer", with_values({{"v", "Sun"}})).text(), "<Sun|Sun>");

    Template ping("ping", "{pong}");
    ping.declare_template("pong", "pong");
    Template pong("pong", "{ping}");
    pong.declare_template("ping", "ping");
    composer.register_template(ping);
    composer.register_template(pong);
    // ping and pong name each other, so composing ping re-enters a template already in progress,
    // reported as TemplateCycle for ping.
    const ComposeResult cycle = composer.compose("ping", {});
    ASSERT_FALSE(cycle.ok());
    EXPECT_EQ(cycle.error(), ComposeError{TemplateCycle{"ping"}});

    Template dangling("dangling", "{x}");
    dangling.declare_template("x", "absent");
    composer.register_template(dangling);
    // A template slot whose target is not registered reports TemplateMissing with the target's
    // name, not the slot's.
    EXPECT_EQ(composer.compose("dangling", {}).error(), ComposeError{TemplateMissing{"absent"}});
}

TEST(MythosComposer, LexiconSlotPicksAcceptedAtom) {
    Composer composer;
    // Fields in order are text, categories, registers, valence, intensity and tags; the two atoms
    // differ only in the sign of valence.
    composer.lexicon().add({"bright", {1}, {2}, 0.8f, 0.5f, {}});
    composer.lexicon().add({"grim", {1}, {2}, -0.8f, 0.5f, {}});
    Template tmpl("mood", "a {word} omen");
    tmpl.declare_lexicon("word", LexiconSource{});  // category and register from the context
    composer.register_template(tmpl);

    ComposeContext ctx;
    ctx.category = 1;
    ctx.register_code = 2;
    ctx.tone = 0.9f;
    // A tone of 0.9 is above the positive threshold, so only the positive-valence atom passes;
    // -0.9 selects the negative one.
    EXPECT_EQ(composer.compose("mood", ctx).text(), "a bright omen");
    ctx.tone = -0.9f;
    EXPECT_EQ(composer.compose("mood", ctx).text(), "a grim omen");
    ctx.category = 7;
    // No atom lists category 7, so the slot reports LexiconEmpty under its own name.
    EXPECT_EQ(composer.compose("mood", ctx).error(), ComposeError{LexiconEmpty{"word"}});
}

TEST(MythosComposer, MythosShortAppendsExclamationToTheSentence) {
    Grammar g("Root");
    // Setup and Punchline each have a single alternative, so the weights do not matter and any
    // seed yields the same sentence.
    g.add_rule("Root", {Symbol::non_terminal("Setup"), Symbol::terminal("，"), Symbol::non_terminal("Punchline")}, 1.0f);
    g.add_rule("Setup", {Symbol::terminal("塔倒了")}, 10.0f);
    g.add_rule("Punchline", {Symbol::terminal("金币满地")}, 1.0f);
    SplitMix64 rng(5);

    Composer composer;
    composer.register_template(make_mythos_short());
    // rule_outcome is supplied but does not appear in the expected text; the omen is followed by a
    // full-width exclamation mark.
    const ComposeResult result = composer.compose(
        kMythosShortName, with_values({{"lsystem_omen", g.generate(rng)}, {"rule_outcome", "ignored"}}));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.text(), "塔倒了，金币满地！");
}

}  // namespace
}  // namespace mythos
