/*
 * Money, board and jail helpers that the card effects call. Money changes saturate instead of
 * wrapping and report the real change as an event. Board lookups fall back to a default space.
 * JailedThisTurn is created the first time jail_player needs it, and release_player only edits it
 * if it is there.
 */
#include "card_system/player_state.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::cards {

namespace {
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
}  // namespace

uint32_t clamp_multiplier(uint32_t multiplier) { return std::clamp<uint32_t>(multiplier, 1, 5); }

uint64_t scale(double factor, double amount) {
  // The product is truncated before the range checks, so 1.5 × 101 = 151.5 gives 151. Negative and
  // NaN products give 0, because every comparison with NaN is false.
  double v = std::trunc(factor * amount);
  if (!(v > 0)) return 0;  // also NaN
  // As a double, the literal rounds to 2^64, so any product at or above it saturates instead of
  // overflowing the cast.
  if (v >= 18446744073709551615.0) return kMax;
  return static_cast<uint64_t>(v);
}

void credit(CommandContext& ctx, ecs::Entity player, Wallet& wallet, uint64_t amount) {
  uint64_t before = wallet.money;
  wallet.money = saturating_add(wallet.money, amount);
  // The gain is measured after saturation. A wallet near the maximum reports only what it actually
  // received, and a gain of zero emits no event.
  uint64_t gained = wallet.money - before;
  if (gained > 0) {
    ctx.emit_money_changed(ctx.player_id_of(player),
                           static_cast<int64_t>(std::min<uint64_t>(gained, std::numeric_limits<int64_t>::max())));
  }
}

void debit(CommandContext& ctx, ecs::Entity player, Wallet& wallet, uint64_t amount) {
  // Money never goes below zero: a debit of 100 from a wallet holding 30 takes 30 and reports -30.
  uint64_t taken = std::min(wallet.money, amount);
  wallet.money -= taken;
  if (taken > 0) {
    ctx.emit_money_changed(ctx.player_id_of(player),
                           -static_cast<int64_t>(std::min<uint64_t>(taken, std::numeric_limits<int64_t>::max())));
  }
}

bool has_relic(CommandContext& ctx, ecs::Entity player, const std::string& relic) {
  const auto* progression = ctx.try_component<Progression>(player);
  return progression != nullptr &&
         std::find(progression->relics.begin(), progression->relics.end(), relic) != progression->relics.end();
}

std::string jail_destination(const BoardResource& board) {
  for (const auto& s : board.spaces) {
    if (s.type == PropertyType::Jail || s.type == PropertyType::Prison || s.id == "jail") return s.id;
  }
  return board.spaces.empty() ? std::string("start") : board.spaces.front().id;
}

std::string start_destination(const BoardResource& board) {
  for (const auto& s : board.spaces) {
    if (s.type == PropertyType::Start || s.id == "start") return s.id;
  }
  return board.spaces.empty() ? std::string("start") : board.spaces.front().id;
}

bool is_jail_space(const BoardResource& board, const std::string& space_id) {
  const Space* s = board.find(space_id);
  return s != nullptr && (s->type == PropertyType::Jail || s->type == PropertyType::Prison);
}

void place_player(CommandContext& ctx, ecs::Entity player, const std::string& space_id, const char* missing_text) {
  auto* position = ctx.try_component<Position>(player);
  if (position == nullptr) throw EngineError::component_missing(missing_text);
  position->node_id = space_id;
  position->previous.reset();
  ctx.world().remove<UnsettledLanding>(player);
}

void jail_player(CommandContext& ctx, ecs::Entity player, bool self_inflicted, const char* missing_text) {
  auto* jail = ctx.try_component<JailState>(player);
  if (jail == nullptr) throw EngineError::component_missing(missing_text);
  // In casual games the relic cancels the jailing before any state change or Jailed event.
  if (!ctx.ranked() && has_relic(ctx, player, "golden_key")) return;
  jail->in_jail = true;
  jail->jail_turns = 1;
  std::string id = ctx.player_id_of(player);
  if (self_inflicted) {
    // The resource is created the first time a player jails themselves.
    if (ctx.world().resource<JailedThisTurn>() == nullptr) ctx.world().insert_resource(JailedThisTurn{});
    ctx.world().resource<JailedThisTurn>()->player_ids.insert(id);
  }
  GameEvent event;
  event.type = GameEventType::Jailed;
  event.player_id = id;
  ctx.emit(std::move(event));
}

void release_player(CommandContext& ctx, ecs::Entity player, JailState& jail) {
  jail.in_jail = false;
  jail.jail_turns = 0;
  std::string id = ctx.player_id_of(player);
  // Removing the id clears any same-turn self-inflicted record for this player. A missing resource
  // means there is nothing to clear.
  if (auto* jailed = ctx.world().resource<JailedThisTurn>()) jailed->player_ids.erase(id);
  GameEvent event;
  event.type = GameEventType::Freed;
  event.player_id = id;
  ctx.emit(std::move(event));
}

}  // namespace velmora::cards
