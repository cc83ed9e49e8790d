/*
 * Handles playing a card and answering a target choice for the active player. play_card resolves
 * the played id to a definition and a hand entry, checks turn locks or energy, removes the card,
 * handles jail, and runs the card's effects through execute_actions. handle_resolve_target
 * rebuilds the waiting effect and its continuation, preferring the PendingDecision stored on the
 * player. Both tag any new decision with the card id, refill the hand outside ranked play, and
 * publish the path and the decision to the output.
 */
#include "card_system/card_system.hpp"

#include <algorithm>

#include "card_system/card_lookup.hpp"
#include "card_system/effects.hpp"
#include "card_system/player_state.hpp"
#include "card_system/shield.hpp"

namespace velmora {

namespace {

// A decision produced for a card names the card it came from.
void stamp_card_id(std::optional<PendingAction>& pending, const std::string& card_id, bool only_unnamed) {
  if (!pending) return;
  switch (pending->type) {
    case PendingActionType::ChooseDirection:
      // With only_unnamed set, a direction choice is tagged only when it has no card id yet.
      if (!only_unnamed || !pending->card_id || pending->card_id->empty()) pending->card_id = card_id;
      break;
    case PendingActionType::SelectTarget:
    case PendingActionType::PlayEvent:
      // Target and event decisions start as "unknown" in the effect run, and this replaces that
      // placeholder.
      if (!only_unnamed || pending->card_id.value_or("unknown") == "unknown") pending->card_id = card_id;
      break;
    default:
      break;
  }
}

// The decision the player now owes travels on the player record as well, so
// the command that answers it can pick up the continuation.
void publish(CommandContext& ctx, ecs::Entity player, EffectRun run) {
  // Storing the decision lets handle_resolve_target later read the effect and continuation from
  // the player.
  if (run.pending) ctx.world().insert(player, PendingDecision{*run.pending});
  ctx.out().path = std::move(run.path);
  ctx.out().pending_action = std::move(run.pending);
}

std::string current_position(CommandContext& ctx, ecs::Entity player) {
  return ctx.component<Position>(player, "Position").node_id;
}

// A jailed player's play, other than judgement: the card is spent, the term counts down.
void serve_jail_term(CommandContext& ctx, ecs::Entity player, JailState& jail) {
  const uint32_t turns = jail.jail_turns.value_or(0);
  // If 3 turns are left they become 2 and the player leaves this turn's jailed set; if 1 or 0 are
  // left, the player is released.
  if (turns > 1) {
    jail.jail_turns = turns - 1;
    if (auto* jailed = ctx.world().resource<JailedThisTurn>()) jailed->player_ids.erase(ctx.player_id_of(player));
  } else {
    cards::release_player(ctx, player, jail);
  }
}

void play_card(CommandContext& ctx, const std::string& played_id, uint32_t requested_multiplier, bool reversed,
               int32_t step_delta) {
  const ecs::Entity player = ctx.active();
  const auto* data = ctx.world().resource<GameDataResource>();
  const std::string definition = cards::definition_id(data, played_id);

  auto* hand = ctx.try_component<Hand>(player);
  if (hand == nullptr) throw EngineError::component_missing("Hand");
  const auto entry = cards::find_hand_entry(hand->cards, played_id, definition);
  if (!entry) {
    throw EngineError::component_missing("Card '" + played_id + "' not found in hand: " +
                                         cards::describe_hand(hand->cards));
  }

  const bool ranked = ctx.ranked();
  auto* jail = ctx.try_component<JailState>(player);
  const bool jailed = jail != nullptr && jail->jailed();
  uint32_t multiplier = 1;
  // Ranked play uses no multiplier and no energy, but it refuses a player held by a turn lock.
  if (ranked) {
    if (cards::turn_locked(ctx.try_component<ModifierList>(player))) {
      throw EngineError::invalid_action("Turn is skipped due to active skip_turn/frozen modifier");
    }
  } else {
    // A jailed player's non-judgement play is held to multiplier 1, so it needs and spends at most
    // one energy.
    multiplier = (jailed && definition != "judgement") ? 1 : cards::clamp_multiplier(requested_multiplier);
    // The energy check comes before the card is removed, so a refusal leaves the hand as it was.
    if (const auto* wallet = ctx.try_component<Wallet>(player); wallet != nullptr && wallet->energy < multiplier) {
      throw EngineError::invalid_action("Insufficient energy to play card '" + played_id +
                                        "': " + std::to_string(wallet->energy) + " < " + std::to_string(multiplier));
    }
  }

  hand->cards.erase(hand->cards.begin() + static_cast<std::ptrdiff_t>(*entry));
  if (!ranked) {
    // Energy is spent only up to what is left and never wraps below zero.
    if (auto* wallet = ctx.try_component<Wallet>(player)) wallet->energy -= std::min(wallet->energy, multiplier);
  }

  if (jailed) {
    // Any other card only serves the term: its effects are not run and the path is just the
    // current node.
    if (definition != "judgement") {
      serve_jail_term(ctx, player, *jail);
      if (!ranked) refill_hand(ctx, player);
      ctx.out().path = {current_position(ctx, player)};
      return;
    }
    // Judgement releases the player first and then runs its effects like any other card.
    cards::release_player(ctx, player, *jail);
  }

  const auto& game_data = require_data(ctx);
  const CardConfig* card = game_data.find_card(definition);
  if (card == nullptr) throw EngineError::component_missing("Card config '" + definition + "' not found in GameData");
  const std::vector<CardAction> effects = game_data.mode_for(*card, ranked).effects;

  EffectRun run =
      execute_actions(ctx, player, effects, {current_position(ctx, player)}, multiplier, reversed, step_delta);
  // The definition id, not the instance id, names the decision.
  stamp_card_id(run.pending, definition, false);
  if (!ranked) refill_hand(ctx, player);
  publish(ctx, player, std::move(run));
}

// Writes the chosen space or player into the effect that waited for it.
void fill_target(CardAction& effect, const std::string& target_id) {
  // Other effect types ignore the chosen id.
  switch (effect.type) {
    case CardActionType::Teleport:
      effect.teleport_target = target_id;
      break;
    case CardActionType::StealMoney:
    case CardActionType::SwapWealth:
    case CardActionType::JailTarget:
    case CardActionType::GrantShield:
      effect.target = target_id;
      break;
    default:
      break;
  }
}

}  // namespace

void handle_play_card(CommandContext& ctx, const GameCommand& command) {
  play_card(ctx, command.card_id, command.multiplier, false, 0);
}

void handle_play_reversed_card(CommandContext& ctx, const GameCommand& command) {
  play_card(ctx, command.card_id, command.multiplier, true, 0);
}

void handle_play_nudged_card(CommandContext& ctx, const GameCommand& command) {
  play_card(ctx, command.card_id, command.multiplier, command.is_reversed, command.step_delta);
}

void handle_resolve_target(CommandContext& ctx, const GameCommand& command) {
  const ecs::Entity player = ctx.active();
  const bool ranked = ctx.ranked();
  // The multiplier comes from the command, clamped, and not from the stored decision.
  const uint32_t multiplier = ranked ? 1 : cards::clamp_multiplier(command.multiplier);

  std::optional<CardAction> effect;
  std::vector<CardAction> continuation;
  std::string card_id = command.card_id;
  const auto* stored = ctx.try_component<PendingDecision>(player);
  // A stored target decision is consumed here, so it is answered only once. Without one, the
  // target effect is rebuilt from the card's definition.
  if (stored != nullptr && stored->action.type == PendingActionType::SelectTarget) {
    effect = stored->action.effect_on_target;
    continuation = stored->action.continuation_actions;
    ctx.world().remove<PendingDecision>(player);
  } else {
    const auto& data = require_data(ctx);
    card_id = cards::definition_id(&data, command.card_id);
    const CardConfig* card = data.find_card(card_id);
    if (card == nullptr) {
      throw EngineError::component_missing("resolve_target: card config '" + command.card_id + "' not found");
    }
    if (auto site = cards::find_target_select(data.mode_for(*card, ranked).effects)) {
      effect = std::move(site->effect_on_target);
      continuation = std::move(site->continuation);
    }
  }

  std::vector<CardAction> actions;
  // Without a target effect, only the continuation runs.
  if (effect) {
    fill_target(*effect, command.target_id);
    actions.push_back(std::move(*effect));
  }
  actions.insert(actions.end(), continuation.begin(), continuation.end());

  EffectRun run = execute_actions(ctx, player, actions, {current_position(ctx, player)}, multiplier, false, 0);
  // Only unnamed decisions are tagged, so a decision that already has a card id keeps it.
  stamp_card_id(run.pending, card_id, true);
  if (!ranked) refill_hand(ctx, player);
  publish(ctx, player, std::move(run));
}

}  // namespace velmora
