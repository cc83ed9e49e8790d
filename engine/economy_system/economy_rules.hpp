#pragma once
// Small rules shared by the economy commands, landing resolution and space
// events: share arithmetic, saturating money sums, rent factors, shields and
// resetting a space that loses its owner.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/command_context.hpp"
#include "core/saturating.hpp"

namespace velmora::economy {

__extension__ typedef unsigned __int128 u128;

// ---- Money arithmetic: cash is unsigned 64-bit, so sums saturate instead of wrapping.
// trunc(x) as money: NaN and negatives are 0, values past the range saturate.
[[nodiscard]] uint64_t trunc_u64(double x);
// x rounded half away from zero, as money.
[[nodiscard]] uint64_t round_u64(double x);
// base * 2^exponent, saturating.
[[nodiscard]] uint64_t times_pow2(uint64_t base, uint32_t exponent);
[[nodiscard]] uint64_t narrow(u128 v);

// ---- Shares. A holder has a positive share count.
[[nodiscard]] uint64_t pool_of(const Space& space);
[[nodiscard]] uint64_t shares_of(const Space& space, const std::string& player_id);
[[nodiscard]] u128 total_shares(const Space& space);
[[nodiscard]] uint32_t holder_count(const Space& space);
// pool * shares / total with a 128-bit intermediate; the whole pool when the
// player holds every share.
[[nodiscard]] uint64_t share_value(const Space& space, const std::string& player_id);
// What a visitor without a stake owes the holders, before the cap by the
// visitor's cash: max(level, 1) * max(baseRent, 20), or a tenth of the pool
// when larger, at most 1500.
[[nodiscard]] uint64_t visit_fee(const Space& space);
// A holder's cut of `fee`, rounded down (the dust stays with the bank).
[[nodiscard]] uint64_t holder_cut(const Space& space, const std::string& player_id, uint64_t fee);
// Drops entries that hold nothing.
void prune_shares(Space& space);

// ---- Space classification.
[[nodiscard]] bool is_giant(const Space& space);
// Price 0 with the giant flag, or a famous landmark name.
[[nodiscard]] bool is_inherent_giant_landmark(const Space& space);
// Back to the bank: no owner, level 1, no investors, empty pool, giant flag
// only when inherent, no romantic flag.
void reset_space(Space& space);

// ---- Stakes (used by the event generator's view of wealth).
// The player's share value, else for the owner price * max(level, 1) (and the
// pool when larger, for a giant landmark), else 0.
[[nodiscard]] uint64_t stake_value(const Space& space, const std::string& player_id);
// The pool, and for an owned space at least price * max(level, 1).
[[nodiscard]] uint64_t market_value(const Space& space);

// ---- Players.
[[nodiscard]] bool is_bankrupt(CommandContext& ctx, ecs::Entity player);
// Owner's entity when the space has an owner who is among this command's players.
[[nodiscard]] std::optional<ecs::Entity> owner_entity(CommandContext& ctx, const Space& space);
// The highest of 1.0 and the player's live rent modifiers.
[[nodiscard]] double rent_factor(CommandContext& ctx, std::optional<ecs::Entity> player);
// A shield modifier, then the shield counter, then (casual) the crystal
// shield relic's 20% chance. True when the hit is absorbed.
bool shield_absorbs(CommandContext& ctx, ecs::Entity player);
void add_money(CommandContext& ctx, ecs::Entity player, uint64_t amount);
[[nodiscard]] uint64_t money_of(CommandContext& ctx, ecs::Entity player);

// Reports every player's net money change as one moneyChanged event each, in
// player order, when the watched step ends (not when it fails).
class MoneyWatch {
 public:
  explicit MoneyWatch(CommandContext& ctx);
  ~MoneyWatch();
  MoneyWatch(const MoneyWatch&) = delete;
  MoneyWatch& operator=(const MoneyWatch&) = delete;
  // Emits the changes so far and starts watching afresh.
  void flush();
  // Emits the changes so far and stops watching.
  void finish();

 private:
  void snapshot();
  CommandContext& ctx_;
  std::vector<std::pair<ecs::Entity, uint64_t>> before_;
  int exceptions_;
};

}  // namespace velmora::economy
