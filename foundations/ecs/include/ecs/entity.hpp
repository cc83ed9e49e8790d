#pragma once

#include <cstdint>

namespace ecs {

// A handle: the slot index plus the generation it was spawned with. A handle
// stops resolving once its entity is despawned, even when the slot is reused.
struct Entity {
  uint32_t index = 0;
  uint32_t generation = 0;

  friend bool operator==(Entity, Entity) = default;
};

namespace internal {

// Where an entity index currently lives.
struct EntityRecord {
  bool occupied = false;
  uint32_t archetype = 0;
  uint32_t row = 0;
  uint32_t generation = 0;
};

}  // namespace internal
}  // namespace ecs
