// Records a page script, an edited game-data document or a planted file could
// hand the engine: each is refused with the call's usual reading-error text or
// read soundly, and the engine stays usable afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "facade/engine.hpp"
#include "game_data/card_action.hpp"
#include "wire/records_json.hpp"

namespace velmora {
namespace {

using wire::Json;

Json player_json(const std::string& id, const std::string& position = "start") {
  return Json{{"id", id},         {"name", "Player " + id}, {"money", 1500}, {"gems", 0},
              {"energy", 100},    {"maxEnergy", 100},       {"stars", 0},    {"shields", 0},
              {"netWorth", 1500}, {"currentRealmId", 0},    {"realmBuildings", Json::array()},
              {"position", position}};
}

std::string thrown_text(const std::function<void()>& f) {
  try {
    f();
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

// `levels` Chance effects, each holding the next; the innermost grants money.
Json nested_chance(int levels) {
  Json action = {{"type", "GrantMoney"}, {"value", 1}};
  for (int i = 0; i < levels; ++i) {
    action = Json{{"type", "Chance"}, {"probability", 1.0}, {"on_success", Json::array({action})},
                  {"on_failure", Json::array()}};
  }
  return action;
}

Json move_json(int steps, bool backwards) {
  return {{"MovePlayer",
           {{"steps", steps}, {"multiplier", 1}, {"force_auto_pick", false}, {"is_backwards", backwards},
            {"jump_only", false}}}};
}

Json ring(int n) {
  Json spaces = Json::array();
  for (int i = 0; i < n; ++i) {
    spaces.push_back({{"id", "s" + std::to_string(i)},
                      {"name", "S"},
                      {"type", i == 0 ? "start" : "property"},
                      {"nextNodes", Json::array({"s" + std::to_string((i + 1) % n)})}});
  }
  return spaces;
}

TEST(HostileInput, CardActionNestingIsCappedWhereverActionsAreRead) {
  // Each source takes the effect list and answers the failure text ("" when accepted).
  struct Source {
    const char* name;
    const char* prefix;
    std::function<std::string(Engine&, const Json&)> feed;
  };
  const std::vector<Source> sources = {
      {"game data", "[Engine] Failed to deserialize game_data: ",
       [](Engine& e, const Json& effects) {
         Json data = Json::parse(e.get_game_data().dump());
         Json& card = data["cards"][0];
         card[card.contains("rankedMode") ? "rankedMode" : "ranked_mode"]["effects"] = effects;
         return thrown_text([&] { e.set_game_data(data); });
       }},
      {"space event", "[Engine] Failed to deserialize board: ",
       [](Engine& e, const Json& effects) {
         Json board = ring(3);
         board[1]["type"] = "event";
         board[1]["spaceEvent"] = {
             {"rankedMode", {{"title", "T"}, {"description", "D"}, {"rewardMoney", 0}, {"effects", effects}}}};
         return thrown_text([&] { e.set_board(board); });
       }},
      {"continuation actions", "[Engine] Failed to deserialize players: ",
       [](Engine& e, const Json& effects) {
         e.set_board(ring(3));
         Json p = player_json("p1", "s0");
         p["pendingAction"] = {{"type", "chooseDirection"}, {"spaceId", "s0"},          {"amount", 1},
                               {"multiplier", 1},          {"isBackwards", false},      {"availablePaths", {{"s1"}}},
                               {"continuationActions", effects}};
         return thrown_text([&] { e.send_command(Json::array({p}), "p1", Json("EndTurn")); });
       }},
  };
  const std::string too_deep = "card actions nest deeper than " + std::to_string(kMaxCardActionDepth) + " levels";
  for (const auto& source : sources) {
    SCOPED_TRACE(source.name);
    Engine engine;
    // The outermost effect counts as the first level.
    EXPECT_EQ(source.feed(engine, Json::array({nested_chance(kMaxCardActionDepth - 1)})), "");
    for (int levels : {kMaxCardActionDepth, 250}) {
      const std::string text = source.feed(engine, Json::array({nested_chance(levels)}));
      EXPECT_EQ(text.rfind(source.prefix, 0), 0u) << text;
      EXPECT_NE(text.find(too_deep), std::string::npos) << text;
    }
    // Still answering after the refusals.
    engine.set_board(ring(3));
    EXPECT_NO_THROW(engine.send_command(Json::array({player_json("p1", "s0")}), "p1", Json("EndTurn")));
  }
}

TEST(HostileInput, ModifierWithoutValueReadsAsNoValue) {
  Engine engine;
  engine.set_board(ring(3));
  Json p = player_json("p1", "s0");
  p["modifiers"] = Json::parse(R"([
    {"type": "scandal", "durationTurns": 3, "value": null},
    {"type": "audit", "durationTurns": 3},
    {"id": "m3", "type": "rent_boost", "durationTurns": 3, "value": 1.5, "sourcePlayerId": "p2"}])");

  const Player read = wire::read_player(p);
  ASSERT_EQ(read.modifiers.size(), 3u);
  EXPECT_FALSE(read.modifiers[0].value.has_value());
  EXPECT_FALSE(read.modifiers[1].value.has_value());
  EXPECT_EQ(read.modifiers[2].value, 1.5);
  // Written back and read again, the record is unchanged; "no value" is written as null.
  const Json written = wire::write_player(read);
  EXPECT_TRUE(written["modifiers"][0]["value"].is_null());
  EXPECT_EQ(wire::read_player(written).modifiers, read.modifiers);

  // A command over such a player succeeds and carries the modifiers on.
  auto out = engine.send_command(Json::array({p}), "p1", move_json(1, false));
  ASSERT_EQ(out["players"][0]["modifiers"].size(), 3u);
  EXPECT_TRUE(out["players"][0]["modifiers"][0]["value"].is_null());
  EXPECT_EQ(out["players"][0]["modifiers"][2]["value"], 1.5);
}

TEST(HostileInput, IntegersTheScriptSideCannotTakeBackAreRefusedOnTheWayIn) {
  constexpr uint64_t kLargest = (uint64_t{1} << 53) - 1;
  const std::string too_big = "number 9007199254740992 can't be represented as a JavaScript number";

  // Game data: a document is taken only when get_game_data can hand it back.
  Engine engine;
  const Json built_in = Json::parse(engine.get_game_data().dump());
  Json data = built_in;
  data["rules"]["wheelLoseAmount"] = kLargest + 1;
  EXPECT_EQ(thrown_text([&] { engine.set_game_data(data); }),
            "[Engine] Failed to deserialize game_data: " + too_big);
  EXPECT_EQ(thrown_text([&] { engine.set_game_data_text(data.dump()); }),
            "[Engine] Failed to deserialize game_data: " + too_big);
  EXPECT_EQ(Json::parse(engine.get_game_data().dump()), built_in);  // the refusal kept the old data
  data["rules"]["wheelLoseAmount"] = kLargest;
  engine.set_game_data(data);
  EXPECT_EQ(Json::parse(engine.get_game_data().dump())["rules"]["wheelLoseAmount"], kLargest);

  // A dice roll over such a player fails with the call's one failure text.
  Json p = player_json("p1");
  p["money"] = kLargest + 1;
  EXPECT_EQ(thrown_text([&] { process_dice_roll_text(p.dump(), 1); }),
            "[Engine] Failed to deserialize player in process_dice_roll: " + too_big);
  p["money"] = kLargest;
  EXPECT_EQ(Json::parse(process_dice_roll_text(p.dump(), 1))["money"], kLargest);
}

TEST(HostileInput, BackwardWalkFindsEveryPredecessor) {
  // A join: a and b both lead to c; one that names c twice still counts once.
  Engine engine;
  engine.set_board(Json::parse(R"([
    {"id": "a", "name": "A", "type": "start", "nextNodes": ["c", "c"]},
    {"id": "b", "name": "B", "type": "property", "nextNodes": ["c"]},
    {"id": "c", "name": "C", "type": "property", "nextNodes": ["a"]}])"));
  auto out = engine.send_command(Json::array({player_json("p1", "c")}), "p1",
                                 move_json(1, true));
  ASSERT_TRUE(out["pendingAction"].is_object()) << out.dump();
  EXPECT_EQ(out["pendingAction"]["availablePaths"], Json::parse(R"([["a"], ["b"]])"));
}

}  // namespace
}  // namespace velmora
