/*
 * Runs one game command at a time against the shared ECS world and turns the outcome into records
 * for the caller. Resources for the board, game data, seeded stream, mode, jailed set and player
 * index stay in the world between calls. Each command call parses the JSON text into records
 * through reusable tapes. Run then spawns one entity per player record and sends the command to a
 * handler picked by its type. It rebuilds the records and despawns the entities afterwards. A
 * refused command despawns the entities and puts the stream, board and jailed set back from a
 * Savepoint. ExclusiveCall keeps guarded calls from nesting on the same engine.
 */
#include "facade/engine.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "board/movement.hpp"
#include "bot_ai/bot_ai.hpp"
#include "card_system/card_system.hpp"
#include "core/command_context.hpp"
#include "core/components.hpp"
#include "core/resources.hpp"
#include "economy_system/economy_system.hpp"
#include "facade/player_entities.hpp"
#include "game_data/game_data.hpp"
#include "landing/landing.hpp"
#include "quote/quote.hpp"
#include "turn_system/turn_system.hpp"
#include "wire/records_json.hpp"
#include "wire/records_text.hpp"

namespace velmora {

namespace {

// Indexed by CommandType, in the declared order of the variants.
constexpr std::array<CommandHandler, kCommandCount> kHandlers = {
    handle_play_card,
    handle_play_reversed_card,
    handle_play_nudged_card,
    handle_play_movement_card,
    handle_buy_property,
    handle_upgrade_property,
    handle_pay_rent,
    handle_play_plinko,
    handle_resolve_path,
    handle_move_player,
    handle_resolve_space,
    handle_end_turn,
    handle_buy_energy,
    handle_redraw_hand,
    handle_resolve_buy_property,
    handle_resolve_upgrade_property,
    handle_resolve_landmark_dispute,
    handle_resolve_pay_toll,
    handle_resolve_target,
    handle_resolve_event,
    handle_resolve_space_event,
    handle_resolve_investment,
    handle_end_turn_countdown,
};

// Takes the engine for one call; a nested call on the same engine is refused.
class ExclusiveCall {
 public:
  // Refuses when the flag is already set and sets it otherwise. If this constructor throws, no
  // destructor runs, so the flag stays with the call that already holds the engine.
  explicit ExclusiveCall(bool& busy) : busy_(busy) {
    if (busy_) throw BoundaryError("[Engine] Engine is already in use by another call");
    busy_ = true;
  }
  // Runs on every exit, including a throw out of the guarded body, so a failed call still frees
  // the engine.
  ~ExclusiveCall() { busy_ = false; }
  ExclusiveCall(const ExclusiveCall&) = delete;
  ExclusiveCall& operator=(const ExclusiveCall&) = delete;

 private:
  bool& busy_;
};

// The return type is deduced from `read`, so a lambda returning void makes this return void. Only
// record and JSON library errors are re-thrown with the prefix; any other exception passes through
// unchanged.
template <class F>
auto read_or_fail(const char* prefix, F read) {
  try {
    return read();
  } catch (const wire::RecordError& e) {
    throw BoundaryError(std::string(prefix) + e.what());
  } catch (const nlohmann::json::exception& e) {
    throw BoundaryError(std::string(prefix) + e.what());
  }
}

// Touches only the entities listed in the index. Clearing the list afterwards is what lets run
// start every call from an empty index. It does nothing when the resource is absent.
void despawn_all(ecs::World& world) {
  if (auto* idx = world.resource<PlayerIndex>()) {
    for (const auto& [id, e] : idx->entries) world.despawn(e);
    idx->entries.clear();
  }
}

// Positions that differ before and after the command become positionChanged events.
void derive_movement_events(const std::vector<Player>& before, const std::vector<Player>& after,
                            std::vector<GameEvent>& events) {
  // Pairs records by position, which holds because run rebuilds players in input order. For
  // example, if a player goes from node 3 to node 7 and the handler already reported 7, nothing is
  // added. If it reported only an intermediate node 5, a positionChanged for 7 is still appended.
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].position == after[i].position) continue;
    bool reported = false;
    for (const auto& ev : events) {
      if (ev.type == GameEventType::PositionChanged && ev.player_id == after[i].id &&
          ev.node_id == after[i].position) {
        reported = true;
      }
    }
    if (reported) continue;
    GameEvent ev;
    ev.type = GameEventType::PositionChanged;
    ev.player_id = after[i].id;
    ev.node_id = after[i].position;
    events.push_back(std::move(ev));
  }
}

