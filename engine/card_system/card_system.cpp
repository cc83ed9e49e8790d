#include "card_system/card_system.hpp"

namespace velmora {

void handle_play_card(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_play_reversed_card(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_play_nudged_card(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_resolve_target(CommandContext&, const GameCommand& command) { not_available(command); }

}  // namespace velmora
