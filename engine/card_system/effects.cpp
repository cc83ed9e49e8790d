/*
 * Runs a card's effects for one player in list order and gathers the walked path, a landing still
 * to resolve, and at most one decision the player owes. Run steps through the list. A movement
 * that stops for a decision, a target choice or an event ends the list, and for moves and target
 * choices the effects after it travel in the decision's continuation. Chance and Condition run
 * their chosen branch as a nested Run that carries the path forward. After the list, a landing
 * with no pending decision is resolved by resolve_space. refill_hand tops a hand up to three cards
 * from the seeded generator.
 */
#include "card_system/effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/movement.hpp"
#include "card_system/player_state.hpp"
#include "card_system/property_effects.hpp"
#include "card_system/shield.hpp"
#include "card_system/targeting.hpp"
#include "landing/landing.hpp"

namespace velmora {

namespace {

using cards::credit;
using cards::debit;
using T = CardActionType;

// Stop ends the current list and leaves the rest to a pending decision's continuation.
enum class Flow { Continue, Stop };

bool is_movement(T type) {
  switch (type) {
    case T::Walk:
    case T::WalkRandom:
    case T::Jump:
    case T::JumpRandom:
    case T::Backwards:
    case T::Teleport:
    case T::TeleportToUnowned:
    case T::FlyToJail:
    case T::FlyToStart:
    case T::SwapPosition:
      return true;
    default:
      return false;
  }
}

// Declared ahead because moves and any_moves call each other through nested branches.
bool any_moves(const std::vector<CardAction>& list, size_t from);

// Movement anywhere inside an effect, including its branches and its target effect.
bool moves(const CardAction& a) {
  if (is_movement(a.type)) return true;
  switch (a.type) {
    case T::Chance:
      return any_moves(a.on_success, 0) || any_moves(a.on_failure, 0);
    case T::Condition:
      return any_moves(a.on_true, 0) || any_moves(a.on_false, 0);
    case T::TargetSelect:
      // A target choice counts as movement when its target effect moves.
      return any_moves(a.effect_on_target, 0);
    default:
      return false;
  }
}

bool any_moves(const std::vector<CardAction>& list, size_t from) {
  for (size_t i = from; i < list.size(); ++i) {
    if (moves(list[i])) return true;
  }
  return false;
}

// Checks the top level only, while contains_deep also looks into branches and target effects.
bool contains(const std::vector<CardAction>& list, T type) {
  return std::any_of(list.begin(), list.end(), [type](const CardAction& a) { return a.type == type; });
}

bool contains_deep(const std::vector<CardAction>& list, T type) {
  for (const auto& a : list) {
    if (a.type == type) return true;
    if (contains_deep(a.on_success, type) || contains_deep(a.on_failure, type) || contains_deep(a.on_true, type) ||
        contains_deep(a.on_false, type) || contains_deep(a.effect_on_target, type)) {
      return true;
    }
  }
  return false;
}

// The walk of a movement starts where the path so far ends; keep that node once.
void append_walk(std::vector<std::string>& path, const std::vector<std::string>& walked) {
  // A path of [a, b] and a walk of [b, c, d] give [a, b, c, d].
  size_t skip = (!walked.empty() && !path.empty() && walked.front() == path.back()) ? 1 : 0;
  path.insert(path.end(), walked.begin() + static_cast<std::ptrdiff_t>(skip), walked.end());
}

EffectRun run_list(CommandContext& ctx, ecs::Entity player, const std::vector<CardAction>& list,
                   const std::vector<CardAction>& root, std::vector<std::string> path, uint32_t multiplier,
                   bool reversed, int32_t step_delta);

// One effect list being run for one player.
class Run {
 public:
  // root_ is the card's outermost list and is shared by nested runs, while list_ is the list being
  // stepped through.
  Run(CommandContext& ctx, ecs::Entity player, const std::vector<CardAction>& list,
      const std::vector<CardAction>& root, std::vector<std::string> path, uint32_t multiplier, bool reversed,
      int32_t step_delta)
      : ctx_(ctx), player_(player), list_(list), root_(root), m_(multiplier), reversed_(reversed), delta_(step_delta) {
    out_.path = std::move(path);
  }

  EffectRun finish() {
    for (size_t k = 0; k < list_.size(); ++k) {
      if (step(k) == Flow::Stop) break;
    }
    // A landing recorded by a teleport or swap is resolved only after the whole list has run and
    // only when no decision is pending. Resolving it may itself produce a decision.
    if (out_.landing && !out_.pending) out_.pending = resolve_space(ctx_, player_, *out_.landing, m_, false);
    return std::move(out_);
  }

