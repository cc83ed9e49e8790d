#pragma once
// The engine's memory of recent cash-outs (redeems and short attacks), which
// the event generator turns into consequences. Lives as long as the engine.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "ecs/world.hpp"

namespace velmora {

struct CashOutEntry {
  std::string player_id, space_id, space_name;
  uint64_t amount = 0;
  int32_t holders_left = 0;
};

struct CausalLogResource {
  static constexpr size_t kCapacity = 16;
  std::deque<CashOutEntry> entries;  // oldest first
};

// Appends, dropping the oldest entry first when the log is full. Inserts the
// resource on first use.
void append_cash_out(ecs::World& world, CashOutEntry entry);

}  // namespace velmora
