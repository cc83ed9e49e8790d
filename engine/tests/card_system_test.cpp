/*
 * Drives the card system through Engine::run: the first listed player runs a command on a fixture
 * board, and the returned players, path, pending action and board spaces are checked. Builders
 * compose CardAction and GameCommand values, and define() puts a card into the fixture's own copy
 * of the built-in game data, replacing any entry with the same id, reindexing and inserting the
 * whole catalogue into the world again, so each definition holds for every later run. Multi-step
 * plays are continued by running again with the returned players, as a client would. The last test
 * runs two fresh engines with the same seed through the JSON boundary and compares their logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "card_system/card_lookup.hpp"
#include "card_system/shield.hpp"
#include "core/resources.hpp"
#include "facade/engine.hpp"
#include "game_data/game_data.hpp"
#include "tests/fixtures/boards.hpp"
#include "wire/records_json.hpp"

namespace velmora {
namespace {

namespace fx = fixtures;
using A = CardActionType;
using Actions = std::vector<CardAction>;
using Path = std::vector<std::string>;

// ---- effect builders ----

CardAction act(A type) {
  // A bare effect of the given type; every other field keeps its default, so lists built here
  // compare equal to the continuation lists the engine stores.
  CardAction a;
  a.type = type;
  return a;
}
CardAction valued(A type, int64_t v) {
  CardAction a = act(type);
  a.value = v;
  return a;
}
CardAction walk(int64_t v) { return valued(A::Walk, v); }
CardAction grant(int64_t v) { return valued(A::GrantMoney, v); }
CardAction targeted(A type, std::string target) {
  CardAction a = act(type);
  a.target = std::move(target);
  return a;
}
CardAction modifier(std::string type) { return targeted(A::ApplyModifier, std::move(type)); }
CardAction teleport(std::string to) {
  CardAction a = act(A::Teleport);
  a.teleport_target = std::move(to);
  return a;
}
// Tests use probabilities 1.0 and 0.0 to force a branch without depending on the draw.
CardAction chance(double p, Actions yes, Actions no) {
  CardAction a = act(A::Chance);
  a.probability = p;
  a.on_success = std::move(yes);
  a.on_failure = std::move(no);
  return a;
}
CardAction condition(std::string c, Actions yes, Actions no) {
  CardAction a = act(A::Condition);
  a.condition = std::move(c);
  a.on_true = std::move(yes);
  a.on_false = std::move(no);
  return a;
}
CardAction target_select(std::string type, CardAction effect) {
  CardAction a = act(A::TargetSelect);
  a.target_type = std::move(type);
  a.effect_on_target = {std::move(effect)};
  return a;
}
CardAction trigger(std::string event) {
  CardAction a = act(A::TriggerEvent);
  a.event_type = std::move(event);
  return a;
}
// The percentage is a fraction of the target's money, scaled by the multiplier before a cap, as
// the steal test traces.
CardAction steal(double percentage, std::string target) {
  CardAction a = targeted(A::StealMoney, std::move(target));
  a.percentage = percentage;
  return a;
}

// Also the base for the nudged and ResolveTarget commands, which change only the type and their
// extra fields.
GameCommand play(std::string card, uint32_t multiplier = 1, CommandType type = CommandType::PlayCard) {
  GameCommand c;
  c.type = type;
  c.card_id = std::move(card);
  c.multiplier = multiplier;
  return c;
}
GameCommand nudged(std::string card, bool reversed, int32_t delta) {
  GameCommand c = play(std::move(card), 1, CommandType::PlayNudgedCard);
  c.is_reversed = reversed;
  c.step_delta = delta;
  return c;
}
GameCommand resolve_target(std::string card, std::string target, uint32_t multiplier = 1) {
  GameCommand c = play(std::move(card), multiplier, CommandType::ResolveTarget);
  c.target_id = std::move(target);
  return c;
}
// Answers a ChooseDirection dialog with the next node and the steps still to walk.
GameCommand resolve_path(std::string next, uint32_t remaining) {
  GameCommand c;
  c.type = CommandType::ResolvePath;
  c.next_node_id = std::move(next);
  c.remaining_steps = remaining;
  c.multiplier = 1;
  return c;
}

// The instance id "inst_<card>_1" is the one play() is given in most tests.
Player holding(std::string id, std::string position, std::string card_id) {
  Player p = fx::player(std::move(id), std::move(position));
  p.hand = {fx::card("inst_" + card_id + "_1", card_id)};
  return p;
}

// Matches both the type and the exact remaining duration.
bool has_modifier(const Player& p, const std::string& type, uint32_t duration) {
  return std::any_of(p.modifiers.begin(), p.modifiers.end(),
                     [&](const Modifier& m) { return m.type == type && m.duration_turns == duration; });
}

// An engine on an 8-space ring with the built-in cards plus the test's own.
class Cards : public ::testing::Test {
 protected:
  // The built-in data is copied into a member so define() can edit it without touching other
  // tests.
  void SetUp() override {
    engine.set_board(fx::ring_board(8));
    data = builtin_game_data();
  }

  // Ranked effects are always set; casual effects only when given, otherwise the card's casual
  // mode stays at its default.
  void define(const std::string& id, Actions ranked, std::optional<Actions> casual = std::nullopt) {
    CardConfig card;
    card.id = id;
    card.name = id;
    card.ranked_mode.effects = std::move(ranked);
    if (casual) card.casual_mode = CardModeConfig{std::nullopt, std::nullopt, std::move(*casual)};
    auto existing = std::find_if(data.cards.begin(), data.cards.end(), [&](const CardConfig& c) { return c.id == id; });
    if (existing != data.cards.end()) {
      *existing = std::move(card);
    } else {
      data.cards.push_back(std::move(card));
    }
    data.index_cards();
    engine.world().insert_resource(data);
  }

  void board(std::vector<Space> spaces) { engine.set_board(std::move(spaces)); }
  void ranked() { engine.set_game_mode("ranked"); }

  // The first player is always the active one.
  CommandResult run(const std::vector<Player>& players, const GameCommand& command) {
    return engine.run(players, players.front().id, command);
  }
  // A one-player play of a card held by p1.
  Player play_alone(Player p, const std::string& card_id, uint32_t multiplier = 1) {
    p.hand = {fx::card("inst_" + card_id + "_1", card_id)};
    return run({p}, play("inst_" + card_id + "_1", multiplier)).players.front();
  }
  // Returns the BoundaryError text, or an empty string when the command runs.
  std::string failure(const std::vector<Player>& players, const GameCommand& command) {
    try {
      run(players, command);
    } catch (const BoundaryError& e) {
      return e.what();
    }
    return "";
  }
  // Reads the board as the last run left it.
  const Space& space(const std::string& id) { return *engine.world().resource<BoardResource>()->find(id); }
  std::set<std::string> jailed_this_turn() { return engine.world().resource<JailedThisTurn>()->player_ids; }

  Engine engine;
  GameDataResource data;
};

// ---- matching the played id ----

TEST(CardLookup, DefinitionIdOfPlayedIds) {
  // A played id is matched against catalogue ids, with any "inst_" prefix and trailing suffix set
  // aside, and the longest matching id wins; an id that matches nothing comes back unchanged.
  const auto& data = builtin_game_data();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"inst_cups_10_4021", "cups_10"},  // not cups_1: the longest catalogue id wins
      {"inst_cups_1_7", "cups_1"},
      {"cups_10_sync", "cups_10"},
      {"wands_3", "wands_3"},
      {"inst_unknown_5", "inst_unknown_5"},
      {"mystery", "mystery"},
  };
  for (const auto& [played, expected] : cases) EXPECT_EQ(cards::definition_id(&data, played), expected) << played;
}

// The hand index is found by instance id, then by definition id, then by the longest held card id
// after "inst_": "inst_custom_big_7" picks custom_big at index 3 even though "custom" also
// matches. Unknown definitions keep the played id.
TEST(CardLookup, HandEntryMatchingOrder) {
  const std::vector<CardInHand> hand = {fx::card("inst_cups_1_1", "cups_1"), fx::card("x", "cups_10"),
                                        fx::card("y", "custom"), fx::card("z", "custom_big")};
  struct Case {
    std::string played, definition;
    std::optional<size_t> index;
  };
  const std::vector<Case> cases = {
      {"x", "x", 1},                              // instance id
      {"cups_10", "cups_10", 1},                  // definition id
      {"inst_cups_10_99", "cups_10", 1},          // instance of a held definition
      {"inst_custom_big_7", "inst_custom_big_7", 3},  // longest held card id behind "inst_"
      {"inst_custom_7", "inst_custom_7", 2},
      {"wands_3", "wands_3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cards::find_hand_entry(hand, c.played, c.definition), c.index) << c.played;
}

// The played instance id resolves to cups_10, not cups_1, so 1000 is granted (1000 becomes 2000)
// and the hand entry "b" is the one spent.
TEST_F(Cards, InstanceIdPlaysTheLongestMatchingCard) {
  define("cups_10", {grant(1000)});
  define("cups_1", {grant(100)});
  Player p = fx::player("p1");
  p.hand = {fx::card("a", "cups_1"), fx::card("b", "cups_10")};
  Player after = run({p}, play("inst_cups_10_77")).players.front();
  EXPECT_EQ(after.money, 2000u);
  EXPECT_TRUE(std::none_of(after.hand.begin(), after.hand.end(), [](const CardInHand& c) { return c.id == "b"; }));
}

// ---- refusals ----

TEST_F(Cards, RefusalsCarryTheirTexts) {
  // Refusals surface as BoundaryError whose text wraps the error kind and message. An empty hand
  // prints as "[]", energy 2 cannot pay for multiplier 3, and a held card with no catalogue entry
  // is missing from GameData.
  Player poor = holding("p1", "s0", "cups_13");
  poor.energy = 2;
  Player locked = holding("p1", "s0", "cups_13");
  locked.modifiers = {Modifier{"frozen", 1, 0, std::nullopt}};
  Player unknown = fx::player("p1", "s0");
  unknown.hand = {fx::card("inst_zz", "zz")};

  EXPECT_EQ(failure({fx::player("p1", "s0")}, play("wands_3")),
            "[Engine] PlayCard failed: ComponentMissing(\"Card 'wands_3' not found in hand: []\")");
  EXPECT_EQ(failure({poor}, play("inst_cups_13_1", 3)),
            "[Engine] PlayCard failed: InvalidAction(\"Insufficient energy to play card 'inst_cups_13_1': 2 < 3\")");
  EXPECT_EQ(failure({unknown}, play("inst_zz")),
            "[Engine] PlayCard failed: ComponentMissing(\"Card config 'inst_zz' not found in GameData\")");
  ranked();
  // In ranked play a frozen modifier with a turn left still blocks a reversed play.
  EXPECT_EQ(failure({locked}, play("inst_cups_13_1", 1, CommandType::PlayReversedCard)),
            "[Engine] PlayReversedCard failed: InvalidAction(\"Turn is skipped due to active skip_turn/frozen "
            "modifier\")");
  locked.modifiers = {Modifier{"skip_turn", 0, 0, std::nullopt}};  // expired lock
  EXPECT_EQ(failure({locked}, play("inst_cups_13_1")), "");
}

// ---- cost and multiplier ----

TEST_F(Cards, EnergyCostAndMultiplierPerMode) {
  // The fixture player's energy shows the cost: multiplier 0 counts as 1 and leaves 9, while 9 is
  // clamped to 5 and leaves 5, with the grant of 500 scaled the same way. Ranked plays spend no
  // energy, do not scale the grant and leave the hand empty rather than refilled to 3.
  struct Case {
    bool ranked;
    uint32_t multiplier;
    uint32_t energy_after;
    uint64_t money_after;
  };
  const std::vector<Case> cases = {
      {false, 9, 5, 1000 + 5 * 500},  // clamped to 5
      {false, 0, 9, 1000 + 500},      // 0 counts as 1
      {false, 3, 7, 1000 + 3 * 500},
      {true, 9, 10, 1000 + 500},  // ranked: free and unscaled
  };
  for (const auto& c : cases) {
    engine.set_game_mode(c.ranked ? "ranked" : "casual");
    Player after = play_alone(fx::player("p1", "s0"), "cups_13", c.multiplier);  // GrantMoney 500, double_rent
    EXPECT_EQ(after.energy, c.energy_after) << c.multiplier;
    EXPECT_EQ(after.money, c.money_after) << c.multiplier;
    EXPECT_EQ(after.hand.size(), c.ranked ? 0u : 3u);
  }
}

// Each refill entry is a catalogue card whose instance id starts with "inst_<card_id>_".
TEST_F(Cards, CasualHandIsRefilledWithSeededInstances) {
  Player after = play_alone(fx::player("p1", "s0"), "cups_13");
  ASSERT_EQ(after.hand.size(), 3u);
  for (const auto& c : after.hand) {
    EXPECT_NE(data.find_card(c.card_id), nullptr);
    EXPECT_EQ(c.id.rfind("inst_" + c.card_id + "_", 0), 0u) << c.id;
  }
}

// ---- jail ----

TEST_F(Cards, JailedPlayerSpendsTheCardAndServesTheTerm) {
  // Terms of 2 and 1 turns: the jailed play costs 1 energy even at multiplier 4, moves nobody
  // (path is just "jail") and takes one turn off the term, so only the 1-turn term ends in
  // release. The played card leaves the hand, which is refilled to 3.
  board(fx::jail_board());
  for (uint32_t turns : {2u, 1u}) {
    Player p = holding("p1", "jail", "wands_5");
    p.in_jail = true;
    p.jail_turns = turns;
    p.energy = 1;
    CommandResult r = run({p}, play("inst_wands_5_1", 4));  // a jailed play costs 1
    const Player& after = r.players.front();
    EXPECT_EQ(after.position, "jail");
    EXPECT_EQ(r.path, Path{"jail"});
    EXPECT_EQ(after.jail_turns, turns - 1);
    EXPECT_EQ(after.in_jail, turns > 1);
    EXPECT_EQ(after.energy, 0u);
    EXPECT_EQ(after.hand.size(), 3u);
    EXPECT_EQ(std::count(after.hand.begin(), after.hand.end(), fx::card("inst_wands_5_1", "wands_5")), 0);
  }
}

// Marking p1 as jailed this turn shows that judgement also clears that mark; its grant of 10 runs
// at multiplier 2, giving 1020.
TEST_F(Cards, JudgementFreesAndPlays) {
  board(fx::jail_board());
  define("judgement", {grant(10)});
  engine.world().resource<JailedThisTurn>()->player_ids.insert("p1");
  Player p = holding("p1", "jail", "judgement");
  p.in_jail = true;
  p.jail_turns = 3;
  Player after = run({p}, play("judgement", 2)).players.front();
  EXPECT_EQ(after.in_jail, false);
  EXPECT_EQ(after.jail_turns, 0u);
  EXPECT_EQ(after.money, 1020u);  // judgement keeps the multiplier
  EXPECT_TRUE(jailed_this_turn().empty());
}

// ---- movement effects ----

TEST_F(Cards, WalkDirectionAndStepDelta) {
  // On the 8-space ring from s0, wands_3 walks to s3 and reversed to s5. A nudge of -1 shortens it
  // to 2 steps (s2); swords_11 walks backwards 3, so +1 makes 4 backwards (s4), and reversed with
  // no nudge walks 3 forward (s3). Every walk leaves the end space unsettled for the landing the
  // client sends next.
  struct Case {
    GameCommand command;
    std::string card;
    std::string end;
  };
  const std::vector<Case> cases = {
      {play("inst_wands_3_1"), "wands_3", "s3"},
      {play("inst_wands_3_1", 1, CommandType::PlayReversedCard), "wands_3", "s5"},
      {nudged("inst_wands_3_1", false, -1), "wands_3", "s2"},
      {nudged("inst_wands_3_1", true, -5), "wands_3", "s6"},      // max(s + |v|, 1) = 2 backwards
      {nudged("inst_swords_11_1", false, 1), "swords_11", "s4"},  // Backwards 3, one more step
      {nudged("inst_swords_11_1", true, 0), "swords_11", "s3"},   // reversed Backwards walks forward
  };
  for (const auto& c : cases) {
    Player p = holding("p1", "s0", c.card);
    CommandResult r = run({p}, c.command);
    EXPECT_EQ(r.players.front().position, c.end) << c.card;
    EXPECT_EQ(r.path.front(), "s0");
    EXPECT_EQ(r.path.back(), c.end);
    EXPECT_EQ(r.players.front().unsettled_space_id, c.end);
  }
}

// On the fork board the chariot play opens no direction dialog, walks a 9-entry path and gives the
// caster double_rent for 2 turns.
TEST_F(Cards, ChariotJumpsOverForksAndDoublesRent) {
  board(fx::fork_board());
  CommandResult r = run({holding("p1", "start", "chariot")}, play("chariot"));
  EXPECT_FALSE(r.pending_action.has_value());
  EXPECT_EQ(r.path.size(), 9u);
  EXPECT_TRUE(has_modifier(r.players.front(), "double_rent", 2));
}

// Walking 3 from start stops at the fork after 2 steps, so the dialog's amount is the 1 step left.
// The grant after the walk is carried on the dialog and on the player's copy, and resolving the
// path walks the last step, then pays it (1000 becomes 1100).
TEST_F(Cards, WalkStoppingAtAForkCarriesTheRestOfTheList) {
  board(fx::fork_board());
  define("forker", {walk(3), grant(100)});
  CommandResult r = run({holding("p1", "start", "forker")}, play("inst_forker_1"));
  ASSERT_TRUE(r.pending_action);
  const PendingAction& fork = *r.pending_action;
  EXPECT_EQ(fork.type, PendingActionType::ChooseDirection);
  EXPECT_EQ(fork.amount, 1u);
  EXPECT_EQ(fork.card_id, "forker");
  EXPECT_EQ(fork.continuation_actions, Actions{grant(100)});
  EXPECT_EQ(r.path, (Path{"start", "a", "fork"}));
  EXPECT_EQ(r.players.front().pending_action->continuation_actions, Actions{grant(100)});

  CommandResult resumed = run(r.players, resolve_path("r1", 1));
  EXPECT_EQ(resumed.players.front().position, "r1");
  EXPECT_EQ(resumed.players.front().money, 1100u);
  EXPECT_FALSE(resumed.pending_action);
}

// ---- money, rents and upgrades ----

TEST_F(Cards, NegativeGrantMoneyMeetsTheShieldFirst) {
  // A loss of 300 is stopped first by a shield modifier, which is removed while the shield count
  // stays, then by a shield charge; only without either is money lost, floored at zero (100 ends
  // at 0).
  define("loss", {grant(-300)});
  struct Case {
    std::vector<Modifier> modifiers;
    uint32_t shields;
    uint64_t money;
    uint64_t money_after;
    uint32_t shields_after;
    size_t modifiers_after;
  };
  const Modifier shield{"shield", 2, 0, "p2"};
  const std::vector<Case> cases = {
      {{shield}, 1, 1000, 1000, 1, 0},  // the modifier goes first
      {{}, 1, 1000, 1000, 0, 0},
      {{}, 0, 1000, 700, 0, 0},
      {{}, 0, 100, 0, 0, 0},  // floored at 0
  };
  for (const auto& c : cases) {
    Player p = fx::player("p1", "s0");
    p.modifiers = c.modifiers;
    p.shields = c.shields;
    p.money = c.money;
    Player after = play_alone(p, "loss");
    EXPECT_EQ(after.money, c.money_after);
    EXPECT_EQ(after.shields, c.shields_after);
    EXPECT_EQ(after.modifiers.size(), c.modifiers_after);
  }
}

// 200 casual plays must be absorbed between 15 and 70 times; in ranked play the relic never
// absorbs and 1000 drops to 700.
TEST_F(Cards, CrystalShieldAbsorbsOnlyInCasual) {
  define("loss", {grant(-300)});
  Player p = fx::player("p1", "s0");
  p.relics = {"crystal_shield"};
  int absorbed = 0;
  for (int i = 0; i < 200; ++i) absorbed += play_alone(p, "loss").money == 1000 ? 1 : 0;
  EXPECT_GT(absorbed, 15);
  EXPECT_LT(absorbed, 70);
  ranked();
  EXPECT_EQ(play_alone(p, "loss").money, 700u);
}

// The spaces' comments give 50 + 120 + 500 + 37 + 300 = 1007, doubled by the multiplier to 3014.
// With double_rent and rent_boost the expected total is 1000 + 1340 + 75 + 600, and
// rent_multiplier 3.0 gives 3 x 1007 plus the truncated dividend remainder.
TEST_F(Cards, CollectAllRentsSumsOwnedRentsAndDividends) {
  auto spaces = fx::ring_board(8);
  spaces[1].owner_id = "p1";  // 20 x 1 = 20, raised to 50
  spaces[2].owner_id = "p1";
  spaces[2].level = 3;
  spaces[2].base_rent = 40;  // 120
  spaces[3].owner_id = "p1";
  spaces[3].is_giant_landmark = true;
  spaces[3].investment_pool = 5000;  // max(20, 500) = 500
  spaces[4].owner_id = "p2";
  spaces[4].investment_pool = 1000;
  spaces[4].investor_shares = std::map<std::string, uint64_t>{{"p1", 1}, {"p2", 3}};  // max(0.15 x 250, 20) = 37
  spaces[5].investment_pool = 2000;
  spaces[5].investor_shares = std::map<std::string, uint64_t>{{"p1", 5}};  // whole pool: 300
  spaces[6].owner_id = "p2";
  board(spaces);
  define("rents", {act(A::CollectAllRents)});

  EXPECT_EQ(play_alone(fx::player("p1", "s0"), "rents", 2).money, 1000u + 2 * (50 + 120 + 500 + 37 + 300));

  Player doubled = fx::player("p1", "s0");
  doubled.modifiers = {Modifier{"double_rent", 1, 0, std::nullopt}, Modifier{"rent_boost", 0, 5, std::nullopt}};
  EXPECT_EQ(play_alone(doubled, "rents").money, 1000u + 2 * (50 + 120 + 500) + 75 + 600);
  doubled.modifiers = {Modifier{"rent_multiplier", 3, 3.0, std::nullopt}};
  EXPECT_EQ(play_alone(doubled, "rents").money, 1000u + 3 * (50 + 120 + 500 + 37 + 300) + 1);  // 112.5 -> 112
}

// Dividends use the investment rules' share value, whose total of shares may
// exceed 64 bits: a third of the pool here, not half of it.
TEST_F(Cards, CollectAllRentsValuesSharesLikeARedeem) {
  auto spaces = fx::ring_board(4);
  // Three holders of 2^63 shares sum to 3 x 2^63, which modulo 2^64 is 2^63.
  constexpr uint64_t kHalfRange = uint64_t{1} << 63;
  spaces[1].investment_pool = 3000;
  spaces[1].investor_shares =
      std::map<std::string, uint64_t>{{"p1", kHalfRange}, {"p2", kHalfRange}, {"p3", kHalfRange}};
  board(spaces);
  define("rents", {act(A::CollectAllRents)});
  EXPECT_EQ(play_alone(fx::player("p1", "s0"), "rents").money, 1000u + 150);  // 15% of 1000
}

// s1 reaches level 5 and becomes a giant landmark with a pool of 5000; s2, already a landmark,
// adds 1200 to its pool; s3 at level 5 without a landmark is left alone; s4, owned by p2 but
// holding p1's shares, rises from level 1 to 2 and from 50 to 70. Only changed spaces are
// reported, in board order.
TEST_F(Cards, UpgradeAllOwnedRaisesOwnedAndCoInvestedSpaces) {
  auto spaces = fx::ring_board(8);
  spaces[1].owner_id = "p1";
  spaces[1].level = 4;  // reaches the landmark level
  spaces[2].owner_id = "p1";
  spaces[2].level = 5;
  spaces[2].is_giant_landmark = true;
  spaces[2].investment_pool = 6000;  // + max(1200, 20)
  spaces[3].owner_id = "p1";
  spaces[3].level = 5;  // at the top but no landmark: unchanged
  spaces[4].owner_id = "p2";
  spaces[4].level = 1;
  spaces[4].investment_pool = 50;
  spaces[4].investor_shares = std::map<std::string, uint64_t>{{"p1", 2}};  // 50 + max(10, 20)
  spaces[5].owner_id = "p2";
  board(spaces);
  define("upgrade", {act(A::UpgradeAllOwned)});

  CommandResult r = run({holding("p1", "s0", "upgrade")}, play("upgrade"));
  EXPECT_EQ(space("s1").level, 5u);
  EXPECT_EQ(space("s1").is_giant_landmark, true);
  EXPECT_EQ(space("s1").investment_pool, 5000u);
  EXPECT_EQ(space("s2").investment_pool, 7200u);
  EXPECT_EQ(space("s3").level, 5u);
  EXPECT_EQ(space("s4").level, 2u);
  EXPECT_EQ(space("s4").investment_pool, 70u);
  EXPECT_EQ(space("s5").level, 0u);
  ASSERT_TRUE(r.mutated_spaces);
  std::vector<std::string> ids;
  for (const auto& s : *r.mutated_spaces) ids.push_back(s.id);
  EXPECT_EQ(ids, (Path{"s1", "s2", "s4"}));
}

// ---- modifiers ----

TEST_F(Cards, SkipTurnTargetsFollowTheList) {
  // Who gets skip_turn depends on what ran before it. After CollectAllRents it hits every
  // opponent; after the caster's walk onto s1, only opponents standing there; with nothing before
  // it, the caster itself for 2 turns with no source. Bankrupt p5 is never hit, and shielded p4's
  // shield absorbs it whenever it is reached.
  Player caster = fx::player("p1", "s0");
  Player here = fx::player("p2", "s1");
  Player elsewhere = fx::player("p3", "s5");
  Player shielded = fx::player("p4", "s1");
  shielded.shields = 1;
  Player broke = fx::player("p5", "s1");
  broke.is_bankrupt = true;

  struct Case {
    Actions effects;
    std::vector<std::string> skipped;
    uint32_t p4_shields_after;
  };
  const std::vector<Case> cases = {
      {{act(A::CollectAllRents), modifier("skip_turn")}, {"p2", "p3"}, 0},  // every eligible opponent
      {{walk(1), modifier("skip_turn")}, {"p2"}, 0},                        // opponents on the caster's space
      {{modifier("skip_turn")}, {"p1"}, 1},                                 // nobody moved: the caster
  };
  for (const auto& c : cases) {
    define("skipper", c.effects);
    caster.hand = {fx::card("inst_skipper_1", "skipper")};
    CommandResult r = run({caster, here, elsewhere, shielded, broke}, play("inst_skipper_1"));
    std::vector<std::string> skipped;
    for (const auto& p : r.players) {
      for (const auto& m : p.modifiers) {
        if (m.type != "skip_turn") continue;
        skipped.push_back(p.id);
        EXPECT_EQ(m.duration_turns, p.id == "p1" ? 2u : 1u);
        EXPECT_EQ(m.source_player_id, p.id == "p1" ? std::nullopt : std::optional<std::string>("p1"));
      }
    }
    EXPECT_EQ(skipped, c.skipped);
    EXPECT_EQ(r.players[3].shields, c.p4_shields_after);  // p4's shield absorbs what reaches it
  }
}

// The shield becomes a 2-turn modifier on p2 sourced from p1, double_rent goes on the caster, and
// the modifier counter reads 2 after this run's two modifiers.
TEST_F(Cards, GrantShieldAndSelfModifiers) {
  define("guard", {targeted(A::GrantShield, "p2"), modifier("double_rent")});
  CommandResult r = run({holding("p1", "s0", "guard"), fx::player("p2", "s3")}, play("guard"));
  ASSERT_EQ(r.players[1].modifiers.size(), 1u);
  EXPECT_EQ(r.players[1].modifiers[0].type, "shield");
  EXPECT_EQ(r.players[1].modifiers[0].duration_turns, 2u);
  EXPECT_EQ(r.players[1].modifiers[0].source_player_id, "p1");
  EXPECT_TRUE(has_modifier(r.players[0], "double_rent", 2));
  EXPECT_EQ(engine.world().resource<cards::ModifierCounter>()->next, 2u);
}

// ---- teleports ----

TEST_F(Cards, TeleportPlacesAndLeavesTheLandingUnsettledBeforeADecision) {
  // A teleport clears the previous position and records only the target in the path; the event
  // after it opens a PlayEvent dialog before the landing is resolved.
  define("port", {teleport("s5"), trigger("heist")});
  Player p = holding("p1", "s1", "port");
  p.previous_position = "s0";
  CommandResult r = run({p}, play("port"));
  const Player& after = r.players.front();
  EXPECT_EQ(after.position, "s5");
  EXPECT_FALSE(after.previous_position);
  EXPECT_EQ(after.unsettled_space_id, "s5");
  EXPECT_EQ(r.path, Path{"s5"});
  ASSERT_TRUE(r.pending_action);
  EXPECT_EQ(r.pending_action->type, PendingActionType::PlayEvent);
  EXPECT_EQ(r.pending_action->event_type, "heist");
  EXPECT_EQ(r.pending_action->card_id, "port");
}

// The path starts at the teleport target, not at s1, and the walk goes on from there.
TEST_F(Cards, TeleportFollowedByMovementWalksOnWithoutLanding) {
  define("port", {teleport("s5"), walk(2)});
  CommandResult r = run({holding("p1", "s1", "port")}, play("port"));
  EXPECT_EQ(r.players.front().position, "s7");
  EXPECT_EQ(r.path, (Path{"s5", "s6", "s7"}));
}

// Traced cases: an unowned s7 is chosen over s6, where p1 holds shares; with everything owned the
// draw avoids s1 and the space holding p1's shares; when p1 holds shares in all of s2..s7 those
// come back as candidates; in ranked play the player stays on s1. Each case is drawn 12 times
// because the pick is random.
TEST_F(Cards, TeleportToUnownedCandidateLists) {
  define("unowned", {act(A::TeleportToUnowned), trigger("x")});
  struct Case {
    bool ranked;
    std::vector<std::string> owned_by_p2;
    std::vector<std::string> shared_by_p1;
    std::vector<std::string> allowed;
  };
  const std::vector<Case> cases = {
      {false, {"s1", "s2", "s3", "s4", "s5"}, {"s6"}, {"s7"}},  // unowned, no shares
      {false, {"s1", "s2", "s3", "s4", "s5", "s7"}, {"s6"}, {"s6"}},  // unowned
      {false, {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, {"s3"}, {"s2", "s4", "s5", "s6", "s7"}},
      {false, {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, {"s2", "s3", "s4", "s5", "s6", "s7"}, {"s2", "s3", "s4",
                                                                                                 "s5", "s6", "s7"}},
      {true, {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, {}, {"s1"}},  // ranked: nothing, stays put
  };
  for (const auto& c : cases) {
    auto spaces = fx::ring_board(8);
    for (auto& s : spaces) {
      if (std::count(c.owned_by_p2.begin(), c.owned_by_p2.end(), s.id)) s.owner_id = "p2";
      if (std::count(c.shared_by_p1.begin(), c.shared_by_p1.end(), s.id)) {
        s.investor_shares = std::map<std::string, uint64_t>{{"p1", 1}};
      }
    }
    board(spaces);
    engine.set_game_mode(c.ranked ? "ranked" : "casual");
    for (int i = 0; i < 12; ++i) {
      std::string end = run({holding("p1", "s1", "unowned")}, play("unowned")).players.front().position;
      EXPECT_TRUE(std::count(c.allowed.begin(), c.allowed.end(), end)) << end;
    }
  }
}

// Flying to jail clears the previous position, sets a 1-turn term, records only "jail" in the path
// and marks p1 as jailed this turn. The mark is cleared before the golden key case, which keeps p1
// free in casual play only.
TEST_F(Cards, FlyToJailAndGoldenKey) {
  board(fx::jail_board());
  define("to_jail", {act(A::FlyToJail), grant(5)});
  Player p = holding("p1", "p6", "to_jail");
  p.previous_position = "p4";
  CommandResult r = run({p}, play("to_jail"));
  EXPECT_EQ(r.players.front().position, "jail");
  EXPECT_FALSE(r.players.front().previous_position);
  EXPECT_EQ(r.players.front().in_jail, true);
  EXPECT_EQ(r.players.front().jail_turns, 1u);
  EXPECT_EQ(r.path, Path{"jail"});
  EXPECT_EQ(jailed_this_turn(), std::set<std::string>{"p1"});

  engine.world().resource<JailedThisTurn>()->player_ids.clear();
  p.relics = {"golden_key"};
  EXPECT_NE(run({p}, play("to_jail")).players.front().in_jail, true);
  ranked();
  EXPECT_EQ(run({p}, play("to_jail")).players.front().in_jail, true);  // the key only works in casual games
}

// A card with only FlyToStart at multiplier 3 ends on start with 1600. When the card also grants
// money, the move adds nothing and only the 500 grant is counted.
TEST_F(Cards, FlyToStartPaysOnlyWithoutAGrantInTheCard) {
  board(fx::jail_board());
  define("home", {act(A::FlyToStart)});
  define("home_paid", {chance(1, {act(A::FlyToStart)}, {}), grant(500)});
  CommandResult r = run({holding("p1", "p4", "home")}, play("home", 3));
  EXPECT_EQ(r.players.front().position, "start");
  EXPECT_EQ(r.players.front().money, 1600u);
  EXPECT_EQ(play_alone(fx::player("p1", "p4"), "home_paid").money, 1500u);
}

// ---- chance and condition ----

TEST_F(Cards, ChanceAndConditionPickTheirBranch) {
  // The false branch runs for a condition that does not hold and for an unknown name such as
  // "is_rich"; "is_broke" holds at 0 money.
  Player jailed = fx::player("p1", "s0");
  jailed.in_jail = true;
  jailed.jail_turns = 1;
  Player shielded = fx::player("p1", "s0");
  shielded.shields = 1;
  Player broke = fx::player("p1", "s0");
  broke.money = 0;
  struct Case {
    CardAction effect;
    Player player;
    uint64_t gained;
  };
  const std::vector<Case> cases = {
      {chance(1.0, {grant(7)}, {grant(3)}), fx::player("p1", "s0"), 7},
      {chance(0.0, {grant(7)}, {grant(3)}), fx::player("p1", "s0"), 3},
      {condition("has_shield", {grant(7)}, {grant(3)}), shielded, 7},
      {condition("has_shield", {grant(7)}, {grant(3)}), fx::player("p1", "s0"), 3},
      {condition("is_broke", {grant(7)}, {grant(3)}), broke, 7},
      {condition("is_broke", {grant(7)}, {grant(3)}), fx::player("p1", "s0"), 3},
      {condition("is_rich", {grant(7)}, {grant(3)}), fx::player("p1", "s0"), 3},
  };
  for (const auto& c : cases) {
    define("branch", {c.effect});
    EXPECT_EQ(play_alone(c.player, "branch").money, c.player.money + c.gained);
  }
  // is_jailed: a jailed player can only play judgement.
  define("judgement", {condition("is_jailed", {grant(7)}, {grant(3)})});
  jailed.hand = {fx::card("inst_judgement_1", "judgement")};
  // Judgement frees the player first, so is_jailed is false and the false branch pays 3.
  EXPECT_EQ(run({jailed}, play("inst_judgement_1")).players.front().money, 1003u);  // freed before the effects run
}

// The walk inside the chance branch stops at the fork; the continuation holds the branch's rest
// (grant 1) followed by the card's rest (grant 10), so resolving the path adds 11.
TEST_F(Cards, NestedForkCarriesTheOuterRest) {
  board(fx::fork_board());
  define("nested", {chance(1, {walk(3), grant(1)}, {}), grant(10)});
  CommandResult r = run({holding("p1", "start", "nested")}, play("nested"));
  ASSERT_TRUE(r.pending_action);
  EXPECT_EQ(r.pending_action->type, PendingActionType::ChooseDirection);
  EXPECT_EQ(r.pending_action->continuation_actions, (Actions{grant(1), grant(10)}));
  CommandResult resumed = run(r.players, resolve_path("l1", 1));
  EXPECT_EQ(resumed.players.front().money, 1011u);
}

// ---- swaps and targets ----

TEST_F(Cards, SwapPositionExchangesAndReleasesFromJail) {
  // The caster takes p2's place on the jail without a sentence, and p2 moves to p6, loses the
  // previous position, sentence, jailed-this-turn mark and open direction dialog. A skip_turn
  // after the swap goes to the swapped opponent, and the caster's landing on the jail is left
  // unsettled.
  board(fx::jail_board());
  define("swap", {act(A::SwapPosition), modifier("skip_turn"), trigger("after")});
  Player caster = holding("p1", "p6", "swap");
  Player other = fx::player("p2", "jail");
  other.previous_position = "p2";
  other.in_jail = true;
  other.jail_turns = 2;
  PendingAction fork;
  fork.type = PendingActionType::ChooseDirection;
  other.pending_action = fork;
  engine.world().resource<JailedThisTurn>()->player_ids.insert("p2");

  CommandResult r = run({caster, other}, play("swap"));
  EXPECT_EQ(r.players[0].position, "jail");
  EXPECT_NE(r.players[0].in_jail, true);  // standing on the jail is no sentence
  EXPECT_EQ(r.players[1].position, "p6");
  EXPECT_FALSE(r.players[1].previous_position);
  EXPECT_EQ(r.players[1].in_jail, false);
  EXPECT_EQ(r.players[1].jail_turns, 0u);
  EXPECT_TRUE(jailed_this_turn().empty());
  EXPECT_FALSE(r.players[1].pending_action);
  EXPECT_EQ(r.players[0].unsettled_space_id, "jail");
  EXPECT_TRUE(has_modifier(r.players[1], "skip_turn", 1));  // the swapped opponent
  EXPECT_EQ(r.path, Path{"jail"});
}

// RichestOpponent passes over bankrupt p4 despite its 90000. With multiplier 3 the capped 0.8 of
// 5000 is 4000, so p2 keeps 1000 and p1 rises to 5000. A shield modifier stops the steal and is
// used up, yet the caster still gains 150 per multiplier.
TEST_F(Cards, StealMoneyTargetsAndShield) {
  Player caster = fx::player("p1", "s0");
  Player rich = fx::player("p2", "s3");
  rich.money = 5000;
  Player poorer = fx::player("p3", "s4");
  Player bankrupt = fx::player("p4", "s4");
  bankrupt.money = 90000;
  bankrupt.is_bankrupt = true;

  define("steal", {steal(0.5, "RichestOpponent")});
  caster.hand = {fx::card("inst_steal_1", "steal")};
  CommandResult r = run({caster, rich, poorer, bankrupt}, play("inst_steal_1", 3));  // min(0.5 x 3, 0.8)
  EXPECT_EQ(r.players[1].money, 1000u);
  EXPECT_EQ(r.players[0].money, 5000u);

  rich.modifiers = {Modifier{"shield", 2, 0, std::nullopt}};
  r = run({caster, rich, poorer}, play("inst_steal_1", 2));
  EXPECT_EQ(r.players[1].money, 5000u);
  EXPECT_TRUE(r.players[1].modifiers.empty());
  EXPECT_EQ(r.players[0].money, 1300u);  // 150 x multiplier

  define("steal", {steal(0.5, "p1")});  // never the caster
  EXPECT_EQ(run({caster, rich}, play("inst_steal_1")).players[0].money, 1000u);
}

// With one opponent RandomOpponent must be p2, so the money is swapped. JailTarget jails p2
// without the jailed-this-turn mark and leaves the caster's path at p1; only the "Self" target
// jails the caster, moving the path to the jail and marking p1.
TEST_F(Cards, SwapWealthJailTargetAndTargetRule) {
  board(fx::jail_board());
  Player caster = fx::player("p1", "p1");
  Player other = fx::player("p2", "p6");
  other.money = 4000;

  define("wealth", {targeted(A::SwapWealth, "RandomOpponent")});
  caster.hand = {fx::card("inst_wealth_1", "wealth")};
  CommandResult r = run({caster, other}, play("inst_wealth_1"));
  EXPECT_EQ(r.players[0].money, 4000u);
  EXPECT_EQ(r.players[1].money, 1000u);

  define("wealth", {targeted(A::JailTarget, "p2")});
  r = run({caster, other}, play("inst_wealth_1"));
  EXPECT_EQ(r.players[1].position, "jail");
  EXPECT_EQ(r.players[1].in_jail, true);
  EXPECT_TRUE(jailed_this_turn().empty());  // only self-jailing waits a turn
  EXPECT_EQ(r.path, Path{"p1"});

  define("wealth", {targeted(A::JailTarget, "p1")});  // the caster's id is not "Self"
  EXPECT_NE(run({caster, other}, play("inst_wealth_1")).players[0].in_jail, true);
  define("wealth", {targeted(A::JailTarget, "Self")});
  r = run({caster, other}, play("inst_wealth_1"));
  EXPECT_EQ(r.players[0].in_jail, true);
  EXPECT_EQ(r.path, Path{"jail"});
  EXPECT_EQ(jailed_this_turn(), std::set<std::string>{"p1"});
}

// The grant before the target choice runs at once at multiplier 2 (1002). The SelectTarget dialog
// holds the effect to apply and the rest of the list; answering with p3 at multiplier 1 takes half
// of its 2000, then pays 10 and refills the hand.
TEST_F(Cards, TargetSelectWaitsForResolveTarget) {
  define("pick", {grant(1), target_select("player", steal(0.5, "RandomOpponent")), grant(10)});
  Player caster = holding("p1", "s0", "pick");
  Player a = fx::player("p2", "s2");
  Player b = fx::player("p3", "s3");
  b.money = 2000;
  CommandResult r = run({caster, a, b}, play("pick", 2));
  ASSERT_TRUE(r.pending_action);
  const PendingAction& select = *r.pending_action;
  EXPECT_EQ(select.type, PendingActionType::SelectTarget);
  EXPECT_EQ(select.target_type, "player");
  EXPECT_EQ(select.card_id, "pick");
  EXPECT_EQ(select.multiplier, 2u);
  EXPECT_EQ(select.effect_on_target, steal(0.5, "RandomOpponent"));
  EXPECT_EQ(select.continuation_actions, Actions{grant(10)});
  EXPECT_EQ(r.players[0].money, 1002u);

  CommandResult answered = run(r.players, resolve_target("pick", "p3", 1));
  EXPECT_EQ(answered.players[2].money, 1000u);
  EXPECT_EQ(answered.players[0].money, 1002u + 1000 + 10);
  EXPECT_FALSE(answered.players[0].pending_action);
  EXPECT_EQ(answered.players[0].hand.size(), 3u);
}

// A "Self" effect chosen through a target dialog lands on the chosen player, so p2 gets the
// shield. The walk then stops at the fork, keeping the last grant until l1 is chosen.
TEST_F(Cards, TargetAnswerCanWalkIntoAFork) {
  board(fx::fork_board());
  define("guard_walk", {target_select("player", targeted(A::GrantShield, "Self")), walk(3), grant(40)});
  CommandResult asked = run({holding("p1", "start", "guard_walk"), fx::player("p2", "join")}, play("guard_walk"));
  CommandResult answered = run(asked.players, resolve_target("guard_walk", "p2"));
  ASSERT_TRUE(answered.pending_action);
  EXPECT_EQ(answered.pending_action->type, PendingActionType::ChooseDirection);
  EXPECT_EQ(answered.pending_action->card_id, "guard_walk");
  EXPECT_EQ(answered.pending_action->continuation_actions, Actions{grant(40)});
  EXPECT_EQ(answered.players[1].modifiers.size(), 1u);  // the chosen player got the shield

  CommandResult walked = run(answered.players, resolve_path("l1", 1));
  EXPECT_EQ(walked.players[0].money, 1040u);
}

// p1 holds no card and has no open dialog, so the engine reads the card itself and resumes after
// the target choice. At 1000 money is_broke is false, so the teleport to s6 runs, followed by
// TeleportToUnowned and the event.
TEST_F(Cards, ResolveTargetWithoutAStoredDecisionReadsTheCard) {
  define("porter", {condition("is_broke", {}, {target_select("space", teleport("")), act(A::TeleportToUnowned)}),
                    trigger("end")});
  CommandResult r = run({fx::player("p1", "s0")}, resolve_target("porter", "s6"));
  // The teleport to s6 is followed by more movement, so it is not landed on; the draw picks an unowned space.
  EXPECT_NE(r.players.front().position, "s0");
  EXPECT_EQ(r.pending_action->type, PendingActionType::PlayEvent);
  EXPECT_EQ(r.pending_action->card_id, "porter");

  EXPECT_EQ(failure({fx::player("p1", "s0")}, resolve_target("nope", "s6")),
            "[Engine] ResolveTarget failed: ComponentMissing(\"resolve_target: card config 'nope' not found\")");
}

// A list that ends on a teleport resolves the landing, and in ranked play the unowned s4 asks to
// be bought. In the nested case the grant after the branch waits behind that dialog, so money
// stays at 1000.
TEST_F(Cards, AListEndingOnALandingResolvesIt) {
  ranked();  // an unowned lot then asks to be bought
  define("port", {teleport("s4")});
  define("nested_port", {chance(1, {teleport("s4")}, {}), grant(5)});
  for (const char* card : {"port", "nested_port"}) {
    CommandResult r = run({holding("p1", "s0", card)}, play(card));
    EXPECT_EQ(r.players.front().position, "s4");
    ASSERT_TRUE(r.pending_action) << card;
    EXPECT_EQ(r.pending_action->type, PendingActionType::BuyPropertyDialog);
    EXPECT_EQ(r.pending_action->space->id, "s4");
    EXPECT_EQ(r.players.front().money, 1000u);  // the grant after the branch waits for the answer
  }
}

// ---- determinism ----

TEST(CardDeterminism, SameSeedSameCommandsSameResults) {
  // Builds a fresh engine with a fixed seed and three cards that draw from the stream, then plays
  // nine turns through send_command, rotating p1..p3 and switching card every three turns. Each
  // result's players are fed into the next turn and every result is appended to a log.
  auto scripted = [] {
    Engine engine;
    engine.set_board(fx::ring_board(12));
    engine.set_seed(20261217);
    GameDataResource data = builtin_game_data();
    auto add = [&](const std::string& id, Actions effects) {
      CardConfig c;
      c.id = id;
      c.name = id;
      c.ranked_mode.effects = std::move(effects);
      data.cards.push_back(std::move(c));
    };
    CardAction random_walk = act(A::WalkRandom);
    random_walk.min = 1;
    random_walk.max = 6;
    add("r_walk", {random_walk, chance(0.5, {grant(100)}, {grant(-50)})});
    add("r_steal", {steal(0.3, "RandomOpponent"), act(A::SwapPosition), trigger("t")});
    add("r_port", {act(A::TeleportToUnowned), trigger("t")});
    data.index_cards();
    engine.world().insert_resource(data);

    wire::Json players = wire::Json::array();
    for (const char* id : {"p1", "p2", "p3"}) {
      Player p = fx::player(id, "s0");
      p.hand = {fx::card("inst_r_walk_1", "r_walk"), fx::card("inst_r_steal_1", "r_steal"),
                fx::card("inst_r_port_1", "r_port")};
      // Players cross the JSON boundary as send_command expects, by writing each one and parsing
      // the text back.
      players.push_back(wire::Json::parse(wire::write_player(p).dump()));
    }
    std::string log;
    const char* cards[] = {"r_walk", "r_steal", "r_port"};
    for (int turn = 0; turn < 9; ++turn) {
      std::string id = "p" + std::to_string(turn % 3 + 1);
      wire::Json command = {{"PlayCard", {{"card_id", cards[turn / 3]}, {"multiplier", 1}}}};
      auto result = engine.send_command(players, id, command);
      log += result.dump() + "\n";
      players = wire::Json::parse(result["players"].dump());
      // Each turn starts with no dialog left open by the one before it.
      for (auto& p : players) p["pendingAction"] = nullptr;
    }
    return log;
  };
  const std::string first = scripted();
  EXPECT_EQ(first, scripted());
  // Proves the script moved money at least once, so matching logs compare more than unchanged
  // states.
  EXPECT_NE(first.find("moneyChanged"), std::string::npos);
}

}  // namespace
}  // namespace velmora
