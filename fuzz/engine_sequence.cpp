// Command sequences on the table, decoded from the input's bytes. After every
// command: money never wraps, positions name real spaces, a refused command
// leaves the board as it was, and a second engine with the same seed gives
// the same answers byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/fuzz_check.hpp"
#include "common/fuzz_table.hpp"
#include "card_system/shield.hpp"
#include "core/resources.hpp"
#include "economy_system/causal_log.hpp"
#include "wire/json_reader.hpp"
#include "wire/json_writer.hpp"
#include "wire/records_json.hpp"
#include "wire/records_text.hpp"

using namespace velmora;

namespace {

// Reads the input a byte at a time; past its end every byte reads as zero.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t small(uint32_t bound) { return next() % bound; }
  template <class T>
  const T& pick(const std::vector<T>& from) { return from[next() % from.size()]; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

const std::vector<std::string>& card_ids() {
  static const std::vector<std::string> ids = fuzz::builtin_card_ids(78);
  return ids;
}

// A command of the kind the next byte names, its fields drawn from the table.
GameCommand decode_command(Bytes& in, const std::vector<Player>& players) {
  GameCommand c;
  c.type = static_cast<CommandType>(in.small(kCommandCount));
  const Player& p1 = players[0];
  std::vector<std::string> hand_ids;
  for (const auto& card : p1.hand) hand_ids.push_back(card.id);
  hand_ids.push_back("missing_card");
  c.card_id = in.pick(hand_ids);
  c.multiplier = 1 + in.small(3);
  c.is_reversed = in.next() & 1;
  c.step_delta = static_cast<int32_t>(in.small(5)) - 2;
  c.max_steps = in.small(13);
  c.is_random = in.next() & 1;
  c.is_backwards = in.next() & 1;
  c.jump_only = in.next() & 1;
  c.space_id = in.pick(fuzz::kTableSpaces);
  if (in.small(4) == 0) c.space_id = p1.position;
  c.drop_cost = in.small(4) * 50;
  c.payout = in.small(4) * 100;
  c.next_node_id = in.pick(fuzz::kTableSpaces);
  if (p1.pending_action && !p1.pending_action->available_paths.empty() && in.next() & 1) {
    const auto& path = in.pick(p1.pending_action->available_paths);
    if (!path.empty()) c.next_node_id = path.front();
  }
  c.remaining_steps = in.small(8);
  c.steps = in.small(16);
  c.force_auto_pick = in.next() & 1;
  c.ignore_rent = in.next() & 1;
  c.accept = in.next() & 1;
  c.amount = in.small(8) * 100;
  c.target_id = in.next() & 1 ? "p2" : "p1";
  static const std::vector<std::string> events = {"plinko", "minigame", "fortune", "chest", "unknown"};
  c.event_type = in.pick(events);
  c.outcome = static_cast<int32_t>(in.small(7)) - 3;
  c.action = static_cast<InvestmentAction>(in.small(5));
  return c;
}

std::string text_of(const GameCommand& c) {
  wire::JsonWriter w;
  wire::write_command(w, c);
  return w.take();
}

std::string board_text(Engine& engine) {
  wire::JsonWriter w(4096);
  w.begin_array();
  for (const auto& s : engine.world().resource<BoardResource>()->spaces) wire::write_space(w, s);
  w.end_array();
  return w.take();
}

// The generated events' wording draws from the operating system's randomness on
// purpose (it must not disturb the seeded stream), so answers are compared
// without their "description" texts.
void drop_wording(wire::Json& value) {
  if (value.is_object()) {
    value.erase("description");
    for (auto& [key, member] : value.items()) drop_wording(member);
  } else if (value.is_array()) {
    for (auto& element : value) drop_wording(element);
  }
}

std::optional<std::string> rules_of(const std::optional<std::string>& answer) {
  if (!answer) return std::nullopt;
  wire::Json tree = wire::Json::parse(*answer);
  drop_wording(tree);
  return tree.dump();
}

struct Answer {
  std::optional<std::string> text;  // the result, or nothing when refused
  std::string error;
};

Answer send(Engine& engine, const std::string& players, const std::string& who, const std::string& command) {
  try {
    return {engine.send_command_text(players, who, command), {}};
  } catch (const BoundaryError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const uint64_t seed = in.next();
  const bool ranked = in.next() & 1;
  // Built once (the game data takes a while to read) and set back to the same
  // state before every input, so an input replays alone as it ran here.
  static Engine* engines = new Engine[2];
  for (int i = 0; i < 2; ++i) {
    Engine& e = engines[i];
    e.set_board_text(fuzz::kTableBoard);
    e.set_seed(seed);
    e.set_game_mode(ranked ? "ranked" : "casual");
    e.world().insert_resource(JailedThisTurn{});
    e.world().insert_resource(cards::ModifierCounter{});
    e.world().insert_resource(CausalLogResource{});
  }
  std::vector<std::string> hand;
  for (int i = 0; i < 5; ++i) hand.push_back(in.pick(card_ids()));
  std::vector<Player> players = fuzz::table_players(hand);

  for (int step = 0; step < 48 && in.more(); ++step) {
    const std::string who = in.next() % 5 == 0 ? "p2" : "p1";
    const GameCommand command = decode_command(in, players);
    const std::string command_text = text_of(command);
    const std::string players_before = fuzz::players_text(players);
    const std::string board_before = board_text(engines[0]);

    const Answer a = send(engines[0], players_before, who, command_text);
    const Answer b = send(engines[1], players_before, who, command_text);
    const bool same = rules_of(a.text) == rules_of(b.text) && a.error == b.error;
    if (!same) {
      std::fprintf(stderr, "[fuzz] step %d, %s sends %s\nfirst:  %s%s\nsecond: %s%s\n", step, who.c_str(),
                   command_text.c_str(), a.text.value_or("").c_str(), a.error.c_str(), b.text.value_or("").c_str(),
                   b.error.c_str());
    }
    FUZZ_CHECK(same, "same seed, different answers");
    if (!a.text) {
      FUZZ_CHECK(board_text(engines[0]) == board_before, "a refused command changed the board");
      continue;
    }
    const wire::Json result = wire::Json::parse(*a.text);
    players = wire::read_players(result["players"]);
    FUZZ_CHECK(players.size() == 2, "players lost");
    for (const auto& p : players) {
      // The table's sums stay far below 2^40; more can only be a wrapped subtraction.
      FUZZ_CHECK(p.money < (uint64_t{1} << 40), "money wrapped");
      FUZZ_CHECK(fuzz::on_board(engines[0], p.position), "a position names no space");
    }
    for (const auto& id : result["path"]) {
      FUZZ_CHECK(fuzz::on_board(engines[0], id.get<std::string>()), "a path names no space");
    }
  }
  return 0;
}
