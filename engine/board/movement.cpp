#include "board/movement.hpp"

#include <algorithm>
#include <limits>

#include "board/board_graph.hpp"
#include "board/traverse.hpp"
#include "core/saturating.hpp"
#include "card_system/effects.hpp"

namespace velmora {

namespace {

constexpr uint64_t kDefaultGoReward = 200;
constexpr uint32_t kMaxResumeMultiplier = 5;

// Moves the token to the end of the walk and marks the landing as unsettled
// only for a finished walk that actually left its space.
void place_player(CommandContext& ctx, ecs::Entity player, const std::vector<std::string>& path,
                  const std::optional<std::string>& previous, bool finished) {
  if (path.empty()) return;
  auto& pos = ctx.component<Position>(player, "Position");
  pos.node_id = path.back();
  pos.previous = previous;
  if (finished && path.size() >= 2) {
    ctx.world().insert(player, UnsettledLanding{path.back()});
  } else {
    ctx.world().remove<UnsettledLanding>(player);
  }
}

// Crossroads passed over (not landed on) collect a toll into their pool.
void grow_crossroads(CommandContext& ctx, BoardResource& board, const std::vector<std::string>& passed,
                     uint32_t multiplier) {
  const uint64_t gain = 200ULL * std::max<uint32_t>(multiplier, 1);
  for (auto& s : board.spaces) {
    if (s.type != PropertyType::Crossroads) continue;
    if (std::find(passed.begin(), passed.end(), s.id) == passed.end()) continue;
    const uint64_t base = s.investment_pool ? std::max<uint64_t>(*s.investment_pool, 200) : 300;
    s.investment_pool = saturating_add(base, gain);
    ctx.mark_space_mutated(s.id);
  }
}

// Casual rule: every investor of a funded space earns its pool a dividend when anyone passes start.
void grow_investor_pools(CommandContext& ctx, BoardResource& board, uint32_t multiplier) {
  const uint64_t m = std::max<uint32_t>(multiplier, 1);
  for (auto& s : board.spaces) {
    if (!s.investor_shares || !s.investment_pool || *s.investment_pool == 0) continue;
    const auto holders = static_cast<uint64_t>(std::count_if(s.investor_shares->begin(), s.investor_shares->end(),
                                                             [](const auto& entry) { return entry.second > 0; }));
    if (holders == 0) continue;
    const uint64_t gain = saturating_mul(saturating_mul(holders, m), std::max<uint64_t>(s.base_rent, 10));
    s.investment_pool = saturating_add(*s.investment_pool, gain);
    ctx.mark_space_mutated(s.id);
  }
}

void pay_start_reward(CommandContext& ctx, ecs::Entity player, BoardResource& board, uint32_t multiplier,
                      const char* fatigue_missing) {
  MoneyReasonScope reason(ctx, "start_bonus");
  const auto* data = ctx.world().resource<GameDataResource>();
  const uint64_t reward = data ? data->rules.go_reward_amount : kDefaultGoReward;
  const uint64_t amount = saturating_mul(reward, multiplier);
  auto& wallet = ctx.component<Wallet>(player, "Wallet");
  const uint64_t before = wallet.money;
  wallet.money = saturating_add(wallet.money, amount);
  const uint64_t gained = wallet.money - before;
  if (gained > 0) {
    ctx.emit_money_changed(ctx.player_id_of(player),
                           static_cast<int64_t>(std::min<uint64_t>(gained, std::numeric_limits<int64_t>::max())));
  }
  auto* fatigue = ctx.try_component<Fatigue>(player);
  if (fatigue == nullptr) throw EngineError::component_missing(fatigue_missing);
  fatigue->level = fatigue->level.value_or(0) + 1;
  if (!ctx.ranked()) grow_investor_pools(ctx, board, multiplier);
}

uint32_t resume_multiplier(CommandContext& ctx, uint32_t requested) {
  if (requested == 0 || ctx.ranked()) return 1;
  return std::min(requested, kMaxResumeMultiplier);
}

// Continuation actions belong to the card whose walk stopped at the fork:
// its id is stamped into what they leave pending.
void stamp_card_id(PendingAction& pending, const std::optional<std::string>& card_id) {
  if (!card_id) return;
  const bool unknown_card = pending.card_id == "unknown";
  switch (pending.type) {
    case PendingActionType::ChooseDirection:
      if (!pending.card_id) pending.card_id = card_id;
      break;
    // A target selection left by a continuation names its card too, or its
    // answer could not find the card's effects again.
    case PendingActionType::SelectTarget:
    case PendingActionType::PlayEvent:
    case PendingActionType::SpaceEventDialog:
      if (unknown_card) pending.card_id = card_id;
      break;
    default:
      break;
  }
}

// What the player owes afterwards is kept on the record too, so a later
// ResolvePath finds the card and its continuation actions.
void record_pending(CommandContext& ctx, ecs::Entity player, const std::optional<PendingAction>& pending) {
  if (pending) {
    ctx.world().insert(player, PendingDecision{*pending});
    return;
  }
  const auto* stored = ctx.try_component<PendingDecision>(player);
  if (stored != nullptr && stored->action.type == PendingActionType::ChooseDirection) {
    ctx.world().remove<PendingDecision>(player);
  }
}

void publish(CommandContext& ctx, ecs::Entity player, MovementOutcome outcome) {
  record_pending(ctx, player, outcome.pending);
  ctx.out().path = std::move(outcome.path);
  ctx.out().pending_action = std::move(outcome.pending);
}

}  // namespace

MovementOutcome move_player(CommandContext& ctx, ecs::Entity player, uint32_t steps, uint32_t multiplier,
                            bool force_auto_pick, bool backwards, bool jump_only) {
  const Position start = ctx.component<Position>(player, "Position");
  BoardResource& board = require_board(ctx);
  ChaCha12& rng = ctx.rng();
  // The start aliases ("start", "go", blank) mean the board's start space; any other id the
  // board lacks is a malformed position, refused rather than silently moved to the start.
  if (board.find(start.node_id) == nullptr && !is_start_alias(start.node_id)) {
    throw EngineError::component_missing("traverse_board: node '" + start.node_id + "' not found on board");
  }
  const std::string origin = board.find(start.node_id) ? start.node_id : std::string("start");
  // A jump never stops at a fork.
  Traversal walk = traverse_board(board, origin, start.previous, steps, multiplier, backwards,
                                  force_auto_pick || jump_only, rng);

  place_player(ctx, player, walk.path, walk.previous, !walk.pending);
  if (walk.path.size() > 2) {
    grow_crossroads(ctx, board, {walk.path.begin() + 1, walk.path.end() - 1}, multiplier);
  }
  if (walk.passed_start) pay_start_reward(ctx, player, board, multiplier, "movement: Fatigue missing");
  return {std::move(walk.path), std::move(walk.pending)};
}

MovementOutcome resume_movement(CommandContext& ctx, ecs::Entity player, const std::string& next_node_id,
                                uint32_t remaining_steps, uint32_t multiplier, bool is_backwards) {
  const uint32_t m = resume_multiplier(ctx, multiplier);
  std::optional<std::string> card_id;
  std::vector<CardAction> continuation;
  if (const auto* stored = ctx.try_component<PendingDecision>(player);
      stored != nullptr && stored->action.type == PendingActionType::ChooseDirection) {
    card_id = stored->action.card_id;
    continuation = stored->action.continuation_actions;
  }

  const std::string start = ctx.component<Position>(player, "Position").node_id;
  BoardResource& board = require_board(ctx);
  const Space* from = board.find(start);
  if (from == nullptr) throw EngineError::invalid_action("resume_movement: start space '" + start + "' not found");
  const Space* next = board.find(next_node_id);
  if (next == nullptr) {
    throw EngineError::invalid_action("resume_movement: next space '" + next_node_id + "' not found");
  }
  const auto& edges = is_backwards ? next->next_nodes : from->next_nodes;
  const std::string& target = is_backwards ? start : next_node_id;
  if (std::find(edges.begin(), edges.end(), target) == edges.end()) {
    throw EngineError::invalid_action("resume_movement: '" + next_node_id + "' is not an adjacent neighbor of '" +
                                      start + "' (is_backwards=" + (is_backwards ? "true" : "false") + ")");
  }

  std::vector<std::string> path{start, next_node_id};
  bool passed_start = !is_backwards && is_start_node(board, next_node_id);
  std::optional<std::string> previous = start;
  std::optional<PendingAction> pending;
  if (remaining_steps > 1) {
    // Auto-pick stays off, so a later fork asks again.
    Traversal rest =
        traverse_board(board, next_node_id, start, remaining_steps - 1, m, is_backwards, false, ctx.rng());
    path.insert(path.end(), rest.path.begin() + 1, rest.path.end());
    passed_start = passed_start || rest.passed_start;
    previous = rest.previous;
    pending = std::move(rest.pending);
  }

  place_player(ctx, player, path, previous, !pending);
  // The fork the walk resumed from was passed over as well.
  grow_crossroads(ctx, board, {path.begin(), path.end() - 1}, m);
  if (passed_start) pay_start_reward(ctx, player, board, m, "jump_movement: Fatigue missing");

  if (pending) {
    if (!pending->card_id) pending->card_id = card_id;
    if (pending->continuation_actions.empty()) pending->continuation_actions = std::move(continuation);
    return {std::move(path), std::move(pending)};
  }
  if (continuation.empty()) return {std::move(path), std::nullopt};

  ctx.world().remove<PendingDecision>(player);
  EffectRun run = execute_actions(ctx, player, continuation, std::move(path), m, false, 0);
  if (run.pending) stamp_card_id(*run.pending, card_id);
  return {std::move(run.path), std::move(run.pending)};
}

void handle_move_player(CommandContext& ctx, const GameCommand& command) {
  ecs::Entity player = ctx.active();
  publish(ctx, player,
          move_player(ctx, player, command.steps, command.multiplier, command.force_auto_pick, command.is_backwards,
                      command.jump_only));
}

void handle_play_movement_card(CommandContext& ctx, const GameCommand& command) {
  uint32_t steps = command.max_steps;
  if (command.is_random) {
    // An empty range [1, 0] has no fair draw: refuse instead of guessing a step count.
    if (command.max_steps == 0) {
      throw EngineError::invalid_action("PlayMovementCard: random steps need max_steps >= 1");
    }
    steps = ctx.rng().range_u32(1, command.max_steps);
  }
  ecs::Entity player = ctx.active();
  publish(ctx, player,
          move_player(ctx, player, steps, command.multiplier, false, command.is_backwards, command.jump_only));
}

void handle_resolve_path(CommandContext& ctx, const GameCommand& command) {
  ecs::Entity player = ctx.active();
  MovementOutcome outcome = resume_movement(ctx, player, command.next_node_id, command.remaining_steps,
                                            command.multiplier, command.is_backwards);
  publish(ctx, player, std::move(outcome));
}

}  // namespace velmora
