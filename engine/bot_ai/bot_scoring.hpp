#pragma once
// How a bot rates the cards in its hand.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/resources.hpp"
#include "game_data/game_data.hpp"
#include "wire/records.hpp"

namespace velmora::bots {

// Steps and direction of the last movement effect of a list.
struct Stride {
  uint64_t steps = 0;
  bool backwards = false;
};
std::optional<Stride> card_stride(const std::vector<CardAction>& effects);

// Where a plain walk ends: forward along the first successor that is not the
// previous node, backwards to the previous node first and then to the first
// predecessor. A node without a way on ends the walk.
std::string simulate_walk(const BoardResource& board, const std::string& position,
                          const std::optional<std::string>& previous, uint64_t steps, bool backwards);

// The value of ending a move on `space_id` for the bot.
int64_t landing_score(const BoardResource& board, const std::string& space_id, const std::string& bot_id, bool ranked);

// Score before noise: movement cards by their landing, others a flat 600.
int64_t card_score(const BoardResource& board, const GameDataResource& data, const BotPlayer& bot,
                   const BotCard& card, bool ranked);

}  // namespace velmora::bots
