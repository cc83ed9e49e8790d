/*
 * Turns templates into text. A body is split once into literal and placeholder pieces. compose
 * fills each declared slot in order from a context value or default, a lexicon pick, or another
 * template composed recursively, then renders the pieces. The stack of active templates is passed
 * down, so recursion back into one of them stops with TemplateCycle, and the first failing slot
 * ends the composition with its error. Lexicon picks draw from pick_rng_, so slot order decides
 * which atoms a given seed yields.
 */
#include "mythos/composer.hpp"

#include <algorithm>

namespace mythos {

namespace {

std::vector<Template::Piece> scan_body(const std::string& body) {
    std::vector<Template::Piece> pieces;
    std::string literal;
    std::size_t pos = 0;
    while (pos < body.size()) {
        const std::size_t open = body.find('{', pos);
        // The closing brace is searched only after the opening one, so "a}b{x" stays all literal
        // and "{a{b}" gives the placeholder name "a{b"; "{}" gives an empty name.
        const std::size_t close = open == std::string::npos ? std::string::npos : body.find('}', open + 1);
        if (close == std::string::npos) {
            // No complete placeholder remains: the rest is plain text.
            literal.append(body, pos, std::string::npos);
            break;
        }
        literal.append(body, pos, open - pos);
        if (!literal.empty()) pieces.push_back({std::move(literal), false});
        // Clearing after the move leaves literal empty, whatever state the move left it in.
        literal.clear();
        pieces.push_back({body.substr(open + 1, close - open - 1), true});
        pos = close + 1;
    }
    if (!literal.empty()) pieces.push_back({std::move(literal), false});
    return pieces;
}

struct ErrorMessage {
    std::string operator()(const TemplateMissing& e) const { return "template missing: " + e.name; }
    std::string operator()(const ValueMissing& e) const { return "value missing: " + e.slot; }
    std::string operator()(const TemplateCycle& e) const { return "template cycle: " + e.name; }
    std::string operator()(const LexiconEmpty& e) const { return "no lexicon atom for slot: " + e.slot; }
};

}  // namespace

// ---- Template -------------------------------------------------------------

Template::Template(std::string name, std::string body)
    : name_(std::move(name)), body_(std::move(body)), pieces_(scan_body(body_)) {}

void Template::declare(Slot slot) {
    auto same = [&](const Slot& s) { return s.name == slot.name; };
    auto it = std::find_if(slots_.begin(), slots_.end(), same);
    if (it != slots_.end()) {
        it->source = std::move(slot.source);
    } else {
        slots_.push_back(std::move(slot));
    }
}

Template& Template::declare_value(std::string slot, std::optional<std::string> default_text) {
    declare(Slot{std::move(slot), ValueSource{std::move(default_text)}});
    return *this;
}

Template& Template::declare_lexicon(std::string slot, LexiconSource query) {
    declare(Slot{std::move(slot), std::move(query)});
    return *this;
}

Template& Template::declare_template(std::string slot, std::string template_name) {
    declare(Slot{std::move(slot), TemplateSource{std::move(template_name)}});
    return *this;
}

std::vector<std::string> Template::placeholders() const {
    std::vector<std::string> names;
    for (const Piece& piece : pieces_) {
        if (piece.placeholder) names.push_back(piece.text);
    }
    return names;
}

std::string Template::render(const std::map<std::string, std::string, std::less<>>& filled) const {
    std::string out;
    for (const Piece& piece : pieces_) {
        if (!piece.placeholder) {
            out += piece.text;
            continue;
        }
        auto it = filled.find(piece.text);
        if (it != filled.end()) {
            out += it->second;
        } else {
            // An unfilled placeholder is written back with its braces, so "{x}" survives a render
            // that has no x.
            out += '{';
            out += piece.text;
            out += '}';
        }
    }
    return out;
}

// ---- Errors ---------------------------------------------------------------

std::string ComposeError::message() const { return std::visit(ErrorMessage{}, kind); }

// ---- Composer -------------------------------------------------------------

void Composer::register_template(Template tmpl) {
    // The key is copied out first, so it never reads from tmpl after tmpl is moved into the map.
    std::string name = tmpl.name();
    templates_.insert_or_assign(std::move(name), std::move(tmpl));
}

const Template* Composer::find(std::string_view name) const {
    // The map's hash takes std::string, so the view is copied into one for the lookup.
    auto it = templates_.find(std::string(name));
    return it == templates_.end() ? nullptr : &it->second;
}

ComposeResult Composer::compose(std::string_view name, const ComposeContext& context) {
    std::vector<std::string> active;
    return compose_nested(name, context, active);
}

ComposeResult Composer::compose_nested(std::string_view name, const ComposeContext& context,
                                       std::vector<std::string>& active) {
    const Template* tmpl = find(name);
    // A missing template is reported before the cycle check, and only templates on the current
    // path count as active.
    if (tmpl == nullptr) return ComposeResult::failure({TemplateMissing{std::string(name)}});
    if (std::find(active.begin(), active.end(), name) != active.end()) {
        return ComposeResult::failure({TemplateCycle{std::string(name)}});
    }

    // The name is pushed before the slots are filled and popped on every exit, so two sibling
    // slots may compose the same template, while A naming B naming A fails with
    // TemplateCycle{"A"}.
    active.emplace_back(name);
    std::map<std::string, std::string, std::less<>> filled;
    for (const Slot& slot : tmpl->slots()) {
        ComposeResult text = fill_slot(slot, context, active);
        if (!text.ok()) {
            active.pop_back();
            return text;
        }
        // Slots are filled even when the body has no placeholder for them, so an unused slot can
        // still fail the composition or consume a lexicon pick.
        filled.insert_or_assign(slot.name, text.text());
    }
    active.pop_back();
    return ComposeResult::success(tmpl->render(filled));
}

ComposeResult Composer::fill_slot(const Slot& slot, const ComposeContext& context,
                                  std::vector<std::string>& active) {
    if (const auto* value = std::get_if<ValueSource>(&slot.source)) {
        auto it = context.values.find(slot.name);
        // A context value beats the slot's default; ValueMissing is returned only when both are
        // absent.
        if (it != context.values.end()) return ComposeResult::success(it->second);
        if (value->default_text) return ComposeResult::success(*value->default_text);
        return ComposeResult::failure({ValueMissing{slot.name}});
    }
    if (const auto* nested = std::get_if<TemplateSource>(&slot.source)) {
        return compose_nested(nested->template_name, context, active);
    }
    const auto& source = std::get<LexiconSource>(slot.source);
    LexiconQuery query;
    query.category = source.category.value_or(context.category);
    query.register_code = source.register_code.value_or(context.register_code);
    query.min_valence = source.min_valence;
    query.max_valence = source.max_valence;
    query.min_intensity = source.min_intensity;
    // The slot's tags must all be on the atom, whereas the context's tags only narrow the pick
    // when some candidate carries one.
    query.required_tags = source.tags;
    query.preferred_tags = context.tags;
    // Example: a context tone of 0.5 makes the query Positive, so without a slot min_valence only
    // atoms with valence >= 0 qualify.
    query.polarity = polarity_from_tone(context.tone);
    std::optional<std::string> picked = lexicon_.pick(query, pick_rng_);
    if (!picked) return ComposeResult::failure({LexiconEmpty{slot.name}});
    return ComposeResult::success(std::move(*picked));
}

// ---- The engine's narrative template -------------------------------------

Template make_mythos_short() {
    // Built by appending: g++ 12 warns falsely on "literal" + std::string&&.
    std::string body = "{";
    body.append(kMythosOmenSlot);
    body.append("}！");
    Template tmpl{std::string(kMythosShortName), std::move(body)};
    // The slot has no default, so composing mythos_short fails with ValueMissing unless the
    // context values contain lsystem_omen.
    tmpl.declare_value(std::string(kMythosOmenSlot));
    return tmpl;
}

}  // namespace mythos
