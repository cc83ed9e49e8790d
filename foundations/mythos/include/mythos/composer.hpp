#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "mythos/lexicon.hpp"
#include "mythos/uniform.hpp"

namespace mythos {

// ---- Slots ----------------------------------------------------------------

struct ValueSource {
    std::optional<std::string> default_text;
};

// Category and register fall back to the context's bytes when unset.
struct LexiconSource {
    std::optional<std::uint8_t> category;
    std::optional<std::uint8_t> register_code;
    std::optional<float> min_valence;
    std::optional<float> max_valence;
    std::optional<float> min_intensity;
    std::vector<std::string> tags;
};

struct TemplateSource {
    std::string template_name;
};

struct Slot {
    std::string name;
    std::variant<ValueSource, LexiconSource, TemplateSource> source;
};

// ---- Template -------------------------------------------------------------

// A named body with "{slot}" placeholders. The body is scanned once, into
// alternating literal pieces and placeholder names.
class Template {
public:
    struct Piece {
        std::string text;  // literal text, or the placeholder name
        bool placeholder = false;
    };

    Template(std::string name, std::string body);

    // Declaring a slot name again replaces its source and keeps its order.
    Template& declare_value(std::string slot, std::optional<std::string> default_text = std::nullopt);
    Template& declare_lexicon(std::string slot, LexiconSource query);
    Template& declare_template(std::string slot, std::string template_name);

    const std::string& name() const { return name_; }
    const std::string& body() const { return body_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    std::vector<std::string> placeholders() const;

    // Fills each placeholder that names a filled slot; other placeholders
    // stay as written. Filled texts are never rescanned.
    std::string render(const std::map<std::string, std::string, std::less<>>& filled) const;

private:
    void declare(Slot slot);

    std::string name_;
    std::string body_;
    std::vector<Piece> pieces_;
    std::vector<Slot> slots_;
};

// ---- Composition ----------------------------------------------------------

struct ComposeContext {
    std::map<std::string, std::string, std::less<>> values;
    float tone = 0.0f;
    std::uint8_t category = 0;
    std::uint8_t register_code = 0;
    std::vector<std::string> tags;  // preferred tags for lexicon picks
};

struct TemplateMissing {
    std::string name;
    friend bool operator==(const TemplateMissing&, const TemplateMissing&) = default;
};
struct ValueMissing {
    std::string slot;
    friend bool operator==(const ValueMissing&, const ValueMissing&) = default;
};
// A template slot leads back to a template that is already being composed.
struct TemplateCycle {
    std::string name;
    friend bool operator==(const TemplateCycle&, const TemplateCycle&) = default;
};
// A lexicon slot for which no atom is accepted.
struct LexiconEmpty {
    std::string slot;
    friend bool operator==(const LexiconEmpty&, const LexiconEmpty&) = default;
};

struct ComposeError {
    std::variant<TemplateMissing, ValueMissing, TemplateCycle, LexiconEmpty> kind;

    std::string message() const;
    friend bool operator==(const ComposeError&, const ComposeError&) = default;
};

class ComposeResult {
public:
    static ComposeResult success(std::string text) { return ComposeResult(std::move(text)); }
    static ComposeResult failure(ComposeError error) { return ComposeResult(std::move(error)); }

    bool ok() const { return std::holds_alternative<std::string>(value_); }
    explicit operator bool() const { return ok(); }

    // Throws std::bad_variant_access when asked for the wrong side.
    const std::string& text() const { return std::get<std::string>(value_); }
    const ComposeError& error() const { return std::get<ComposeError>(value_); }

    std::string text_or(std::string fallback) const { return ok() ? text() : std::move(fallback); }

private:
    explicit ComposeResult(std::string text) : value_(std::move(text)) {}
    explicit ComposeResult(ComposeError error) : value_(std::move(error)) {}

    std::variant<std::string, ComposeError> value_;
};

class Composer {
public:
    explicit Composer(std::uint64_t pick_seed = 0x6D7974686F73ull) : pick_rng_(pick_seed) {}

    // A template with the same name replaces the earlier one.
    void register_template(Template tmpl);
    const Template* find(std::string_view name) const;

    Lexicon& lexicon() { return lexicon_; }
    const Lexicon& lexicon() const { return lexicon_; }

    ComposeResult compose(std::string_view name, const ComposeContext& context);

private:
    ComposeResult compose_nested(std::string_view name, const ComposeContext& context,
                                 std::vector<std::string>& active);
    ComposeResult fill_slot(const Slot& slot, const ComposeContext& context,
                            std::vector<std::string>& active);

    std::unordered_map<std::string, Template> templates_;
    Lexicon lexicon_;
    SplitMix64 pick_rng_;  // the composer's own generator for lexicon picks
};

// ---- The engine's narrative template -------------------------------------

inline constexpr std::string_view kMythosShortName = "mythos_short";
inline constexpr std::string_view kMythosOmenSlot = "lsystem_omen";

// "{lsystem_omen}！" with the single value slot lsystem_omen.
Template make_mythos_short();

}  // namespace mythos
