/*
 * Decides whether a lexicon atom matches a query: its category and register lists must contain the
 * query's bytes, its scores must lie within the optional bounds, and it must carry every required
 * tag. A tone maps to a polarity, which supplies a valence bound only where the query leaves that
 * bound unset.
 */
#include "mythos/atoms.hpp"

#include <algorithm>

namespace mythos {

namespace {

constexpr float kToneThreshold = 0.3f;

bool contains_byte(const std::vector<std::uint8_t>& list, std::uint8_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool has_tag(const Atom& atom, const std::string& tag) {
    return std::find(atom.tags.begin(), atom.tags.end(), tag) != atom.tags.end();
}

}  // namespace

Polarity polarity_from_tone(float tone) {
    // The thresholds are strict: a tone of exactly 0.3 or -0.3 is Neutral.
    if (tone > kToneThreshold) return Polarity::Positive;
    if (tone < -kToneThreshold) return Polarity::Negative;
    return Polarity::Neutral;
}

bool has_any_tag(const Atom& atom, const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return has_tag(atom, t); });
}

bool accepts(const LexiconQuery& query, const Atom& atom) {
    if (!contains_byte(atom.categories, query.category)) return false;
    if (!contains_byte(atom.registers, query.register_code)) return false;

    std::optional<float> min_valence = query.min_valence;
    std::optional<float> max_valence = query.max_valence;
    // Example: a Positive query without min_valence rejects an atom at -0.1, while min_valence =
    // -0.5 would accept it.
    if (query.polarity == Polarity::Positive && !min_valence) min_valence = 0.0f;
    if (query.polarity == Polarity::Negative && !max_valence) max_valence = 0.0f;

    // Written as "not within" so a NaN score is rejected.
    if (min_valence && !(atom.valence >= *min_valence)) return false;
    if (max_valence && !(atom.valence <= *max_valence)) return false;
    if (query.min_intensity && !(atom.intensity >= *query.min_intensity)) return false;

    // An empty required_tags list accepts any atom.
    return std::all_of(query.required_tags.begin(), query.required_tags.end(),
                       [&](const std::string& t) { return has_tag(atom, t); });
}

}  // namespace mythos
