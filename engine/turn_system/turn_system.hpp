#pragma once
// End-of-turn bookkeeping (jail countdown, modifier expiry, hand refill) and
// the two gem purchases of a turn.
#include <vector>

#include "core/components.hpp"
#include "core/handler.hpp"

namespace velmora {

// One turn of jail time served; true when it set the player free. A player
// jailed during this very turn keeps the full term.
bool count_down_jail(JailState& jail, bool jailed_this_turn);

// One turn off every modifier; expired ones are dropped, order kept. Only the
// first turn-blocking modifier (skip_turn/frozen) on its last turn expires now:
// a second one on its last turn waits, so stacked skips cost a turn each.
void count_down_modifiers(std::vector<Modifier>& modifiers);

void handle_end_turn(CommandContext& ctx, const GameCommand& command);
// The same countdown as `handle_end_turn` without the refill: the hand is left as it is.
void handle_end_turn_countdown(CommandContext& ctx, const GameCommand& command);
void handle_buy_energy(CommandContext& ctx, const GameCommand& command);
void handle_redraw_hand(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
