#pragma once
// Long-lived engine state kept as typed resources of the world.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/seeded_rng.hpp"
#include "ecs/world.hpp"
#include "wire/records.hpp"

namespace velmora {

struct BoardResource {
  std::vector<Space> spaces;
  std::unordered_map<std::string, size_t> index;  // space id -> position in `spaces`
  // space id -> ids of the spaces whose nextNodes name it, in board order, so a
  // backwards walk does not scan the board at every step.
  std::unordered_map<std::string, std::vector<std::string>> predecessors;

  // Rebuilds both indexes; call after changing ids or nextNodes.
  void reindex();
  [[nodiscard]] Space* find(const std::string& id);
  [[nodiscard]] const Space* find(const std::string& id) const;
};

struct SeededRngResource {
  ChaCha12 rng{0};
};

struct GameModeResource {
  bool ranked = false;
};

// Players jailed during the current turn: their jail countdown waits a turn.
struct JailedThisTurn {
  std::set<std::string> player_ids;
};

// Player id -> entity for the command in progress, in input order.
struct PlayerIndex {
  std::vector<std::pair<std::string, ecs::Entity>> entries;
  [[nodiscard]] const ecs::Entity* find(const std::string& id) const;
};

}  // namespace velmora
