/*
 * Answers graph questions about the board: predecessors reads a precomputed map, is_start_node and
 * is_start_alias recognise start spaces and their alias ids, and walk_origin resolves an id to a
 * space to walk from.
 */
#include "board/board_graph.hpp"

#include <algorithm>

namespace velmora {

std::vector<std::string> predecessors(const BoardResource& board, const std::string& id) {
  auto it = board.predecessors.find(id);
  return it == board.predecessors.end() ? std::vector<std::string>{} : it->second;
}

bool is_start_node(const BoardResource& board, const std::string& id) {
  if (id == "start" || id == "go") return true;
  const Space* s = board.find(id);
  return s != nullptr && s->type == PropertyType::Start;
}

bool is_start_alias(const std::string& id) {
  // An empty or whitespace-only id also counts as an alias.
  return id == "start" || id == "go" || id.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

std::string walk_origin(const BoardResource& board, const std::string& id) {
  if (board.find(id) != nullptr) return id;
  for (const auto& s : board.spaces) {
    if (s.type == PropertyType::Start) return s.id;
  }
  return "start";
}

}  // namespace velmora