 private:
  Flow step(size_t k) {
    const CardAction& a = list_[k];
    switch (a.type) {
      case T::Walk:
        return move(k, a.value, false, false);
      case T::WalkRandom:
        // Random distances are drawn from the context's generator, not from the bots' own noise.
        return move(k, ctx_.rng().range_i64(a.min, a.max), false, false);
      case T::Jump:
        return move(k, a.value, true, false);
      case T::JumpRandom:
        return move(k, ctx_.rng().range_i64(a.min, a.max), true, false);
      case T::Backwards:
        return move(k, a.value, false, true);
      case T::GrantMoney:
        grant_money(a.value);
        break;
      case T::CollectAllRents:
        cards::collect_all_rents(ctx_, player_, m_);
        break;
      case T::UpgradeAllOwned:
        cards::upgrade_all_owned(ctx_, player_);
        break;
      case T::ApplyModifier:
        apply_modifier(a.target);
        break;
      case T::Teleport:
        if (a.teleport_target && !a.teleport_target->empty()) teleport(k, *a.teleport_target);
        break;
      case T::TeleportToUnowned:
        teleport_to_unowned(k);
        break;
      case T::FlyToJail:
        fly_to_jail();
        break;
      case T::FlyToStart:
        fly_to_start();
        break;
      case T::Chance:
        // Chance and Condition run the chosen branch as a nested list.
        return nested(k, ctx_.rng().chance(a.probability) ? a.on_success : a.on_failure);
      case T::Condition:
        return nested(k, condition_holds(a.condition) ? a.on_true : a.on_false);
      case T::SwapPosition:
        swap_position(k);
        break;
      case T::TargetSelect:
        return target_select(k, a);
      case T::TriggerEvent:
        return trigger_event(a);
      case T::StealMoney:
        steal_money(a);
        break;
      case T::SwapWealth:
        swap_wealth(a);
        break;
      case T::JailTarget:
        jail_target(a);
        break;
      case T::GrantShield:
        grant_shield(a);
        break;
      case T::DropTrap:
        break;  // traps are the client's
    }
    return Flow::Continue;
  }

  // Returns a copy of the effects after k, carried as a decision's continuation.
  [[nodiscard]] std::vector<CardAction> rest_after(size_t k) const {
    return {list_.begin() + static_cast<std::ptrdiff_t>(k) + 1, list_.end()};
  }
  // Also looks into the branches of later effects.
  [[nodiscard]] bool later_movement(size_t k) const { return any_moves(list_, k + 1); }

  Flow move(size_t k, int64_t value, bool jump, bool backwards_effect) {
    // The nudge contributes only its sign: -1, 0 or 1 step.
    const int64_t sign = (delta_ > 0) - (delta_ < 0);
    // Far beyond any board; keeps the arithmetic in range.
    const uint64_t absolute = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    const auto magnitude = static_cast<int64_t>(std::min<uint64_t>(absolute, 1'000'000));
    // A move always takes at least one step: Walk 3 nudged by -1 goes 2, and Walk 1 nudged by -1
    // still goes 1.
    const auto steps = static_cast<uint32_t>(std::max<int64_t>(sign + magnitude, 1));
    // A plain effect goes backwards for a negative value and a Backwards effect for a non-negative
    // one. A reversed play flips either, so Backwards 2 played reversed goes forward.
    const bool backwards = reversed_ != (backwards_effect ? value >= 0 : value < 0);
    MovementOutcome moved = move_player(ctx_, player_, steps, m_, later_movement(k), backwards, jump);
    append_walk(out_.path, moved.path);
    if (!moved.pending) return Flow::Continue;
    // A movement that stops for a decision hands the rest of the list to that decision and ends
    // this list.
    moved.pending->continuation_actions = rest_after(k);
    out_.pending = std::move(moved.pending);
    return Flow::Stop;
  }

