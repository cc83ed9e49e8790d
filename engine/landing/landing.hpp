#pragma once
// Resolving the space a player lands on, the generated space events and their resolution.
#include <optional>
#include <string>
#include <vector>

#include "core/handler.hpp"
#include "mythos/uniform.hpp"

namespace velmora {

// Resolves the landing of `player` on `space_id`; may leave a pending decision.
std::optional<PendingAction> resolve_space(CommandContext& ctx, ecs::Entity player, const std::string& space_id,
                                           uint32_t multiplier, bool ignore_rent);

// Writes a fresh event for `player` on `space` out of the current situation.
// Amounts come from the seeded generator; `wording` picks the narrative.
SpaceEventConfig generate_space_event(CommandContext& ctx, ecs::Entity player, const Space& space,
                                      mythos::UniformSource& wording);
SpaceEventConfig generate_space_event(CommandContext& ctx, ecs::Entity player, const Space& space);

// The golden hub payout offered on a crossroads, for multiplier m (already clamped).
SpaceEventConfig crossroads_event(CommandContext& ctx, const Space& hub, uint32_t m);

struct SpaceEventResolution {
  std::optional<std::string> updated_space_id;  // the last space the event changed
  std::vector<std::string> path;
  std::optional<PendingAction> pending;
};

// Applies the event stored on `space_id` for `player`: money, steal, pool and
// shares, then the event's effects.
SpaceEventResolution resolve_space_event(CommandContext& ctx, ecs::Entity player, const std::string& space_id);

void handle_resolve_space(CommandContext& ctx, const GameCommand& command);
void handle_resolve_space_event(CommandContext& ctx, const GameCommand& command);
void handle_resolve_event(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
