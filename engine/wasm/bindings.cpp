// The WebAssembly face of the engine. Every call answers one string: "k"
// followed by the JSON value on success, or "e" followed by the failure
// text; the script wrapper throws that text. C++ exceptions never cross.
#include <emscripten/bind.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "facade/engine.hpp"

namespace {

using velmora::wire::Json;

std::string ok(const velmora::wire::OJson& value) { return "k" + value.dump(); }
std::string ok_empty() { return "k"; }
std::string err(const std::string& text) { return "e" + text; }

// Reads the JSON text the wrapper produced; a malformed text fails with `prefix`.
Json parse(const std::string& text, const char* prefix) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw velmora::BoundaryError(std::string(prefix) + "malformed JSON");
  return j;
}

template <class F>
std::string guarded(F body) {
  try {
    return body();
  } catch (const velmora::BoundaryError& e) {
    return err(e.what());
  } catch (const std::exception& e) {
    return err(std::string("[Engine] internal error: ") + e.what());
  }
}

void log_line(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

class EngineHandle {
 public:
  EngineHandle() { engine_.world().set_log_sink(log_line); }

  std::string set_board(const std::string& spaces) {
    return guarded([&] {
      engine_.set_board(parse(spaces, "[Engine] Failed to deserialize board: "));
      return ok_empty();
    });
  }
  std::string set_game_data(const std::string& data) {
    return guarded([&] {
      engine_.set_game_data(parse(data, "[Engine] Failed to deserialize game_data: "));
      return ok_empty();
    });
  }
  std::string get_game_data() {
    return guarded([&] { return ok(engine_.get_game_data()); });
  }
  std::string set_game_mode(const std::string& mode) {
    return guarded([&] {
      engine_.set_game_mode(mode);
      return ok_empty();
    });
  }
  std::string set_seed(const std::string& decimal) {
    return guarded([&] {
      engine_.set_seed(std::strtoull(decimal.c_str(), nullptr, 10));
      return ok_empty();
    });
  }
  std::string send_command(const std::string& players, const std::string& player_id, const std::string& command) {
    return guarded([&] {
      Json p = parse(players, "[Engine] Failed to deserialize players: ");
      Json c = parse(command, "[Engine] Failed to deserialize command: ");
      return ok(engine_.send_command(p, player_id, c));
    });
  }
  std::string compute_bot_turn(const std::string& players, const std::string& player_id, const std::string& persona) {
    return guarded([&] {
      Json p = parse(players, "[BotAI] compute_bot_turn: failed to deserialize players: ");
      return ok(engine_.compute_bot_turn(p, player_id, persona));
    });
  }
  std::string compute_bot_pending_action(const std::string& players, const std::string& player_id,
                                         const std::string& pending, const std::string& persona) {
    return guarded([&] {
      Json p = parse(players, "[BotAI] compute_bot_pending_action: failed to deserialize players: ");
      Json a = parse(pending, "[Engine] Failed to deserialize pending action: ");
      return ok(engine_.compute_bot_pending_action(p, player_id, a, persona));
    });
  }

 private:
  velmora::Engine engine_;
};

std::string process_dice_roll(const std::string& player, double dice) {
  return guarded([&] {
    Json p = parse(player, "[Engine] Failed to deserialize player in process_dice_roll: ");
    return ok(velmora::process_dice_roll_json(p, static_cast<uint32_t>(dice)));
  });
}

[[noreturn]] void on_terminate() {
  std::fprintf(stderr, "[Engine] panic: ");
  if (auto current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "unknown exception\n");
    }
  } else {
    std::fprintf(stderr, "terminate called\n");
  }
  std::abort();
}

void init_core() { std::set_terminate(on_terminate); }

}  // namespace

EMSCRIPTEN_BINDINGS(velmora_core) {
  emscripten::function("init_core", &init_core);
  emscripten::function("process_dice_roll", &process_dice_roll);
  emscripten::class_<EngineHandle>("EngineHandle")
      .constructor<>()
      .function("set_board", &EngineHandle::set_board)
      .function("set_game_data", &EngineHandle::set_game_data)
      .function("get_game_data", &EngineHandle::get_game_data)
      .function("set_game_mode", &EngineHandle::set_game_mode)
      .function("set_seed", &EngineHandle::set_seed)
      .function("send_command", &EngineHandle::send_command)
      .function("compute_bot_turn", &EngineHandle::compute_bot_turn)
      .function("compute_bot_pending_action", &EngineHandle::compute_bot_pending_action);
}
