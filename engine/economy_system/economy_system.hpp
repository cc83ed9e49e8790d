#pragma once
// Property purchases and upgrades, tolls, payments with liquidation, investments, plinko.
#include <optional>

#include "core/handler.hpp"

namespace velmora {

// Moves `amount` from `payer` to `recipient` (or to the bank); ranked games
// liquidate and may bankrupt the payer, casual games take what there is.
void pay_money(CommandContext& ctx, ecs::Entity payer, uint64_t amount, std::optional<ecs::Entity> recipient);

void handle_buy_property(CommandContext& ctx, const GameCommand& command);
void handle_upgrade_property(CommandContext& ctx, const GameCommand& command);
void handle_pay_rent(CommandContext& ctx, const GameCommand& command);
void handle_play_plinko(CommandContext& ctx, const GameCommand& command);
void handle_resolve_buy_property(CommandContext& ctx, const GameCommand& command);
void handle_resolve_upgrade_property(CommandContext& ctx, const GameCommand& command);
void handle_resolve_landmark_dispute(CommandContext& ctx, const GameCommand& command);
void handle_resolve_pay_toll(CommandContext& ctx, const GameCommand& command);
void handle_resolve_investment(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
