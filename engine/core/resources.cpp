/*
 * Builds and queries the board's lookup tables and the player index; reindex must run before find
 * sees changed ids or nextNodes.
 */
#include "core/resources.hpp"

#include <algorithm>
#include <cstddef>

namespace velmora {

void BoardResource::reindex() {
  index.clear();
  index.reserve(spaces.size());
  for (size_t i = 0; i < spaces.size(); ++i) index.emplace(spaces[i].id, i);  // first id wins
  predecessors.clear();
  for (const auto& s : spaces) {
    // Each successor is checked against the earlier entries of the same list; for example,
    // nextNodes {b, b} records this space only once under b.
    for (size_t k = 0; k < s.next_nodes.size(); ++k) {
      const auto& next = s.next_nodes[k];
      // A space naming the same successor twice is still one predecessor.
      if (std::find(s.next_nodes.begin(), s.next_nodes.begin() + static_cast<std::ptrdiff_t>(k), next) !=
          s.next_nodes.begin() + static_cast<std::ptrdiff_t>(k)) {
        continue;
      }
      predecessors[next].push_back(s.id);
    }
  }
}

Space* BoardResource::find(const std::string& id) {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &spaces[it->second];
}

const Space* BoardResource::find(const std::string& id) const {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &spaces[it->second];
}

// Linear scan in input order; the first entry with the id wins.
const ecs::Entity* PlayerIndex::find(const std::string& id) const {
  for (const auto& [pid, e] : entries) {
    if (pid == id) return &e;
  }
  return nullptr;
}

}  // namespace velmora
