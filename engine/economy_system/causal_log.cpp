/*
 * Keeps the cash-out log at no more than kCapacity entries, oldest first.
 */
#include "economy_system/causal_log.hpp"

namespace velmora {

void append_cash_out(ecs::World& world, CashOutEntry entry) {
  auto* log = world.resource<CausalLogResource>();
  if (log == nullptr) {
    world.insert_resource(CausalLogResource{});
    log = world.resource<CausalLogResource>();
  }
  // Once the log holds 16 entries, the oldest is dropped before the push, so the size never
  // exceeds kCapacity.
  if (log->entries.size() > CausalLogResource::kCapacity - 1) log->entries.pop_front();
  log->entries.push_back(std::move(entry));
}

}  // namespace velmora
