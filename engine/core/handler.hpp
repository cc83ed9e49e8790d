#pragma once
#include "core/command_context.hpp"
#include "wire/records.hpp"

namespace velmora {

// A command handler runs one command for the active player of `ctx`; it
// throws EngineError when a rule forbids it or something it needs is absent.
using CommandHandler = void (*)(CommandContext& ctx, const GameCommand& command);

}  // namespace velmora
