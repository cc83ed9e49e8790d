/*
 * Money arithmetic for spaces and players. It clamps doubles and 128-bit values into uint64,
 * computes shares and fees from a space's investor_shares and investment_pool, and adds to wallets
 * with saturation. MoneyWatch snapshots every indexed wallet. On flush, finish or a normal scope
 * exit, it emits one MoneyChanged for each wallet whose money moved, then snapshots again so each
 * change is reported once.
 */
#include "economy_system/economy_rules.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "card_system/shield.hpp"
#include "economy_system/famous_landmarks.hpp"

namespace velmora::economy {

namespace {
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
}



uint64_t narrow(u128 v) { return v > kMax ? kMax : static_cast<uint64_t>(v); }

uint64_t trunc_u64(double x) {
  if (!(x > 0)) return 0;  // also NaN
  // Values at or above 2^64 clamp to the maximum instead of overflowing the cast.
  if (x >= 18446744073709551616.0) return kMax;
  return static_cast<uint64_t>(x);
}

// std::round takes halves away from zero before truncating, so 2.5 gives 3.
uint64_t round_u64(double x) { return trunc_u64(std::round(x)); }

uint64_t times_pow2(uint64_t base, uint32_t exponent) {
  // A zero base stays zero even for exponents of 64 or more; any other base saturates at those
  // exponents.
  if (base == 0) return 0;
  if (exponent >= 64) return kMax;
  const uint64_t factor = uint64_t{1} << exponent;
  return saturating_mul(base, factor);
}

uint64_t pool_of(const Space& space) { return space.investment_pool.value_or(0); }

uint64_t shares_of(const Space& space, const std::string& player_id) {
  if (!space.investor_shares) return 0;
  auto it = space.investor_shares->find(player_id);
  return it == space.investor_shares->end() ? 0 : it->second;
}

u128 total_shares(const Space& space) {
  u128 total = 0;
  if (space.investor_shares) {
    for (const auto& [id, n] : *space.investor_shares) total += n;
  }
  return total;
}

uint32_t holder_count(const Space& space) {
  uint32_t n = 0;
  if (space.investor_shares) {
    for (const auto& [id, shares] : *space.investor_shares) n += shares > 0 ? 1 : 0;
  }
  return n;
}

uint64_t share_value(const Space& space, const std::string& player_id) {
  const uint64_t mine = shares_of(space, player_id);
  if (mine == 0) return 0;
  const u128 total = total_shares(space);
  const uint64_t pool = pool_of(space);
  // Holding every share returns the whole pool; otherwise the result is the floored fraction, so a
  // pool of 1000 with 1 of 3 shares gives 333.
  if (mine >= total) return pool;
  return narrow(static_cast<u128>(pool) * mine / total);
}

uint64_t visit_fee(const Space& space) {
  // Level and base rent are floored at 1 and 20, a pool raises the fee to at least a tenth of the
  // pool, and 1500 caps the result. For example, level 3 with rent 50 gives 150, and adding a pool
  // of 4000 gives 400.
  uint64_t fee = saturating_mul(std::max<uint64_t>(space.level, 1), std::max<uint64_t>(space.base_rent, 20));
  if (space.investment_pool) fee = std::max(fee, pool_of(space) / 10);
  return std::min<uint64_t>(fee, 1500);
}

uint64_t holder_cut(const Space& space, const std::string& player_id, uint64_t fee) {
  const u128 total = total_shares(space);
  if (total == 0) return 0;
  // The cut is the fee's share-weighted fraction, floored; a space without shares pays no holder.
  return narrow(static_cast<u128>(fee) * shares_of(space, player_id) / total);
}

void prune_shares(Space& space) {
  if (!space.investor_shares) return;
  std::erase_if(*space.investor_shares, [](const auto& entry) { return entry.second == 0; });
}

bool is_giant(const Space& space) { return space.is_giant_landmark.value_or(false); }

bool is_inherent_giant_landmark(const Space& space) {
  return (space.price == 0 && is_giant(space)) || is_famous_landmark_name(space.name);
}

void reset_space(Space& space) {
  // This is computed before the fields are cleared, because the test reads is_giant_landmark,
  // which is overwritten below.
  const bool inherent = is_inherent_giant_landmark(space);
  space.owner_id.reset();
  space.level = 1;
  space.investor_shares.reset();
  // The pool becomes an explicit 0, while the shares become absent.
  space.investment_pool = 0;
  space.is_giant_landmark = inherent;
  space.is_romantic_landmark.reset();
}

uint64_t stake_value(const Space& space, const std::string& player_id) {
  const uint64_t value = share_value(space, player_id);
  // A shareholding takes precedence. Only a player with no share value falls back to the owner
  // value of price times level, which is raised to the pool for giants.
  if (value > 0) return value;
  if (space.owner_id && *space.owner_id == player_id) {
    uint64_t owned = saturating_mul(space.price, std::max<uint64_t>(space.level, 1));
    if (is_giant(space) && space.investment_pool) owned = std::max(owned, *space.investment_pool);
    return owned;
  }
  return 0;
}

uint64_t market_value(const Space& space) {
  uint64_t value = pool_of(space);
  if (space.owner_id) value = std::max(value, saturating_mul(space.price, std::max<uint64_t>(space.level, 1)));
  return value;
}

bool is_bankrupt(CommandContext& ctx, ecs::Entity player) { return ctx.world().has<Bankrupt>(player); }

std::optional<ecs::Entity> owner_entity(CommandContext& ctx, const Space& space) {
  if (!space.owner_id) return std::nullopt;
  return ctx.entity_of(*space.owner_id);
}

double rent_factor(CommandContext& ctx, std::optional<ecs::Entity> player) {
  return player ? cards::rent_factor(ctx.try_component<ModifierList>(*player)) : 1.0;
}

// One shield rule for the whole engine: the card system's.
bool shield_absorbs(CommandContext& ctx, ecs::Entity player) { return cards::shield_absorbs(ctx, player); }

void add_money(CommandContext& ctx, ecs::Entity player, uint64_t amount) {
  // A player without a Wallet is skipped without an error.
  if (auto* wallet = ctx.try_component<Wallet>(player)) wallet->money = saturating_add(wallet->money, amount);
}

uint64_t money_of(CommandContext& ctx, ecs::Entity player) {
  const auto* wallet = ctx.try_component<Wallet>(player);
  return wallet ? wallet->money : 0;
}

MoneyWatch::MoneyWatch(CommandContext& ctx) : ctx_(ctx), exceptions_(std::uncaught_exceptions()) { snapshot(); }

MoneyWatch::~MoneyWatch() {
  // The watch flushes only when no new exception is in flight, so a command that throws emits no
  // money events from it.
  if (std::uncaught_exceptions() == exceptions_) flush();
}

void MoneyWatch::finish() {
  flush();
  // Clearing after the flush leaves the destructor's flush nothing to compare, so changes are
  // reported only once.
  before_.clear();
}

void MoneyWatch::snapshot() {
  before_.clear();
  if (const auto* index = ctx_.world().resource<PlayerIndex>()) {
    for (const auto& [id, e] : index->entries) {
      if (const auto* w = ctx_.try_component<Wallet>(e)) before_.emplace_back(e, w->money);
    }
  }
}

void MoneyWatch::flush() {
  for (const auto& [e, money] : before_) {
    const auto* w = ctx_.try_component<Wallet>(e);
    if (w == nullptr || w->money == money) continue;
    constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    const uint64_t delta = w->money > money ? w->money - money : money - w->money;
    // The delta is clamped to the largest int64 before the sign is applied, so a change of any
    // size fits in the event.
    const int64_t amount = static_cast<int64_t>(std::min(delta, kLimit));
    ctx_.emit_money_changed(ctx_.player_id_of(e), w->money > money ? amount : -amount);
  }
  snapshot();
}

}  // namespace velmora::economy
