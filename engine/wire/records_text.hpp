#pragma once
// The boundary records straight from and to JSON text: readers over a parsed
// JsonTape and writers into a JsonWriter. They read and write exactly what
// records_json.hpp does over nlohmann::json (same fields, order, nulls,
// checks and failure reasons) without building a JSON tree.
#include <string>
#include <string_view>
#include <vector>

#include "wire/json_access.hpp"
#include "wire/json_writer.hpp"
#include "wire/records.hpp"

namespace velmora::wire {

// Parses `text` into `tape`; malformed text throws RecordError with the reason.
// The tape refers into `text`, which must outlive it.
void parse_text(JsonTape& tape, std::string_view text);

Player read_player(const TapeView& j);
std::vector<Player> read_players(const TapeView& j);
Space read_space(const TapeView& j);
std::vector<Space> read_spaces(const TapeView& j);
GameCommand read_command(const TapeView& j);
PendingAction read_pending_action(const TapeView& j);
BotPlayer read_bot_player(const TapeView& j);
std::vector<BotPlayer> read_bot_players(const TapeView& j);

void write_modifier(JsonWriter& w, const Modifier& m);
void write_player(JsonWriter& w, const Player& p);
void write_space_event_config(JsonWriter& w, const SpaceEventConfig& c);
void write_space(JsonWriter& w, const Space& s);
void write_command(JsonWriter& w, const GameCommand& c);
void write_pending_action(JsonWriter& w, const PendingAction& a);
void write_event(JsonWriter& w, const GameEvent& e);
void write_result(JsonWriter& w, const CommandResult& r);

}  // namespace velmora::wire
