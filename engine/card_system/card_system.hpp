/*
 * Command handlers for playing a card (plainly, reversed or with a step nudge) and for answering a
 * target choice.
 */
#pragma once
#include "core/handler.hpp"

namespace velmora {

void handle_play_card(CommandContext& ctx, const GameCommand& command);
void handle_play_reversed_card(CommandContext& ctx, const GameCommand& command);
void handle_play_nudged_card(CommandContext& ctx, const GameCommand& command);
void handle_resolve_target(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
