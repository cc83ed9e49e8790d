#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mythos/atoms.hpp"
#include "mythos/uniform.hpp"

namespace mythos {

class Lexicon {
public:
    void add(Atom atom) { atoms_.push_back(std::move(atom)); }
    std::size_t size() const { return atoms_.size(); }
    bool empty() const { return atoms_.empty(); }

    // Accepted atoms in insertion order; when some carry a preferred tag,
    // only those.
    std::vector<const Atom*> candidates(const LexiconQuery& query) const;

    // Uniform pick among the candidates; nothing when none is accepted.
    std::optional<std::string> pick(const LexiconQuery& query, UniformSource& rng) const;

private:
    std::vector<Atom> atoms_;
};

}  // namespace mythos
