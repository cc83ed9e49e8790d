#pragma once
// Computer players: which card to play and how to answer a pending decision.
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/world.hpp"
#include "wire/nul_escape.hpp"
#include "wire/records.hpp"

namespace velmora {

// A bot failure carries its full "[BotAI] ..." text.
struct BotError : std::runtime_error {
  explicit BotError(std::string_view text) : std::runtime_error(wire::escape_nul(text)) {}
};

GameCommand compute_bot_turn(ecs::World& world, const std::vector<BotPlayer>& players, const std::string& player_id,
                             const std::string& persona);
GameCommand compute_bot_pending_action(ecs::World& world, const std::vector<BotPlayer>& players,
                                       const std::string& player_id, const PendingAction& pending,
                                       const std::string& persona);

}  // namespace velmora