// The engine state a command may change besides its player entities, kept so that a
// refused command leaves it as it was: replays and resumed runs draw the same stream.
class Savepoint {
 public:
  // `board_copy` is kept by the engine between commands: assigning over it reuses the buffers
  // of the last copy, so taking the savepoint allocates nothing once the board has settled.
  Savepoint(ecs::World& world, std::vector<Space>& board_copy) : world_(world), board_copy_(board_copy) {
    // The stream is kept only when the resource exists now, so restore leaves a stream added later
    // untouched.
    if (const auto* r = world.resource<SeededRngResource>()) rng_ = r->rng;
    if (const auto* b = world.resource<BoardResource>()) board_copy_ = b->spaces;
    if (const auto* j = world.resource<JailedThisTurn>()) jailed_ = j->player_ids;
  }
  // Restore may run only once: the jailed set is moved out, and the board buffers are swapped
  // rather than copied.
  void restore() {
    if (auto* r = world_.resource<SeededRngResource>(); r != nullptr && rng_) r->rng = *rng_;
    // Commands change spaces in place, never their ids or edges, so the indexes stay valid.
    if (auto* b = world_.resource<BoardResource>(); b != nullptr && b->spaces.size() == board_copy_.size()) {
      b->spaces.swap(board_copy_);
    }
    if (auto* j = world_.resource<JailedThisTurn>()) j->player_ids = std::move(jailed_);
  }

 private:
  ecs::World& world_;
  std::vector<Space>& board_copy_;
  std::optional<ChaCha12> rng_;
  std::set<std::string> jailed_;
};

}  // namespace

// The defaults are an empty board, the built-in game data, a stream seeded with 0, a non-ranked
// mode, an empty jailed set and an empty player index. Run dereferences PlayerIndex without a
// check and relies on it being inserted here.
Engine::Engine() {
  world_.insert_resource(BoardResource{});
  world_.insert_resource(builtin_game_data());
  world_.insert_resource(SeededRngResource{ChaCha12(0)});
  world_.insert_resource(GameModeResource{false});
  world_.insert_resource(JailedThisTurn{});
  world_.insert_resource(PlayerIndex{});
}

void normalise_crossroads(std::vector<Space>& spaces) {
  for (auto& s : spaces) {
    if (s.type != PropertyType::Crossroads) continue;
    s.price = 0;
    s.base_rent = 0;
    s.owner_id.reset();
    s.level = 0;
    s.is_giant_landmark.reset();
    s.space_event.reset();
    // An absent or zero pool becomes 300, and any other value is kept: a pool of 0 becomes 300,
    // while a pool of 120 stays 120.
    if (!s.investment_pool || *s.investment_pool == 0) s.investment_pool = 300;
  }
}

// Takes no ExclusiveCall guard, so set_board_text can call it while already holding one. The board
// resource is replaced whole, and its lookup index is rebuilt by reindex first.
void Engine::set_board(std::vector<Space> spaces) {
  normalise_crossroads(spaces);
  BoardResource board;
  board.spaces = std::move(spaces);
  board.reindex();
  world_.insert_resource(std::move(board));
}

// Dumping the tree and reading the text gives this call the same parser and the same failure texts
// as set_board_text.
void Engine::set_board(const wire::Json& spaces) { set_board_text(spaces.dump()); }

void Engine::set_game_data(const wire::Json& data) {
  ExclusiveCall guard(busy_);
  // The write runs inside read_or_fail, so a write failure takes the same prefix as a read
  // failure. The stored game data is replaced only when both succeed.
  auto parsed = read_or_fail("[Engine] Failed to deserialize game_data: ", [&] {
    GameDataResource read = read_game_data(data);
    // A document is taken only when get_game_data can hand it back: an integer of 2^53 or
    // more reads as u64 but cannot be written as a script number.
    (void)write_game_data(read);
    return read;
  });
  world_.insert_resource(std::move(parsed));
}

