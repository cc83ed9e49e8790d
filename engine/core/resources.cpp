#include "core/resources.hpp"

namespace velmora {

void BoardResource::reindex() {
  index.clear();
  index.reserve(spaces.size());
  for (size_t i = 0; i < spaces.size(); ++i) index.emplace(spaces[i].id, i);  // first id wins
}

Space* BoardResource::find(const std::string& id) {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &spaces[it->second];
}

const Space* BoardResource::find(const std::string& id) const {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &spaces[it->second];
}

const ecs::Entity* PlayerIndex::find(const std::string& id) const {
  for (const auto& [pid, e] : entries) {
    if (pid == id) return &e;
  }
  return nullptr;
}

}  // namespace velmora
