/*
 * Builds the shared benchmark table from a JSON fixture file: read_fixture loads the file,
 * ring_board turns a size into a one-way ring of space records, and table_players turns the
 * fixture's "hands" array into player records. All three return JSON rather than engine types, so
 * each caller decides how the records are parsed.
 */
#pragma once
// The benchmark table: a 40-space ring and four players with full hands,
// built from bench/fixtures.json so the native and the script benchmarks match.
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora::bench {

// Reads the whole file into one string before parsing it.
inline nlohmann::json read_fixture(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str());
}

// Space i points to space (i+1) mod n, so with n = 40 "s39" leads back to "start". Spaces 5, 15,
// 25 and 35 are tax spaces; price is 100 + 10i and base rent 10 + i, both 0 at the start.
inline nlohmann::json ring_board(int n) {
  nlohmann::json spaces = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    std::string id = i == 0 ? "start" : "s" + std::to_string(i);
    int j = (i + 1) % n;
    std::string next = j == 0 ? "start" : "s" + std::to_string(j);
    spaces.push_back({{"id", id},
                      {"name", i == 0 ? std::string("Start") : "Street " + std::to_string(i)},
                      {"type", i == 0 ? "start" : (i % 10 == 5 ? "tax" : "property")},
                      {"color", "none"},
                      {"price", i == 0 ? 0 : 100 + i * 10},
                      {"baseRent", i == 0 ? 0 : 10 + i},
                      {"level", 0},
                      {"nextNodes", {next}}});
  }
  return spaces;
}

// Fields in the order the script benchmark writes them, so both parse the same text.
inline nlohmann::ordered_json table_players(const nlohmann::json& fixture) {
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  int seat = 0;
  // One seat per entry of "hands": seat 0 is "p1" and the others are "bot_1", "bot_2" and so on.
  // Seat s starts on "s(3s+1)", so seat 2 starts on "s7".
  for (const auto& hand : fixture["hands"]) {
    std::string id = seat == 0 ? "p1" : "bot_" + std::to_string(seat);
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    int k = 0;
    for (const auto& card : hand) {
      // The counter is 1-based and per hand, so two copies of one card get distinct ids,
      // "inst_<cardId>_1" and "inst_<cardId>_2".
      cards.push_back({{"id", "inst_" + card.get<std::string>() + "_" + std::to_string(++k)}, {"cardId", card}});
    }
    players.push_back({{"id", id},
                       {"name", "Seat " + std::to_string(seat)},
                       {"money", 1500},
                       {"gems", 20},
                       {"energy", 100},
                       {"maxEnergy", 100},
                       {"stars", 0},
                       {"shields", 0},
                       {"netWorth", 1500},
                       {"currentRealmId", 0},
                       {"realmBuildings", nlohmann::ordered_json::array()},
                       {"position", "s" + std::to_string(seat * 3 + 1)},
                       {"relics", nlohmann::ordered_json::array()},
                       {"modifiers", nlohmann::ordered_json::array()},
                       {"hand", cards}});
    ++seat;
  }
  return players;
}

}  // namespace velmora::bench