  Flow nested(size_t k, const std::vector<CardAction>& branch) {
    // Branches run without reversal or nudge, but with the same multiplier, root and path so far.
    EffectRun inner = run_list(ctx_, player_, branch, root_, out_.path, m_, false, 0);
    out_.path = std::move(inner.path);
    // The branch already resolved its own landing; an earlier one is stale.
    if (inner.landing) out_.landing.reset();
    if (!inner.pending) return Flow::Continue;
    // Direction and target decisions also take the effects after this branch, while any other
    // decision leaves those effects unrun.
    if (inner.pending->type == PendingActionType::ChooseDirection ||
        inner.pending->type == PendingActionType::SelectTarget) {
      auto rest = rest_after(k);
      auto& carried = inner.pending->continuation_actions;
      carried.insert(carried.end(), rest.begin(), rest.end());
    }
    out_.pending = std::move(inner.pending);
    return Flow::Stop;
  }

  void grant_money(int64_t value) {
    if (value >= 0) {
      // GrantMoney 100 at multiplier 2 credits 200.
      credit(ctx_, player_, wallet(), saturating_mul(static_cast<uint64_t>(value), m_));
      return;
    }
    // A loss is skipped entirely when a shield absorbs it; -50 at multiplier 3 debits 150.
    if (cards::shield_absorbs(ctx_, player_)) return;
    const uint64_t loss = static_cast<uint64_t>(-(value + 1)) + 1;
    debit(ctx_, player_, wallet(), saturating_mul(loss, m_));
  }

  Wallet& wallet() { return ctx_.component<Wallet>(player_, "Wallet"); }

  // Ends up on `space_id` without walking there.
  void arrive(const std::string& space_id, bool lands) {
    // The path restarts at the space and any decision from earlier effects is dropped. The lands
    // flag decides whether the space is resolved at the end.
    out_.path = {space_id};
    out_.pending.reset();
    if (lands) {
      out_.landing = space_id;
    } else {
      out_.landing.reset();
    }
  }

  void teleport(size_t k, const std::string& target) {
    cards::place_player(ctx_, player_, target, "Teleport: Position missing");
    // The teleport lands only when no later effect moves the player again.
    arrive(target, !later_movement(k));
  }

  void teleport_to_unowned(size_t k) {
    const auto& board = require_board(ctx_);
    const std::string id = ctx_.player_id_of(player_);
    const auto* position = ctx_.try_component<Position>(player_);
    const std::string here = position ? position->node_id : std::string();
    auto holds_shares = [&](const Space& s) {
      if (!s.investor_shares) return false;
      auto it = s.investor_shares->find(id);
      return it != s.investor_shares->end() && it->second > 0;
    };
    auto listed = [&](const Space& s) {
      return s.type == PropertyType::Property && (s.price > 0 || s.is_giant_landmark.value_or(false));
    };
    std::vector<std::string> candidates;
    // collect clears the candidates first, so each tier starts empty.
    auto collect = [&](auto&& keep) {
      candidates.clear();
      for (const auto& s : board.spaces) {
        if (keep(s)) candidates.push_back(s.id);
      }
      return !candidates.empty();
    };
    const bool casual = !ctx_.ranked();
    // Tiers are tried in order and the first non-empty one is used. First come unowned listed
    // spaces where the player holds no shares, then any unowned listed space. Outside ranked play,
    // the next tier is listed spaces that the player does not own, holds no shares in and is not
    // standing on, and the last is any priced property other than the current one.
    const bool found =
        collect([&](const Space& s) { return listed(s) && !s.owner_id && !holds_shares(s); }) ||
        collect([&](const Space& s) { return listed(s) && !s.owner_id; }) ||
        (casual && collect([&](const Space& s) {
           return listed(s) && !holds_shares(s) && s.owner_id != id && s.id != here;
         })) ||
        (casual && collect([&](const Space& s) {
           return s.type == PropertyType::Property && s.price > 0 && s.id != here;
         }));
    // With no candidate in any tier, the player stays where it is.
    if (!found) return;
    // The pick is uniform over the chosen tier and is drawn from the context's generator.
    std::string pick = candidates[ctx_.rng().index(static_cast<uint32_t>(candidates.size()))];
    teleport(k, pick);
  }

  void fly_to_jail() {
    const std::string destination = cards::jail_destination(require_board(ctx_));
    // Both components are checked before the move, so a missing one throws with the position
    // unchanged.
    if (ctx_.try_component<Position>(player_) == nullptr) {
      throw EngineError::component_missing("FlyToJail: Position missing");
    }
    if (ctx_.try_component<JailState>(player_) == nullptr) {
      throw EngineError::component_missing("FlyToJail: Jail component missing");
    }
    cards::place_player(ctx_, player_, destination, "FlyToJail: Position missing");
    // Jail is not resolved as a landing.
    arrive(destination, false);
    cards::jail_player(ctx_, player_, true, "FlyToJail: Jail component missing");
  }

