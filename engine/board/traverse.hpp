#pragma once
// The walk along the board graph, free of any player state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/resources.hpp"
#include "core/seeded_rng.hpp"
#include "wire/records.hpp"

namespace velmora {

// Longest walk a single command may ask for.
inline constexpr uint32_t kMaxWalkSteps = 10000;

struct Traversal {
  std::vector<std::string> path;          // start first
  bool passed_start = false;              // a forward step reached a start space
  std::optional<std::string> previous;    // node before the last one
  std::optional<PendingAction> pending;   // chooseDirection when the walk stopped at a fork
};

// Walks `steps` steps from `start_id` (falling back to the first start space).
// Never steps straight back to `previous` unless that is the only way on.
// With `auto_pick` a fork is decided by one index draw from `rng`; without it
// the walk stops there. Throws EngineError for a missing node or a node without
// neighbours in the walking direction.
Traversal traverse_board(const BoardResource& board, const std::string& start_id,
                         std::optional<std::string> previous, uint32_t steps, uint32_t multiplier, bool backwards,
                         bool auto_pick, ChaCha12& rng);

// The chooseDirection a walk leaves at `fork`: one single-node path per branch.
PendingAction choose_direction(const std::string& fork, const std::vector<std::string>& branches, uint32_t steps_left,
                               uint32_t multiplier, bool backwards);

}  // namespace velmora
