/*
 * Tests for the wire layer, which reads commands, players, spaces, modifiers and results from JSON
 * and writes them back, and for the Engine facade built on it. Wire tests read a value, check the
 * typed fields, then write it out again and compare key order, nulls and spelling. Facade tests
 * drive send_command, set_board, set_game_data, set_game_mode and the bot entry points. They check
 * the exact text each failure produces and that the world holds no entities after a call. The
 * process_dice_roll table fixes the energy, season-pass and piggy-bank arithmetic.
 */
#include "facade/engine.hpp"

#include <gtest/gtest.h>

#include "core/resources.hpp"
#include "wire/records_json.hpp"

namespace velmora {
namespace {

using wire::Json;

// Builds a player record in camelCase with only the keys read_player needs. Tests erase or
// override single keys to provoke one failure at a time, and position defaults to "start".
Json player_json(const std::string& id, const std::string& position = "start") {
  return Json{{"id", id},          {"name", "Player " + id}, {"money", 1500}, {"gems", 0},
              {"energy", 100},     {"maxEnergy", 100},       {"stars", 0},    {"shields", 0},
              {"netWorth", 1500},  {"currentRealmId", 0},    {"realmBuildings", Json::array()},
              {"position", position}};
}

// Runs f and returns the message of a BoundaryError, or an empty string when nothing is thrown.
// Any other exception type, such as wire::RecordError, escapes to the test.
std::string thrown_text(const std::function<void()>& f) {
  try {
    f();
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

TEST(Wire, UnitCommandAsStringOrNullObject) {
  // A unit command may arrive as a bare string or as a one-key object with a null value, and
  // writing gives back the bare string form.
  EXPECT_EQ(wire::read_command(Json("EndTurn")).type, CommandType::EndTurn);
  EXPECT_EQ(wire::read_command(Json::parse(R"({"EndTurn": null})")).type, CommandType::EndTurn);
  EXPECT_EQ(wire::write_command(wire::read_command(Json("RedrawHand"))).dump(), "\"RedrawHand\"");
}

TEST(Wire, CommandFieldsAndDefaults) {
  // Omitted optional fields take defaults: multiplier 1, is_reversed false, space_id empty.
  auto play = wire::read_command(Json::parse(R"({"PlayCard": {"card_id": "wands_3"}})"));
  EXPECT_EQ(play.type, CommandType::PlayCard);
  EXPECT_EQ(play.card_id, "wands_3");
  EXPECT_EQ(play.multiplier, 1u);
  auto nudged = wire::read_command(Json::parse(R"({"PlayNudgedCard": {"card_id": "x", "step_delta": -1}})"));
  EXPECT_EQ(nudged.step_delta, -1);
  EXPECT_FALSE(nudged.is_reversed);
  auto toll = wire::read_command(Json::parse(R"({"ResolvePayToll": {"amount": 50}})"));
  EXPECT_FALSE(toll.space_id.has_value());
  // The action is read in camelCase and written back with the same spelling and with space_id
  // before action.
  auto invest = wire::read_command(Json::parse(R"({"ResolveInvestment": {"space_id": "s", "action": "shortAttack"}})"));
  EXPECT_EQ(invest.action, InvestmentAction::ShortAttack);
  EXPECT_EQ(wire::write_command(invest).dump(), R"({"ResolveInvestment":{"space_id":"s","action":"shortAttack"}})");
}

TEST(Wire, CommandReadFailures) {
  struct Case {
    const char* json;
    const char* reason_part;
  };
  // Each case must throw a RecordError whose text contains the given part. MovePlayer has no
  // default for multiplier, unlike PlayCard. An object with two keys is rejected, and a variant
  // with fields cannot be given as a bare string.
  for (auto c : {Case{R"("Teleport")", "unknown variant `Teleport`"},
                 Case{R"({"MovePlayer": {"steps": 3}})", "missing field `multiplier`"},
                 Case{R"({"PlayCard": {}})", "missing field `card_id`"},
                 Case{R"({"A": 1, "B": 2})", "single key"},
                 Case{R"("PlayCard")", "unit variant"},
                 Case{R"({"ResolveInvestment": {"space_id": "s", "action": "buy"}})", "unknown variant `buy`"}}) {
    try {
      wire::read_command(Json::parse(c.json));
      // Reached only when reading did not throw.
      ADD_FAILURE() << c.json;
    } catch (const wire::RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason_part), std::string::npos) << e.what();
    }
  }
}

TEST(Wire, PlayerRoundTripKeepsFieldOrderAndNulls) {
  Json in = player_json("p1");
  // The input keys card_id and in_jail are snake_case, while the written form uses camelCase, as
  // the checks on inJail and cardId show.
  in["hand"] = Json::parse(R"([{"id": "inst_fool_1", "card_id": "fool"}])");
  in["in_jail"] = true;
  auto out = wire::write_player(wire::read_player(in));
  std::vector<std::string> keys;
  for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
  // Every field is written, absent ones as null, in this fixed order whatever order the input had.
  std::vector<std::string> expected = {
      "id",       "name",          "isGhost",   "isBankrupt", "fatigueLevel", "money",         "gems",
      "energy",   "maxEnergy",     "stars",     "shields",    "netWorth",     "currentRealmId", "realmBuildings",
      "piggyBank", "seasonPass",   "position",  "previousPosition", "treeNodes", "inJail",       "jailTurns",
      "relics",   "modifiers",     "abyssKeys", "hand",       "pendingAction", "unsettledSpaceId"};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(out["isGhost"].is_null());
  EXPECT_EQ(out["inJail"], true);
  EXPECT_EQ(out["hand"][0]["cardId"], "fool");
}

TEST(Wire, SpaceAliasesAndColours) {
  // The input mixes snake_case keys with a PascalCase colour, and the output uses camelCase keys
  // and a snake_case colour.
  Json s = Json::parse(R"({"id": "a", "name": "A", "type": "property", "color": "LowerManhattan",
    "base_rent": 20, "owner_id": "p1", "next_nodes": ["b"], "investor_shares": {"p1": 3}, "system_yield": -5})");
  Space space = wire::read_space(s);
  EXPECT_EQ(space.color, PropertyColor::LowerManhattan);
  EXPECT_EQ(space.base_rent, 20u);
  EXPECT_EQ(space.owner_id, "p1");
  EXPECT_EQ(space.next_nodes, std::vector<std::string>{"b"});
  EXPECT_EQ(space.investor_shares->at("p1"), 3u);
  auto out = wire::write_space(space);
  EXPECT_EQ(out["color"], "lower_manhattan");
  EXPECT_EQ(out["systemYield"], -5);
  // Colours are accepted in camelCase, snake_case or PascalCase spelling, and an unknown name
  // throws.
  for (const char* alias : {"lowerManhattan", "lower_manhattan", "Asia", "None", "harlem"}) {
    Json t = s;
    t["color"] = alias;
    EXPECT_NO_THROW(wire::read_space(t)) << alias;
  }
  s["color"] = "mars";
  EXPECT_THROW(wire::read_space(s), wire::RecordError);
}

TEST(Wire, SixtyFourBitLimits) {
  // kMaxSafeInteger is the largest value out_u64 allows and one more throws. out_i64 rejects one
  // below its negative.
  EXPECT_NO_THROW(wire::out_u64(wire::kMaxSafeInteger));
  EXPECT_THROW(wire::out_u64(wire::kMaxSafeInteger + 1), wire::RecordError);
  EXPECT_THROW(wire::out_i64(-static_cast<int64_t>(wire::kMaxSafeInteger) - 1), wire::RecordError);
  Json p = player_json("p1");
  // Reading demands an integral, non-negative number that fits the field; 3.0 counts as integral.
  p["money"] = 1.5;
  EXPECT_THROW(wire::read_player(p), wire::RecordError);
  p["money"] = 3.0;  // an integral number is fine whatever its spelling
  EXPECT_EQ(wire::read_player(p).money, 3u);
  p["money"] = -1;
  EXPECT_THROW(wire::read_player(p), wire::RecordError);
  p["money"] = 1500;
  // 4294967296 is one past the 32-bit unsigned range, so gems overflows and is rejected.
  p["gems"] = 4294967296.0;
  EXPECT_THROW(wire::read_player(p), wire::RecordError);
}

TEST(Wire, ResultCarriesNullRelayFields) {
  CommandResult r;
  // A default-constructed result still writes all seven keys in this order, with the last two
  // null.
  auto out = wire::write_result(r);
  std::vector<std::string> keys;
  for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"players", "path", "mutatedSpaces", "pendingAction", "events",
                                             "frenzyTurnsLeft", "authoritativeState"}));
  EXPECT_TRUE(out["frenzyTurnsLeft"].is_null());
  EXPECT_TRUE(out["authoritativeState"].is_null());
}