  void fly_to_start() {
    const std::string destination = cards::start_destination(require_board(ctx_));
    // The start reward is paid here only when the whole card, branches included, grants no money.
    // Without game data the reward is 200, so at multiplier 2 it pays 400.
    if (!contains_deep(root_, T::GrantMoney)) {
      const auto* data = ctx_.world().resource<GameDataResource>();
      const uint64_t reward = data ? data->rules.go_reward_amount : 200;
      credit(ctx_, player_, wallet(), saturating_mul(reward, m_));
    }
    cards::place_player(ctx_, player_, destination, "FlyToStart: Position missing");
    arrive(destination, false);
  }

  bool condition_holds(const std::string& condition) {
    if (condition == "is_jailed") {
      const auto* jail = ctx_.try_component<JailState>(player_);
      return jail != nullptr && jail->jailed();
    }
    if (condition == "has_shield") {
      const auto* modifiers = ctx_.try_component<ModifierList>(player_);
      const auto* w = ctx_.try_component<Wallet>(player_);
      const bool modifier = modifiers != nullptr && std::any_of(modifiers->items.begin(), modifiers->items.end(),
                                                                [](const Modifier& m) { return m.type == "shield"; });
      // Either a shield modifier or a positive shield count makes this hold.
      return modifier || (w != nullptr && w->shields > 0);
    }
    if (condition == "is_broke") {
      const auto* w = ctx_.try_component<Wallet>(player_);
      return w != nullptr && w->money == 0;
    }
    // An unknown condition name is false.
    return false;
  }

  void swap_position(size_t k) {
    // The opponent is picked at random, and with no opponent the effect does nothing.
    auto opponent = cards::resolve_target(ctx_, player_, "RandomOpponent", false);
    if (!opponent) return;
    const auto* source = ctx_.try_component<Position>(player_);
    if (source == nullptr) throw EngineError::component_missing("SwapPosition: source Position missing");
    const auto* target = ctx_.try_component<Position>(*opponent);
    if (target == nullptr) throw EngineError::component_missing("SwapPosition: target Position missing");
    // Both nodes are copied before either player moves.
    const std::string mine = source->node_id;
    const std::string theirs = target->node_id;
    const auto& board = require_board(ctx_);
    cards::place_player(ctx_, player_, theirs, "SwapPosition: source Position mut missing");
    cards::place_player(ctx_, *opponent, mine, "SwapPosition: target Position mut missing");
    // A player swapped off the jail space is released.
    release_if_left_jail(board, player_, mine, theirs);
    release_if_left_jail(board, *opponent, theirs, mine);
    // The opponent's pending direction choice is removed because its position has changed.
    if (const auto* pending = ctx_.try_component<PendingDecision>(*opponent);
        pending != nullptr && pending->action.type == PendingActionType::ChooseDirection) {
      ctx_.world().remove<PendingDecision>(*opponent);
    }
    arrive(theirs, !later_movement(k));
    // Remembered so that a later skip_turn in this list hits the swapped opponent.
    swapped_with_ = *opponent;
  }

  void release_if_left_jail(const BoardResource& board, ecs::Entity who, const std::string& from,
                            const std::string& to) {
    if (from == to || !cards::is_jail_space(board, from)) return;
    auto* jail = ctx_.try_component<JailState>(who);
    if (jail != nullptr && jail->jailed()) cards::release_player(ctx_, who, *jail);
  }

  // A landing recorded so far waits on the player until the decision is answered.
  void keep_landing_unsettled() {
    if (out_.landing) ctx_.world().insert(player_, UnsettledLanding{*out_.landing});
  }

  Flow target_select(size_t k, const CardAction& a) {
    PendingAction pending;
    pending.type = PendingActionType::SelectTarget;
    pending.target_type = a.target_type;
    // "unknown" is replaced by the card's id when card_system stamps the decision.
    pending.card_id = "unknown";
    if (!a.effect_on_target.empty()) pending.effect_on_target = a.effect_on_target.front();
    pending.multiplier = m_;
    // The effects after the choice wait in the decision and run once a target is given.
    pending.continuation_actions = rest_after(k);
    keep_landing_unsettled();
    out_.pending = std::move(pending);
    return Flow::Stop;
  }

