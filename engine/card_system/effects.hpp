#pragma once
// The card effect interpreter, shared by card plays, continuation actions and space events.
#include <optional>
#include <string>
#include <vector>

#include "core/command_context.hpp"
#include "game_data/card_action.hpp"

namespace velmora {

struct EffectRun {
  std::vector<std::string> path;
  std::optional<PendingAction> pending;
  std::optional<std::string> landing;  // space whose landing is resolved when the list ends
};

EffectRun execute_actions(CommandContext& ctx, ecs::Entity player, const std::vector<CardAction>& actions,
                          std::vector<std::string> path, uint32_t multiplier, bool reversed, int32_t step_delta);

// Draws cards from the seeded generator until the hand holds three.
void refill_hand(CommandContext& ctx, ecs::Entity player);

}  // namespace velmora
