/*
 * Exercises the bot's decisions against an Engine's world: compute_bot_turn picks a card to play
 * or ends the turn, compute_bot_pending_action answers each dialog kind, and the scoring helpers
 * card_score, simulate_walk and card_stride are checked case by case. The Bots fixture puts an
 * 8-space ring board in place and inserts a BotNoiseResource seeded with 7, which the bot draws
 * from on every call. Helpers build a BotPlayer with 1000 money and 5 energy and a pending action
 * aimed at s2. Choices that hang on the noise are checked by counting over many calls and testing
 * bounds, and failures from either BotError or BoundaryError are compared as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bot_ai/bot_ai.hpp"
#include "bot_ai/bot_noise.hpp"
#include "bot_ai/bot_scoring.hpp"
#include "core/resources.hpp"
#include "facade/engine.hpp"
#include "game_data/game_data.hpp"
#include "tests/fixtures/boards.hpp"

namespace velmora {
namespace {

namespace fx = fixtures;

// Each card id becomes a hand entry with instance id "inst_<id>_1", the form the tests expect back
// in card_id; "wands_2" gives "inst_wands_2_1". Money 1000 and energy 5 are the defaults that the
// threshold cases override.
BotPlayer bot(std::string id, std::string position, std::vector<std::string> card_ids = {}) {
  BotPlayer b;
  b.id = std::move(id);
  b.money = 1000;
  b.energy = 5;
  b.position = std::move(position);
  for (const auto& c : card_ids) b.hand.push_back(BotCard{"inst_" + c + "_1", c, 0});
  return b;
}

// Every dialog built here points at s2, a property whose next space is s3, so answers can be
// checked for echoing space_id "s2". `amount` is read as the price or the step count depending on
// the dialog type.
PendingAction pending_of(PendingActionType type, uint64_t amount = 0) {
  PendingAction p;
  p.type = type;
  p.amount = amount;
  p.space = fx::property("s2", {"s3"});
  p.space_id = "s2";
  return p;
}

class Bots : public ::testing::Test {
 protected:
  // The noise gets its own resource with a fixed seed, so bot draws are repeatable and stay apart
  // from the engine's seeded generator.
  void SetUp() override {
    engine.set_board(fx::ring_board(8));
    engine.world().insert_resource(BotNoiseResource{BotNoise(7)});
  }
  // The first player in the list is always the one deciding.
  GameCommand turn(const std::vector<BotPlayer>& players, const std::string& persona = "aggressive") {
    return compute_bot_turn(engine.world(), players, players.front().id, persona);
  }
  GameCommand answer(const std::vector<BotPlayer>& players, const PendingAction& pending,
                     const std::string& persona = "aggressive") {
    return compute_bot_pending_action(engine.world(), players, players.front().id, pending, persona);
  }
  // Returns the error text, or an empty string when the call returns normally; any other exception
  // escapes and fails the test.
  template <class F>
  std::string failure(F call) {
    try {
      call();
    } catch (const BotError& e) {
      return e.what();
    } catch (const BoundaryError& e) {
      return e.what();
    }
    return "";
  }
  // Writes the owner straight onto the board resource; the id must be one of the ring's spaces, or
  // find gives nothing to write to.
  void own(const std::string& space_id, const std::string& owner) {
    engine.world().resource<BoardResource>()->find(space_id)->owner_id = owner;
  }

  Engine engine;
};

// Three ways to have nothing playable: an empty hand, bankruptcy and zero energy. Each yields
// EndTurn.
TEST_F(Bots, TurnEndsWhenNothingCanBePlayed) {
  BotPlayer empty = bot("b1", "s0");
  BotPlayer bankrupt = bot("b1", "s0", {"wands_1"});
  bankrupt.is_bankrupt = true;
  BotPlayer tired = bot("b1", "s0", {"wands_1"});
  tired.energy = 0;
  for (const auto& b : {empty, bankrupt, tired}) EXPECT_EQ(turn({b}).type, CommandType::EndTurn);

  engine.set_game_mode("ranked");  // energy is not spent in ranked games
  // The same tired bot now plays its only card at multiplier 1.
  GameCommand play = turn({tired});
  EXPECT_EQ(play.type, CommandType::PlayCard);
  EXPECT_EQ(play.card_id, "inst_wands_1_1");
  EXPECT_EQ(play.multiplier, 1u);
}

// Each pick is repeated 20 times because the persona's noise could otherwise pass a weaker card by
// chance; wands_N walks N spaces from s0 on the ring.
TEST_F(Bots, ScoringPrefersGoodLandings) {
  own("s1", "rival");
  // wands_1 lands on the rival's s1 (-800), wands_2 on unowned s2 (+500).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(turn({bot("b1", "s0", {"wands_1", "wands_2"})}).card_id, "inst_wands_2_1");
  // A card without movement (600) beats walking onto the rival (0).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(turn({bot("b1", "s0", {"wands_1", "cups_13"})}).card_id, "inst_cups_13_1");
  // The only card is played even when it lands badly.
  EXPECT_EQ(turn({bot("b1", "s0", {"wands_1"})}).card_id, "inst_wands_1_1");
  // A jailed bot reaches for judgement.
  BotPlayer jailed = bot("b1", "s0", {"wands_2", "judgement"});
  jailed.in_jail = true;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(turn({jailed}).card_id, "inst_judgement_1");
}

// Scores are sums: a base per card (800 for the wands walks here, 400 for swords_11, 600 without
// movement or for an unknown card) plus a term for the space the simulated walk ends on. wands_5
// ends on s5, whose shares add 700 + 400 in casual play and nothing in ranked, where an unowned
// space with a price gives +500 instead.
TEST_F(Bots, ScoreParts) {
  const auto& data = builtin_game_data();
  auto& board = *engine.world().resource<BoardResource>();
  own("s1", "b1");
  own("s3", "rival");
  // Three entries but one holds zero shares, so the case counts two holders.
  board.find("s5")->investor_shares = std::map<std::string, uint64_t>{{"a", 1}, {"b", 2}, {"c", 0}};
  struct Case {
    std::string card;
    bool ranked;
    int64_t score;
  };
  const std::vector<Case> cases = {
      {"wands_1", false, 800 + 200},        // own space
      {"wands_2", false, 800 + 500},        // unowned with a price
      {"wands_3", false, 800 - 800},        // the rival's
      {"wands_5", false, 800 + 700 + 400},  // two holders with shares
      {"wands_5", true, 800 + 500},         // shares do not count in ranked games
      {"wands_8", false, 800 + 0},          // back on the start: no price
      {"swords_11", false, 400 + 700 + 400},  // Backwards 3: s7, s6, s5
      {"cups_13", false, 600},              // no movement
      {"no_such_card", false, 600},
  };
  for (const auto& c : cases) {
    BotPlayer b = bot("b1", "s0", {c.card});
    EXPECT_EQ(bots::card_score(board, data, b, b.hand.front(), c.ranked), c.score) << c.card << c.ranked;
  }
}

// No engine here: the walk runs on bare board resources, each reindexed after its spaces are set
// and before simulate_walk reads it. From an unknown start the walk still ends at "fork" after 2
// steps.
TEST(BotWalk, SimulatedWalks) {
  BoardResource fork;
  fork.spaces = fx::fork_board();
  fork.reindex();
  BoardResource dead_end;
  dead_end.spaces = fx::dead_end_board();
  dead_end.reindex();
  struct Case {
    const BoardResource* board;
    std::string from;
    std::optional<std::string> previous;
    uint64_t steps;
    bool backwards;
    std::string end;
  };
  const std::vector<Case> cases = {
      {&fork, "start", std::nullopt, 3, false, "l1"},  // the first branch
      {&fork, "fork", "l1", 1, false, "r1"},           // not back where it came from
      {&fork, "nowhere", std::nullopt, 2, false, "fork"},
      {&fork, "join", "r2", 2, true, "r1"},  // back to the previous space first
      {&fork, "join", std::nullopt, 2, true, "l1"},
      {&dead_end, "b", "a", 3, false, "end"},  // end -> b -> end
      {&dead_end, "start", std::nullopt, 1, true, "start"},  // no predecessor
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bots::simulate_walk(*c.board, c.from, c.previous, c.steps, c.backwards), c.end) << c.from;
  }
}

// card_stride reads steps and direction from the effect list: a negative value walks backwards by
// its magnitude, and random ranges give 3 steps in both cases shown, forward for a maximum of 6
// and backwards for -6. When several movement effects appear, the last one wins, and a list
// without movement yields nothing.
TEST(BotStride, LastMovementEffectDecides) {
  // Builds an effect with a fixed value and an optional min/max range.
  auto a = [](CardActionType t, int64_t v, int64_t lo = 0, int64_t hi = 0) {
    CardAction x;
    x.type = t;
    x.value = v;
    x.min = lo;
    x.max = hi;
    return x;
  };
  using T = CardActionType;
  struct Case {
    std::vector<CardAction> effects;
    std::optional<bots::Stride> stride;
  };
  const std::vector<Case> cases = {
      {{a(T::Walk, 3)}, bots::Stride{3, false}},
      {{a(T::Jump, -2)}, bots::Stride{2, true}},
      {{a(T::WalkRandom, 0, -1, -6)}, bots::Stride{3, true}},
      {{a(T::JumpRandom, 0, -1, 6)}, bots::Stride{3, false}},
      {{a(T::Backwards, 0)}, bots::Stride{0, true}},
      {{a(T::Walk, 3), a(T::Backwards, 2)}, bots::Stride{2, true}},
      {{a(T::GrantMoney, 3)}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = bots::card_stride(c.effects);
    ASSERT_EQ(got.has_value(), c.stride.has_value());
    if (got) {
      EXPECT_EQ(got->steps, c.stride->steps);
      EXPECT_EQ(got->backwards, c.stride->backwards);
    }
  }
}

// Failures name the function that raised them: an unknown player reports the count of players
// given, a fork with no paths or with an empty first path is reported as a board or movement bug,
// and missing world resources are named.
TEST_F(Bots, ErrorTexts) {
  const std::vector<BotPlayer> players = {bot("b1", "s0", {"wands_1"})};
  EXPECT_EQ(failure([&] { compute_bot_turn(engine.world(), players, "ghost", "aggressive"); }),
            "[BotAI] compute_bot_turn: player 'ghost' not found in 1 players");
  EXPECT_EQ(failure([&] {
              compute_bot_pending_action(engine.world(), players, "ghost",
                                         pending_of(PendingActionType::PlayEvent), "aggressive");
            }),
            "[BotAI] compute_bot_pending_action: player 'ghost' not found in 1 players");

  PendingAction fork = pending_of(PendingActionType::ChooseDirection, 2);
  EXPECT_EQ(failure([&] { answer(players, fork); }),
            "[BotAI] ChooseDirection: available_paths is empty \u2014 this is a board/movement bug");
  // One path, and that path holds no nodes.
  fork.available_paths = {{}};
  EXPECT_EQ(failure([&] { answer(players, fork); }),
            "[BotAI] ChooseDirection: path at index 0 is empty \u2014 this is a board/movement bug");

  // The game data is put back before the board is removed, so the next call gets past the
  // game-data check and reports the board instead.
  auto data = engine.world().remove_resource<GameDataResource>();
  EXPECT_EQ(failure([&] { turn(players); }), "[BotAI] compute_bot_turn: GameDataResource missing from ECS world");
  engine.world().insert_resource(std::move(*data));
  engine.world().remove_resource<BoardResource>();
  EXPECT_EQ(failure([&] { turn(players); }), "[BotAI] compute_bot_turn: BoardResource missing from ECS world");
}

// The JSON boundary: an EndTurn answer serializes as the bare string "EndTurn" and a play as an
// object keyed by the variant name. Deserialization failures are matched by prefix only (rfind at
// position 0), since the parser's detail follows the prefix.
TEST_F(Bots, BoundaryTextsAndShapes) {
  wire::Json players = wire::Json::parse(R"([{"id": "b1", "money": 10, "energy": 0, "position": "s0",
                                               "hand": [{"id": "inst_wands_1_1", "cardId": "wands_1"}]}])");
  // With 0 energy the single card cannot be paid for.
  EXPECT_EQ(engine.compute_bot_turn(players, "b1", "aggressive"), "EndTurn");
  players[0]["energy"] = 1;
  EXPECT_EQ(engine.compute_bot_turn(players, "b1", "aggressive").dump(),
            R"({"PlayCard":{"card_id":"inst_wands_1_1","multiplier":1}})");
  EXPECT_EQ(failure([&] { engine.compute_bot_turn(wire::Json::parse("[{}]"), "b1", "aggressive"); })
                .rfind("[BotAI] compute_bot_turn: failed to deserialize players: ", 0),
            0u);
  EXPECT_EQ(failure([&] { engine.compute_bot_pending_action(players, "b1", wire::Json::parse("{}"), "x"); })
                .rfind("[Engine] Failed to deserialize pending action: ", 0),
            0u);
  EXPECT_EQ(failure([&] { engine.compute_bot_turn(players, "nobody", "aggressive"); }),
            "[BotAI] compute_bot_turn: player 'nobody' not found in 1 players");
}

// Copies the generator state before five turns and five target answers, then draws once from each:
// equal draws mean the bots drew only from their own noise resource.
TEST_F(Bots, NoiseNeverTouchesTheSeededGenerator) {
  ChaCha12 copy = engine.world().resource<SeededRngResource>()->rng;
  for (int i = 0; i < 5; ++i) {
    turn({bot("b1", "s0", {"wands_1", "wands_2", "wands_3"})});
    PendingAction target = pending_of(PendingActionType::SelectTarget);
    answer({bot("b1", "s0"), bot("b2", "s1")}, target);
  }
  EXPECT_EQ(engine.world().resource<SeededRngResource>()->rng.next_u32(), copy.next_u32());
}

// Each pending kind maps to its resolving command. A fork answer takes one of the offered first
// nodes and passes on the remaining steps (the dialog's amount), the multiplier and the backwards
// flag; an event answer always chooses outcome 1.
TEST_F(Bots, AnswersEveryPendingKind) {
  const std::vector<BotPlayer> players = {bot("b1", "s0"), bot("b2", "s1")};

  PendingAction fork = pending_of(PendingActionType::ChooseDirection, 3);
  fork.available_paths = {{"l1"}, {"r1"}};
  fork.multiplier = 2;
  fork.is_backwards = true;
  GameCommand path = answer(players, fork);
  EXPECT_EQ(path.type, CommandType::ResolvePath);
  EXPECT_TRUE(path.next_node_id == "l1" || path.next_node_id == "r1");
  EXPECT_EQ(path.remaining_steps, 3u);
  EXPECT_EQ(path.multiplier, 2u);
  EXPECT_TRUE(path.is_backwards);

  GameCommand event = answer(players, [] {
    PendingAction p = pending_of(PendingActionType::PlayEvent);
    p.card_id = "tower";
    p.event_type = "heist";
    return p;
  }());
  EXPECT_EQ(event.type, CommandType::ResolveEvent);
  EXPECT_EQ(event.card_id, "tower");
  EXPECT_EQ(event.event_type, "heist");
  EXPECT_EQ(event.outcome, 1);

  GameCommand space_event = answer(players, pending_of(PendingActionType::SpaceEventDialog));
  EXPECT_EQ(space_event.type, CommandType::ResolveSpaceEvent);
  EXPECT_EQ(space_event.space_id, "s2");
}

// The careful persona accepts once money reaches the amount plus a margin: 50 for a landmark
// dispute, 100 for an upgrade or buy, and 50 for buying a giant landmark. With amount 500, 600
// buys and 599 does not.
TEST_F(Bots, DialogThresholds) {
  struct Case {
    PendingActionType type;
    uint64_t amount;
    bool giant;
    uint64_t money;
    CommandType command;
    bool accept;
  };
  const std::vector<Case> cases = {
      {PendingActionType::LandmarkDispute, 500, false, 550, CommandType::ResolveLandmarkDispute, true},
      {PendingActionType::LandmarkDispute, 500, false, 549, CommandType::ResolveLandmarkDispute, false},
      {PendingActionType::UpgradePropertyDialog, 500, false, 600, CommandType::ResolveUpgradeProperty, true},
      {PendingActionType::UpgradePropertyDialog, 500, false, 599, CommandType::ResolveUpgradeProperty, false},
      {PendingActionType::BuyPropertyDialog, 500, false, 600, CommandType::ResolveBuyProperty, true},
      {PendingActionType::BuyPropertyDialog, 500, false, 599, CommandType::ResolveBuyProperty, false},
      {PendingActionType::BuyPropertyDialog, 500, true, 550, CommandType::ResolveBuyProperty, true},
      {PendingActionType::BuyPropertyDialog, 500, true, 549, CommandType::ResolveBuyProperty, false},
  };
  for (const auto& c : cases) {
    PendingAction p = pending_of(c.type, c.amount);
    p.space->is_giant_landmark = c.giant;
    BotPlayer b = bot("b1", "s0");
    b.money = c.money;
    GameCommand answered = answer({b}, p, "careful");
    EXPECT_EQ(answered.type, c.command);
    EXPECT_EQ(answered.space_id, "s2");
    EXPECT_EQ(answered.accept, c.accept) << c.amount << " " << c.money;
  }
  // The aggressive persona buys at price + 20 seven times in ten.
  BotPlayer keen = bot("b1", "s0");
  keen.money = 520;
  int bought = 0;
  // 400 answers at the stated seven-in-ten rate average 280; the bounds 240 and 320 leave room for
  // the noise.
  for (int i = 0; i < 400; ++i) bought += answer({keen}, pending_of(PendingActionType::BuyPropertyDialog, 500)).accept;
  EXPECT_GT(bought, 240);
  EXPECT_LT(bought, 320);
}

// The dialog is built from invest amount, redeem amount, the bot's shares, total shares and
// co-investor count; decide also checks that every answer is a ResolveInvestment on s2. Boundaries
// traced: a fresh 500 stake is skipped at 549 money and taken at 550, and with a 100 payout on 2
// of 2 shares the bot redeems at 579 and invests at 580.
TEST_F(Bots, InvestmentDecisions) {
  auto dialog = [](uint64_t invest, uint64_t redeem, uint64_t shares, uint64_t total, uint32_t co) {
    PendingAction p = pending_of(PendingActionType::InvestmentDialog);
    p.invest_amount = invest;
    p.redeem_amount = redeem;
    p.player_shares = shares;
    p.total_shares = total;
    p.co_investor_count = co;
    return p;
  };
  auto decide = [&](const PendingAction& p, uint64_t money) {
    BotPlayer b = bot("b1", "s0");
    b.money = money;
    GameCommand c = answer({b}, p);
    EXPECT_EQ(c.type, CommandType::ResolveInvestment);
    EXPECT_EQ(c.space_id, "s2");
    return c.action;
  };
  using I = InvestmentAction;
  EXPECT_EQ(decide(dialog(500, 0, 0, 0, 0), 549), I::Skip);
  EXPECT_EQ(decide(dialog(500, 0, 0, 0, 0), 550), I::Invest);
  EXPECT_EQ(decide(dialog(500, 0, 0, 10, 1), 100), I::ShortAttack);  // cannot afford the stake
  EXPECT_EQ(decide(dialog(500, 100, 2, 2, 0), 579), I::Redeem);       // short of cash
  EXPECT_EQ(decide(dialog(500, 100, 2, 2, 0), 580), I::Invest);
  EXPECT_EQ(decide(dialog(500, 700, 2, 2, 0), 400), I::Redeem);  // a rich payout and no cash

  // Strangers' pools: takeover, short or invest, each at its own odds.
  std::map<I, int> seen;
  // 300 answers for a pool of 10 shares held by others with one co-investor; with money no object,
  // each of the three actions must show up past its floor.
  for (int i = 0; i < 300; ++i) ++seen[decide(dialog(100, 0, 0, 10, 1), 100000)];
  EXPECT_GT(seen[I::HostileTakeover], 30);
  EXPECT_GT(seen[I::ShortAttack], 60);
  EXPECT_GT(seen[I::Invest], 80);
}

// Player targets skip the chooser and bankrupt players, so b3 is picked; the multiplier is clamped
// to 1..5, turning 0 into 1 and 9 into 5. With only a bankrupt opponent left, the target id is
// empty.
TEST_F(Bots, TargetChoices) {
  BotPlayer me = bot("b1", "s0");
  BotPlayer out = bot("b2", "s0");
  out.is_bankrupt = true;
  BotPlayer rival = bot("b3", "s0");

  PendingAction player_target = pending_of(PendingActionType::SelectTarget);
  player_target.card_id = "lovers";
  player_target.target_type = "player";
  for (uint32_t m : {0u, 3u, 9u}) {
    player_target.multiplier = m;
    GameCommand c = answer({me, out, rival}, player_target);
    EXPECT_EQ(c.type, CommandType::ResolveTarget);
    EXPECT_EQ(c.card_id, "lovers");
    EXPECT_EQ(c.target_id, "b3");
    EXPECT_EQ(c.multiplier, std::clamp(m, 1u, 5u));
  }
  EXPECT_EQ(answer({me, out}, player_target).target_id, "");

  auto& board = *engine.world().resource<BoardResource>();
  // Zeroing every price leaves s4 the only priced space, which both space targets then choose.
  for (auto& s : board.spaces) s.price = 0;
  board.find("s4")->price = 300;
  PendingAction space_target = pending_of(PendingActionType::SelectTarget);
  space_target.target_type = "monster";
  CardAction port;
  port.type = CardActionType::Teleport;
  space_target.effect_on_target = port;
  space_target.multiplier = 9;
  GameCommand c = answer({me, rival}, space_target);
  EXPECT_EQ(c.target_id, "s4");
  EXPECT_EQ(c.multiplier, 9u);  // space targets pass the multiplier on unclamped
  space_target.effect_on_target.reset();
  space_target.target_type = "tile";
  EXPECT_EQ(answer({me, rival}, space_target).target_id, "s4");
}

}  // namespace
}  // namespace velmora
