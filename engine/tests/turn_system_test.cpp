#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/components.hpp"
#include "core/resources.hpp"
#include "core/seeded_rng.hpp"
#include "facade/engine.hpp"
#include "game_data/game_data.hpp"
#include "tests/fixtures/boards.hpp"
#include "turn_system/turn_system.hpp"
#include "wire/records_json.hpp"

namespace velmora {
namespace {

namespace fx = fixtures;
using wire::Json;

GameCommand unit(CommandType type) {
  GameCommand c;
  c.type = type;
  return c;
}

Modifier mod(std::string type, uint32_t turns, double value = 0) {
  Modifier m;
  m.type = std::move(type);
  m.duration_turns = turns;
  m.value = value;
  return m;
}

std::vector<std::pair<std::string, uint32_t>> summary(const std::vector<Modifier>& mods) {
  std::vector<std::pair<std::string, uint32_t>> out;
  for (const auto& m : mods) out.emplace_back(m.type, m.duration_turns);
  return out;
}

std::string failure_of(Engine& engine, const Player& p, CommandType type) {
  try {
    engine.run({p}, p.id, unit(type));
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

Player full_hand(Player p) {
  p.hand = {fx::card("inst_cups_1_1", "cups_1"), fx::card("inst_cups_2_2", "cups_2"),
            fx::card("inst_cups_3_3", "cups_3")};
  return p;
}

Engine engine_on(std::vector<Space> board) {
  Engine engine;
  engine.set_board(std::move(board));
  return engine;
}

// ---------------------------------------------------------------------------
// Jail countdown.

TEST(EndTurn, JailCountdownTable) {
  struct Case {
    const char* name;
    std::optional<bool> in_jail;
    std::optional<uint32_t> turns;
    bool jailed_this_turn;
    bool still_jailed;
    uint32_t turns_after;
    bool freed_event;
  };
  const std::vector<Case> cases = {
      {"two turns left", true, 2, false, true, 1, false},
      {"last turn", true, 1, false, false, 0, true},
      {"jailed with no turns left", true, 0, false, false, 0, true},
      {"jailed flag without a term", true, std::nullopt, false, false, 0, true},
      {"jailed this turn keeps the full term", true, 1, true, true, 1, false},
      {"free player is untouched", false, 3, false, false, 3, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine = engine_on(fx::jail_board());
    if (tc.jailed_this_turn) engine.world().resource<JailedThisTurn>()->player_ids.insert("p1");
    engine.world().resource<JailedThisTurn>()->player_ids.insert("p2");
    Player p = full_hand(fx::player("p1", "jail"));
    p.in_jail = tc.in_jail;
    p.jail_turns = tc.turns;
    CommandResult r = engine.run({p, fx::player("p2", "jail")}, "p1", unit(CommandType::EndTurn));
    EXPECT_EQ(r.players[0].in_jail.value_or(false), tc.still_jailed);
    EXPECT_EQ(r.players[0].jail_turns.value_or(0), tc.turns_after);
    bool freed = false;
    for (const auto& e : r.events) freed = freed || (e.type == GameEventType::Freed && e.player_id == "p1");
    EXPECT_EQ(freed, tc.freed_event);
    EXPECT_FALSE(r.pending_action.has_value());
    // Only the ending player leaves the set.
    const auto& ids = engine.world().resource<JailedThisTurn>()->player_ids;
    EXPECT_EQ(ids.count("p1"), 0u);
    EXPECT_EQ(ids.count("p2"), 1u);
  }
}

TEST(EndTurn, PlayerWhoFlewToJailThisTurnServesTheNextTurn) {
  Engine engine = engine_on(fx::jail_board());
  Player p = fx::player("p1", "p1");
  p.hand = {fx::card("inst_hanged_1", "hanged")};
  GameCommand play;
  play.type = CommandType::PlayCard;
  play.card_id = "inst_hanged_1";
  CommandResult played = engine.run({p}, "p1", play);
  ASSERT_EQ(played.players[0].position, "jail");
  ASSERT_TRUE(played.players[0].in_jail.value_or(false));
  ASSERT_EQ(played.players[0].jail_turns, 1u);

  CommandResult first = engine.run(played.players, "p1", unit(CommandType::EndTurn));
  EXPECT_TRUE(first.players[0].in_jail.value_or(false));
  EXPECT_EQ(first.players[0].jail_turns, 1u);

  CommandResult second = engine.run(first.players, "p1", unit(CommandType::EndTurn));
  EXPECT_FALSE(second.players[0].in_jail.value_or(false));
  EXPECT_EQ(second.players[0].jail_turns, 0u);
}

// ---------------------------------------------------------------------------
// Modifier countdown.

TEST(EndTurn, ModifierCountdownTable) {
  using Summary = std::vector<std::pair<std::string, uint32_t>>;
  struct Case {
    const char* name;
    std::vector<Modifier> before;
    Summary after_one, after_two;
  };
  const std::vector<Case> cases = {
      {"stacked skips expire one per turn",
       {mod("skip_turn", 1), mod("skip_turn", 1)},
       {{"skip_turn", 1}},
       {}},
      {"frozen and skip share the one-per-turn rule",
       {mod("frozen", 1), mod("skip_turn", 1)},
       {{"skip_turn", 1}},
       {}},
      {"a longer skip counts down normally",
       {mod("skip_turn", 2), mod("skip_turn", 1)},
       {{"skip_turn", 1}},
       {}},
      {"double rent for two turns",
       {mod("double_rent", 2, 2.0)},
       {{"double_rent", 1}},
       {}},
      {"order is kept and zero durations go",
       {mod("rent_boost", 3), mod("skip_turn", 1), mod("shield", 0), mod("frozen", 1), mod("double_rent", 2)},
       {{"rent_boost", 2}, {"frozen", 1}, {"double_rent", 1}},
       {{"rent_boost", 1}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine = engine_on(fx::ring_board());
    Player p = full_hand(fx::player("p1", "s1"));
    p.modifiers = tc.before;
    CommandResult one = engine.run({p}, "p1", unit(CommandType::EndTurn));
    EXPECT_EQ(summary(one.players[0].modifiers), tc.after_one);
    CommandResult two = engine.run(one.players, "p1", unit(CommandType::EndTurn));
    EXPECT_EQ(summary(two.players[0].modifiers), tc.after_two);
  }
}

TEST(EndTurn, ModifierCountdownKeepsValuesAndSourcesAndReportsTheNewList) {
  Engine engine = engine_on(fx::ring_board());
  Player p = full_hand(fx::player("p1", "s1"));
  Modifier rent = mod("double_rent", 3, 2.5);
  rent.source_player_id = "p2";
  p.modifiers = {rent};
  CommandResult r = engine.run({p}, "p1", unit(CommandType::EndTurn));
  ASSERT_EQ(r.players[0].modifiers.size(), 1u);
  EXPECT_EQ(r.players[0].modifiers[0].value, 2.5);
  EXPECT_EQ(r.players[0].modifiers[0].source_player_id, "p2");
  const GameEvent* changed = nullptr;
  for (const auto& e : r.events) {
    if (e.type == GameEventType::ModifiersChanged) changed = &e;
  }
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->player_id, "p1");
  EXPECT_EQ(changed->modifiers, r.players[0].modifiers);
}

// ---------------------------------------------------------------------------
// Hand refill at the end of a turn.

TEST(EndTurn, RefillsTheHandFromTheSeededGenerator) {
  Engine engine = engine_on(fx::ring_board());
  engine.set_seed(77);
  const auto& cards = engine.world().resource<GameDataResource>()->cards;
  ChaCha12 rng(77);
  std::vector<CardInHand> expected = {fx::card("mine", "cups_1")};
  for (int i = 0; i < 2; ++i) {
    const std::string id = cards[rng.index(static_cast<uint32_t>(cards.size()))].id;
    expected.push_back(fx::card("inst_" + id + "_" + std::to_string(rng.next_u32()), id));
  }
  Player p = fx::player("p1", "s1");
  p.hand = {fx::card("mine", "cups_1")};
  CommandResult r = engine.run({p}, "p1", unit(CommandType::EndTurn));
  EXPECT_EQ(r.players[0].hand, expected);

  // A full hand draws nothing.
  CommandResult again = engine.run(r.players, "p1", unit(CommandType::EndTurn));
  EXPECT_EQ(again.players[0].hand, expected);
}

// ---------------------------------------------------------------------------
// The countdown alone, for tables that deal their own hands.

// Same jail, modifiers and events as a full turn end on a twin engine; the hand and the seeded
// stream stay as they were, and a jailed-this-turn mark is spent the same way.
TEST(EndTurnCountdown, MatchesEndTurnWithoutTheRefill) {
  struct Case {
    const char* name;
    std::optional<bool> in_jail;
    std::optional<uint32_t> turns;
    bool jailed_this_turn;
    std::vector<Modifier> modifiers;
  };
  const std::vector<Case> cases = {
      {"jailed, two turns left", true, 2, false, {}},
      {"jailed, last turn", true, 1, false, {mod("double_rent", 2, 2.0)}},
      {"jailed this turn", true, 1, true, {mod("skip_turn", 1)}},
      {"stacked skips", false, std::nullopt, false, {mod("skip_turn", 1), mod("frozen", 1), mod("rent_boost", 3)}},
      {"nothing to count", false, 0, false, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine counted = engine_on(fx::jail_board());
    Engine ended = engine_on(fx::jail_board());
    counted.set_seed(9);
    ended.set_seed(9);
    if (tc.jailed_this_turn) {
      counted.world().resource<JailedThisTurn>()->player_ids.insert("p1");
      ended.world().resource<JailedThisTurn>()->player_ids.insert("p1");
    }
    Player p = fx::player("p1", "jail");
    p.hand = {fx::card("mine", "cups_1")};
    p.in_jail = tc.in_jail;
    p.jail_turns = tc.turns;
    p.modifiers = tc.modifiers;

    CommandResult a = counted.run({p}, "p1", unit(CommandType::EndTurnCountdown));
    CommandResult b = ended.run({p}, "p1", unit(CommandType::EndTurn));
    ASSERT_EQ(a.players.size(), 1u);
    EXPECT_EQ(a.players[0].in_jail.value_or(false), b.players[0].in_jail.value_or(false));
    EXPECT_EQ(a.players[0].jail_turns.value_or(0), b.players[0].jail_turns.value_or(0));
    EXPECT_EQ(a.players[0].modifiers, b.players[0].modifiers);
    EXPECT_EQ(a.players[0].hand, p.hand);
    auto kinds = [](const CommandResult& r) {
      std::vector<GameEventType> out;
      for (const auto& e : r.events) {
        if (e.type != GameEventType::HandMutated) out.push_back(e.type);
      }
      return out;
    };
    EXPECT_EQ(kinds(a), kinds(b));
    EXPECT_EQ(counted.world().resource<JailedThisTurn>()->player_ids.count("p1"), 0u);
    // The seeded stream was not drawn from: the next refill matches a fresh engine's first.
    Engine fresh = engine_on(fx::jail_board());
    fresh.set_seed(9);
    Player short_hand = fx::player("p1", "p1");
    EXPECT_EQ(counted.run({short_hand}, "p1", unit(CommandType::EndTurn)).players[0].hand,
              fresh.run({short_hand}, "p1", unit(CommandType::EndTurn)).players[0].hand);
  }
}

TEST(EndTurnCountdown, ReadsAsAUnitCommand) {
  EXPECT_EQ(wire::read_command(Json("EndTurnCountdown")).type, CommandType::EndTurnCountdown);
  EXPECT_EQ(wire::read_command(Json::parse(R"({"EndTurnCountdown": null})")).type, CommandType::EndTurnCountdown);
}

// ---------------------------------------------------------------------------
// Gem purchases.

TEST(BuyEnergy, CostsAndAmountsTable) {
  struct Case {
    const char* name;
    uint32_t gems, energy, cost, amount;
    uint32_t gems_after, energy_after;
  };
  const std::vector<Case> cases = {
      {"default price", 50, 5, 50, 10, 0, 15},
      {"one gem short changes nothing", 49, 5, 50, 10, 49, 5},
      {"may exceed the energy cap", 60, 95, 50, 10, 10, 105},
      {"prices from the game data", 30, 0, 25, 7, 5, 7},
      {"energy counter stops at its limit", 50, UINT32_MAX - 3, 50, 10, 0, UINT32_MAX},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Engine engine = engine_on(fx::ring_board());
    auto& prices = engine.world().resource<GameDataResource>()->player_defaults;
    prices.energy_buy_cost_gems = tc.cost;
    prices.energy_buy_amount = tc.amount;
    Player p = fx::player("p1", "s1");
    p.gems = tc.gems;
    p.energy = tc.energy;
    p.max_energy = 100;
    CommandResult r = engine.run({p}, "p1", unit(CommandType::BuyEnergy));
    EXPECT_EQ(r.players[0].gems, tc.gems_after);
    EXPECT_EQ(r.players[0].energy, tc.energy_after);
    EXPECT_EQ(r.players[0].max_energy, 100u);
    EXPECT_EQ(r.events.empty(), tc.gems == tc.gems_after);
  }
}

TEST(RedrawHand, ReplacesTheWholeHandForItsPrice) {
  Engine engine = engine_on(fx::ring_board());
  engine.set_seed(5);
  Player p = full_hand(fx::player("p1", "s1"));
  p.gems = 10;
  CommandResult r = engine.run({p}, "p1", unit(CommandType::RedrawHand));
  const Player& after = r.players[0];
  EXPECT_EQ(after.gems, 0u);
  ASSERT_EQ(after.hand.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(after.hand[i].id.rfind("inst_" + after.hand[i].card_id + "_", 0), 0u) << after.hand[i].id;
    EXPECT_NE(after.hand[i], p.hand[i]);
  }

  // Same seed, same draws.
  Engine twin = engine_on(fx::ring_board());
  twin.set_seed(5);
  EXPECT_EQ(twin.run({p}, "p1", unit(CommandType::RedrawHand)).players[0].hand, after.hand);
}

TEST(RedrawHand, TooFewGemsKeepsTheHandAndDrawsNothing) {
  Engine engine = engine_on(fx::ring_board());
  engine.world().resource<GameDataResource>()->player_defaults.redraw_hand_cost_gems = 12;
  Player p = full_hand(fx::player("p1", "s1"));
  p.gems = 11;
  CommandResult r = engine.run({p}, "p1", unit(CommandType::RedrawHand));
  EXPECT_EQ(r.players[0].gems, 11u);
  EXPECT_EQ(r.players[0].hand, p.hand);
  EXPECT_TRUE(r.events.empty());
  // The generator was not touched: the next draw matches a fresh one.
  Engine fresh = engine_on(fx::ring_board());
  Player short_hand = fx::player("p1", "s1");
  EXPECT_EQ(engine.run({short_hand}, "p1", unit(CommandType::EndTurn)).players[0].hand,
            fresh.run({short_hand}, "p1", unit(CommandType::EndTurn)).players[0].hand);
}

TEST(TurnSystem, PurchasesNeedTheGameData) {
  for (auto [type, name] : {std::pair{CommandType::BuyEnergy, "BuyEnergy"},
                            std::pair{CommandType::RedrawHand, "RedrawHand"}}) {
    Engine engine = engine_on(fx::ring_board());
    engine.world().remove_resource<GameDataResource>();
    EXPECT_EQ(failure_of(engine, fx::player("p1", "s1"), type),
              std::string("[Engine] ") + name + " failed: ComponentMissing(\"" + name + ": GameData missing\")");
  }
}

}  // namespace
}  // namespace velmora
