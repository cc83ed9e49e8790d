#pragma once
// JSON form of the boundary records: camel-case keys (snake-case aliases on
// input), externally tagged commands, internally tagged pending actions and
// events, fixed output field order.
#include <vector>

#include "wire/json_reader.hpp"
#include "wire/records.hpp"

namespace velmora::wire {

Player read_player(const Json& j);
OJson write_player(const Player& p);
std::vector<Player> read_players(const Json& j);

Modifier read_modifier(const Json& j);
OJson write_modifier(const Modifier& m);

Space read_space(const Json& j);
OJson write_space(const Space& s);
std::vector<Space> read_spaces(const Json& j);
PropertyType read_property_type(const Json& j);
PropertyColor read_property_color(const Json& j);

SpaceEventConfig read_space_event_config(const Json& j);
OJson write_space_event_config(const SpaceEventConfig& c);

GameCommand read_command(const Json& j);
OJson write_command(const GameCommand& c);

PendingAction read_pending_action(const Json& j);
OJson write_pending_action(const PendingAction& a);

OJson write_event(const GameEvent& e);
OJson write_result(const CommandResult& r);

BotPlayer read_bot_player(const Json& j);
std::vector<BotPlayer> read_bot_players(const Json& j);

}  // namespace velmora::wire