// Each facade entry point wraps failures in a BoundaryError whose text starts with "[Engine]" and
// names what was being read.
TEST(Facade, DeserializeFailuresCarryFixedPrefixes) {
  Engine engine;
  Json players = Json::array({player_json("p1")});
  // Removing money makes read_player fail, and its RecordError text follows the prefix unchanged.
  players[0].erase("money");
  EXPECT_EQ(thrown_text([&] { engine.send_command(players, "p1", Json("EndTurn")); }),
            "[Engine] Failed to deserialize players: missing field `money`");
  Json good = Json::array({player_json("p1")});
  // rfind at position 0 tests only for a prefix, so the text may carry more after the variant
  // name.
  EXPECT_EQ(thrown_text([&] { engine.send_command(good, "p1", Json("Dance")); }).rfind(
                "[Engine] Failed to deserialize command: unknown variant `Dance`", 0),
            0u);
  // The active id is looked up among the players just read, and the message reports their count,
  // here 1.
  EXPECT_EQ(thrown_text([&] { engine.send_command(good, "zz", Json("EndTurn")); }),
            "[Engine] Active player 'zz' not found in 1 players");
  EXPECT_EQ(thrown_text([&] { engine.set_board(Json::parse(R"([{"id": "a"}])")); }),
            "[Engine] Failed to deserialize board: missing field `name`");
  EXPECT_EQ(thrown_text([&] { engine.set_game_data(Json::object()); }),
            "[Engine] Failed to deserialize game_data: missing field `playerDefaults`");
  // Player entities of a failed call are gone.
  EXPECT_EQ(engine.world().entity_count(), 0u);
}

