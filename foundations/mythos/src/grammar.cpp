/*
 * Expands a weighted context-free grammar into text. Rules are kept per name in the order they
 * were added. choose_alternative maps one unit draw onto the cumulative weights of a name's
 * alternatives. expand rewrites every non-terminal of the sequence in the same pass, and stops
 * when a pass changes nothing or max_passes_ passes have run. generate joins the final symbols'
 * text with separator_, and a non-terminal with no usable alternative stays in the output as its
 * own text.
 */
#include "mythos/grammar.hpp"

#include <cmath>

namespace mythos {

// Maps any draw into [0, 1): negative values and NaN become 0, and anything at or above 1 becomes
// the largest double below 1, so a scaled draw stays under the weight total.
double clamp_unit(double u) {
    if (!(u >= 0.0)) return 0.0;  // also catches NaN
    if (u >= 1.0) return std::nextafter(1.0, 0.0);
    return u;
}

Grammar::Grammar(std::string start_symbol) : start_(std::move(start_symbol)) {}

void Grammar::add_rule(const std::string& name, std::vector<Symbol> symbols, float weight) {
    // A repeated name appends another alternative instead of replacing one, so the order of calls
    // is the order that choose_alternative walks.
    rules_[name].push_back(Rule{std::move(symbols), weight});
}

const std::vector<Rule>* Grammar::alternatives(std::string_view name) const {
    // The map is keyed by std::string, so the view is copied into a string for the lookup.
    auto it = rules_.find(std::string(name));
    return it == rules_.end() ? nullptr : &it->second;
}

std::size_t choose_alternative(const std::vector<Rule>& alternatives, double u) {
    double total = 0.0;
    for (const Rule& rule : alternatives) {
        // An infinite weight would make the draw meaningless, so it counts
        // as non-numeric like NaN.
        if (!std::isfinite(rule.weight) || rule.weight < 0.0f) return kNoChoice;
        total += rule.weight;
    }
    // A zero total, as with an empty list or all-zero weights, leaves nothing to choose.
    if (!(total > 0.0)) return kNoChoice;

    // Example: weights {1, 3} and u 0.25 give total 4 and draw 1.0; index 0 covers [0, 1), so the
    // draw falls to index 1.
    const double draw = clamp_unit(u) * total;
    double cumulative = 0.0;
    std::size_t last_positive = kNoChoice;
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        // A zero weight is skipped so it owns no part of the range, and even a draw of 0 cannot
        // land on it.
        if (alternatives[i].weight <= 0.0f) continue;
        cumulative += alternatives[i].weight;
        last_positive = i;
        if (draw < cumulative) return i;
    }
    // Rounding can leave the draw at the total; the last weighted
    // alternative owns that end of the range.
    return last_positive;
}

std::vector<Symbol> Grammar::expand(UniformSource& rng) const {
    // The sequence starts as the start symbol alone; with max_passes_ of 0 the loop never runs and
    // that name is the output.
    std::vector<Symbol> sequence{Symbol::non_terminal(start_)};
    for (int pass = 0; pass < max_passes_; ++pass) {
        std::vector<Symbol> next;
        next.reserve(sequence.size());
        bool replaced = false;
        // Symbols are moved out of the old sequence, which is replaced after the pass, so each
        // non-terminal present at the start of a pass is rewritten once, and symbols inserted by
        // this pass wait for the next one.
        for (Symbol& symbol : sequence) {
            const std::vector<Rule>* alts = symbol.is_terminal() ? nullptr : alternatives(symbol.text);
            std::size_t choice = kNoChoice;
            // Draw only for a non-terminal with alternatives, so terminals do
            // not consume randomness.
            if (alts != nullptr && !alts->empty()) choice = choose_alternative(*alts, rng.next_unit());
            if (choice == kNoChoice) {
                next.push_back(std::move(symbol));
                continue;
            }
            const auto& chosen = (*alts)[choice].symbols;
            next.insert(next.end(), chosen.begin(), chosen.end());
            replaced = true;
        }
        sequence = std::move(next);
        // A pass with no rewrite means the sequence has settled, and further passes would draw
        // nothing.
        if (!replaced) break;
    }
    return sequence;
}

std::string Grammar::generate(UniformSource& rng) const {
    const std::vector<Symbol> sequence = expand(rng);
    std::string out;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // The separator goes only between neighbours, never before the first symbol or after the
        // last.
        if (i > 0) out += separator_;
        out += sequence[i].text;
    }
    return out;
}

}  // namespace mythos
