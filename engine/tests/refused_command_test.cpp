// A refused command leaves the engine as it found it (the seeded stream included), and its
// failure text reaches the caller whole, embedded NULs and all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "facade/engine.hpp"
#include "tests/fixtures/boards.hpp"
#include "wire/records_json.hpp"

namespace velmora {
namespace {

namespace fx = fixtures;
using wire::Json;

constexpr uint64_t kSeed = 20261218;

// A ring whose s1 leads to a space the board lacks.
std::vector<Space> broken_edge_board() {
  auto board = fx::ring_board(6);
  board[1].next_nodes = {"ghost"};
  return board;
}

Engine seeded_engine() {
  Engine engine;
  engine.set_seed(kSeed);
  engine.set_board(broken_edge_board());
  engine.set_game_mode("ranked");
  return engine;
}

// What the seeded stream decides next: the hand dealt at the end of the turn, then a random walk.
std::vector<std::string> next_draws(Engine& engine) {
  std::vector<std::string> out;
  Player p = fx::player("p1", "s3");
  GameCommand end_turn;
  end_turn.type = CommandType::EndTurn;
  for (const auto& c : engine.run({p}, "p1", end_turn).players.at(0).hand) out.push_back(c.card_id);
  GameCommand walk;
  walk.type = CommandType::PlayMovementCard;
  walk.is_random = true;
  walk.max_steps = 6;
  walk.multiplier = 1;
  for (const auto& id : engine.run({p}, "p1", walk).path) out.push_back(id);
  return out;
}

TEST(RefusedCommand, ChangesNothingAndMatchesATwinThatNeverSawIt) {
  struct Case {
    const char* name;
    const char* position;
    GameCommand command;
    const char* failure;
  };
  GameCommand random_walk;
  random_walk.type = CommandType::PlayMovementCard;
  random_walk.is_random = true;
  random_walk.max_steps = 6;
  GameCommand buy;
  buy.type = CommandType::BuyProperty;
  buy.space_id = "nowhere";
  GameCommand rent;
  rent.type = CommandType::PayRent;
  rent.space_id = "nowhere";
  GameCommand move;
  move.type = CommandType::MovePlayer;
  move.steps = 2;
  const std::vector<Case> cases = {
      {"random walk into a missing space", "s1", random_walk,
       "[Engine] PlayMovementCard failed: ComponentMissing(\"traverse_board: node 'ghost' not found on board\")"},
      {"buy on a missing space", "s3", buy,
       "[Engine] BuyProperty failed: ComponentMissing(\"buy_property: space 'nowhere' not found\")"},
      {"rent on a missing space", "s3", rent,
       "[Engine] PayRent failed: ComponentMissing(\"pay_rent: space 'nowhere' not found\")"},
      {"walk from a position off the board", "atlantis", move,
       "[Engine] MovePlayer failed: ComponentMissing(\"traverse_board: node 'atlantis' not found on board\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine refused = seeded_engine();
    Engine twin = seeded_engine();
    try {
      refused.run({fx::player("p1", c.position)}, "p1", c.command);
      ADD_FAILURE() << "accepted";
    } catch (const BoundaryError& e) {
      EXPECT_EQ(std::string(e.what()), c.failure);
    }
    EXPECT_EQ(next_draws(refused), next_draws(twin));
  }
}

TEST(RefusedCommand, StartAliasesStillWalkFromTheStartSpace) {
  for (const char* alias : {"start", "go", ""}) {
    Engine engine = seeded_engine();
    GameCommand move;
    move.type = CommandType::MovePlayer;
    move.steps = 1;
    move.multiplier = 1;
    EXPECT_EQ(engine.run({fx::player("p1", alias)}, "p1", move).path, (std::vector<std::string>{"s0", "s1"}))
        << '"' << alias << '"';
  }
}

std::string failure_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

TEST(RefusedCommand, FailureTextsKeepEmbeddedNuls) {
  const std::string nul("\0", 1);
  const std::string players = "[" + wire::write_player(fx::player("p1", "s3")).dump() + "]";
  Json board = Json::parse(R"([{"id":"s0","name":"S","type":"start","nextNodes":["s0"]}])");
  board[0]["type"] = "x" + nul + "y";
  Engine probe;
  Json data = Json::parse(probe.get_game_data().dump());
  data["cards"][0]["rankedMode"]["effects"] = Json::array({Json{{"type", "F" + nul + "ly"}}});
  struct Case {
    const char* name;
    std::function<void(Engine&)> call;
    const char* expected_part;
  };
  const std::vector<Case> cases = {
      {"command variant",
       [&](Engine& e) { e.send_command_text(players, "p1", Json("A" + nul + "TAIL").dump()); },
       "unknown variant `A\\u0000TAIL`"},
      {"player id", [&](Engine& e) { e.send_command_text(players, "p" + nul + "1", "\"EndTurn\""); },
       "[Engine] Active player 'p\\u00001' not found in 1 players"},
      {"card id",
       [&](Engine& e) {
         e.send_command_text(players, "p1", Json{{"PlayCard", {{"card_id", "c" + nul + "d"}}}}.dump());
       },
       "Card 'c\\u0000d' not found in hand"},
      {"space id",
       [&](Engine& e) {
         e.send_command_text(players, "p1", Json{{"BuyProperty", {{"space_id", "s" + nul + "t"}}}}.dump());
       },
       "space 's\\u0000t' not found"},
      {"board type", [&](Engine& e) { e.set_board_text(board.dump()); }, "unknown variant `x\\u0000y`"},
      {"game-data type", [&](Engine& e) { e.set_game_data_text(data.dump()); }, "unknown variant `F\\u0000ly`"},
  };
  for (const auto& c : cases) {
    Engine engine;
    engine.set_board(fx::ring_board(6));
    const std::string text = failure_of([&] { c.call(engine); });
    EXPECT_NE(text.find(c.expected_part), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(text.find('\0'), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace velmora
