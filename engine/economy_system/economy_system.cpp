/*
 * Handlers for buying, upgrading and disputing properties, paying rent and tolls, and playing
 * plinko. Each handler first requires the acting payer and opens a MoneyWatch, so that money moved
 * by the handler is reported when it returns; it then loads the board and the economy parameters.
 * The resolve handlers clear their pending dialog before checking the mode or the answer, so a
 * declined or casual answer still closes the dialog. Space changes are announced with
 * ctx.mark_space_mutated, and money moves either directly on a Wallet or through pay_money, which
 * handles a shortfall.
 */
#include "economy_system/economy_system.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy_system/economy_internal.hpp"
#include "economy_system/economy_rules.hpp"

namespace velmora {

using economy::EconomyParams;

namespace {

// A command without a space id yields a reference to one static empty string, so callers can look
// it up and put it in messages without an optional check.
const std::string& space_id_of(const GameCommand& command) {
  static const std::string kEmpty;
  return command.space_id ? *command.space_id : kEmpty;
}

// Throws component_missing, naming the caller and the id, instead of returning null; use it where
// a missing space means a malformed command.
Space& find_or_fail(BoardResource& board, const GameCommand& command, const char* what) {
  Space* space = board.find(space_id_of(command));
  if (space == nullptr) {
    throw EngineError::component_missing(std::string(what) + ": space '" + space_id_of(command) + "' not found");
  }
  return *space;
}

// Shared by BuyProperty and an accepted ResolveBuyProperty.
void buy(CommandContext& ctx, const economy::Payer& payer, Space& space, const EconomyParams& p) {
  // Only an unowned Property can be bought; an owned space or another type returns with no charge.
  if (space.type != PropertyType::Property || space.owner_id) return;
  const uint64_t price = economy::purchase_price(space, p.giant_base);
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  // A zero price means nothing is bought, and too little cash changes nothing, with no partial
  // payment.
  if (price == 0 || wallet.money < price) return;
  wallet.money -= price;
  space.owner_id = payer.id;
  // Keeps a level already above 1; otherwise a new purchase starts at level 1.
  space.level = std::max<uint32_t>(space.level, 1);
  // A giant space bought with an empty pool gets a pool of at least giant_base: price 300 with
  // giant_base 1000 gives 1000. An existing pool is kept.
  if (economy::is_giant(space) && economy::pool_of(space) == 0) space.investment_pool = std::max(price, p.giant_base);
  ctx.mark_space_mutated(space.id);
}

bool upgradable_by(const Space& space, const std::string& payer_id, const EconomyParams& p) {
  // Only the owner can upgrade, and only while below max_level.
  return space.type == PropertyType::Property && space.owner_id == payer_id && space.level < p.max_level;
}

// Pays `cost` and raises the level; at the landmark level the space turns giant.
void upgrade(CommandContext& ctx, const economy::Payer& payer, Space& space, uint64_t cost, const EconomyParams& p,
             bool exactly_at_landmark) {
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  if (wallet.money < cost) return;
  wallet.money -= cost;
  space.level += 1;
  // The command path flags the space giant only on the step that lands exactly on landmark_level.
  // The dialog path flags it at any level at or above landmark_level, so with landmark_level 4 a
  // step from 4 to 5 sets the flag only there. Neither path clears the flag.
  const bool landmark = exactly_at_landmark ? space.level == p.landmark_level : space.level >= p.landmark_level;
  if (landmark) {
    space.is_giant_landmark = true;
    // Only an empty pool is seeded, with twice the price (saturating) or giant_base, whichever is
    // larger.
    if (economy::pool_of(space) == 0) space.investment_pool = std::max(saturating_mul(space.price, 2), p.giant_base);
  }
  ctx.mark_space_mutated(space.id);
}

}  // namespace

void handle_buy_property(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  // A space the board lacks is a malformed command in either mode, never a silent no-op.
  Space& space = find_or_fail(board, command, "buy_property");
  // Casual games still validate the space, then do nothing.
  if (!ctx.ranked()) return;
  buy(ctx, payer, space, p);
}

void handle_resolve_buy_property(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  economy::clear_pending(ctx, payer.entity, PendingActionType::BuyPropertyDialog);
  if (!ctx.ranked() || !command.accept) return;
  // The space is looked up only after a ranked accept, so a decline or a casual answer never fails
  // on a missing space.
  buy(ctx, payer, find_or_fail(board, command, "resolve_buy_property"), p);
}

void handle_upgrade_property(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  if (!ctx.ranked()) return;
  Space* space = board.find(space_id_of(command));
  // Unlike the dialog path, a missing space here is ignored rather than an error.
  if (space == nullptr || !upgradable_by(*space, payer.id, p)) return;
  // The cost base is the price, else the pool raised to giant_base, else giant_base. For example
  // price 0, pool 800 and giant_base 1000 give base 1000, and the cost is trunc(multiplier *
  // 1000).
  const uint64_t base = space->price != 0 ? space->price
                        : space->investment_pool ? std::max(*space->investment_pool, p.giant_base)
                                                 : p.giant_base;
  const uint64_t cost = economy::trunc_u64(p.upgrade_cost_multiplier * static_cast<double>(base));
  upgrade(ctx, payer, *space, cost, p, true);
}

void handle_resolve_upgrade_property(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  economy::clear_pending(ctx, payer.entity, PendingActionType::UpgradePropertyDialog);
  if (!ctx.ranked() || !command.accept) return;
  Space& space = find_or_fail(board, command, "resolve_upgrade_property");
  if (!upgradable_by(space, payer.id, p)) return;
  // The dialog cost doubles with each level: base_upgrade_cost * 2^level, saturating, so base 100
  // at level 3 costs 800.
  upgrade(ctx, payer, space, economy::times_pow2(p.base_upgrade_cost, space.level), p, false);
}

void handle_resolve_landmark_dispute(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  economy::clear_pending(ctx, payer.entity, PendingActionType::LandmarkDispute);
  if (!ctx.ranked() || !command.accept) return;
  Space& space = find_or_fail(board, command, "resolve_landmark_dispute");
  // Only a giant property can be disputed.
  if (space.type != PropertyType::Property || !economy::is_giant(space)) return;
  const uint64_t pool = economy::pool_of(space);
  const bool unowned = !space.owner_id;
  const bool own = space.owner_id == payer.id;
  // For example, with pool 2000 and increment 500, the owner pays 500, an unowned space costs
  // max(2000, giant_base), and a rival pays 2500.
  const uint64_t cost = own       ? p.landmark_increment
                        : unowned ? std::max(pool, p.giant_base)
                                  : saturating_add(pool, p.landmark_increment);
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  if (wallet.money < cost) return;
  wallet.money -= cost;
  // Read before owner_id is overwritten, because owner_entity works from space.owner_id.
  const auto previous_owner = economy::owner_entity(ctx, space);
  space.owner_id = payer.id;
  // The pool grows by the increment even when the owner pays, so an owned dispute adds value
  // without a buy-out.
  space.investment_pool = unowned ? std::max(pool, p.giant_base) : saturating_add(pool, p.landmark_increment);
  space.level = std::min(space.level + 1, p.max_level);
  // The displaced owner is bought out at the pool's value.
  if (!own && previous_owner && pool > 0) economy::add_money(ctx, *previous_owner, pool);
  ctx.mark_space_mutated(space.id);
}

void handle_pay_rent(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  const Space& space = find_or_fail(board, command, "pay_rent");
  // Landing on an unowned space or one's own pays no rent.
  if (!space.owner_id || *space.owner_id == payer.id) return;
  const auto owner = economy::owner_entity(ctx, space);
  // A bankrupt owner collects nothing; an owner not among the players leaves recipient empty, so
  // pay_money sends the rent to the bank.
  if (owner && economy::is_bankrupt(ctx, *owner)) return;
  double base = economy::escalated_rent(space, p.rent_escalation);
  const uint64_t pool = economy::pool_of(space);
  // A giant space with a pool charges at least a tenth of the pool: escalated rent 150 and pool
  // 5000 give 500.
  if (economy::is_giant(space) && pool > 0) base = std::max(base, static_cast<double>(pool) * 0.1);
  const uint64_t rent = economy::trunc_u64(economy::rent_factor(ctx, owner) * base);
  if (rent == 0) return;
  // The shield is consulted only once rent is actually due.
  if (economy::shield_absorbs(ctx, payer.entity)) return;
  pay_money(ctx, payer.entity, rent, owner);
}

namespace {

uint64_t toll_for(CommandContext& ctx, const Space& space, const std::string& payer_id, uint64_t payer_money,
                  const EconomyParams& p) {
  if (space.owner_id) {
    if (*space.owner_id == payer_id) return 0;
    const double factor = economy::rent_factor(ctx, economy::owner_entity(ctx, space));
    // The escalated rent is truncated before the factor is applied, so ordinary spaces round down
    // twice.
    const uint64_t escalated = economy::trunc_u64(economy::escalated_rent(space, p.rent_escalation));
    if (!economy::is_giant(space)) return economy::trunc_u64(factor * static_cast<double>(escalated));
    double base = static_cast<double>(space.base_rent == 0 ? p.tax : escalated);
    const uint64_t pool = economy::pool_of(space);
    if (pool > 0) {
      const double pool_rent = static_cast<double>(pool) * 0.1;
      // Casual games use the pool rent even when it is smaller: escalated 300 and pool 1000 give
      // 300 in ranked games and 100 in casual ones.
      base = ctx.ranked() ? std::max(static_cast<double>(escalated), pool_rent) : pool_rent;
    }
    return economy::trunc_u64(factor * base);
  }
  // Unowned spaces: without a system yield the toll is base_rent, or tax when base_rent is 0; a
  // non-negative yield charges tax; a negative yield charges its magnitude.
  if (!space.system_yield) return space.base_rent != 0 ? space.base_rent : p.tax;
  const int64_t yield = *space.system_yield;
  if (yield >= 0) return p.tax;
  uint64_t toll = static_cast<uint64_t>(-(yield + 1)) + 1;  // -yield without overflow at INT64_MIN
  if (!ctx.ranked()) {
    // Casual games add a wealth tax on the payer's cash as passed in by the caller: yield -250
    // with rate 0.1 and 1000 cash gives 350.
    toll = saturating_add(toll, economy::trunc_u64(p.casual_wealth_tax_rate * static_cast<double>(payer_money)));
  }
  return toll;
}

}  // namespace

void handle_resolve_pay_toll(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  // Tolerates a missing game data resource with the fallback numbers.
  const auto p = economy::params_or_defaults(ctx);
  // The space id comes from the command, else from the payer's UnsettledLanding. A space the board
  // lacks ends the command quietly.
  std::string space_id;
  if (command.space_id) {
    space_id = *command.space_id;
  } else if (const auto* unsettled = ctx.try_component<UnsettledLanding>(payer.entity)) {
    space_id = unsettled->space_id;
  }
  const Space* space = board.find(space_id);
  if (space == nullptr) return;
  const uint64_t toll = toll_for(ctx, *space, payer.id, economy::require_wallet(ctx, payer.entity).money, p);
  if (toll == 0) return;
  if (economy::shield_absorbs(ctx, payer.entity)) return;
  std::optional<ecs::Entity> recipient;
  // Only another player's property pays its owner; an unowned space, an owner without an entity,
  // or a bankrupt owner sends the toll to the bank.
  if (space->owner_id && *space->owner_id != payer.id) {
    auto owner = economy::owner_entity(ctx, *space);
    if (owner && !economy::is_bankrupt(ctx, *owner)) recipient = owner;
  }
  pay_money(ctx, payer.entity, toll, recipient);
}

void handle_play_plinko(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  // Only 500 and 1000 are taken as stakes; anything else plays for 100.
  const uint64_t drop = (command.drop_cost == 500 || command.drop_cost == 1000) ? command.drop_cost : 100;
  if (economy::require_wallet(ctx, payer.entity).money < drop) return;
  // Slot multipliers of the board, left to right; a payout is trusted only
  // when one of them explains it.
  constexpr std::array<double, 9> kSlots = {0.2, 5, 1, 0.5, 2, 0.5, 1, 5, 0.2};
  constexpr std::array<double, 6> kAccepted = {0.2, 0.5, 1, 2, 5, 10};
  const double d = static_cast<double>(drop);
  uint64_t payout = command.payout;
  // A reported payout stands when it equals round(drop * k) for an accepted multiplier: drop 100
  // with payout 20 stands, while 30 or 0 is replaced by a slot draw. The accepted list includes
  // 10, which no slot has.
  const bool explained = payout != 0 && std::any_of(kAccepted.begin(), kAccepted.end(), [&](double k) {
                           return economy::round_u64(d * k) == payout;
                         });
  if (!explained) payout = economy::round_u64(d * kSlots[ctx.rng().index(static_cast<uint32_t>(kSlots.size()))]);
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  // The stake is subtracted before the saturating add; the check above keeps this from going below
  // zero.
  wallet.money = saturating_add(wallet.money - drop, payout);
}

}  // namespace velmora
