// Hostile game-data documents: a document the engine takes reads back to
// itself, and each of its first cards can be played on the table without
// anything but a refusal going wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/fuzz_table.hpp"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The engine and its table board are built once and kept for every input.
  static Engine* engine = [] {
    auto* e = new Engine();
    e->set_board_text(fuzz::kTableBoard);
    return e;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    engine->set_game_data_text(input);
  } catch (const BoundaryError& e) {
    // A refused document must fail with the game_data deserialize prefix.
    FUZZ_CHECK(std::string_view(e.what()).rfind("[Engine] Failed to deserialize game_data: ", 0) == 0, e.what());
    return 0;
  }
  // The dump of the document that was taken must load again and must dump to the same text.
  const std::string written = engine->get_game_data().dump();
  try {
    engine->set_game_data_text(written);
  } catch (const BoundaryError& e) {
    // The engine refusing its own output counts as a broken invariant, reported with the error
    // text.
    FUZZ_CHECK(false, e.what());
  }
  FUZZ_CHECK(engine->get_game_data().dump() == written, "game data does not read back to itself");

  std::vector<std::string> cards;
  const auto document = engine->get_game_data();
  // Up to four card ids from the loaded document, not the built-in one, fill each player's hand.
  for (const auto& card : document["cards"]) {
    if (cards.size() == 4) break;
    cards.push_back(card["id"].get<std::string>());
  }
  const std::vector<Player> players = fuzz::table_players(cards);
  for (const auto& card : players[0].hand) {
    GameCommand play;
    play.type = CommandType::PlayCard;
    play.card_id = card.id;
    // Each card is played from the same starting players with the seed reset to 3.
    engine->set_seed(3);
    try {
      const CommandResult r = engine->run(players, "p1", play);
      // A refusal is tolerated, but an accepted play must return as many players as it was given.
      FUZZ_CHECK(r.players.size() == players.size(), "players lost");
    } catch (const BoundaryError&) {
    }
  }
  return 0;
}
