#pragma once
// Walking and jumping tokens along the board graph.
#include <optional>
#include <string>
#include <vector>

#include "core/handler.hpp"

namespace velmora {

struct MovementOutcome {
  std::vector<std::string> path;         // start first
  std::optional<PendingAction> pending;  // a chooseDirection when the walk stopped at a fork
};

// Shared by MovePlayer, PlayMovementCard and the movement card effects.
MovementOutcome move_player(CommandContext& ctx, ecs::Entity player, uint32_t steps, uint32_t multiplier,
                            bool force_auto_pick, bool backwards, bool jump_only);

// Continues a walk that stopped at a fork into `next_node_id` (ResolvePath).
// Runs the continuation actions stored in the player's chooseDirection once
// the walk is over.
MovementOutcome resume_movement(CommandContext& ctx, ecs::Entity player, const std::string& next_node_id,
                                uint32_t remaining_steps, uint32_t multiplier, bool is_backwards);

void handle_move_player(CommandContext& ctx, const GameCommand& command);
void handle_play_movement_card(CommandContext& ctx, const GameCommand& command);
void handle_resolve_path(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
