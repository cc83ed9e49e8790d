#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ecs/archetype.hpp"
#include "ecs/entity.hpp"
#include "ecs/storage.hpp"
#include "ecs/type_id.hpp"

namespace ecs {

using LogSink = std::function<void(std::string_view line)>;

struct MigrationStats {
  uint64_t migrations = 0;
  // Sampled on every 10th migration, keyed by the sorted type list reached.
  std::map<std::vector<TypeId>, uint64_t> combination_counts;
  static constexpr uint64_t hot_threshold = 100;
};

// Where an alive entity's row is.
struct Location {
  uint32_t archetype = 0;
  uint32_t row = 0;
};

namespace internal {

template <class... Ts>
inline constexpr bool all_distinct_v = true;
template <class T, class... Rest>
inline constexpr bool all_distinct_v<T, Rest...> = (!std::is_same_v<T, Rest> && ...) && all_distinct_v<Rest...>;

template <class... Ts>
constexpr TypeId bundle_key() {
  TypeId key{0x243f6a8885a308d3ULL, 0x13198a2e03707344ULL};
  ((key = combine(key, type_id<Ts>())), ...);
  return key;
}

// Per world and component type: its descriptor and where its values live.
struct ComponentSlot {
  const ComponentInfo* info = nullptr;
  bool in_tables = false;             // some archetype has a column for it
  std::unique_ptr<SparseSet> sparse;  // set when registered as sparse
};

// How a bundle's values are placed: the archetype, and per bundle position a
// column index of that archetype or (kSparseBit | component number).
struct BundlePlan {
  static constexpr uint32_t kSparseBit = 0x80000000U;
  uint32_t archetype = 0;
  std::vector<const ComponentInfo*> infos;
  std::vector<uint32_t> slots;
};

}  // namespace internal

// Entities with typed components in archetype tables (or sparse sets), plus
// typed singleton resources. Single-threaded.
class World {
 public:
  World();
  World(World&&) noexcept = default;
  World& operator=(World&&) noexcept = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World() = default;

  void set_log_sink(LogSink sink);

  // Spawns an entity holding the given components (at most one of each type).
  template <class... Cs>
  Entity spawn(Cs&&... components);

  // False when the handle is not alive.
  bool despawn(Entity e);

  [[nodiscard]] bool is_alive(Entity e) const noexcept {
    return e.index < records_.size() && records_[e.index].occupied &&
           records_[e.index].generation == e.generation;
  }

  template <class T>
  [[nodiscard]] T* get(Entity e) noexcept {
    return const_cast<T*>(std::as_const(*this).get<T>(e));
  }
  template <class T>
  [[nodiscard]] const T* get(Entity e) const noexcept {
    return std::launder(static_cast<const T*>(find_value(e, internal::component_info<T>())));
  }
  template <class T>
  [[nodiscard]] bool has(Entity e) const noexcept {
    return find_value(e, internal::component_info<T>()) != nullptr;
  }

  // Replaces the value in place when present, else moves the entity's row to
  // the archetype with T added. Returns false (and does nothing) when the
  // entity is not alive.
  template <class T>
  bool insert(Entity e, T value);

  // Takes T away, moving the row to the archetype without T. Nothing when
  // the entity is not alive or lacks T.
  template <class T>
  std::optional<T> remove(Entity e);

  // Stores T in a sparse set instead of the tables. Must come before T is
  // first stored in a table.
  template <class T>
  void register_sparse() {
    register_sparse_any(internal::component_info<T>());
  }

  template <class T>
  void insert_resource(T value);
  template <class T>
  [[nodiscard]] T* resource() noexcept {
    return const_cast<T*>(std::as_const(*this).resource<T>());
  }
  template <class T>
  [[nodiscard]] const T* resource() const noexcept;
  template <class T>
  std::optional<T> remove_resource();

  [[nodiscard]] const MigrationStats& migration_stats() const noexcept { return stats_; }
  [[nodiscard]] size_t entity_count() const noexcept { return records_.size() - free_.size(); }
  [[nodiscard]] size_t archetype_count() const noexcept { return archetypes_.size(); }

  // Diagnostics: where an alive entity lives, the sorted types of an
  // archetype, and how often a transition or bundle missed its cache and had
  // to look an archetype up by its type set.
  [[nodiscard]] std::optional<Location> location(Entity e) const noexcept;
  [[nodiscard]] const std::vector<TypeId>& archetype_types(uint32_t archetype) const;
  [[nodiscard]] uint64_t archetype_lookups() const noexcept { return archetype_lookups_; }

 private:
  using ComponentNumber = internal::ComponentNumber;

  [[nodiscard]] std::optional<ComponentNumber> find_component(const internal::ComponentInfo* info) const noexcept;
  ComponentNumber register_component(const internal::ComponentInfo* info);
  void register_sparse_any(const internal::ComponentInfo* info);
  [[nodiscard]] const void* find_value(Entity e, const internal::ComponentInfo* info) const noexcept;
  // The value of a registered component for an alive entity, or nullptr.
  [[nodiscard]] void* value_at(Entity e, ComponentNumber number) noexcept;
  [[noreturn]] static void resource_collision(std::string_view name);

