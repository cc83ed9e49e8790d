#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mythos {

// A word or phrase of the lexicon with the category and register bytes it
// belongs to and two scores.
struct Atom {
    std::string text;
    std::vector<std::uint8_t> categories;
    std::vector<std::uint8_t> registers;
    float valence = 0.0f;    // first score: how positive the atom reads
    float intensity = 0.0f;  // second score: how strong it is
    std::vector<std::string> tags;
};

enum class Polarity { Negative, Neutral, Positive };

// A tone above 0.3 is positive, below -0.3 negative.
Polarity polarity_from_tone(float tone);

struct LexiconQuery {
    std::uint8_t category = 0;
    std::uint8_t register_code = 0;
    std::optional<float> min_valence;
    std::optional<float> max_valence;
    std::optional<float> min_intensity;
    std::vector<std::string> required_tags;  // every tag must be on the atom
    std::vector<std::string> preferred_tags;  // atoms with any of these win
    Polarity polarity = Polarity::Neutral;
};

// A positive query that sets no lower valence bound only takes atoms with
// valence >= 0, a negative one without upper bound only valence <= 0.
bool accepts(const LexiconQuery& query, const Atom& atom);

bool has_any_tag(const Atom& atom, const std::vector<std::string>& tags);

}  // namespace mythos
