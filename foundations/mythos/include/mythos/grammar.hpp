#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mythos/uniform.hpp"

namespace mythos {

// A grammar symbol: a non-terminal (rewritten through its rules) or a
// terminal (copied as text).
struct Symbol {
    enum class Kind { NonTerminal, Terminal };

    Kind kind = Kind::Terminal;
    std::string text;  // the name of a non-terminal or the text of a terminal

    static Symbol non_terminal(std::string name) { return {Kind::NonTerminal, std::move(name)}; }
    static Symbol terminal(std::string text) { return {Kind::Terminal, std::move(text)}; }

    bool is_terminal() const { return kind == Kind::Terminal; }
    friend bool operator==(const Symbol&, const Symbol&) = default;
};

// One alternative of a non-terminal.
struct Rule {
    std::vector<Symbol> symbols;
    float weight = 1.0f;
};

// Weighted parallel-rewriting grammar.
class Grammar {
public:
    static constexpr int kDefaultMaxPasses = 8;

    explicit Grammar(std::string start_symbol);

    // Appends an alternative; alternatives keep insertion order.
    void add_rule(const std::string& name, std::vector<Symbol> symbols, float weight);

    void set_separator(std::string separator) { separator_ = std::move(separator); }
    void set_max_passes(int passes) { max_passes_ = passes < 0 ? 0 : passes; }

    const std::string& start_symbol() const { return start_; }
    const std::string& separator() const { return separator_; }
    int max_passes() const { return max_passes_; }
    const std::vector<Rule>* alternatives(std::string_view name) const;

    // Rewrites the start symbol and joins the result; cannot fail.
    std::string generate(UniformSource& rng) const;

    // The symbol sequence after rewriting, before joining.
    std::vector<Symbol> expand(UniformSource& rng) const;

private:
    std::string start_;
    std::string separator_;
    int max_passes_ = kDefaultMaxPasses;
    std::unordered_map<std::string, std::vector<Rule>> rules_;
};

// Index of the alternative chosen by draw u in [0, 1), or npos when the
// alternatives cannot be chosen from (none, a negative or non-finite
// weight, or a zero total).
std::size_t choose_alternative(const std::vector<Rule>& alternatives, double u);
inline constexpr std::size_t kNoChoice = static_cast<std::size_t>(-1);

}  // namespace mythos
