/*
 * Filters the lexicon's atoms by a query and draws one of them uniformly. candidates keeps the
 * atoms that accepts passes, then narrows them to those carrying a preferred tag when any do. pick
 * then maps a clamped unit draw onto that list.
 */
#include "mythos/lexicon.hpp"

#include <algorithm>

namespace mythos {

std::vector<const Atom*> Lexicon::candidates(const LexiconQuery& query) const {
    std::vector<const Atom*> accepted;
    for (const Atom& atom : atoms_) {
        if (accepts(query, atom)) accepted.push_back(&atom);
    }
    std::vector<const Atom*> preferred;
    for (const Atom* atom : accepted) {
        if (has_any_tag(*atom, query.preferred_tags)) preferred.push_back(atom);
    }
    // When no accepted atom carries a preferred tag, the preference is dropped rather than leaving
    // nothing.
    return preferred.empty() ? accepted : preferred;
}

std::optional<std::string> Lexicon::pick(const LexiconQuery& query, UniformSource& rng) const {
    const std::vector<const Atom*> found = candidates(query);
    if (found.empty()) return std::nullopt;
    const double u = clamp_unit(rng.next_unit());
    // Example: three candidates and u 0.67 give index 2; the min keeps the index in range at the
    // top end.
    const auto index = std::min(found.size() - 1, static_cast<std::size_t>(u * static_cast<double>(found.size())));
    return found[index]->text;
}

}  // namespace mythos
