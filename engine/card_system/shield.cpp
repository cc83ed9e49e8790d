/*
 * Creates and reads player modifiers for the card rules. It covers a per-engine counter that names
 * new modifiers, the shield check that uses up one protection, the rent factor and the turn lock.
 * Some modifier records have no id field, so id access goes through compile-time checks.
 */
#include "card_system/shield.hpp"

#include <algorithm>
#include <cmath>

#include "card_system/player_state.hpp"

namespace velmora::cards {

namespace {

// The wire record of a modifier may not carry an id; set it where it does.
template <class M>
void set_modifier_id(M& modifier, const std::string& id) {
  // The requires-expression is checked at compile time, so a modifier type without an id still
  // compiles and just skips the assignment.
  if constexpr (requires { modifier.id = id; }) modifier.id = id;
}

template <class M>
bool modifier_id_is(const M& modifier, const char* text) {
  if constexpr (requires { modifier.id == text; }) {
    return modifier.id == text;
  } else {
    return false;
  }
}

// A modifier without a value, or with 0, takes the default; a positive value overrides it.
double value_or(const Modifier& m, double fallback) {
  // Negative and non-finite values also fall back, so the default is used unless a positive finite
  // number is stored.
  return (m.value && *m.value > 0 && std::isfinite(*m.value)) ? *m.value : fallback;
}

}  // namespace

std::string next_modifier_id(CommandContext& ctx, const std::string& prefix) {
  auto* counter = ctx.world().resource<ModifierCounter>();
  if (counter == nullptr) {
    ctx.world().insert_resource(ModifierCounter{});
    counter = ctx.world().resource<ModifierCounter>();
  }
  // The counter is created on first use, and the post-increment makes the first id end in 0.
  return prefix + std::to_string(counter->next++);
}

void add_modifier(ModifierList& list, const std::string& id, const std::string& type,
                  uint32_t duration_turns, std::optional<std::string> source) {
  Modifier m;
  m.type = type;
  m.duration_turns = duration_turns;
  m.value = 0;  // engine-made modifiers always carry a number
  m.source_player_id = std::move(source);
  set_modifier_id(m, id);
  list.items.push_back(std::move(m));
}

bool shield_absorbs(CommandContext& ctx, ecs::Entity player) {
  if (auto* modifiers = ctx.try_component<ModifierList>(player)) {
    auto& items = modifiers->items;
    auto it = std::find_if(items.begin(), items.end(), [](const Modifier& m) { return m.type == "shield"; });
    if (it != items.end()) {
      items.erase(it);
      ++ctx.out().shields_used;
      return true;
    }
  }
  if (auto* wallet = ctx.try_component<Wallet>(player); wallet != nullptr && wallet->shields > 0) {
    wallet->shields -= 1;
    ++ctx.out().shields_used;
    return true;
  }
  // Sources are tried in a fixed order. The random draw happens only in casual games, for a player
  // who holds the relic and has no other shield, so the seeded stream advances only in that case.
  if (!ctx.ranked() && has_relic(ctx, player, "crystal_shield") && ctx.rng().unit_f64() < 0.2) {
    ++ctx.out().shields_used;
    return true;
  }
  return false;
}

double rent_factor(const ModifierList* modifiers) {
  double factor = 1.0;
  if (modifiers == nullptr) return factor;
  for (const auto& m : modifiers->items) {
    if (m.duration_turns == 0) continue;
    // Factors combine by maximum, not by product: a double_rent with no value (2.0) and a
    // rent_boost of 3 give 3. Modifiers with zero turns left are ignored.
    if (m.type == "double_rent") factor = std::max(factor, value_or(m, 2.0));
    if (m.type == "rent_boost" || m.type == "rent_multiplier") factor = std::max(factor, value_or(m, 1.5));
  }
  return factor;
}

bool is_lock_modifier(const Modifier& m) {
  return m.type == "skip_turn" || m.type == "frozen" || modifier_id_is(m, "skip_turn") || modifier_id_is(m, "frozen");
}

// A lock counts only while it has turns left, and it can be recognised by its type or by its id.
bool turn_locked(const ModifierList* modifiers) {
  if (modifiers == nullptr) return false;
  return std::any_of(modifiers->items.begin(), modifiers->items.end(),
                     [](const Modifier& m) { return m.duration_turns > 0 && is_lock_modifier(m); });
}

}  // namespace velmora::cards
