/*
 * Exercises the engine's three movement commands, MovePlayer, PlayMovementCard and ResolvePath, on
 * small fixture boards. Each check builds a fresh Engine, sets a board and optionally a seed or
 * game mode, runs one command for player p1, and inspects the returned CommandResult: the path
 * walked, the updated players, any pending decision, the events and the spaces whose pools
 * changed. A walk that meets a fork stops with a ChooseDirection pending action. The player record
 * keeps that action, and a later ResolvePath answers it and carries on with the stored steps, card
 * and continuation actions. Random choices are checked by drawing from a ChaCha12 seeded the same
 * way as the engine.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/resources.hpp"
#include "core/seeded_rng.hpp"
#include "facade/engine.hpp"
#include "game_data/game_data.hpp"
#include "tests/fixtures/boards.hpp"

namespace velmora {
namespace {

using Path = std::vector<std::string>;
namespace fx = fixtures;

// Builds a MovePlayer command. The defaults give a forward walk with multiplier 1 that stops at
// any fork to ask; auto_pick and jump make the engine draw a branch instead of stopping.
GameCommand move_cmd(uint32_t steps, uint32_t multiplier = 1, bool auto_pick = false, bool backwards = false,
                     bool jump = false) {
  GameCommand c;
  c.type = CommandType::MovePlayer;
  c.steps = steps;
  c.multiplier = multiplier;
  c.force_auto_pick = auto_pick;
  c.is_backwards = backwards;
  c.jump_only = jump;
  return c;
}

// Builds a PlayMovementCard command. With random set, the step count is drawn from 1..max_steps,
// so 0 is rejected. Otherwise max_steps is walked as a fixed count, as the fixed-steps check shows
// with 5 steps becoming 2 taken plus 3 pending.
GameCommand movement_card_cmd(uint32_t max_steps, bool random, uint32_t multiplier = 1, bool jump = false) {
  GameCommand c;
  c.type = CommandType::PlayMovementCard;
  c.max_steps = max_steps;
  c.is_random = random;
  c.multiplier = multiplier;
  c.jump_only = jump;
  return c;
}

// Builds a ResolvePath command. The remaining count includes the step onto next itself: answering
// with amount 2 walks fork, r1, r2.
GameCommand resolve_path_cmd(std::string next, uint32_t remaining, uint32_t multiplier = 1, bool backwards = false) {
  GameCommand c;
  c.type = CommandType::ResolvePath;
  c.next_node_id = std::move(next);
  c.remaining_steps = remaining;
  c.multiplier = multiplier;
  c.is_backwards = backwards;
  return c;
}

// Makes the single player p1 at a space. previous_position is the space the token came from, which
// the dead-end and backwards cases rely on to pick a direction.
Player at(std::string position, std::optional<std::string> previous = std::nullopt) {
  Player p = fx::player("p1", std::move(position));
  p.previous_position = std::move(previous);
  return p;
}

// Runs the command and returns the message of the BoundaryError it throws, or an empty string if
// it succeeds. Any other exception type escapes and fails the check.
std::string failure_of(Engine& engine, const Player& p, const GameCommand& c) {
  try {
    engine.run({p}, p.id, c);
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

// Reads the start reward from the engine's loaded rules, so expectations scale with whatever the
// game data sets. The resource must still be present.
uint64_t go_reward(Engine& engine) { return engine.world().resource<GameDataResource>()->rules.go_reward_amount; }

// Reads from the engine's own board resource, so it sees pool changes a command made. The id must
// exist because the find result is dereferenced unchecked.
const Space& space_of(Engine& engine, const std::string& id) {
  return *engine.world().resource<BoardResource>()->find(id);
}

// ---------------------------------------------------------------------------
// Walks that finish: where the token ends, where it came from, what is unsettled.

struct WalkCase {
  const char* name;
  std::vector<Space> board;
  Player player;
  GameCommand command;
  // Expected path, starting space included, so N steps give N+1 entries.
  Path path;
  // Expected previous_position after the walk, normally the second-to-last path entry.
  std::optional<std::string> previous;
};

// For example, three steps forward from s0 on the ring give s0..s3 and leave s2 as previous. In
// the dead-end case the walk from b bounces off end and comes back: b, end, b, end.
TEST(Movement, FinishedWalksPlaceTheTokenAndMarkTheLanding) {
  const std::vector<WalkCase> cases = {
      {"ring forward", fx::ring_board(), at("s0"), move_cmd(3), {"s0", "s1", "s2", "s3"}, "s2"},
      {"the start alias starts at the first start space", fx::ring_board(), at("start"), move_cmd(2),
       {"s0", "s1", "s2"}, "s1"},
      {"dead end turns back", fx::dead_end_board(), at("b", "a"), move_cmd(3), {"b", "end", "b", "end"}, "b"},
      {"backwards along predecessors", fx::ring_board(), at("s3", "s2"), move_cmd(2, 1, false, true),
       {"s3", "s2", "s1"}, "s2"},
      {"backwards into a joined fork with the branch known", fx::fork_board(), at("l2", "join"),
       move_cmd(3, 1, false, true), {"l2", "l1", "fork", "a"}, "fork"},
      {"zero steps stays put", fx::fork_board(), at("fork", "a"), move_cmd(0), {"fork"}, "a"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(tc.board);
    CommandResult r = engine.run({tc.player}, "p1", tc.command);
    EXPECT_EQ(r.path, tc.path);
    // No pending action means the walk used every step without stopping to ask.
    EXPECT_FALSE(r.pending_action.has_value());
    const Player& p = r.players.at(0);
    EXPECT_EQ(p.position, tc.path.back());
    EXPECT_EQ(p.previous_position, tc.previous);
    // A walk that never left its space has nothing to settle.
    if (tc.path.size() >= 2) {
      // A finished walk marks its final space as unsettled, so landing effects can be applied to
      // it afterwards.
      EXPECT_EQ(p.unsettled_space_id, tc.path.back());
    } else {
      EXPECT_FALSE(p.unsettled_space_id.has_value());
    }
  }
}

// A zero-step command must also drop a landing marker left over from an earlier walk, and it emits
// no events.
TEST(Movement, ZeroStepsClearsAStaleLandingMarker) {
  Engine engine;
  engine.set_board(fx::ring_board());
  Player p = at("s2", "s1");
  p.unsettled_space_id = "s2";
  CommandResult r = engine.run({p}, "p1", move_cmd(0));
  EXPECT_EQ(r.path, (Path{"s2"}));
  EXPECT_FALSE(r.players[0].unsettled_space_id.has_value());
  EXPECT_TRUE(r.events.empty());
}

TEST(Movement, WalkErrorsAbortWithTheirTexts) {
  struct Case {
    const char* name;
    std::vector<Space> board;
    Player player;
    GameCommand command;
    std::string error;
  };
  // s1's only successor is an id that is not on the board.
  std::vector<Space> broken = fx::ring_board(3);
  broken[1].next_nodes = {"ghost"};
  // With s2's edges removed, s2 has no way forward and s0 loses its only predecessor, so a
  // backwards step from s0 fails too.
  std::vector<Space> sink = fx::ring_board(3);
  sink[2].next_nodes.clear();
  // Messages follow "[Engine] <command> failed: <kind>(\"...\")". The second case shows the
  // missing node is detected even on the final step, and the step limit is 10000.
  const std::vector<Case> cases = {
      {"successor missing from the board", broken, at("s0"), move_cmd(3),
       "[Engine] MovePlayer failed: ComponentMissing(\"traverse_board: node 'ghost' not found on board\")"},
      {"last step onto a missing successor", broken, at("s1"), move_cmd(1),
       "[Engine] MovePlayer failed: ComponentMissing(\"traverse_board: node 'ghost' not found on board\")"},
      {"no outgoing edge", sink, at("s1"), move_cmd(2),
       "[Engine] MovePlayer failed: InvalidAction(\"traverse_board: node 's2' has no outgoing neighbors\")"},
      {"no incoming edge", sink, at("s0"), move_cmd(1, 1, false, true),
       "[Engine] MovePlayer failed: InvalidAction(\"traverse_board: node 's0' has no incoming neighbors\")"},
      {"absurdly long walk", fx::ring_board(), at("s0"), move_cmd(4000000000u),
       "[Engine] MovePlayer failed: InvalidAction(\"traverse_board: 4000000000 steps exceed the limit of 10000\")"},
      {"random steps from an empty range", fx::ring_board(), at("s0"), movement_card_cmd(0, true),
       "[Engine] PlayMovementCard failed: InvalidAction(\"PlayMovementCard: random steps need max_steps >= 1\")"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(tc.board);
    EXPECT_EQ(failure_of(engine, tc.player, tc.command), tc.error);
  }
}

// ---------------------------------------------------------------------------
// Forks: stopping to ask versus picking at random.

TEST(Movement, WalkStopsAtForkWithStepsLeft) {
  // Starting at a with 4 steps: one step reaches the fork, which has two successors, so the walk
  // stops with 3 steps pending and multiplier 2 kept.
  Engine engine;
  engine.set_board(fx::fork_board());
  CommandResult r = engine.run({at("a", "start")}, "p1", move_cmd(4, 2));
  EXPECT_EQ(r.path, (Path{"a", "fork"}));
  ASSERT_TRUE(r.pending_action.has_value());
  const PendingAction& pa = *r.pending_action;
  EXPECT_EQ(pa.type, PendingActionType::ChooseDirection);
  EXPECT_EQ(pa.space_id, "fork");
  EXPECT_EQ(pa.amount, 3u);
  EXPECT_EQ(pa.multiplier, 2u);
  EXPECT_FALSE(pa.is_backwards);
  // Each available path is a single-element list naming one successor of the fork.
  EXPECT_EQ(pa.available_paths, (std::vector<Path>{{"l1"}, {"r1"}}));
  EXPECT_FALSE(pa.card_id.has_value());
  EXPECT_TRUE(pa.continuation_actions.empty());

  const Player& p = r.players[0];
  EXPECT_EQ(p.position, "fork");
  EXPECT_EQ(p.previous_position, "a");
  // The walk is not finished, so no landing is marked yet.
  EXPECT_FALSE(p.unsettled_space_id.has_value());
  // The record keeps what the player owes, for the ResolvePath that answers it.
  ASSERT_TRUE(p.pending_action.has_value());
  EXPECT_EQ(p.pending_action->space_id, "fork");
}

// join has two predecessors and coming from start does not tell them apart, so a backwards walk
// asks at once without moving; all 2 steps stay pending.
TEST(Movement, BackwardsWalkStopsAtAJoinSeenFromBehind) {
  Engine engine;
  engine.set_board(fx::fork_board());
  CommandResult r = engine.run({at("join", "start")}, "p1", move_cmd(2, 1, false, true));
  EXPECT_EQ(r.path, (Path{"join"}));
  ASSERT_TRUE(r.pending_action.has_value());
  EXPECT_TRUE(r.pending_action->is_backwards);
  EXPECT_EQ(r.pending_action->amount, 2u);
  EXPECT_EQ(r.pending_action->available_paths, (std::vector<Path>{{"l2"}, {"r2"}}));
}

// Jumping or forcing auto pick walks straight through the fork, choosing a branch from the seeded
// generator. The third case shows jump_only alone is enough on a movement card.
TEST(Movement, JumpsAndAutoPickNeverStopAtAForkAndDrawTheBranch) {
  struct Case {
    const char* name;
    GameCommand command;
  };
  const std::vector<Case> cases = {
      {"jump", move_cmd(3, 1, false, false, true)},
      {"forced auto pick", move_cmd(3, 1, true)},
      {"jump overrides auto pick off on a movement card", movement_card_cmd(3, false, 1, true)},
  };
  for (uint64_t seed : {1ULL, 2ULL, 7ULL, 42ULL}) {
    ChaCha12 expected_rng(seed);
    // Expected branch: the first index(2) draw from a generator with the engine's seed; 0 means
    // the l branch. This assumes the branch pick is the engine's first draw in this walk.
    const std::string branch = expected_rng.index(2) == 0 ? "l" : "r";
    for (const auto& tc : cases) {
      SCOPED_TRACE(std::string(tc.name) + " seed " + std::to_string(seed));
      Engine engine;
      engine.set_board(fx::fork_board());
      engine.set_seed(seed);
      CommandResult r = engine.run({at("a", "start")}, "p1", tc.command);
      EXPECT_FALSE(r.pending_action.has_value());
      // Three steps from a: fork, then two spaces down the drawn branch.
      EXPECT_EQ(r.path, (Path{"a", "fork", branch + "1", branch + "2"}));
      EXPECT_EQ(r.players[0].unsettled_space_id, branch + "2");
    }
  }
}

// ---------------------------------------------------------------------------
// The start reward and fatigue.

TEST(Movement, StartRewardScalesWithMultiplierAndNeedsAForwardStep) {
  struct Case {
    const char* name;
    Player player;
    GameCommand command;
    uint64_t reward_multiples;
    uint32_t fatigue;
  };
  // On the eight-space ring, s6 plus 2 steps lands on s0 and pays 3 rewards at multiplier 3.
  // Sixteen steps from s1 pass s0 twice but still pay once. A backwards pass pays nothing, and
  // fatigue rises only when a reward is paid.
  const std::vector<Case> cases = {
      {"forward onto start, multiplier 3", at("s6", "s5"), move_cmd(2, 3), 3, 1},
      {"forward past start", at("s7", "s6"), move_cmd(3), 1, 1},
      {"twice round the ring pays once", at("s1", "s0"), move_cmd(16), 1, 1},
      {"backwards over start pays nothing", at("s1", "s2"), move_cmd(3, 3, false, true), 0, 0},
      {"not reaching start", at("s1", "s0"), move_cmd(3, 3), 0, 0},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(fx::ring_board());
    CommandResult r = engine.run({tc.player}, "p1", tc.command);
    const uint64_t expected = go_reward(engine) * tc.reward_multiples;
    EXPECT_EQ(r.players[0].money, tc.player.money + expected);
    EXPECT_EQ(r.players[0].fatigue_level.value_or(0), tc.fatigue);
    // The MoneyChanged events for p1 must add up to exactly the money gained.
    int64_t reported = 0;
    for (const auto& e : r.events) {
      if (e.type == GameEventType::MoneyChanged && e.player_id == "p1") reported += e.amount;
    }
    EXPECT_EQ(reported, static_cast<int64_t>(expected));
  }
}

// The board names its start space "go" with no "start" present, and the game data is removed. The
// reward then falls back to 200, so multiplier 2 adds 400 to the fixture's 1000. Fatigue rises
// from 4 to 5.
TEST(Movement, StartRewardCountsIdsStartAndGoAndFallsBackTo200WithoutGameData) {
  std::vector<Space> board = {fx::property("x", {"go"}), fx::property("go", {"y"}), fx::property("y", {"x"})};
  Engine engine;
  engine.set_board(board);
  engine.world().remove_resource<GameDataResource>();
  Player p = at("x");
  p.fatigue_level = 4;
  CommandResult r = engine.run({p}, "p1", move_cmd(1, 2));
  EXPECT_EQ(r.players[0].money, 1000u + 400u);
  EXPECT_EQ(r.players[0].fatigue_level, 5u);
}

// Adding the reward to a nearly full balance saturates at the maximum rather than wrapping.
TEST(Movement, StartRewardSaturatesMoney) {
  Engine engine;
  engine.set_board(fx::ring_board());
  Player p = at("s7", "s6");
  p.money = UINT64_MAX - 5;
  CommandResult r = engine.run({p}, "p1", move_cmd(1));
  EXPECT_EQ(r.players[0].money, UINT64_MAX);
}

// ---------------------------------------------------------------------------
// Pools that movement feeds.

TEST(Movement, CrossroadsPoolGrowsWhenPassedNotWhenLandedOn) {
  struct Case {
    const char* name;
    std::optional<uint64_t> pool;  // as sent to set_board
    GameCommand command;
    std::optional<uint64_t> after;  // nullopt: untouched and not reported
  };
  // Passing adds 200 × multiplier, with 0 treated as 1. A pool below 200 is first raised to 200,
  // so 120 becomes 200 + 200 = 400. An unset pool starts at 300 after set-up, so passing at
  // multiplier 3 gives 900. Landing on the hub changes nothing.
  const std::vector<Case> cases = {
      {"landing on it", std::nullopt, move_cmd(1, 3), std::nullopt},
      {"passing it, pool 300 from the board set-up", std::nullopt, move_cmd(2, 3), 300 + 600},
      {"passing it with multiplier 0 counts as 1", std::nullopt, move_cmd(2, 0), 300 + 200},
      {"a small pool is raised to 200 first", 120, move_cmd(3, 1), 200 + 200},
      {"a large pool keeps its size", 5000, move_cmd(2, 2), 5000 + 400},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::vector<Space> board = fx::crossroads_board();
    // Index 2 of the crossroads fixture is taken to be the hub space read below.
    board[2].investment_pool = tc.pool;
    Engine engine;
    engine.set_board(board);
    // Read after set_board, so the baseline includes any pool the set-up assigned.
    const uint64_t before = space_of(engine, "hub").investment_pool.value();
    CommandResult r = engine.run({at("a", "start")}, "p1", tc.command);
    const uint64_t now = space_of(engine, "hub").investment_pool.value();
    if (!tc.after) {
      EXPECT_EQ(now, before);
      // An untouched pool means no mutated_spaces at all, not an empty list.
      EXPECT_FALSE(r.mutated_spaces.has_value());
      continue;
    }
    EXPECT_EQ(now, *tc.after);
    ASSERT_TRUE(r.mutated_spaces.has_value());
    ASSERT_EQ(r.mutated_spaces->size(), 1u);
    EXPECT_EQ(r.mutated_spaces->at(0).id, "hub");
    EXPECT_EQ(r.mutated_spaces->at(0).investment_pool, *tc.after);
  }
}

// Crossing s0 from s7 at multiplier 3 grows each funded pool by the shares held by players other
// than the mover, times the multiplier, times base rent. Base rent has a floor of 10. Ranked mode
// skips this growth entirely.
TEST(Movement, PassingStartFeedsInvestorPoolsInCasualOnly) {
  auto board_with_investments = [] {
    std::vector<Space> board = fx::ring_board();
    board[2].investment_pool = 1000;
    board[2].base_rent = 20;
    board[2].investor_shares = std::map<std::string, uint64_t>{{"p1", 5}, {"p2", 0}, {"p3", 2}};
    board[3].investment_pool = 1000;
    board[3].base_rent = 4;  // below the floor of 10
    board[3].investor_shares = std::map<std::string, uint64_t>{{"p2", 1}};
    board[4].investment_pool = 0;  // unfunded: nothing to grow
    board[4].investor_shares = std::map<std::string, uint64_t>{{"p2", 1}};
    board[5].investment_pool = 700;
    board[5].investor_shares = std::map<std::string, uint64_t>{{"p2", 0}};  // nobody holds a share
    return board;
  };
  for (bool ranked : {false, true}) {
    SCOPED_TRACE(ranked ? "ranked" : "casual");
    Engine engine;
    engine.set_board(board_with_investments());
    engine.set_game_mode(ranked ? "ranked" : "casual");
    engine.run({at("s7", "s6")}, "p1", move_cmd(1, 3));
    // Only p3's 2 shares count: the mover p1's 5 do not and p2 holds none. So 2 × 3 × 20 = 120.
    EXPECT_EQ(space_of(engine, "s2").investment_pool, ranked ? 1000u : 1000u + 2 * 3 * 20);
    // One share × 3 × the floor of 10, since base rent 4 is below it.
    EXPECT_EQ(space_of(engine, "s3").investment_pool, ranked ? 1000u : 1000u + 1 * 3 * 10);
    EXPECT_EQ(space_of(engine, "s4").investment_pool, 0u);
    EXPECT_EQ(space_of(engine, "s5").investment_pool, 700u);
  }
}

// ---------------------------------------------------------------------------
// ResolvePath: answering a fork.

TEST(ResolvePath, ContinuesIntoTheChosenBranch) {
  Engine engine;
  engine.set_board(fx::fork_board());
  CommandResult first = engine.run({at("a", "start")}, "p1", move_cmd(3));
  ASSERT_TRUE(first.pending_action.has_value());
  const Player& waiting = first.players[0];
  CommandResult r = engine.run({waiting}, "p1", resolve_path_cmd("r1", first.pending_action->amount));
  EXPECT_EQ(r.path, (Path{"fork", "r1", "r2"}));
  EXPECT_FALSE(r.pending_action.has_value());
  const Player& p = r.players[0];
  EXPECT_EQ(p.position, "r2");
  EXPECT_EQ(p.previous_position, "r1");
  EXPECT_EQ(p.unsettled_space_id, "r2");
  EXPECT_FALSE(p.pending_action.has_value());
}

// Backwards, the next node must be a predecessor of the current space, here l2 before join; the
// walk continues backwards to l1.
TEST(ResolvePath, BackwardsNeedsTheForkAmongTheNextNodesSuccessors) {
  Engine engine;
  engine.set_board(fx::fork_board());
  CommandResult r = engine.run({at("join", "start")}, "p1", resolve_path_cmd("l2", 2, 1, true));
  EXPECT_EQ(r.path, (Path{"join", "l2", "l1"}));
  EXPECT_EQ(r.players[0].unsettled_space_id, "l1");
}

// The multiplier sent with ResolvePath is clamped to 1..5 in casual mode and fixed at 1 in ranked
// mode before the start reward is paid. Walking s6, s7, s0 collects one reward per multiple.
TEST(ResolvePath, MultiplierIsClampedForTheStartReward) {
  struct Case {
    const char* name;
    bool ranked;
    uint32_t multiplier;
    uint64_t reward_multiples;
  };
  const std::vector<Case> cases = {
      {"casual 9 caps at 5", false, 9, 5},
      {"casual 3 stays", false, 3, 3},
      {"casual 0 counts as 1", false, 0, 1},
      {"ranked always 1", true, 9, 1},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(fx::ring_board());
    engine.set_game_mode(tc.ranked ? "ranked" : "casual");
    CommandResult r = engine.run({at("s6", "s5")}, "p1", resolve_path_cmd("s7", 2, tc.multiplier));
    EXPECT_EQ(r.path, (Path{"s6", "s7", "s0"}));
    EXPECT_EQ(r.players[0].money, 1000 + go_reward(engine) * tc.reward_multiples);
    EXPECT_EQ(r.players[0].fatigue_level, 1u);
  }
}

// The step onto next_node_id is itself checked for the start reward: s7 to s0 in one step at
// multiplier 2 pays twice.
TEST(ResolvePath, ReachingStartInTheFirstStepPays) {
  Engine engine;
  engine.set_board(fx::ring_board());
  CommandResult r = engine.run({at("s7", "s6")}, "p1", resolve_path_cmd("s0", 1, 2));
  EXPECT_EQ(r.path, (Path{"s7", "s0"}));
  EXPECT_EQ(r.players[0].money, 1000 + 2 * go_reward(engine));
}

// A rejected target, or a missing start or next space, must throw without growing the fork's pool
// or leaving the engine unusable.
TEST(ResolvePath, RejectedTargetsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    Player player;
    GameCommand command;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"not a successor", at("fork", "a"), resolve_path_cmd("r2", 2),
       "[Engine] ResolvePath failed: InvalidAction(\"resume_movement: 'r2' is not an adjacent neighbor of 'fork' "
       "(is_backwards=false)\")"},
      {"backwards to a successor", at("fork", "a"), resolve_path_cmd("l1", 2, 1, true),
       "[Engine] ResolvePath failed: InvalidAction(\"resume_movement: 'l1' is not an adjacent neighbor of 'fork' "
       "(is_backwards=true)\")"},
      {"next space missing", at("fork", "a"), resolve_path_cmd("nowhere", 2),
       "[Engine] ResolvePath failed: InvalidAction(\"resume_movement: next space 'nowhere' not found\")"},
      {"start space missing", at("lost"), resolve_path_cmd("l1", 2),
       "[Engine] ResolvePath failed: InvalidAction(\"resume_movement: start space 'lost' not found\")"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::vector<Space> board = fx::fork_board();
    board[2].type = PropertyType::Crossroads;  // a fork whose pool would grow on a resumed walk
    Engine engine;
    engine.set_board(board);
    const uint64_t pool = space_of(engine, "fork").investment_pool.value();
    EXPECT_EQ(failure_of(engine, tc.player, tc.command), tc.error);
    EXPECT_EQ(space_of(engine, "fork").investment_pool, pool);
    // The engine is usable again and the player still stands where they stood (a player off the
    // board is refused by every walk, so the check stands a player on the fork instead).
    const Player again = tc.player.position == "lost" ? at("fork", "a") : tc.player;
    CommandResult r = engine.run({again}, "p1", move_cmd(0));
    EXPECT_EQ(r.players[0].position, again.position);
  }
}

// Resuming from a crossroads counts as passing it, even though the walk began there: 300 + 200 × 2
// = 700.
TEST(ResolvePath, TheForkItResumesFromCountsAsPassed) {
  std::vector<Space> board = fx::fork_board();
  board[2].type = PropertyType::Crossroads;
  Engine engine;
  engine.set_board(board);
  CommandResult r = engine.run({at("fork", "a")}, "p1", resolve_path_cmd("l1", 1, 2));
  EXPECT_EQ(r.path, (Path{"fork", "l1"}));
  EXPECT_EQ(space_of(engine, "fork").investment_pool, 300u + 400u);
  ASSERT_TRUE(r.mutated_spaces.has_value());
  EXPECT_EQ(r.mutated_spaces->at(0).id, "fork");
}

TEST(ResolvePath, ALaterForkAsksAgainAndKeepsTheCardAndItsContinuation) {
  // l1 forks again into l2 and a shortcut straight to join.
  std::vector<Space> board = fx::fork_board();
  board[3].next_nodes = {"l2", "join"};
  Engine engine;
  engine.set_board(board);

  CardAction grant;
  grant.type = CardActionType::GrantMoney;
  grant.value = 50;
  PendingAction stored;
  stored.type = PendingActionType::ChooseDirection;
  stored.space_id = "fork";
  stored.amount = 4;
  stored.card_id = "wands_4";
  stored.continuation_actions = {grant};
  stored.available_paths = {{"l1"}, {"r1"}};
  Player p = at("fork", "a");
  p.pending_action = stored;

  // Four steps from the fork: one onto l1, which forks again, so 3 stay pending. The multiplier
  // comes from the command, while the stored card and continuation carry over into the new pending
  // action.
  CommandResult r = engine.run({p}, "p1", resolve_path_cmd("l1", 4, 2));
  EXPECT_EQ(r.path, (Path{"fork", "l1"}));
  ASSERT_TRUE(r.pending_action.has_value());
  const PendingAction& again = *r.pending_action;
  EXPECT_EQ(again.space_id, "l1");
  EXPECT_EQ(again.amount, 3u);
  EXPECT_EQ(again.multiplier, 2u);
  EXPECT_EQ(again.available_paths, (std::vector<Path>{{"l2"}, {"join"}}));
  EXPECT_EQ(again.card_id, "wands_4");
  EXPECT_EQ(again.continuation_actions, std::vector<CardAction>{grant});
  EXPECT_EQ(r.players[0].pending_action->card_id, "wands_4");
  // The walk stopped short, so nothing is marked for landing.
  EXPECT_FALSE(r.players[0].unsettled_space_id.has_value());
}

// A player standing on the fork with a stored ChooseDirection of 2 steps, whose card id and
// continuation actions ResolvePath should carry on with.
Player waiting_at_fork(std::optional<std::string> card_id, std::vector<CardAction> continuation) {
  PendingAction stored;
  stored.type = PendingActionType::ChooseDirection;
  stored.space_id = "fork";
  stored.amount = 2;
  stored.card_id = std::move(card_id);
  stored.continuation_actions = std::move(continuation);
  stored.available_paths = {{"l1"}, {"r1"}};
  Player p = at("fork", "a");
  p.pending_action = stored;
  return p;
}

// A CardAction with only its type set; callers fill in whatever that type needs.
CardAction effect(CardActionType type) {
  CardAction a;
  a.type = type;
  return a;
}

// After the walk ends, the stored continuation runs with the same clamped multiplier. A grant of
// 50 yields 250 at casual 9 (clamped to 5) and 50 in ranked mode.
TEST(ResolvePath, ContinuationActionsRunAfterTheWalkWithTheClampedMultiplier) {
  CardAction grant = effect(CardActionType::GrantMoney);
  grant.value = 50;
  struct Case {
    const char* name;
    bool ranked;
    uint32_t multiplier;
    uint64_t gained;
  };
  const std::vector<Case> cases = {
      {"casual 9 runs with 5", false, 9, 250},
      {"casual 2", false, 2, 100},
      {"ranked runs with 1", true, 4, 50},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(fx::fork_board());
    engine.set_game_mode(tc.ranked ? "ranked" : "casual");
    CommandResult r =
        engine.run({waiting_at_fork("wands_4", {grant})}, "p1", resolve_path_cmd("l1", 2, tc.multiplier));
    EXPECT_EQ(r.path, (Path{"fork", "l1", "l2"}));
    EXPECT_EQ(r.players[0].money, 1000 + tc.gained);
    EXPECT_EQ(r.players[0].unsettled_space_id, "l2");
    EXPECT_FALSE(r.pending_action.has_value());
    EXPECT_FALSE(r.players[0].pending_action.has_value());
  }
}

// Each continuation that itself needs a decision leaves a pending action of the matching type,
// stamped with the stored card id.
TEST(ResolvePath, DecisionsLeftByContinuationActionsNameTheStoredCard) {
  CardAction event = effect(CardActionType::TriggerEvent);
  event.event_type = "wheel_of_fate";
  CardAction target = effect(CardActionType::TargetSelect);
  target.target_type = "player";
  target.effect_on_target = {effect(CardActionType::GrantShield)};
  CardAction walk = effect(CardActionType::Walk);
  walk.value = 6;  // from l2 via join, start and a back to the fork
  struct Case {
    const char* name;
    CardAction action;
    PendingActionType type;
  };
  const std::vector<Case> cases = {
      {"event", event, PendingActionType::PlayEvent},
      {"target", target, PendingActionType::SelectTarget},
      {"another fork", walk, PendingActionType::ChooseDirection},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine;
    engine.set_board(fx::fork_board());
    CommandResult r = engine.run({waiting_at_fork("wands_4", {tc.action})}, "p1", resolve_path_cmd("l1", 2));
    ASSERT_TRUE(r.pending_action.has_value());
    EXPECT_EQ(r.pending_action->type, tc.type);
    EXPECT_EQ(r.pending_action->card_id, "wands_4");
    // The record carries the new decision, not the answered fork.
    ASSERT_TRUE(r.players[0].pending_action.has_value());
    EXPECT_EQ(r.players[0].pending_action->type, tc.type);
  }
}

// With no stored pending action there is no continuation to run: multiplier 3 changes nothing and
// money stays at 1000.
TEST(ResolvePath, WithoutAStoredForkThereIsNothingToContinue) {
  Engine engine;
  engine.set_board(fx::fork_board());
  CommandResult r = engine.run({at("fork", "a")}, "p1", resolve_path_cmd("l1", 2, 3));
  EXPECT_EQ(r.path, (Path{"fork", "l1", "l2"}));
  EXPECT_EQ(r.players[0].money, 1000u);
  EXPECT_FALSE(r.pending_action.has_value());
}

// ---------------------------------------------------------------------------
// Random steps and reproducibility.

TEST(PlayMovementCard, RandomStepsComeFromTheSeededGenerator) {
  for (uint64_t seed : {3ULL, 11ULL, 12345ULL}) {
    SCOPED_TRACE(seed);
    ChaCha12 expected(seed);
    // The expected step count is the first 1..6 draw from a generator seeded like the engine. The
    // 16-space ring keeps up to 6 steps from wrapping, so the position is s<steps>.
    const uint32_t steps = expected.range_u32(1, 6);
    Engine engine;
    engine.set_board(fx::ring_board(16));
    engine.set_seed(seed);
    CommandResult r = engine.run({at("s0")}, "p1", movement_card_cmd(6, true));
    EXPECT_EQ(r.path.size(), steps + 1);
    EXPECT_EQ(r.players[0].position, "s" + std::to_string(steps));
  }
}

TEST(PlayMovementCard, FixedStepsWalkAndStopAtForks) {
  Engine engine;
  engine.set_board(fx::fork_board());
  // Five fixed steps: start to a to fork uses 2, leaving 3 pending with multiplier 2.
  CommandResult r = engine.run({at("start")}, "p1", movement_card_cmd(5, false, 2));
  EXPECT_EQ(r.path, (Path{"start", "a", "fork"}));
  ASSERT_TRUE(r.pending_action.has_value());
  EXPECT_EQ(r.pending_action->amount, 3u);
  EXPECT_EQ(r.pending_action->multiplier, 2u);
}

TEST(Movement, SameSeedSameCommandsSameResults) {
  // Twelve commands alternating auto-picked walks and random jump cards, each fed the players
  // returned by the previous one. The second player never moves.
  auto play = [](uint64_t seed) {
    Engine engine;
    engine.set_board(fx::fork_board());
    engine.set_seed(seed);
    std::vector<Player> players = {at("start"), fx::player("p2", "join")};
    std::vector<Path> paths;
    for (int i = 0; i < 12; ++i) {
      CommandResult r = engine.run(players, "p1", i % 2 ? movement_card_cmd(7, true, 1, true) : move_cmd(5, 1, true));
      paths.push_back(r.path);
      players = r.players;
    }
    return std::make_pair(paths, players[0].money);
  };
  // The same seed must reproduce every path and the final money. The inequality relies on seeds 99
  // and 100 producing at least one different draw across the run.
  EXPECT_EQ(play(99), play(99));
  EXPECT_NE(play(99).first, play(100).first);
}

}  // namespace
}  // namespace velmora