TEST(Facade, GameModeIsExactlyRanked) {
  Engine engine;
  struct Case {
    const char* mode;
    bool ranked;
  };
  // The same engine is reused, so each call overwrites the previous mode. Only the exact lowercase
  // "ranked" turns it on, and an empty string turns it off.
  for (auto c : {Case{"ranked", true}, Case{"Ranked", false}, Case{"casual", false}, Case{"", false}}) {
    engine.set_game_mode(c.mode);
    EXPECT_EQ(engine.world().resource<GameModeResource>()->ranked, c.ranked) << c.mode;
  }
}

TEST(Facade, SetBoardNormalisesCrossroads) {
  Engine engine;
  // x is a crossroads carrying property data, y is a crossroads with a pool of its own, and z is a
  // property that must stay as given.
  engine.set_board(Json::parse(R"([
    {"id": "x", "name": "X", "type": "crossroads", "price": 500, "baseRent": 50, "ownerId": "p1", "level": 3,
     "isGiantLandmark": true, "investmentPool": 0, "nextNodes": ["y"],
     "spaceEvent": {"rankedMode": {"title": "t", "description": "d", "rewardMoney": 5}}},
    {"id": "y", "name": "Y", "type": "crossroads", "investmentPool": 900, "nextNodes": ["x"]},
    {"id": "z", "name": "Z", "type": "property", "price": 500, "nextNodes": ["x"]}])"));
  const auto& board = *engine.world().resource<BoardResource>();
  const Space& x = *board.find("x");
  // Price, rent, owner, level, giant-landmark flag and space event are all cleared on a
  // crossroads, while next_nodes is kept.
  EXPECT_EQ(x.price, 0u);
  EXPECT_EQ(x.base_rent, 0u);
  EXPECT_FALSE(x.owner_id);
  EXPECT_EQ(x.level, 0u);
  EXPECT_FALSE(x.is_giant_landmark);
  EXPECT_FALSE(x.space_event);
  // A zero pool on a crossroads becomes 300, while y's nonzero 900 is kept.
  EXPECT_EQ(x.investment_pool, 300u);
  EXPECT_EQ(x.next_nodes, std::vector<std::string>{"y"});
  EXPECT_EQ(board.find("y")->investment_pool, 900u);
  EXPECT_EQ(board.find("z")->price, 500u);
}

TEST(Facade, GameDataReplaceAndKeepOnFailure) {
  Engine engine;
  // The written document includes defaulted keys such as energyBuyAmount and taxAmount.
  auto data = engine.get_game_data();
  EXPECT_EQ(data["playerDefaults"]["energyBuyAmount"], 10);
  EXPECT_EQ(data["economy"]["taxAmount"], 200);
  // Round-tripping through text gives an independent copy to edit.
  Json changed = Json::parse(data.dump());
  changed["rules"]["goRewardAmount"] = 777;
  engine.set_game_data(changed);
  EXPECT_EQ(engine.get_game_data()["rules"]["goRewardAmount"], 777);
  changed["rules"].erase("goRewardAmount");
  // A failing set_game_data throws naming the missing key and keeps the 777 set before.
  EXPECT_NE(thrown_text([&] { engine.set_game_data(changed); }).find("goRewardAmount"), std::string::npos);
  EXPECT_EQ(engine.get_game_data()["rules"]["goRewardAmount"], 777);
}

