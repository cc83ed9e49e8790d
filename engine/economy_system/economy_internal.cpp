/*
 * Shared first checks and number sources for the economy commands. A missing required component
 * throws ComponentMissing with the bare component name. Rule parameters come from game data, or
 * from the EconomyParams fallbacks when there is none. Small pricing helpers compute rent and
 * purchase price.
 */
#include "economy_system/economy_internal.hpp"

#include <algorithm>
#include <cmath>

namespace velmora::economy {

Wallet& require_wallet(CommandContext& ctx, ecs::Entity player) {
  auto* wallet = ctx.try_component<Wallet>(player);
  if (wallet == nullptr) throw EngineError::component_missing("Wallet");
  return *wallet;
}

Payer require_payer(CommandContext& ctx) {
  // The wallet is checked first, so a player missing both components reports Wallet.
  require_wallet(ctx, ctx.active());
  const auto* identity = ctx.try_component<Identity>(ctx.active());
  if (identity == nullptr) throw EngineError::component_missing("PlayerMarker");
  return {ctx.active(), identity->id};
}

EconomyParams params_of(const GameDataResource& data) {
  EconomyParams p;
  p.max_level = data.rules.max_property_level;
  p.landmark_level = data.rules.landmark_level;
  p.giant_base = data.rules.giant_landmark_base_investment;
  p.tax = data.economy.tax_amount;
  p.base_upgrade_cost = data.economy.base_upgrade_cost;
  p.landmark_increment = data.economy.landmark_investment_increment;
  p.upgrade_cost_multiplier = data.economy.upgrade_cost_multiplier;
  p.rent_escalation = data.economy.rent_escalation_multiplier;
  p.casual_wealth_tax_rate = data.economy.casual_wealth_tax_rate;
  return p;
}

EconomyParams params_or_defaults(CommandContext& ctx) {
  const auto* data = ctx.world().resource<GameDataResource>();
  return data ? params_of(*data) : EconomyParams{};
}

double escalated_rent(const Space& space, double escalation) {
  // Levels 0 and 1 both give the base rent; for example, base 100 at level 3 with escalation 1.2
  // gives 100 * 1.44 = 144.
  const double exponent = space.level == 0 ? 0.0 : static_cast<double>(space.level - 1);
  return static_cast<double>(space.base_rent) * std::pow(escalation, exponent);
}

uint64_t purchase_price(const Space& space, uint64_t giant_base) {
  if (space.price != 0 || !space.is_giant_landmark.value_or(false)) return space.price;
  // A pool below G is raised to G: a pool of 300 with G 500 costs 500, and a pool of 800 costs
  // 800.
  return space.investment_pool ? std::max(*space.investment_pool, giant_base) : giant_base;
}

void clear_pending(CommandContext& ctx, ecs::Entity player, PendingActionType answered) {
  const auto* pending = ctx.try_component<PendingDecision>(player);
  // A pending decision of a different kind stays in place.
  if (pending != nullptr && pending->action.type == answered) ctx.world().remove<PendingDecision>(player);
}

}  // namespace velmora::economy
