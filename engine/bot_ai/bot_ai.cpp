#include "bot_ai/bot_ai.hpp"

namespace velmora {

GameCommand compute_bot_turn(ecs::World&, const std::vector<BotPlayer>&, const std::string&, const std::string&) {
  throw BotError("[BotAI] compute_bot_turn is not available yet");
}

GameCommand compute_bot_pending_action(ecs::World&, const std::vector<BotPlayer>&, const std::string&,
                                       const PendingAction&, const std::string&) {
  throw BotError("[BotAI] compute_bot_pending_action is not available yet");
}

}  // namespace velmora
