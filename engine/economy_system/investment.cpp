// Casual co-investment: invest, redeem, visit fee, hostile takeover, short attack.
#include <algorithm>
#include <map>
#include <vector>

#include "economy_system/causal_log.hpp"
#include "economy_system/economy_internal.hpp"
#include "economy_system/economy_rules.hpp"
#include "economy_system/economy_system.hpp"

namespace velmora {

using economy::EconomyParams;
using economy::Payer;
using economy::u128;

namespace {

// Snapshot of the space before the action changes it; callers keep using these pre-change values
// after mutating.
struct Figures {
  uint64_t a;       // ticket: max(price, 100)
  uint64_t pool;    // P
  u128 total;       // T
  uint64_t mine;    // S
  uint32_t holders; // n
};

Figures figures_of(const Space& space, const std::string& player_id) {
  return {std::max<uint64_t>(space.price, 100), economy::pool_of(space), economy::total_shares(space),
          economy::shares_of(space, player_id), economy::holder_count(space)};
}

// Creates the map on first use so callers can index it directly.
std::map<std::string, uint64_t>& shares_map(Space& space) {
  if (!space.investor_shares) space.investor_shares.emplace();
  return *space.investor_shares;
}

// Level at least 1 times base_rent at least floor_rent, saturating: level 3, base_rent 10 and
// floor 20 give 60.
uint64_t visit_base(const Space& space, uint64_t floor_rent) {
  return saturating_mul(std::max<uint64_t>(space.level, 1), std::max(space.base_rent, floor_rent));
}

// Consumes only the first double_rent modifier, and only when one exists.
bool take_double_rent(CommandContext& ctx, ecs::Entity player) {
  auto* mods = ctx.try_component<ModifierList>(player);
  if (mods == nullptr) return false;
  auto it = std::find_if(mods->items.begin(), mods->items.end(),
                         [](const Modifier& m) { return m.type == "double_rent"; });
  if (it == mods->items.end()) return false;
  mods->items.erase(it);
  return true;
}

void invest(CommandContext& ctx, const Payer& payer, Space& space, const EconomyParams& p) {
  const Figures f = figures_of(space, payer.id);
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  if (wallet.money < f.a) return;
  wallet.money -= f.a;
  // Investing clears any sole owner; the space is held through shares from here on.
  space.owner_id.reset();

  const bool existing = f.mine > 0;
  // The first ticket into an empty pool buys shares equal to the ticket. Later tickets buy ticket
  // * total / pool, at least 1: pool 1000, total 500 and ticket 200 buy 100.
  const uint64_t new_shares =
      (f.pool == 0 || f.total == 0) ? f.a : std::max<uint64_t>(economy::narrow(f.a * f.total / f.pool), 1);
  auto& shares = shares_map(space);
  shares[payer.id] = saturating_add(shares[payer.id], new_shares);
  // Counts holders after the new shares are added.
  const uint64_t n = economy::holder_count(space);

  const uint64_t base = visit_base(space, 20);
  uint64_t bonus = 0;
  // A lone holder's bonus is the visit base, plus pool/20 when topping up. With more holders it is
  // base * n + (n-1) * ticket * pct / 100 + a pool part: a newcomer making n=3, with ticket 200,
  // pool 1000 and base 60, gives 180 + 100 + 200 = 480.
  if (n <= 1) {
    bonus = saturating_add(base, existing ? f.pool / 20 : 0);
  } else {
    const uint64_t pct = existing ? 15 : 25;
    const uint64_t pool_part = existing ? f.pool / 10 : f.pool / 5;
    const uint64_t others = economy::narrow(static_cast<u128>(n - 1) * f.a * pct / 100);
    bonus = saturating_add(saturating_add(saturating_mul(base, n), others), pool_part);
  }
  if (take_double_rent(ctx, payer.entity)) bonus = saturating_mul(bonus, 2);

  const uint32_t old_level = space.level;
  const uint32_t new_level = std::min(std::max<uint32_t>(old_level, 1) + 1, p.max_level);
  const bool crosses = old_level < p.landmark_level && new_level >= p.landmark_level;
  // A newcomer making more than two holders, or a step across landmark_level, adds 30% of ticket
  // plus pool.
  if ((!existing && n > 2) || crosses) {
    bonus = saturating_add(bonus, economy::narrow((static_cast<u128>(f.a) + f.pool) * 30 / 100));
  }
  space.level = new_level;
  // The bonus enters the pool without being taken from any wallet.
  space.investment_pool = saturating_add(saturating_add(f.a, f.pool), bonus);
  // Only sets the giant flag; investing never clears it.
  if (new_level >= p.landmark_level || n >= 3) space.is_giant_landmark = true;
  ctx.mark_space_mutated(space.id);
}

// Holders by share count, largest first; equal counts keep id order.
std::vector<std::pair<std::string, uint64_t>> ranked_holders(const Space& space) {
  std::vector<std::pair<std::string, uint64_t>> out;
  if (space.investor_shares) {
    for (const auto& [id, n] : *space.investor_shares) {
      if (n > 0) out.emplace_back(id, n);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

void redeem(CommandContext& ctx, const Payer& payer, Space& space) {
  const Figures f = figures_of(space, payer.id);
  if (f.mine == 0) return;
  // The value is taken before the shares are erased, while the totals still include them.
  const uint64_t value = economy::share_value(space, payer.id);
  economy::add_money(ctx, payer.entity, value);
  shares_map(space).erase(payer.id);
  economy::prune_shares(space);
  const uint32_t left = economy::holder_count(space);
  // When the last holder leaves the space goes back to the bank. A non-inherent space also loses
  // its pool entirely; an inherent one keeps what reset_space leaves.
  if (left == 0) {
    const bool inherent = economy::is_inherent_giant_landmark(space);
    economy::reset_space(space);
    if (!inherent) space.investment_pool.reset();
  } else {
    // Ownership passes to the largest remaining holder.
    if (space.owner_id == payer.id) space.owner_id = ranked_holders(space).front().first;
    // The remaining pool is at least 1; from 201 up it loses 15% but never drops below 200. For
    // example 1000 becomes 850, while 220 loses only 20 and becomes 200.
    uint64_t pool = f.pool > value ? std::max<uint64_t>(f.pool - value, 1) : 1;
    if (pool >= 201) pool -= std::min(pool * 15 / 100, pool - 200);
    space.investment_pool = pool;
  }
  ctx.mark_space_mutated(space.id);
  append_cash_out(ctx.world(), {payer.id, space.id, space.name, value, static_cast<int32_t>(left)});
}

void pay_visit_fee(CommandContext& ctx, const Payer& payer, Space& space) {
  const Figures f = figures_of(space, payer.id);
  // Holders pay nothing, and a space without holders charges nothing.
  if (f.mine > 0 || f.holders == 0) return;
  if (economy::shield_absorbs(ctx, payer.entity)) return;
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  // The fee is capped at the visitor's cash, so a visit never bankrupts anyone.
  const uint64_t fee = std::min(economy::visit_fee(space), wallet.money);
  wallet.money -= fee;
  for (const auto& [id, n] : ranked_holders(space)) {
    // Floored cuts leave dust unpaid, and the cut of a holder with no entity is not paid out
    // either.
    if (auto holder = ctx.entity_of(id)) economy::add_money(ctx, *holder, economy::holder_cut(space, id, fee));
  }
}

void hostile_takeover(CommandContext& ctx, const Payer& payer, Space& space, const EconomyParams& p) {
  const Figures f = figures_of(space, payer.id);
  // Requires shares held by someone else.
  if (f.total <= f.mine) return;
  const uint64_t premium = std::max<uint64_t>(f.a * 3 / 10, 50);
  const uint64_t own_value = economy::share_value(space, payer.id);
  uint64_t cost = premium;
  // The payer buys the part of the pool not already theirs: pool 1000 with own value 250 adds 750
  // to the premium.
  if (space.investment_pool) cost = saturating_add(cost, f.pool - std::min(own_value, f.pool));
  Wallet& wallet = economy::require_wallet(ctx, payer.entity);
  if (wallet.money < cost) return;
  wallet.money -= cost;
  for (const auto& [id, n] : ranked_holders(space)) {
    if (id == payer.id) continue;
    // Values are taken from the shares before they are replaced, and each other holder receives
    // 75% of theirs.
    const uint64_t payout = economy::narrow(static_cast<u128>(economy::share_value(space, id)) * 75 / 100);
    if (auto holder = ctx.entity_of(id)) economy::add_money(ctx, *holder, payout);
  }
  const uint64_t new_pool = saturating_add(premium, f.pool);
  // The payer becomes the only holder, with a share count equal to the new pool, at least 100.
  space.investor_shares = std::map<std::string, uint64_t>{{payer.id, std::max<uint64_t>(new_pool, 100)}};
  space.investment_pool = new_pool;
  space.level = std::min(space.level + 1, p.max_level);
  if (space.level >= p.landmark_level) space.is_giant_landmark = true;
  space.owner_id.reset();
  ctx.mark_space_mutated(space.id);
}

void short_attack(CommandContext& ctx, const Payer& payer, Space& space, const EconomyParams& p) {
  const Figures f = figures_of(space, payer.id);
  if (f.total <= f.mine) return;
  const uint64_t pool = f.pool;
  const uint64_t drain =
      pool <= 160 ? pool / 4 : std::min({std::max<uint64_t>(pool / 5, 60), pool - 100, uint64_t{2500}});
  std::string victim_id;
  // The victim is the largest holder other than the attacker.
  for (const auto& [id, n] : ranked_holders(space)) {
    if (id != payer.id) {
      victim_id = id;
      break;
    }
  }
  uint64_t fee = 0;
  const auto victim = ctx.entity_of(victim_id);
  if (victim) {
    if (auto* w = ctx.try_component<Wallet>(*victim)) {
      // The victim pays the visit base with a floor of 25, capped at their cash; a victim without
      // a wallet pays nothing.
      fee = std::min(visit_base(space, 25), w->money);
      w->money -= fee;
    }
  }
  uint64_t& victim_shares = shares_map(space)[victim_id];
  // The victim loses a fifth of their shares but keeps at least 1.
  victim_shares = std::max<uint64_t>(economy::narrow(static_cast<u128>(victim_shares) * 4 / 5), 1);
  economy::add_money(ctx, payer.entity, saturating_add(fee, drain));
  // The pool is floored at 100, so a small pool can end above its old value: 120 drains 30 and
  // becomes 100.
  space.investment_pool = std::max<uint64_t>(pool - drain, 100);
  // Drops one level, never below 1.
  space.level = std::max<uint32_t>(space.level > 0 ? space.level - 1 : 0, 1);
  const uint32_t holders = economy::holder_count(space);
  // The giant flag survives only for an inherent landmark, a space at or above landmark_level, or
  // three or more holders.
  const bool stays_giant =
      economy::is_inherent_giant_landmark(space) || space.level >= p.landmark_level || holders >= 3;
  if (!stays_giant) space.is_giant_landmark = false;
  ctx.mark_space_mutated(space.id);
  append_cash_out(ctx.world(),
                  {payer.id, space.id, space.name, saturating_add(fee, drain), static_cast<int32_t>(holders)});
}

const char* investment_reason(InvestmentAction action) {
  switch (action) {
    case InvestmentAction::Invest: return "invest";
    case InvestmentAction::Redeem: return "redeem";
    case InvestmentAction::Skip: return "visit_fee";
    case InvestmentAction::HostileTakeover: return "takeover";
    case InvestmentAction::ShortAttack: return "short_attack";
  }
  return "";
}

}  // namespace

void handle_resolve_investment(CommandContext& ctx, const GameCommand& command) {
  const auto payer = economy::require_payer(ctx);
  economy::MoneyWatch money_events(ctx);
  auto& board = require_board(ctx);
  const auto p = economy::params_of(require_data(ctx));
  economy::clear_pending(ctx, payer.entity, PendingActionType::InvestmentDialog);
  // A missing id is looked up as an empty string and fails like any unknown space.
  const std::string id = command.space_id.value_or("");
  Space* space = board.find(id);
  if (space == nullptr) throw EngineError::component_missing("resolve_investment: space '" + id + "' not found");
  // Ranked games allow only Redeem.
  if (ctx.ranked() && command.action != InvestmentAction::Redeem) return;
  if (space->type != PropertyType::Property) return;
  // Recorded before dispatch, with the action's label and the space id.
  ctx.set_money_reason(investment_reason(command.action), space->id);
  switch (command.action) {
    case InvestmentAction::Invest: invest(ctx, payer, *space, p); break;
    case InvestmentAction::Redeem: redeem(ctx, payer, *space); break;
    case InvestmentAction::Skip: pay_visit_fee(ctx, payer, *space); break;
    case InvestmentAction::HostileTakeover: hostile_takeover(ctx, payer, *space, p); break;
    case InvestmentAction::ShortAttack: short_attack(ctx, payer, *space, p); break;
  }
}

}  // namespace velmora
