#pragma once
// Reading the board as a directed graph: successors are stored, predecessors derived.
#include <string>
#include <vector>

#include "core/resources.hpp"

namespace velmora {

// Every space whose nextNodes contain `id`, in board order.
std::vector<std::string> predecessors(const BoardResource& board, const std::string& id);

// Reaching such a node pays the start reward.
bool is_start_node(const BoardResource& board, const std::string& id);

// Ids a position may use for the board's start space without naming it: "start", "go", blank.
bool is_start_alias(const std::string& id);

// `id` when it is on the board, else the first start space, else "start".
std::string walk_origin(const BoardResource& board, const std::string& id);

}  // namespace velmora
