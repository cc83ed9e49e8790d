/*
 * Tests the lexicon's filters and picking. Polarity comes from tone through strict thresholds, and
 * each field of LexiconQuery is checked against one atom. pick chooses a uniform index over the
 * accepted atoms, and preferred tags narrow that list only when some accepted atom carries one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "mythos/lexicon.hpp"
#include "scripted_source.hpp"

namespace mythos {
namespace {

TEST(MythosLexicon, ToneThresholdsAreStrict) {
    // The thresholds are exclusive: exactly 0.3 and -0.3 still count as neutral.
    EXPECT_EQ(polarity_from_tone(0.31f), Polarity::Positive);
    EXPECT_EQ(polarity_from_tone(0.3f), Polarity::Neutral);
    EXPECT_EQ(polarity_from_tone(-0.3f), Polarity::Neutral);
    EXPECT_EQ(polarity_from_tone(-0.31f), Polarity::Negative);
}

TEST(MythosLexicon, QueryFilters) {
    // Valence 0.5, intensity 0.4, categories 1 and 2, register 5 and tag coin; the base query
    // matches it with no bounds set.
    const Atom atom{"boon", {1, 2}, {5}, 0.5f, 0.4f, {"coin"}};
    auto query = [] {
        LexiconQuery q;
        q.category = 2;
        q.register_code = 5;
        return q;
    };
    struct Case {
        const char* what;
        LexiconQuery q;
        bool accepted;
    };
    std::vector<Case> cases;
    cases.push_back({"plain match", query(), true});
    { auto q = query(); q.category = 3; cases.push_back({"category not listed", q, false}); }
    { auto q = query(); q.register_code = 1; cases.push_back({"register not listed", q, false}); }
    { auto q = query(); q.min_valence = 0.5f; q.max_valence = 0.5f; cases.push_back({"valence bounds inclusive", q, true}); }
    { auto q = query(); q.min_valence = 0.6f; cases.push_back({"valence below min", q, false}); }
    { auto q = query(); q.max_valence = 0.4f; cases.push_back({"valence above max", q, false}); }
    { auto q = query(); q.min_intensity = 0.41f; cases.push_back({"intensity below min", q, false}); }
    { auto q = query(); q.polarity = Polarity::Positive; cases.push_back({"positive tone", q, true}); }
    { auto q = query(); q.polarity = Polarity::Negative; cases.push_back({"negative tone", q, false}); }
    { auto q = query(); q.required_tags = {"coin"}; cases.push_back({"required tag present", q, true}); }
    { auto q = query(); q.required_tags = {"coin", "moon"}; cases.push_back({"required tag absent", q, false}); }
    // Each case changes one field of the base query, so a failure points at that one filter.
    for (const Case& c : cases) EXPECT_EQ(accepts(c.q, atom), c.accepted) << c.what;

    Atom broken = atom;
    broken.valence = std::nanf("");
    LexiconQuery bounded = query();
    bounded.min_valence = -1.0f;
    // A NaN valence is refused once any valence bound is set, even one as loose as -1.
    EXPECT_FALSE(accepts(bounded, broken));
}

TEST(MythosLexicon, PickIsUniformOverAcceptedAtomsAndPrefersContextTags) {
    Lexicon lexicon;
    lexicon.add({"a", {1}, {1}, 0, 0, {}});
    lexicon.add({"b", {1}, {1}, 0, 0, {"night"}});
    lexicon.add({"c", {1}, {1}, 0, 0, {}});
    lexicon.add({"other", {2}, {1}, 0, 0, {"night"}});

    LexiconQuery q;
    q.category = 1;
    q.register_code = 1;
    // other is in category 2, so a, b and c remain and the index is floor(u * 3): 0.0 gives 0,
    // 0.34 gives 1, 0.67 gives 2, and 0.999 gives 2.
    ScriptedSource draws({0.0, 0.34, 0.67, 0.999});
    EXPECT_EQ(lexicon.pick(q, draws), "a");
    EXPECT_EQ(lexicon.pick(q, draws), "b");
    EXPECT_EQ(lexicon.pick(q, draws), "c");
    EXPECT_EQ(lexicon.pick(q, draws), "c");

    q.preferred_tags = {"night"};
    // Among the accepted atoms only b carries night, so the list has one entry and the repeated
    // last draw of 0.999 still picks it.
    EXPECT_EQ(lexicon.pick(q, draws), "b");
    q.preferred_tags = {"dawn"};  // no atom carries it: all accepted remain
    EXPECT_EQ(lexicon.candidates(q).size(), 3u);

    q.category = 9;
    // No atom is in category 9, so pick has no candidates and returns nullopt.
    EXPECT_EQ(lexicon.pick(q, draws), std::nullopt);
}

}  // namespace
}  // namespace mythos
