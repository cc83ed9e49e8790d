#pragma once
#include "core/handler.hpp"

namespace velmora {

void handle_end_turn(CommandContext& ctx, const GameCommand& command);
void handle_buy_energy(CommandContext& ctx, const GameCommand& command);
void handle_redraw_hand(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
