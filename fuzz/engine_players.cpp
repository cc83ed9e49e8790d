// Hostile player records: a record the engine reads is written back in a form
// that reads again to the same text; the bots' readers refuse or answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/fuzz_table.hpp"
#include "wire/json_tape.hpp"
#include "wire/records_text.hpp"

using namespace velmora;

namespace {

std::string write_player_text(const Player& p) {
  wire::JsonWriter w(1024);
  wire::write_player(w, p);
  return w.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine* engine = [] {
    auto* e = new Engine();
    e->set_board_text(fuzz::kTableBoard);
    return e;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  wire::JsonTape tape;
  bool read = false;
  Player player;
  try {
    wire::parse_text(tape, input);
    player = wire::read_player(wire::TapeView(tape));
    read = true;
  } catch (const wire::RecordError&) {
  }
  if (read) {
    std::string first;
    try {
      first = write_player_text(player);
    } catch (const wire::RecordError&) {
      return 0;  // a number the script side could not hold is refused on the way out
    }
    wire::JsonTape again;
    wire::parse_text(again, first);
    const std::string second = write_player_text(wire::read_player(wire::TapeView(again)));
    FUZZ_CHECK(first == second, "a player written back does not read to itself");
  }
  for (const char* persona : {"aggressive", "cautious"}) {
    try {
      (void)engine->compute_bot_turn_text(input, "p1", persona);
    } catch (const BoundaryError&) {
    }
  }
  try {
    (void)engine->compute_bot_pending_action_text(R"([{"id": "p1", "position": "fork"}])", "p1", input, "aggressive");
  } catch (const BoundaryError&) {
  }
  return 0;
}
