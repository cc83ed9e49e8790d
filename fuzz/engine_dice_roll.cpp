// The dice roll bookkeeping: four bytes of dice, then a player's text. Energy
// never grows, the season pass never loses experience, the piggy bank never
// holds more than its cap, and a refused roll answers the usual text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "facade/engine.hpp"
#include "wire/json_tape.hpp"
#include "wire/records_text.hpp"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t dice = 0;
  std::memcpy(&dice, data, 4);
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);
  std::string answer;
  try {
    answer = process_dice_roll_text(text, dice);
  } catch (const BoundaryError& e) {
    FUZZ_CHECK(std::string_view(e.what()).rfind("[Engine] Failed to deserialize player in process_dice_roll: ", 0) == 0,
               e.what());
    return 0;
  }
  wire::JsonTape before_tape, after_tape;
  wire::parse_text(before_tape, text);
  wire::parse_text(after_tape, answer);
  const Player before = wire::read_player(wire::TapeView(before_tape));
  const Player after = wire::read_player(wire::TapeView(after_tape));
  FUZZ_CHECK(after.energy <= before.energy, "energy grew");
  if (before.energy < dice) {
    FUZZ_CHECK(after.energy == before.energy, "a roll without the energy for it spent some");
    return 0;
  }
  FUZZ_CHECK(after.energy == before.energy - dice, "a roll spent the wrong energy");
  FUZZ_CHECK(after.season_pass.has_value() && after.piggy_bank.has_value(), "roll lost its bookkeeping");
  if (before.season_pass) FUZZ_CHECK(after.season_pass->xp >= before.season_pass->xp, "experience wrapped");
  if (before.piggy_bank && after.piggy_bank->current_gems != before.piggy_bank->current_gems) {
    FUZZ_CHECK(after.piggy_bank->current_gems <= after.piggy_bank->max_gems, "piggy bank over its cap");
  }
  return 0;
}
