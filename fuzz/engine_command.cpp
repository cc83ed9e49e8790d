// One command from hostile text: the players' text, a NUL byte, then the
// command's text, sent by p1 on the table. Either a refusal with the usual
// text or an answer that is valid JSON; nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/fuzz_table.hpp"
#include "wire/json_tape.hpp"
#include "wire/records_text.hpp"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine* engine = [] {
    auto* e = new Engine();
    e->set_board_text(fuzz::kTableBoard);
    return e;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\0');
  const std::string_view players = input.substr(0, cut);
  const std::string_view command = cut == std::string_view::npos ? std::string_view("EndTurn") : input.substr(cut + 1);
  engine->set_seed(7);
  try {
    const std::string answer = engine->send_command_text(players, "p1", command);
    wire::JsonTape tape;
    wire::parse_text(tape, answer);  // throws, and so fails the run, when the answer is not JSON
  } catch (const BoundaryError& e) {
    FUZZ_CHECK(std::string_view(e.what()).rfind("[Engine] ", 0) == 0, e.what());
  }
  return 0;
}
