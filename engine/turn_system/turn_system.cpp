#include "turn_system/turn_system.hpp"

namespace velmora {

void handle_end_turn(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_buy_energy(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_redraw_hand(CommandContext&, const GameCommand& command) { not_available(command); }

}  // namespace velmora
