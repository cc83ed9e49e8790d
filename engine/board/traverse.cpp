/*
 * Walks a token step by step along the board's edges, forwards through nextNodes or backwards
 * through predecessors, recording each space it visits. At a fork the walk either draws a branch
 * from the RNG or stops and returns a ChooseDirection pending action carrying the remaining steps,
 * so the caller can resume it later. Missing nodes, nodes without neighbours and over-long walks
 * throw EngineError.
 */
#include "board/traverse.hpp"

#include <algorithm>
#include <string>

#include "board/board_graph.hpp"
#include "core/engine_error.hpp"

namespace velmora {

// Each branch becomes its own one-element path; amount holds the steps still to walk, including
// the step out of the fork.
PendingAction choose_direction(const std::string& fork, const std::vector<std::string>& branches, uint32_t steps_left,
                               uint32_t multiplier, bool backwards) {
  PendingAction p;
  p.type = PendingActionType::ChooseDirection;
  p.space_id = fork;
  p.amount = steps_left;
  p.multiplier = multiplier;
  p.is_backwards = backwards;
  for (const auto& b : branches) p.available_paths.push_back({b});
  return p;
}

namespace {

// Candidates are the neighbours in the walking direction minus the space just left. Example:
// options {a, b, c} with previous b give {a, c}, which is still a fork.
std::vector<std::string> candidates_from(const BoardResource& board, const Space& here, bool backwards,
                                         const std::optional<std::string>& previous) {
  std::vector<std::string> all = backwards ? predecessors(board, here.id) : here.next_nodes;
  if (all.empty()) {
    throw EngineError::invalid_action("traverse_board: node '" + here.id + "' has no " +
                                      (backwards ? "incoming" : "outgoing") + " neighbors");
  }
  if (!previous) return all;
  std::vector<std::string> onward;
  std::copy_if(all.begin(), all.end(), std::back_inserter(onward), [&](const auto& id) { return id != *previous; });
  // Only the way back is left: a dead end turns the walk around.
  return onward.empty() ? all : onward;
}

}  // namespace

Traversal traverse_board(const BoardResource& board, const std::string& start_id,
                         std::optional<std::string> previous, uint32_t steps, uint32_t multiplier, bool backwards,
                         bool auto_pick, ChaCha12& rng) {
  // Boards have dozens of spaces; a walk this long can only be a malformed
  // command, and would exhaust memory recording its path.
  if (steps > kMaxWalkSteps) {
    throw EngineError::invalid_action("traverse_board: " + std::to_string(steps) + " steps exceed the limit of " +
                                      std::to_string(kMaxWalkSteps));
  }
  Traversal t;
  std::string current = walk_origin(board, start_id);
  t.path.push_back(current);
  t.previous = std::move(previous);
  // One step per pass with left counting down, so a fork reached after 2 of 5 steps records 3
  // remaining.
  for (uint32_t left = steps; left > 0; --left) {
    const Space* here = board.find(current);
    if (here == nullptr) {
      throw EngineError::component_missing("traverse_board: node '" + current + "' not found on board");
    }
    std::vector<std::string> options = candidates_from(board, *here, backwards, t.previous);
    // A single candidate needs no draw, so rng is consumed only at forks under auto_pick.
    size_t pick = 0;
    if (options.size() > 1) {
      if (!auto_pick) {
        t.pending = choose_direction(current, options, left, multiplier, backwards);
        return t;
      }
      pick = rng.index(static_cast<uint32_t>(options.size()));
    }
    // A nextNodes entry may name a space the board lacks; the walk must not end there.
    if (board.find(options[pick]) == nullptr) {
      throw EngineError::component_missing("traverse_board: node '" + options[pick] + "' not found on board");
    }
    t.previous = current;
    current = options[pick];
    t.path.push_back(current);
    // Only forward steps count, and landing on start with the final step counts as well; a
    // backward walk never sets passed_start.
    if (!backwards && is_start_node(board, current)) t.passed_start = true;
  }
  return t;
}

}  // namespace velmora
