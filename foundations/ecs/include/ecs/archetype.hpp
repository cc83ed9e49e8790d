#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/storage.hpp"
#include "ecs/type_id.hpp"

namespace ecs::internal {

inline constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// A world-local dense number for a component type, so per-archetype lookups
// are array indexing instead of hashing.
using ComponentNumber = uint32_t;

// One component type of an archetype: its id, its world-local number and
// its descriptor. Archetype type sets are kept sorted by id.
struct ArchetypeType {
  TypeId id;
  ComponentNumber number = kNone;
  const ComponentInfo* info = nullptr;
};

// The table of every entity holding exactly one set of (table) component
// types: one column per type, rows in step with `entities`.
class Archetype {
 public:
  Archetype(uint32_t id, std::vector<ArchetypeType> types);

  [[nodiscard]] uint32_t id() const noexcept { return id_; }
  [[nodiscard]] const std::vector<TypeId>& type_ids() const noexcept { return type_ids_; }
  [[nodiscard]] const std::vector<ArchetypeType>& types() const noexcept { return types_; }
  [[nodiscard]] size_t size() const noexcept { return entities_.size(); }
  [[nodiscard]] const std::vector<Entity>& entities() const noexcept { return entities_; }

  // Column index for a component number, kNone when the type is not here.
  [[nodiscard]] uint32_t column_of(ComponentNumber number) const noexcept {
    return number < column_of_.size() ? column_of_[number] : kNone;
  }
  [[nodiscard]] Column& column(uint32_t index) noexcept { return columns_[index]; }
  [[nodiscard]] const Column& column(uint32_t index) const noexcept { return columns_[index]; }
  [[nodiscard]] size_t column_count() const noexcept { return columns_.size(); }

  // Cached transitions: the archetype reached by adding / removing a type.
  [[nodiscard]] uint32_t add_edge(ComponentNumber number) const noexcept { return edge(add_edges_, number); }
  [[nodiscard]] uint32_t remove_edge(ComponentNumber number) const noexcept { return edge(remove_edges_, number); }
  void set_add_edge(ComponentNumber number, uint32_t target) { set_edge(add_edges_, number, target); }
  void set_remove_edge(ComponentNumber number, uint32_t target) { set_edge(remove_edges_, number, target); }

  // Makes room for `extra` more rows in every column and the entity list, so
  // a following row push cannot fail half-way.
  void reserve_rows(size_t extra);

  // Appends an entity whose column values the caller pushes; returns its row.
  uint32_t push_entity(Entity e);

  // Drops the row's values and moves the last row into the hole. Returns the
  // entity now at `row`, or nothing when the removed row was the last one.
  [[nodiscard]] std::optional<Entity> swap_remove(uint32_t row) noexcept;

  // Checks that every column holds one value per entity.
  [[nodiscard]] bool consistent() const noexcept;

 private:
  static uint32_t edge(const std::vector<uint32_t>& edges, ComponentNumber number) noexcept {
    return number < edges.size() ? edges[number] : kNone;
  }
  static void set_edge(std::vector<uint32_t>& edges, ComponentNumber number, uint32_t target);

  uint32_t id_;
  std::vector<ArchetypeType> types_;
  std::vector<TypeId> type_ids_;
  std::vector<Column> columns_;
  std::vector<uint32_t> column_of_;
  std::vector<Entity> entities_;
  std::vector<uint32_t> add_edges_;
  std::vector<uint32_t> remove_edges_;
};

// Sorted type list with `added` inserted (no-op when already present).
std::vector<ArchetypeType> with_type(const std::vector<ArchetypeType>& types, const ArchetypeType& added);

// Sorted type list without `number`.
std::vector<ArchetypeType> without_type(const std::vector<ArchetypeType>& types, ComponentNumber number);

// Sorts a type list by id.
void sort_types(std::vector<ArchetypeType>& types);

}  // namespace ecs::internal
