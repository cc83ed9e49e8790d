// Hostile boards: a board the engine takes is walked from its first spaces in
// both directions; every walk that succeeds stays on spaces of the board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/fuzz_table.hpp"
#include "core/resources.hpp"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One engine lives for the whole process, so each input replaces the board that the previous
  // input loaded.
  static Engine* engine = new Engine();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    engine->set_board_text(input);
  } catch (const BoundaryError& e) {
    // A refused board must fail with the board deserialize prefix; any other error text aborts the
    // run.
    FUZZ_CHECK(std::string_view(e.what()).rfind("[Engine] Failed to deserialize board: ", 0) == 0, e.what());
    return 0;
  }
  const auto& spaces = engine->world().resource<BoardResource>()->spaces;
  // Walks start from at most the first three spaces, fewer on a smaller board, and none on an
  // empty one.
  const size_t starts = spaces.size() < 3 ? spaces.size() : 3;
  std::vector<Player> players = fuzz::table_players({});
  players.resize(1);
  for (size_t i = 0; i < starts; ++i) {
    players[0].position = spaces[i].id;
    for (bool backwards : {false, true}) {
      GameCommand move;
      move.type = CommandType::MovePlayer;
      // Steps are 1, 4 and 7 for the three starts, and auto-pick lets walks through forks go on
      // without a choice.
      move.steps = static_cast<uint32_t>(1 + i * 3);
      move.force_auto_pick = true;
      move.is_backwards = backwards;
      try {
        const CommandResult r = engine->run(players, "p1", move);
        // Every space on the walked path and the final position must be ids of the board just
        // loaded.
        for (const auto& id : r.path) FUZZ_CHECK(fuzz::on_board(*engine, id), "walk path leaves the board");
        FUZZ_CHECK(fuzz::on_board(*engine, r.players[0].position), "walk ends off the board");
      } catch (const BoundaryError&) {
      }
    }
  }
  return 0;
}
