// The WebAssembly face of the engine. Every call answers one string: "k"
// followed by the JSON value on success, or "e" followed by the failure
// text; the script wrapper throws that text. C++ exceptions never cross.
#include <emscripten/bind.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "bot_ai/bot_noise.hpp"
#include "facade/engine.hpp"

namespace {

std::string ok(const velmora::wire::OJson& value) { return "k" + value.dump(); }
std::string ok_empty() { return "k"; }
std::string err(const std::string& text) { return "e" + text; }

// Text answers of the engine's text entry points, which read the wrapper's
// JSON text directly and report malformed text with the call's own prefix.
std::string ok_text(std::string text) {
  text.insert(text.begin(), 'k');
  return text;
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
      engine_.set_board_text(spaces);
      return ok_empty();
    });
  }
  std::string set_game_data(const std::string& data) {
    return guarded([&] {
      engine_.set_game_data_text(data);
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
  // Simulations and replays only: the bots' noise from a fixed seed instead of the
  // operating system, so that a seeded table plays the same way twice.
  std::string set_bot_noise_seed(const std::string& decimal) {
    return guarded([&] {
      engine_.world().insert_resource(
          velmora::BotNoiseResource{velmora::BotNoise(std::strtoull(decimal.c_str(), nullptr, 10))});
      return ok_empty();
    });
  }
  std::string send_command(const std::string& players, const std::string& player_id, const std::string& command) {
    return guarded([&] {
      return ok_text(engine_.send_command_text(players, player_id, command));
    });
  }
  std::string compute_bot_turn(const std::string& players, const std::string& player_id, const std::string& persona) {
    return guarded([&] {
      return ok_text(engine_.compute_bot_turn_text(players, player_id, persona));
    });
  }
  std::string compute_bot_pending_action(const std::string& players, const std::string& player_id,
                                         const std::string& pending, const std::string& persona) {
    return guarded([&] {
      return ok_text(engine_.compute_bot_pending_action_text(players, player_id, pending, persona));
    });
  }

  // The hot calls without embind's per-character string copies: the wrapper
  // encodes the argument texts one after the other into the input buffer and
  // decodes the answer text from answer_ptr(). The returned number is the
  // answer's length: positive for the JSON result, negative for a failure text.
  unsigned input_buffer(unsigned bytes) {
    input_.resize(bytes);
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(input_.data()));
  }
  [[nodiscard]] unsigned answer_ptr() const {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(answer_.data()));
  }
  int send_command_input(unsigned players_len, const std::string& player_id, unsigned command_len) {
    return answer([&] {
      auto in = inputs(players_len, command_len);
      return engine_.send_command_text(in[0], player_id, in[1]);
    });
  }
  int quote_command_input(unsigned players_len, const std::string& player_id, unsigned command_len) {
    return answer([&] {
      auto in = inputs(players_len, command_len);
      return engine_.quote_command_text(in[0], player_id, in[1]);
    });
  }
  int compute_bot_turn_input(unsigned players_len, const std::string& player_id, const std::string& persona) {
    return answer([&] {
      auto in = inputs(players_len, 0);
      return engine_.compute_bot_turn_text(in[0], player_id, persona);
    });
  }
  int compute_bot_pending_action_input(unsigned players_len, const std::string& player_id, unsigned pending_len,
                                       const std::string& persona) {
    return answer([&] {
      auto in = inputs(players_len, pending_len);
      return engine_.compute_bot_pending_action_text(in[0], player_id, in[1], persona);
    });
  }

 private:
  // The two argument texts in the input buffer; lengths past its end are refused.
  std::array<std::string_view, 2> inputs(unsigned first, unsigned second) const {
    if (uint64_t{first} + second > input_.size()) {
      throw velmora::BoundaryError("[Engine] argument text longer than the input buffer");
    }
    std::string_view all(input_);
    return {all.substr(0, first), all.substr(first, second)};
  }
  template <class F>
  int answer(F body) {
    try {
      answer_ = body();
      return static_cast<int>(answer_.size());
    } catch (const velmora::BoundaryError& e) {
      answer_ = e.what();
    } catch (const std::exception& e) {
      answer_ = std::string("[Engine] internal error: ") + e.what();
    }
    return -static_cast<int>(answer_.size());
  }

  velmora::Engine engine_;
  std::string input_;
  std::string answer_;
};

std::string process_dice_roll(const std::string& player, double dice) {
  return guarded([&] {
    return ok_text(velmora::process_dice_roll_text(player, static_cast<uint32_t>(dice)));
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
      .function("set_bot_noise_seed", &EngineHandle::set_bot_noise_seed)
      .function("send_command", &EngineHandle::send_command)
      .function("compute_bot_turn", &EngineHandle::compute_bot_turn)
      .function("compute_bot_pending_action", &EngineHandle::compute_bot_pending_action)
      .function("input_buffer", &EngineHandle::input_buffer)
      .function("answer_ptr", &EngineHandle::answer_ptr)
      .function("send_command_input", &EngineHandle::send_command_input)
      .function("quote_command_input", &EngineHandle::quote_command_input)
      .function("compute_bot_turn_input", &EngineHandle::compute_bot_turn_input)
      .function("compute_bot_pending_action_input", &EngineHandle::compute_bot_pending_action_input);
}
