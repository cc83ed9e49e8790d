/*
 * Holds the resource lookups that fail with a fixed ResourceMissing text, plus the helpers that
 * append to the command's output.
 */
#include "core/command_context.hpp"

#include <algorithm>

namespace velmora {

BoardResource& require_board(CommandContext& ctx) {
  auto* board = ctx.world().resource<BoardResource>();
  if (board == nullptr) throw EngineError::resource_missing("BoardResource");
  return *board;
}

const GameDataResource& require_data(CommandContext& ctx) {
  const auto* data = ctx.world().resource<GameDataResource>();
  if (data == nullptr) throw EngineError::resource_missing("GameDataResource");
  return *data;
}

void CommandContext::mark_space_mutated(const std::string& space_id) {
  auto& ids = out_.mutated_space_ids;
  // A linear search keeps each space id once, in the order it was first marked.
  if (std::find(ids.begin(), ids.end(), space_id) == ids.end()) ids.push_back(space_id);
}

void CommandContext::emit_money_changed(const std::string& player_id, int64_t amount) {
  GameEvent e;
  e.type = GameEventType::MoneyChanged;
  e.player_id = player_id;
  e.amount = amount;
  // The cause is recorded before the event is pushed, so its index equals the position the
  // MoneyChanged event takes in events; it carries the reason and space set at that moment.
  out_.money_causes.push_back({out_.events.size(), reason_, reason_space_});
  emit(std::move(e));
}

void CommandContext::emit_position_changed(const std::string& player_id, const std::string& node_id) {
  GameEvent e;
  e.type = GameEventType::PositionChanged;
  e.player_id = player_id;
  e.node_id = node_id;
  emit(std::move(e));
}

}  // namespace velmora
