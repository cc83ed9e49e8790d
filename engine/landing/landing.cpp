#include "landing/landing.hpp"

namespace velmora {

std::optional<PendingAction> resolve_space(CommandContext&, ecs::Entity, const std::string&, uint32_t, bool) {
  throw EngineError::invalid_action("landing resolution is not available yet");
}

void handle_resolve_space(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_resolve_space_event(CommandContext&, const GameCommand& command) { not_available(command); }
void handle_resolve_event(CommandContext&, const GameCommand& command) { not_available(command); }

}  // namespace velmora
