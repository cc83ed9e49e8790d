#pragma once
// Modifiers the card rules create and read: the shield check, the rent
// factor, the turn lock and the engine's modifier id counter.
#include <cstdint>
#include <optional>
#include <string>

#include "core/command_context.hpp"

namespace velmora::cards {

// Counts every modifier the engine creates. It lives per engine (not per
// process) so engines stay independent and reproducible side by side.
struct ModifierCounter {
  uint64_t next = 0;
};

// "wasm_mod_<type>_<n>" or "shield_granted_<n>", taking the next n.
std::string next_modifier_id(CommandContext& ctx, const std::string& prefix);

// Adds a modifier the engine created. No value is set: readers fall back to
// the type's default factor.
void add_modifier(ModifierList& list, const std::string& id, const std::string& type,
                  uint32_t duration_turns, std::optional<std::string> source);

// Whether the player's shield absorbs a hostile effect; consumes what absorbed it.
bool shield_absorbs(CommandContext& ctx, ecs::Entity player);

// The player's rent factor: at least 1, raised by active rent modifiers.
double rent_factor(const ModifierList* modifiers);

// An active "skip_turn" or "frozen" modifier.
bool turn_locked(const ModifierList* modifiers);

bool is_lock_modifier(const Modifier& modifier);

}  // namespace velmora::cards