  Flow trigger_event(const CardAction& a) {
    // An event decision carries no continuation, so the effects after it in this list are not run.
    PendingAction pending;
    pending.type = PendingActionType::PlayEvent;
    pending.event_type = a.event_type;
    pending.card_id = "unknown";
    keep_landing_unsettled();
    out_.pending = std::move(pending);
    return Flow::Stop;
  }

  void steal_money(const CardAction& a) {
    auto target = cards::resolve_target(ctx_, player_, a.target, false);
    if (!target) return;
    if (ctx_.try_component<Wallet>(*target) == nullptr) {
      throw EngineError::component_missing("StealMoney: target Wallet missing");
    }
    if (ctx_.try_component<Wallet>(player_) == nullptr) {
      throw EngineError::component_missing("StealMoney: source Wallet missing");
    }
    // A shielded victim loses nothing, and the caster gets 150 times the multiplier instead.
    if (cards::shield_absorbs(ctx_, *target)) {
      credit(ctx_, player_, wallet(), saturating_mul(150, m_));
      return;
    }
    double rate = a.percentage * static_cast<double>(m_);
    // The rate is the percentage times the multiplier, capped at 0.8 and taken as 0.8 when it is
    // not a number: 0.3 at multiplier 2 gives 0.6, and at multiplier 3 gives 0.8.
    rate = std::isnan(rate) ? 0.8 : std::clamp(rate, 0.0, 0.8);
    auto& victim = *ctx_.try_component<Wallet>(*target);
    const uint64_t stolen = cards::scale(rate, static_cast<double>(victim.money));
    debit(ctx_, *target, victim, stolen);
    credit(ctx_, player_, wallet(), stolen);
  }

  void swap_wealth(const CardAction& a) {
    auto target = cards::resolve_target(ctx_, player_, a.target, false);
    if (!target) return;
    if (ctx_.try_component<Wallet>(*target) == nullptr) {
      throw EngineError::component_missing("SwapWealth: target Wallet missing");
    }
    if (ctx_.try_component<Wallet>(player_) == nullptr) {
      throw EngineError::component_missing("SwapWealth: source Wallet missing");
    }
    if (cards::shield_absorbs(ctx_, *target)) return;
    auto& theirs = *ctx_.try_component<Wallet>(*target);
    auto& mine = *ctx_.try_component<Wallet>(player_);
    const uint64_t their_money = theirs.money;
    const uint64_t my_money = mine.money;
    // Only the difference moves: a target with 500 against the caster's 200 moves 300 to the
    // caster, and equal amounts move nothing.
    if (their_money > my_money) {
      debit(ctx_, *target, theirs, their_money - my_money);
      credit(ctx_, player_, mine, their_money - my_money);
    } else {
      debit(ctx_, player_, mine, my_money - their_money);
      credit(ctx_, *target, theirs, my_money - their_money);
    }
  }

  void jail_target(const CardAction& a) {
    // A target of "Self" lets the caster jail itself. A shield protects only others, and only the
    // caster's own jailing resets this run's path.
    auto target = cards::resolve_target(ctx_, player_, a.target, a.target == "Self");
    if (!target) return;
    const bool self = *target == player_;
    if (!self && cards::shield_absorbs(ctx_, *target)) return;
    const std::string destination = cards::jail_destination(require_board(ctx_));
    if (ctx_.try_component<Position>(*target) == nullptr) {
      throw EngineError::component_missing("JailTarget: target Position missing");
    }
    if (ctx_.try_component<JailState>(*target) == nullptr) {
      throw EngineError::component_missing("JailTarget: target Jail missing");
    }
    cards::place_player(ctx_, *target, destination, "JailTarget: target Position missing");
    if (self) arrive(destination, false);
    cards::jail_player(ctx_, *target, self, "JailTarget: target Jail missing");
  }

  void grant_shield(const CardAction& a) {
    // A shield may be granted to the caster too, and it is added with the value 2 and the caster
    // as its source.
    auto target = cards::resolve_target(ctx_, player_, a.target, true);
    if (!target) return;
    if (ctx_.try_component<ModifierList>(*target) == nullptr) {
      throw EngineError::component_missing("GrantShield: target Modifiers missing");
    }
    const std::string id = cards::next_modifier_id(ctx_, "shield_granted_");
    cards::add_modifier(*ctx_.try_component<ModifierList>(*target), id, "shield", 2, ctx_.player_id_of(player_));
  }

