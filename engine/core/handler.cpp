/*
 * Rejects a command with an InvalidAction that names it as not available yet.
 */
#include "core/handler.hpp"

namespace velmora {

void not_available(const GameCommand& command) {
  throw EngineError::invalid_action(std::string(command_name(command.type)) + " is not available yet");
}

}  // namespace velmora
