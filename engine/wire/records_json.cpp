/*
 * Binds the view-generic readers to nlohmann JSON values by wrapping each input in NlohmannView,
 * and produces tree-form records by parsing the text that JsonWriter writes. It also defines the
 * name functions declared in records.hpp as lookups into the reader tables by enum position, so
 * the names accepted on reading and the names written come from one list.
 */
#include "wire/records_json.hpp"

#include <array>
#include <string_view>

#include "game_data/card_action.hpp"
#include "wire/record_readers.hpp"
#include "wire/records_text.hpp"

namespace velmora {

namespace {
using wire::readers::kCommandNames;
using wire::readers::kTypeNames;
using wire::readers::kColorNames;
using wire::readers::kPendingNames;
using wire::readers::kEventNames;
using wire::readers::kInvestmentNames;
}  // namespace

// The enum value is cast to an index and used with std::array's unchecked operator[], so it must
// lie within its enum's declared range.
const char* command_name(CommandType t) { return kCommandNames[static_cast<size_t>(t)]; }
const char* property_type_name(PropertyType t) { return kTypeNames[static_cast<size_t>(t)]; }
const char* property_color_name(PropertyColor c) { return kColorNames[static_cast<size_t>(c)]; }
const char* pending_action_type_name(PendingActionType t) { return kPendingNames[static_cast<size_t>(t)]; }
const char* game_event_type_name(GameEventType t) { return kEventNames[static_cast<size_t>(t)]; }
const char* investment_action_name(InvestmentAction a) { return kInvestmentNames[static_cast<size_t>(a)]; }

namespace wire {

namespace {

// The tree form of a record is read back from the one writer, so the text
// and the tree cannot disagree.
template <class Write>
OJson as_tree(Write write) {
  JsonWriter w;
  write(w);
  // Each tree write serialises the whole record and parses it back, so a tree costs a full text
  // round trip.
  return OJson::parse(w.take());
}

}  // namespace

// Each read_* function gives the nlohmann value a view and runs the shared template, so it fails
// on exactly the inputs the text path rejects.
Modifier read_modifier(const Json& j) { return readers::modifier(NlohmannView(j)); }

OJson write_modifier(const Modifier& m) {
  return as_tree([&](JsonWriter& w) { write_modifier(w, m); });
}

Player read_player(const Json& j) { return readers::player(NlohmannView(j)); }

std::vector<Player> read_players(const Json& j) { return readers::players(NlohmannView(j)); }

OJson write_player(const Player& p) {
  return as_tree([&](JsonWriter& w) { write_player(w, p); });
}

// ---- spaces ----

PropertyType read_property_type(const Json& j) { return readers::property_type(NlohmannView(j)); }

PropertyColor read_property_color(const Json& j) { return readers::property_color(NlohmannView(j)); }

SpaceEventConfig read_space_event_config(const Json& j) {
  return readers::space_event_config(NlohmannView(j));
}

OJson write_space_event_config(const SpaceEventConfig& c) {
  return as_tree([&](JsonWriter& w) { write_space_event_config(w, c); });
}

Space read_space(const Json& j) { return readers::space(NlohmannView(j)); }

std::vector<Space> read_spaces(const Json& j) { return readers::spaces(NlohmannView(j)); }

OJson write_space(const Space& s) {
  return as_tree([&](JsonWriter& w) { write_space(w, s); });
}

// ---- commands ----

using readers::is_unit;

// Accepts both command forms, a bare variant name or a one-key map.
GameCommand read_command(const Json& j) { return readers::command(NlohmannView(j)); }

OJson write_command(const GameCommand& c) {
  return as_tree([&](JsonWriter& w) { write_command(w, c); });
}

// ---- pending actions ----

PendingAction read_pending_action(const Json& j) { return readers::pending_action(NlohmannView(j)); }

OJson write_pending_action(const PendingAction& a) {
  return as_tree([&](JsonWriter& w) { write_pending_action(w, a); });
}

// ---- events and results ----

OJson write_event(const GameEvent& e) {
  return as_tree([&](JsonWriter& w) { write_event(w, e); });
}

OJson write_result(const CommandResult& r) {
  return as_tree([&](JsonWriter& w) { write_result(w, r); });
}

// Uses the lenient bot reader, where only id is required.
BotPlayer read_bot_player(const Json& j) { return readers::bot_player(NlohmannView(j)); }

std::vector<BotPlayer> read_bot_players(const Json& j) { return readers::bot_players(NlohmannView(j)); }

}  // namespace wire
}  // namespace velmora