namespace {

// True when brackets nest deeper than `limit` anywhere in the text (brackets inside strings do
// not count). One pass, no allocation: the document is refused before a tree of it is built.
bool nests_deeper_than(std::string_view text, size_t limit) {
  // For example, with a limit of 1, the text [[1]] reaches depth 2 at the second bracket and
  // returns true. A backslash skips the next character, so an escaped quote does not end a string.
  // Unmatched closers at depth 0 are ignored, and malformed text is left for the parser to reject.
  size_t depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace

void Engine::set_game_data_text(std::string_view text) {
  constexpr const char* kPrefix = "[Engine] Failed to deserialize game_data: ";
  constexpr size_t kMaxDepth = wire::JsonTape::kMaxDepth;
  // Checked on the text first, so a deep document takes no memory and no recursive walk over it
  // can exhaust the stack. (A parser callback would do the same but rescans the enclosing array
  // at the end of every object, which made a long card list quadratic.)
  if (nests_deeper_than(text, kMaxDepth)) {
    throw BoundaryError(std::string(kPrefix) + "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  // The third argument turns off exceptions, so malformed text comes back as a discarded value and
  // gets this prefix. The guard is taken later, in set_game_data.
  wire::Json data = wire::Json::parse(text, nullptr, false);
  if (data.is_discarded()) throw BoundaryError(std::string(kPrefix) + "malformed JSON");
  set_game_data(data);
}

wire::OJson Engine::get_game_data() {
  ExclusiveCall guard(busy_);
  const auto* data = world_.resource<GameDataResource>();
  // Without a game data resource the answer is JSON null rather than an error.
  return data ? write_game_data(*data) : wire::OJson(nullptr);
}

void Engine::set_game_mode(std::string_view mode) {
  ExclusiveCall guard(busy_);
  // Only the exact text "ranked" turns ranked mode on; any other text, including an empty one,
  // turns it off.
  world_.insert_resource(GameModeResource{mode == "ranked"});
}

void Engine::set_seed(uint64_t seed) {
  ExclusiveCall guard(busy_);
  // The stream is replaced whole, so the same seed followed by the same commands draws the same
  // values.
  world_.insert_resource(SeededRngResource{ChaCha12(seed)});
}

void Engine::set_board_text(std::string_view spaces_text) {
  ExclusiveCall guard(busy_);
  auto parsed = read_or_fail("[Engine] Failed to deserialize board: ", [&] {
    auto& tape = tapes_[0];
    wire::parse_text(tape, spaces_text);
    return wire::read_spaces(wire::TapeView(tape));
  });
  set_board(std::move(parsed));
}

CommandResult Engine::run(const std::vector<Player>& players, const std::string& player_id,
                          const GameCommand& command) {
  // Cleared again even though despawn_all always leaves the list empty, so a stale entry can never
  // pair with a new entity.
  auto& index = *world_.resource<PlayerIndex>();
  index.entries.clear();
  std::optional<ecs::Entity> active;
  for (const auto& p : players) {
    ecs::Entity e = spawn_player(world_, p);
    index.entries.emplace_back(p.id, e);
    // The first record with a matching id is active. Later records with the same id still get
    // their own entities.
    if (!active && p.id == player_id) active = e;
  }
  if (!active) {
    // The entities spawned just above are removed before the throw, so a refused call leaves no
    // players in the world.
    despawn_all(world_);
    throw BoundaryError("[Engine] Active player '" + player_id + "' not found in " + std::to_string(players.size()) +
                        " players");
  }
  const char* name = command_name(command.type);
  CommandContext ctx(world_, *active, player_id, name);
  // Taken after spawning: player entities are discarded on failure rather than restored, so only
  // world resources need a savepoint.
  Savepoint savepoint(world_, board_before_);
  try {
    // The table is indexed by the numeric value of the type, so the order of kHandlers must follow
    // the declared order of CommandType.
    kHandlers[static_cast<size_t>(command.type)](ctx, command);
  } catch (const EngineError& e) {
    despawn_all(world_);
    savepoint.restore();
    throw BoundaryError("[Engine] " + std::string(name) + " failed: " + e.describe());
  } catch (...) {
    despawn_all(world_);
    savepoint.restore();
    throw;
  }

  CommandResult result;
  result.players.reserve(players.size());
  // Rebuilt in index order, which is input order, before despawning. Both result.players and
  // derive_movement_events depend on that order.
  for (const auto& [id, e] : index.entries) result.players.push_back(rebuild_player(world_, e));
  despawn_all(world_);

  auto& out = ctx.out();
  result.path = std::move(out.path);
  if (!out.mutated_space_ids.empty()) {
    const auto& board = *world_.resource<BoardResource>();
    std::vector<Space> spaces;
    for (const auto& id : out.mutated_space_ids) {
      // Spaces are copied as they stand after the command. Ids no longer found on the board are
      // dropped without error.
      if (const Space* s = board.find(id)) spaces.push_back(*s);
    }
    result.mutated_spaces = std::move(spaces);
  }
  result.pending_action = std::move(out.pending_action);
  result.events = std::move(out.events);
  result.money_causes = std::move(out.money_causes);
  result.shields_used = out.shields_used;
  // Runs last because it compares the input records with the rebuilt ones and scans the events the
  // handlers already produced.
  derive_movement_events(players, result.players, result.events);
  return result;
}

// The tree-level calls are the text entry points applied to the trees' text,
// so both answer with the same records and the same failure texts.
wire::OJson Engine::send_command(const wire::Json& players_json, const std::string& player_id,
                                 const wire::Json& command_json) {
  // The result text is parsed again into a tree, so the tree and text calls answer with identical
  // records.
  return wire::OJson::parse(send_command_text(players_json.dump(), player_id, command_json.dump()));
}

Engine::CallInput Engine::read_call(std::string_view players_text, std::string_view command_text) {
  constexpr const char* kPlayers = "[Engine] Failed to deserialize players: ";
  constexpr const char* kCommand = "[Engine] Failed to deserialize command: ";
  // Both texts are parsed before either is read, as the module always did.
  wire::JsonTape& players_tape = tapes_[0];
  wire::JsonTape& command_tape = tapes_[1];
  // Using two tapes lets both parsed texts live at once. If both texts are broken, the caller sees
  // the players prefix.
  read_or_fail(kPlayers, [&] { wire::parse_text(players_tape, players_text); });
  read_or_fail(kCommand, [&] { wire::parse_text(command_tape, command_text); });
  auto players = read_or_fail(kPlayers, [&] { return wire::read_players(wire::TapeView(players_tape)); });
  auto command = read_or_fail(kCommand, [&] { return wire::read_command(wire::TapeView(command_tape)); });
  return {std::move(players), std::move(command)};
}

std::string Engine::send_command_text(std::string_view players_text, const std::string& player_id,
                                      std::string_view command_text) {
  // The guard covers reading, running and writing, so no other guarded call can see the world
  // half-way through a command.
  ExclusiveCall guard(busy_);
  auto [players, command] = read_call(players_text, command_text);
  CommandResult result = run(players, player_id, command);
  try {
    // The size hint grows with the number of players: four players give 1024 + 4 × 768 = 4096.
    wire::JsonWriter w(1024 + 768 * result.players.size());
    wire::write_result(w, result);
    return w.take();
  } catch (const wire::RecordError& e) {
    throw BoundaryError("[Engine] " + std::string(command_name(command.type)) + " failed: " + e.what());
  }
}

std::string Engine::quote_command_text(std::string_view players_text, const std::string& player_id,
                                       std::string_view command_text) {
  ExclusiveCall guard(busy_);
  auto [players, command] = read_call(players_text, command_text);
  // The engine itself is handed to the quote, all under this call's guard.
  const Quote quote = quote_command(*this, players, player_id, command);
  try {
    wire::JsonWriter w(2048);
    write_quote(w, quote);
    return w.take();
  } catch (const wire::RecordError& e) {
    throw BoundaryError("[Engine] quote " + std::string(command_name(command.type)) + " failed: " + e.what());
  }
}

wire::OJson Engine::compute_bot_turn(const wire::Json& players_json, const std::string& player_id,
                                     const std::string& persona) {
  return wire::OJson::parse(compute_bot_turn_text(players_json.dump(), player_id, persona));
}

wire::OJson Engine::compute_bot_pending_action(const wire::Json& players_json, const std::string& player_id,
                                               const wire::Json& pending_json, const std::string& persona) {
  return wire::OJson::parse(
      compute_bot_pending_action_text(players_json.dump(), player_id, pending_json.dump(), persona));
}

std::string Engine::compute_bot_turn_text(std::string_view players_text, const std::string& player_id,
                                          const std::string& persona) {
  ExclusiveCall guard(busy_);
  // Uses the first tape alone, since only one text is parsed here.
  auto players = read_or_fail("[BotAI] compute_bot_turn: failed to deserialize players: ", [&] {
    auto& tape = tapes_[0];
    wire::parse_text(tape, players_text);
    return wire::read_bot_players(wire::TapeView(tape));
  });
  try {
    wire::JsonWriter w;
    wire::write_command(w, velmora::compute_bot_turn(world_, players, player_id, persona));
    return w.take();
  } catch (const BotError& e) {
    // A bot error's text reaches the caller as it stands, with no engine prefix added.
    throw BoundaryError(e.what());
  }
}

std::string Engine::compute_bot_pending_action_text(std::string_view players_text, const std::string& player_id,
                                                    std::string_view pending_text, const std::string& persona) {
  ExclusiveCall guard(busy_);
  constexpr const char* kPlayers = "[BotAI] compute_bot_pending_action: failed to deserialize players: ";
  constexpr const char* kPending = "[Engine] Failed to deserialize pending action: ";
  wire::JsonTape& players_tape = tapes_[0];
  wire::JsonTape& pending_tape = tapes_[1];
  // The pending action is parsed and read before the players, so if both texts are broken the
  // pending-action prefix is reported.
  read_or_fail(kPending, [&] { wire::parse_text(pending_tape, pending_text); });
  auto pending = read_or_fail(kPending, [&] { return wire::read_pending_action(wire::TapeView(pending_tape)); });
  read_or_fail(kPlayers, [&] { wire::parse_text(players_tape, players_text); });
  auto players = read_or_fail(kPlayers, [&] { return wire::read_bot_players(wire::TapeView(players_tape)); });
  try {
    wire::JsonWriter w;
    wire::write_command(w, velmora::compute_bot_pending_action(world_, players, player_id, pending, persona));
    return w.take();
  } catch (const BotError& e) {
    throw BoundaryError(e.what());
  }
}

Player process_dice_roll(Player p, uint32_t dice) {
  // With too little energy the record comes back unchanged: no energy is spent and no XP or gems
  // are added.
  if (p.energy < dice) return p;
  p.energy -= dice;
  // Saturating: an absurd dice value must not wrap the xp counter.
  const auto xp_gain = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{dice} * 10, UINT32_MAX));
  if (p.season_pass) {
    p.season_pass->xp = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{p.season_pass->xp} + xp_gain, UINT32_MAX));
  } else {
    p.season_pass = SeasonPass{xp_gain, false, {}, {}};
  }
  // For example, dice 6 with energy 10 leaves energy 4 and adds 60 XP and 12 gems.
  const auto gain = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{dice} * 2, UINT32_MAX));
  if (p.piggy_bank) {
    uint64_t next = uint64_t{p.piggy_bank->current_gems} + gain;
    // The result is capped at the bank's own maximum. A bank at 495 of 500 gaining 12 ends at 500,
    // and a count already above the maximum is brought down to it.
    p.piggy_bank->current_gems = static_cast<uint32_t>(std::min<uint64_t>(next, p.piggy_bank->max_gems));
  } else {
    // A new bank gets the first gain, up to 500, with a maximum of 500.
    p.piggy_bank = PiggyBank{std::min<uint32_t>(gain, 500), 500, 1};
  }
  return p;
}

wire::OJson process_dice_roll_json(const wire::Json& player_json, uint32_t dice) {
  return wire::OJson::parse(process_dice_roll_text(player_json.dump(), dice));
}

std::string process_dice_roll_text(std::string_view player_text, uint32_t dice) {
  constexpr const char* kPrefix = "[Engine] Failed to deserialize player in process_dice_roll: ";
  // Uses a local tape rather than the engine's and takes no guard, so it can run without an
  // engine.
  auto player = read_or_fail(kPrefix, [&] {
    wire::JsonTape tape;
    wire::parse_text(tape, player_text);
    return wire::read_player(wire::TapeView(tape));
  });
  // A record read whole may still hold a number the script side cannot take back (2^53 or
  // more); that is the call's one failure text too.
  return read_or_fail(kPrefix, [&] {
    wire::JsonWriter w(1024);
    wire::write_player(w, process_dice_roll(std::move(player), dice));
    return w.take();
  });
}

}  // namespace velmora
