#pragma once
// What every economy command checks first, and the rule numbers it reads.
#include <cstdint>
#include <string>

#include "core/command_context.hpp"

namespace velmora::economy {

struct Payer {
  ecs::Entity entity;
  std::string id;
};

// The active player's wallet ("Wallet") and id ("PlayerMarker").
Payer require_payer(CommandContext& ctx);
Wallet& require_wallet(CommandContext& ctx, ecs::Entity player);

struct EconomyParams {
  uint32_t max_level = 5;
  uint32_t landmark_level = 5;
  uint64_t giant_base = 500;  // G
  uint64_t tax = 200;
  uint64_t base_upgrade_cost = 1000;
  uint64_t landmark_increment = 5000;  // I
  double upgrade_cost_multiplier = 1.5;
  double rent_escalation = 1.2;
  double casual_wealth_tax_rate = 0.05;
};

EconomyParams params_of(const GameDataResource& data);
// The data's numbers, or the fallbacks when a tolerant command runs without data.
EconomyParams params_or_defaults(CommandContext& ctx);

// baseRent * r^(level - 1), exponent 0 at level 0.
double escalated_rent(const Space& space, double escalation);

// Price, or for a price-0 giant landmark max(pool, G) (G without a pool).
uint64_t purchase_price(const Space& space, uint64_t giant_base);

// Removes the player's pending decision when it is of the kind being answered.
void clear_pending(CommandContext& ctx, ecs::Entity player, PendingActionType answered);

}  // namespace velmora::economy
