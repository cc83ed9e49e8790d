#pragma once
// The engine object the client drives: resources between calls, one command
// at a time against entities built from the supplied player records.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/world.hpp"
#include "wire/json_reader.hpp"
#include "wire/json_tape.hpp"
#include "wire/nul_escape.hpp"
#include "wire/records.hpp"

namespace velmora {

// A failure at the boundary, carrying the complete text the caller sees.
struct BoundaryError : std::runtime_error {
  explicit BoundaryError(std::string_view text) : std::runtime_error(wire::escape_nul(text)) {}
};

class Engine {
 public:
  Engine();

  // The module's calls over JSON trees. Throw BoundaryError. The board, command
  // and bot calls forward to the text entry points below.
  void set_board(const wire::Json& spaces);
  void set_game_data(const wire::Json& data);
  [[nodiscard]] wire::OJson get_game_data();
  void set_game_mode(std::string_view mode);
  void set_seed(uint64_t seed);
  wire::OJson send_command(const wire::Json& players, const std::string& player_id, const wire::Json& command);
  wire::OJson compute_bot_turn(const wire::Json& players, const std::string& player_id, const std::string& persona);
  wire::OJson compute_bot_pending_action(const wire::Json& players, const std::string& player_id,
                                         const wire::Json& pending_action, const std::string& persona);

  // The same calls over JSON text, the module's hot path: read and written
  // without a JSON tree.
  void set_board_text(std::string_view spaces);
  // The game-data document as text, refused past JsonTape::kMaxDepth levels of nesting.
  void set_game_data_text(std::string_view data);
  std::string send_command_text(std::string_view players, const std::string& player_id, std::string_view command);
  std::string compute_bot_turn_text(std::string_view players, const std::string& player_id,
                                    const std::string& persona);
  std::string compute_bot_pending_action_text(std::string_view players, const std::string& player_id,
                                              std::string_view pending_action, const std::string& persona);
  // What the command would do, run on a copy of the table (quote/quote.hpp). The
  // table and the seeded stream stay as they were; a refusal is the quote's answer.
  std::string quote_command_text(std::string_view players, const std::string& player_id, std::string_view command);

  // Typed entry points for native callers (tests, benchmarks).
  void set_board(std::vector<Space> spaces);
  CommandResult run(const std::vector<Player>& players, const std::string& player_id, const GameCommand& command);

  [[nodiscard]] ecs::World& world() noexcept { return world_; }

 private:
  ecs::World world_;
  bool busy_ = false;
  // Scratch for the text entry points, kept so their buffers are reused between calls.
  wire::JsonTape tapes_[2];
  struct CallInput { std::vector<Player> players; GameCommand command; };
  // Both texts are parsed before either is read, with the boundary's failure texts.
  CallInput read_call(std::string_view players_text, std::string_view command_text);
  // The board as it stood before the command in progress, put back when the command fails.
  std::vector<Space> board_before_;
};

// Crossroads carry no price, owner, level or event and always hold a pool.
void normalise_crossroads(std::vector<Space>& spaces);

// The dice roll bookkeeping of the free function of the module.
Player process_dice_roll(Player player, uint32_t dice);
wire::OJson process_dice_roll_json(const wire::Json& player, uint32_t dice);
std::string process_dice_roll_text(std::string_view player, uint32_t dice);

}  // namespace velmora
