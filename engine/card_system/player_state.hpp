#pragma once
// Small pieces of player and board state the card effects share: money with
// saturation, the jail destination, relics, and the resources effects need.
#include <cstdint>
#include <string>

#include "core/command_context.hpp"
#include "core/saturating.hpp"

namespace velmora::cards {

// The casual effect multiplier: 1..5, where 0 counts as 1.
uint32_t clamp_multiplier(uint32_t multiplier);

// trunc(factor * amount) for a non-negative factor, saturated to 64 bits.
uint64_t scale(double factor, double amount);

// Changes money and reports the change as a moneyChanged event.
void credit(CommandContext& ctx, ecs::Entity player, Wallet& wallet, uint64_t amount);
// Takes at most what the wallet holds.
void debit(CommandContext& ctx, ecs::Entity player, Wallet& wallet, uint64_t amount);

bool has_relic(CommandContext& ctx, ecs::Entity player, const std::string& relic);

// The first jail or prison space (or the space "jail"), else the first space, else "start".
std::string jail_destination(const BoardResource& board);
// The first start space (or the space "start"), else the first space, else "start".
std::string start_destination(const BoardResource& board);
bool is_jail_space(const BoardResource& board, const std::string& space_id);

// Places a player on `space_id` as teleports do: no previous position, no
// unsettled landing. Removing the marker moves the entity's row, so component
// references taken before this call are stale afterwards.
void place_player(CommandContext& ctx, ecs::Entity player, const std::string& space_id, const char* missing_text);

// Jails for one turn unless the casual relic "golden_key" protects; a
// self-inflicted jailing is remembered so the term survives the current turn.
void jail_player(CommandContext& ctx, ecs::Entity player, bool self_inflicted, const char* missing_text);
void release_player(CommandContext& ctx, ecs::Entity player, JailState& jail);

}  // namespace velmora::cards
