#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "mythos/uniform.hpp"

// Replays fixed draws (the last one repeats) and counts the calls.
class ScriptedSource final : public mythos::UniformSource {
public:
    explicit ScriptedSource(std::vector<double> draws) : draws_(std::move(draws)) {}

    double next_unit() override {
        const double u = draws_[std::min(calls_, draws_.size() - 1)];
        ++calls_;
        return u;
    }

    std::size_t calls() const { return calls_; }

private:
    std::vector<double> draws_;
    std::size_t calls_ = 0;
};
