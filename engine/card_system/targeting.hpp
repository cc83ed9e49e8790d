#pragma once
// Who a targeted card effect hits.
#include <optional>
#include <string>
#include <vector>

#include "core/command_context.hpp"

namespace velmora::cards {

// Other players that are not bankrupt, in the order of the player list.
std::vector<ecs::Entity> eligible_opponents(CommandContext& ctx, ecs::Entity caster);

// Eligible opponents standing on the caster's space.
std::vector<ecs::Entity> opponents_on_same_space(CommandContext& ctx, ecs::Entity caster);

// "Self", "RandomOpponent" (a seeded draw), "RichestOpponent" or a player id.
// No target when nobody fits.
std::optional<ecs::Entity> resolve_target(CommandContext& ctx, ecs::Entity caster, const std::string& target,
                                          bool self_allowed);

}  // namespace velmora::cards