TEST(Facade, RuleFailuresUseTheStandardTextAndLeaveNoEntities) {
  Engine engine;
  Json players = Json::array({player_json("p1"), player_json("p2")});
  // A rule failure is reported as the command name followed by the rule error, here starting with
  // ComponentMissing.
  EXPECT_EQ(thrown_text([&] { engine.send_command(players, "p1", Json::parse(R"({"PlayCard": {"card_id": "x"}})")); })
                .rfind("[Engine] PlayCard failed: ComponentMissing(\"", 0),
            0u);
  EXPECT_EQ(engine.world().entity_count(), 0u);
  // A successful EndTurn returns both players and, like the failed call, leaves zero entities in
  // the world.
  auto out = engine.send_command(players, "p1", Json("EndTurn"));
  EXPECT_EQ(out["players"].size(), 2u);
  EXPECT_EQ(engine.world().entity_count(), 0u);
}

TEST(ProcessDiceRoll, Table) {
  struct Case {
    uint32_t energy, dice;
    bool has_pass, has_bank;
    uint32_t expect_energy, expect_xp, expect_gems;
  };
  // Expected values follow energy minus dice, with 10 xp and 2 gems per pip. For example, 10
  // energy and 3 dice give 7, 30 and 6, and 300 with 300 caps gems at 500. The fourth case starts
  // from 100 xp and 45 gems, ending at 140 and at 50 rather than 53.
  for (auto c : {Case{10, 3, false, false, 7, 30, 6}, Case{2, 3, false, false, 2, 0, 0},
                 Case{300, 300, false, false, 0, 3000, 500}, Case{10, 4, true, true, 6, 140, 50}}) {
    Player p = wire::read_player(player_json("p1"));
    p.energy = c.energy;
    if (c.has_pass) p.season_pass = SeasonPass{100, true, {1}, {}};
    if (c.has_bank) p.piggy_bank = PiggyBank{45, 50, 2};
    Player out = process_dice_roll(p, c.dice);
    EXPECT_EQ(out.energy, c.expect_energy);
    // When energy is below the dice, energy is unchanged and neither a season pass nor a piggy
    // bank is created.
    if (c.energy < c.dice) {
      EXPECT_FALSE(out.season_pass);
      EXPECT_FALSE(out.piggy_bank);
      continue;
    }
    EXPECT_EQ(out.season_pass->xp, c.expect_xp);
    EXPECT_EQ(out.piggy_bank->current_gems, c.expect_gems);
    // A missing piggy bank is created with max 500 and level 1.
    if (!c.has_bank) {
      EXPECT_EQ(out.piggy_bank->max_gems, 500u);
      EXPECT_EQ(out.piggy_bank->level, 1u);
    }
  }
  Json bad = player_json("p1");
  bad.erase("position");
  // The JSON entry point adds a prefix naming process_dice_roll before the read error.
  EXPECT_EQ(thrown_text([&] { process_dice_roll_json(bad, 1); }),
            "[Engine] Failed to deserialize player in process_dice_roll: missing field `position`");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Both the players and the pending action are invalid, so an error naming the pending action shows
// it is read first. The text entry point parses strings and keeps the same order.
TEST(Facade, BotPendingActionIsReadBeforeThePlayers) {
  Engine engine;
  Json bad_players = Json::array({Json{{"money", 5}}});
  EXPECT_EQ(thrown_text([&] {
              engine.compute_bot_pending_action(bad_players, "p1", Json::parse(R"({"type": "nope"})"), "aggressive");
            }).rfind("[Engine] Failed to deserialize pending action: ", 0),
            0u);
  EXPECT_EQ(thrown_text([&] {
              engine.compute_bot_pending_action_text(bad_players.dump(), "p1", R"({"type": "nope"})", "aggressive");
            }).rfind("[Engine] Failed to deserialize pending action: ", 0),
            0u);
}

TEST(Wire, ModifierIdTravelsFirst) {
  // id is optional. When present it is written as the first key, and after reset it is written as
  // null.
  auto m = wire::read_modifier(Json::parse(R"({"id": "wasm_mod_shield_3", "type": "shield", "durationTurns": 2, "value": 0})"));
  EXPECT_EQ(m.id, "wasm_mod_shield_3");
  auto out = wire::write_modifier(m);
  EXPECT_EQ(out.begin().key(), "id");
  m.id.reset();
  EXPECT_TRUE(wire::write_modifier(m)["id"].is_null());
}

}  // namespace
}  // namespace velmora
