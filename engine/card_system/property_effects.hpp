#pragma once
// Card effects over the whole board: dividends and upgrades.
#include <cstdint>

#include "core/command_context.hpp"

namespace velmora::cards {

// CollectAllRents: rent of every owned space plus dividends of held shares, times m.
void collect_all_rents(CommandContext& ctx, ecs::Entity player, uint32_t multiplier);

// UpgradeAllOwned: raises owned spaces and spaces the player co-invests in.
void upgrade_all_owned(CommandContext& ctx, ecs::Entity player);

}  // namespace velmora::cards
