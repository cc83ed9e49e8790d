/*
 * Helpers behind the fuzz table: card ids read from a fresh engine's built-in game data, two
 * identical starting players, a check that an id is a board space, and the JSON text of a player
 * list.
 */
#include "common/fuzz_table.hpp"

#include "core/resources.hpp"
#include "wire/json_writer.hpp"
#include "wire/records_text.hpp"

namespace velmora::fuzz {

std::vector<std::string> builtin_card_ids(size_t count) {
  // A fresh engine per call means the ids come from its own data, whatever another engine has
  // loaded.
  Engine engine;
  std::vector<std::string> ids;
  const auto data = engine.get_game_data();
  for (const auto& card : data["cards"]) {
    // Asking for more cards than the data holds yields all of them.
    if (ids.size() == count) break;
    ids.push_back(card["id"].get<std::string>());
  }
  return ids;
}

std::vector<Player> table_players(const std::vector<std::string>& cards) {
  std::vector<Player> players;
  for (const char* id : {"p1", "p2"}) {
    Player p;
    p.id = id;
    p.name = id;
    p.money = 1500;
    p.energy = 20;
    p.max_energy = 100;
    p.current_realm_id = 1;
    p.realm_buildings = {0, 0, 0, 0, 0};
    p.position = "start";
    for (size_t i = 0; i < cards.size(); ++i) {
      // Hand entry ids carry the player id, so p1 and p2 never share one while holding the same
      // card ids.
      p.hand.push_back(CardInHand{std::string(id) + "_card_" + std::to_string(i), cards[i]});
    }
    players.push_back(std::move(p));
  }
  return players;
}

bool on_board(Engine& engine, const std::string& id) {
  const auto* board = engine.world().resource<BoardResource>();
  // Also false when the engine has no board resource at all.
  return board != nullptr && board->find(id) != nullptr;
}

std::string players_text(const std::vector<Player>& players) {
  wire::JsonWriter w(2048);
  w.begin_array();
  for (const auto& p : players) wire::write_player(w, p);
  w.end_array();
  return w.take();
}

}  // namespace velmora::fuzz