  uint32_t find_or_create_archetype(std::vector<internal::ArchetypeType> sorted_types);
  const internal::BundlePlan& bundle_plan(TypeId key, const internal::ComponentInfo* const* infos, size_t count);
  Entity spawn_bundle(TypeId key, const internal::ComponentInfo* const* infos, void* const* values, size_t count);

  // The transition targets, with room reserved for one more row.
  uint32_t prepare_add(uint32_t source, ComponentNumber number);
  uint32_t prepare_remove(uint32_t source, ComponentNumber number);
  // Moves the entity's row to `target`, adding *added (of `added_info`) when
  // given; every value the target lacks is dropped.
  void migrate(Entity e, uint32_t target, const internal::ComponentInfo* added_info, void* added);
  void count_migration(uint32_t target);

  // Inserts T for an alive entity that lacks it.
  void insert_new(Entity e, ComponentNumber number, const internal::ComponentInfo* info, void* value);

  LogSink log_;
  std::vector<internal::EntityRecord> records_;
  std::vector<uint32_t> free_;  // last in, first out
  uint32_t despawns_ = 0;

  std::vector<internal::ComponentSlot> components_;
  std::unordered_map<TypeId, ComponentNumber, TypeIdHash> component_numbers_;
  std::vector<ComponentNumber> sparse_numbers_;

  std::vector<internal::Archetype> archetypes_;
  std::map<std::vector<TypeId>, uint32_t> archetype_by_types_;
  std::unordered_map<TypeId, internal::BundlePlan, TypeIdHash> bundles_;
  uint64_t archetype_lookups_ = 0;

  std::unordered_map<TypeId, internal::AnyBox, TypeIdHash> resources_;

  MigrationStats stats_;
};

template <class... Cs>
Entity World::spawn(Cs&&... components) {
  static_assert(internal::all_distinct_v<std::remove_cvref_t<Cs>...>, "a bundle holds each component type once");
  static constexpr size_t count = sizeof...(Cs);
  static constexpr TypeId key = internal::bundle_key<std::remove_cvref_t<Cs>...>();
  static constexpr std::array<const internal::ComponentInfo*, count> infos{
      internal::component_info<std::remove_cvref_t<Cs>>()...};
  // Values are built first so a throwing copy leaves the world untouched.
  std::tuple<std::remove_cvref_t<Cs>...> values(std::forward<Cs>(components)...);
  const std::array<void*, count> pointers =
      std::apply([](auto&... v) { return std::array<void*, count>{static_cast<void*>(&v)...}; }, values);
  return spawn_bundle(key, infos.data(), pointers.data(), count);
}

template <class T>
bool World::insert(Entity e, T value) {
  if (!is_alive(e)) return false;
  const internal::ComponentInfo* info = internal::component_info<T>();
  const ComponentNumber number = register_component(info);
  void* present = value_at(e, number);
  if (present == nullptr) {
    insert_new(e, number, info, &value);
    return true;
  }
  T* slot = std::launder(static_cast<T*>(present));
  if constexpr (std::is_move_assignable_v<T>) {
    *slot = std::move(value);
  } else {
    slot->~T();
    ::new (static_cast<void*>(slot)) T(std::move(value));
  }
  return true;
}

template <class T>
std::optional<T> World::remove(Entity e) {
  if (!is_alive(e)) return std::nullopt;
  const internal::ComponentInfo* info = internal::component_info<T>();
  const std::optional<ComponentNumber> number = find_component(info);
  if (!number) return std::nullopt;
  internal::ComponentSlot& slot = components_[*number];
  if (slot.sparse) return slot.sparse->take<T>(e.index);

  const uint32_t source = records_[e.index].archetype;
  const uint32_t column = archetypes_[source].column_of(*number);
  if (column == internal::kNone) return std::nullopt;
  const uint32_t target = prepare_remove(source, *number);
  // The moved-from value stays in the source row and is dropped by the move.
  std::optional<T> out(std::move(*archetypes_[source].column(column).typed_at<T>(records_[e.index].row)));
  migrate(e, target, nullptr, nullptr);
  return out;
}

template <class T>
void World::insert_resource(T value) {
  const auto found = resources_.find(type_id<T>());
  if (found == resources_.end()) {
    resources_.emplace(type_id<T>(), internal::AnyBox::make<T>(std::move(value)));
    return;
  }
  T* current = found->second.template get<T>();
  if constexpr (std::is_move_assignable_v<T>) {
    if (current != nullptr) {
      *current = std::move(value);
      return;
    }
  }
  if (current == nullptr) resource_collision(internal::type_name<T>());
  // Not move-assignable: replace the box.
  found->second = internal::AnyBox::make<T>(std::move(value));
}

template <class T>
const T* World::resource() const noexcept {
  const auto found = resources_.find(type_id<T>());
  return found == resources_.end() ? nullptr : found->second.template get<T>();
}

template <class T>
std::optional<T> World::remove_resource() {
  const auto found = resources_.find(type_id<T>());
  if (found == resources_.end()) return std::nullopt;
  T* current = found->second.template get<T>();
  if (current == nullptr) return std::nullopt;
  std::optional<T> out(std::move(*current));
  resources_.erase(found);
  return out;
}

}  // namespace ecs
