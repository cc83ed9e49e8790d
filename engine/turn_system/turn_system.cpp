/*
 * Runs the active player's end-of-turn countdown and the two gem purchases of a turn. Both
 * end-turn handlers first count down jail, emitting Freed only when the term ends, and then count
 * down modifiers, emitting ModifiersChanged only if the list changed; handle_end_turn then refills
 * the hand. The purchases read their prices from the GameData resource, return silently when gems
 * are short, and otherwise deduct the gems and emit counter events. The countdown erases the
 * active id from the JailedThisTurn set, so each entry shields the jail term for exactly one turn
 * end.
 */
#include "turn_system/turn_system.hpp"

#include <algorithm>
#include <limits>

#include "card_system/effects.hpp"
#include "card_system/shield.hpp"

namespace velmora {

namespace {

// The lookup runs before any wallet access, so a missing GameData throws with the command's name
// and leaves the player untouched.
const GameDataResource& require_game_data(CommandContext& ctx) {
  const auto* data = ctx.world().resource<GameDataResource>();
  if (data == nullptr) throw EngineError::component_missing(std::string(ctx.command()) + ": GameData missing");
  return *data;
}

// Inserts an empty set on first use, so the countdown can always erase from it even if nobody has
// been jailed yet.
JailedThisTurn& jailed_this_turn(CommandContext& ctx) {
  if (ctx.world().resource<JailedThisTurn>() == nullptr) ctx.world().insert_resource(JailedThisTurn{});
  return *ctx.world().resource<JailedThisTurn>();
}

// Gem and energy events carry a 32-bit signed amount.
void emit_counter(CommandContext& ctx, GameEventType type, int64_t amount) {
  GameEvent e;
  e.type = type;
  e.player_id = ctx.active_id();
  // A delta of -5 passes unchanged; 5000000000 is sent as 2147483647.
  e.amount = std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  ctx.emit(std::move(e));
}

}  // namespace

// With jail_turns 2 the count becomes 1 and the player stays jailed (false); the next call turns 1
// into 0, clears in_jail and returns true. An empty count is read as 0 and frees at once. A player
// jailed this turn keeps the count untouched.
bool count_down_jail(JailState& jail, bool jailed_this_turn) {
  if (jailed_this_turn || !jail.jailed()) return false;
  const uint32_t turns = jail.jail_turns.value_or(0);
  jail.jail_turns = turns > 0 ? turns - 1 : 0;
  if (turns > 1) return false;
  jail.in_jail = false;
  return true;
}

// For [lock 1, lock 1, other 2, other 1] the first lock is dropped, the second lock is kept still
// at 1, the 2 becomes 1 and the last one is dropped.
void count_down_modifiers(std::vector<Modifier>& modifiers) {
  bool blocker_expired = false;
  std::vector<Modifier> kept;
  kept.reserve(modifiers.size());
  for (auto& m : modifiers) {
    if (cards::is_lock_modifier(m) && m.duration_turns == 1) {
      if (blocker_expired) {
        kept.push_back(m);  // waits for the next turn end
        continue;
      }
      blocker_expired = true;
      continue;
    }
    // Durations 0 and 1 both expire here.
    if (m.duration_turns <= 1) continue;
    --m.duration_turns;
    kept.push_back(m);
  }
  modifiers = std::move(kept);
}

namespace {

// Jail and modifier countdown of the active player, with the events the client reads.
void count_down_turn(CommandContext& ctx) {
  const ecs::Entity player = ctx.active();
  // Erasing consumes the mark, so it protects only this one turn end.
  const bool jailed_now = jailed_this_turn(ctx).player_ids.erase(ctx.active_id()) > 0;

  if (auto* jail = ctx.try_component<JailState>(player); jail != nullptr && count_down_jail(*jail, jailed_now)) {
    GameEvent freed;
    freed.type = GameEventType::Freed;
    freed.player_id = ctx.active_id();
    ctx.emit(std::move(freed));
  }

  if (auto* mods = ctx.try_component<ModifierList>(player); mods != nullptr && !mods->items.empty()) {
    // A copy is taken so the event goes out only on a real change: a lone waiting lock modifier
    // leaves the list equal and emits nothing.
    const std::vector<Modifier> before = mods->items;
    count_down_modifiers(mods->items);
    if (mods->items != before) {
      GameEvent changed;
      changed.type = GameEventType::ModifiersChanged;
      changed.player_id = ctx.active_id();
      changed.modifiers = mods->items;
      ctx.emit(std::move(changed));
    }
  }
}

}  // namespace

void handle_end_turn(CommandContext& ctx, const GameCommand&) {
  count_down_turn(ctx);
  refill_hand(ctx, ctx.active());
}

void handle_end_turn_countdown(CommandContext& ctx, const GameCommand&) { count_down_turn(ctx); }

// Gems 10, cost 3, amount 5 and energy 4294967293 give gems 7 and room 2, so 2 energy is added;
// the events then carry -3 and 2.
void handle_buy_energy(CommandContext& ctx, const GameCommand&) {
  const PlayerDefaultsConfig& prices = require_game_data(ctx).player_defaults;
  auto& wallet = ctx.component<Wallet>(ctx.active(), "Gems");
  // Too few gems is no error: the purchase simply does not happen.
  if (wallet.gems < prices.energy_buy_cost_gems) return;
  wallet.gems -= prices.energy_buy_cost_gems;
  // Bought energy may exceed maxEnergy; only the counter's own range caps it.
  const uint32_t room = std::numeric_limits<uint32_t>::max() - wallet.energy;
  const uint32_t gained = std::min(prices.energy_buy_amount, room);
  wallet.energy += gained;
  emit_counter(ctx, GameEventType::GemsChanged, -static_cast<int64_t>(prices.energy_buy_cost_gems));
  emit_counter(ctx, GameEventType::EnergyChanged, gained);
}

void handle_redraw_hand(CommandContext& ctx, const GameCommand&) {
  const PlayerDefaultsConfig& prices = require_game_data(ctx).player_defaults;
  const ecs::Entity player = ctx.active();
  auto& wallet = ctx.component<Wallet>(player, "Gems");
  if (wallet.gems < prices.redraw_hand_cost_gems) return;
  wallet.gems -= prices.redraw_hand_cost_gems;
  emit_counter(ctx, GameEventType::GemsChanged, -static_cast<int64_t>(prices.redraw_hand_cost_gems));
  // The gems are spent before the hand is touched; clearing first makes refill_hand deal a whole
  // new hand.
  ctx.component<Hand>(player, "Hand").cards.clear();
  refill_hand(ctx, player);
}

}  // namespace velmora