  void apply_modifier(const std::string& type) {
    // A skip_turn with a target list goes to those opponents, even when the list is empty. Without
    // a list it goes on the caster with the value 2, like any other modifier.
    if (type == "skip_turn") {
      std::optional<std::vector<ecs::Entity>> others = skip_turn_targets();
      if (others) {
        for (ecs::Entity e : *others) skip_opponent(e);
        return;
      }
    }
    if (ctx_.try_component<ModifierList>(player_) == nullptr) {
      throw EngineError::component_missing("ApplyModifier: Modifiers missing");
    }
    const std::string id = cards::next_modifier_id(ctx_, "wasm_mod_" + type + "_");
    cards::add_modifier(*ctx_.try_component<ModifierList>(player_), id, type, 2, std::nullopt);
  }

  // Who a "skip_turn" hits, read from the list being run; none means the caster.
  std::optional<std::vector<ecs::Entity>> skip_turn_targets() {
    // The rules are checked in order. A rent collection in the list hits every eligible opponent,
    // a swap hits the swapped opponent, and a walk hits opponents sharing the space. Otherwise,
    // opponents sharing the space count only when the path has at least two nodes and the list has
    // no FlyToJail.
    if (contains(list_, T::CollectAllRents)) return cards::eligible_opponents(ctx_, player_);
    if (swapped_with_) return std::vector<ecs::Entity>{*swapped_with_};
    if (contains(list_, T::Walk) || contains(list_, T::WalkRandom)) {
      return cards::opponents_on_same_space(ctx_, player_);
    }
    if (out_.path.size() < 2 || contains(list_, T::FlyToJail)) return std::nullopt;
    return cards::opponents_on_same_space(ctx_, player_);
  }

  void skip_opponent(ecs::Entity e) {
    // The caster, shielded opponents and opponents without modifiers are skipped silently, and the
    // modifier gets the value 1.
    if (e == player_ || cards::shield_absorbs(ctx_, e)) return;
    if (ctx_.try_component<ModifierList>(e) == nullptr) return;
    const std::string id = cards::next_modifier_id(ctx_, "wasm_mod_skip_turn_");
    cards::add_modifier(*ctx_.try_component<ModifierList>(e), id, "skip_turn", 1, ctx_.player_id_of(player_));
  }

  // The list references must outlive the Run, so run_list builds and finishes it in one
  // expression.
  CommandContext& ctx_;
  ecs::Entity player_;
  const std::vector<CardAction>& list_;
  const std::vector<CardAction>& root_;
  uint32_t m_;
  bool reversed_;
  int32_t delta_;
  EffectRun out_;
  std::optional<ecs::Entity> swapped_with_;  // set by a SwapPosition of this list
};

EffectRun run_list(CommandContext& ctx, ecs::Entity player, const std::vector<CardAction>& list,
                   const std::vector<CardAction>& root, std::vector<std::string> path, uint32_t multiplier,
                   bool reversed, int32_t step_delta) {
  return Run(ctx, player, list, root, std::move(path), multiplier, reversed, step_delta).finish();
}

}  // namespace

EffectRun execute_actions(CommandContext& ctx, ecs::Entity player, const std::vector<CardAction>& actions,
                          std::vector<std::string> path, uint32_t multiplier, bool reversed, int32_t step_delta) {
  // The card's top list is both the list that runs and the root, and the multiplier is at least 1.
  return run_list(ctx, player, actions, actions, std::move(path), std::max<uint32_t>(multiplier, 1), reversed,
                  step_delta);
}

void refill_hand(CommandContext& ctx, ecs::Entity player) {
  auto* hand = ctx.try_component<Hand>(player);
  const auto* data = ctx.world().resource<GameDataResource>();
  auto* seeded = ctx.world().resource<SeededRngResource>();
  // Without a hand, a non-empty card catalogue, game data or the seeded generator, nothing is
  // dealt.
  if (hand == nullptr || data == nullptr || data->cards.empty() || seeded == nullptr) return;
  const auto count = static_cast<uint32_t>(data->cards.size());
  ChaCha12::Unscripted dealt(seeded->rng);
  while (hand->cards.size() < 3) {
    // Each draw picks uniformly from the catalogue, duplicates allowed, until the hand holds three
    // cards. The "inst_<id>_<number>" form is what definition_id matches back to the id.
    const CardConfig& card = data->cards[seeded->rng.index(count)];
    const uint32_t number = seeded->rng.next_u32();
    hand->cards.push_back(CardInHand{"inst_" + card.id + "_" + std::to_string(number), card.id});
  }
}

}  // namespace velmora
