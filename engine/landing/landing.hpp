#pragma once
// Resolving the space a player lands on.
#include <optional>
#include <string>

#include "core/handler.hpp"

namespace velmora {

// Resolves the landing of `player` on `space_id`; may leave a pending decision.
std::optional<PendingAction> resolve_space(CommandContext& ctx, ecs::Entity player, const std::string& space_id,
                                           uint32_t multiplier, bool ignore_rent);

void handle_resolve_space(CommandContext& ctx, const GameCommand& command);
void handle_resolve_space_event(CommandContext& ctx, const GameCommand& command);
void handle_resolve_event(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
