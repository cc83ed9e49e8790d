#pragma once
// Player records become entities for one command and records again after it.
#include <vector>

#include "ecs/world.hpp"
#include "wire/records.hpp"

namespace velmora {

ecs::Entity spawn_player(ecs::World& world, const Player& player);
Player rebuild_player(ecs::World& world, ecs::Entity entity);

}  // namespace velmora
