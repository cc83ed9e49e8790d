#pragma once
// The small table the engine targets play on: a board with a fork, a crossroads
// and one space of every kind, and two players holding the first cards of the
// built-in game data.
#include <string>
#include <string_view>
#include <vector>

#include "facade/engine.hpp"
#include "wire/records.hpp"

namespace velmora::fuzz {

// start -> a -> fork -> {l -> jail, r -> cross} -> chest -> tax -> fortune -> event
//   -> plinko -> mini -> prison -> owned -> start. Backwards walks reach every space.
inline const char* kTableBoard = R"([
  {"id": "start", "name": "Start", "type": "start", "nextNodes": ["a"]},
  {"id": "a", "name": "A", "type": "property", "color": "asia", "price": 100, "baseRent": 10, "nextNodes": ["fork"]},
  {"id": "fork", "name": "Fork", "type": "property", "price": 120, "baseRent": 12, "nextNodes": ["l", "r"]},
  {"id": "l", "name": "L", "type": "property", "color": "europe", "price": 140, "baseRent": 14, "nextNodes": ["jail"]},
  {"id": "r", "name": "R", "type": "property", "price": 140, "baseRent": 14, "isGiantLandmark": true,
   "nextNodes": ["cross"]},
  {"id": "jail", "name": "Jail", "type": "jail", "nextNodes": ["chest"]},
  {"id": "cross", "name": "Cross", "type": "crossroads", "nextNodes": ["chest"]},
  {"id": "chest", "name": "Chest", "type": "chest", "nextNodes": ["tax"]},
  {"id": "tax", "name": "Tax", "type": "tax", "nextNodes": ["fortune"]},
  {"id": "fortune", "name": "Fortune", "type": "fortune", "nextNodes": ["event"]},
  {"id": "event", "name": "Event", "type": "event", "nextNodes": ["plinko"],
   "spaceEvent": {"rankedMode": {"title": "T", "description": "D", "rewardMoney": 50,
     "effects": [{"type": "Chance", "probability": 0.5, "on_success": [{"type": "Walk", "value": 2}],
                  "on_failure": [{"type": "GrantMoney", "value": -30}]}]}}},
  {"id": "plinko", "name": "Plinko", "type": "plinko", "nextNodes": ["mini"]},
  {"id": "mini", "name": "Mini", "type": "minigame", "nextNodes": ["prison"]},
  {"id": "prison", "name": "Prison", "type": "prison", "nextNodes": ["owned"]},
  {"id": "owned", "name": "Owned", "type": "property", "price": 300, "baseRent": 40, "ownerId": "p2", "level": 2,
   "investmentPool": 500, "investorShares": {"p1": 2, "p2": 5}, "nextNodes": ["start"]}
])";

inline const std::vector<std::string> kTableSpaces = {"start", "a",       "fork",  "l",      "r",    "jail",
                                                       "cross", "chest",   "tax",   "fortune", "event", "plinko",
                                                       "mini",  "prison", "owned"};

// The first `count` card ids of the built-in game data.
std::vector<std::string> builtin_card_ids(size_t count);

// p1 and p2 at the start, each with a hand of `cards`.
std::vector<Player> table_players(const std::vector<std::string>& cards);

// Whether `id` names a space of the engine's board.
bool on_board(Engine& engine, const std::string& id);

// The players as the JSON text the engine reads.
std::string players_text(const std::vector<Player>& players);

}  // namespace velmora::fuzz
