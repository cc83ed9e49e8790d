/*
 * Implements World: an entity is an index into records_, whose record names an archetype and row,
 * and each component type gets a ComponentNumber at first use. Table components live in archetype
 * columns, sparse ones in per-type SparseSets keyed by entity index. Spawns reuse a cached
 * BundlePlan per bundle key; insert and remove follow edges cached on archetypes, falling back to
 * find_or_create_archetype, then migrate moves the row. Each mutating path allocates and checks
 * before its first change, and consistency faults throw std::logic_error.
 */
#include "ecs/world.hpp"

#include <stdexcept>
#include <string>

namespace ecs {

namespace {

using internal::Archetype;
using internal::ArchetypeType;
using internal::BundlePlan;
using internal::ComponentInfo;
using internal::kNone;

[[noreturn]] void fault(const std::string& text) { throw std::logic_error(text); }

// count_migration samples only migrations numbered 10, 20, 30 and so on, each sample crediting the
// target archetype of that one migration.
constexpr uint64_t kSampleEvery = 10;

std::string describe(const std::vector<ArchetypeType>& types) {
  std::string out = "[";
  for (size_t i = 0; i < types.size(); ++i) {
    if (i > 0) out += ", ";
    out += types[i].info->name;
  }
  out += "]";
  return out;
}

}  // namespace

World::World() {
  // Archetype 0 is the empty type set: entities spawned without components
  // and entities whose last table component was removed live there.
  archetypes_.emplace_back(0, std::vector<ArchetypeType>{});
  archetype_by_types_.emplace(std::vector<TypeId>{}, 0);
}

void World::set_log_sink(LogSink sink) { log_ = std::move(sink); }

void World::resource_collision(std::string_view name) {
  fault("Resource type id of " + std::string(name) + " is held by another type");
}

// The id alone is not enough: the ComponentInfo pointer must match too, so a different type
// sharing the id reads as unregistered and get, has and remove report absence.
std::optional<internal::ComponentNumber> World::find_component(const ComponentInfo* info) const noexcept {
  const auto found = component_numbers_.find(info->id);
  if (found == component_numbers_.end()) return std::nullopt;
  // Another type with the same id is not this type.
  if (components_[found->second].info != info) return std::nullopt;
  return found->second;
}

// Numbers are positions in components_, handed out in first-use order and never reused.
internal::ComponentNumber World::register_component(const ComponentInfo* info) {
  const auto found = component_numbers_.find(info->id);
  if (found != component_numbers_.end()) {
    if (components_[found->second].info != info) fault("Type mismatch in AnyVec::push_any");
    return found->second;
  }
  const auto number = static_cast<ComponentNumber>(components_.size());
  components_.push_back(internal::ComponentSlot{info, false, nullptr});
  try {
    component_numbers_.emplace(info->id, number);
  } catch (...) {
    components_.pop_back();
    throw;
  }
  return number;
}

void World::register_sparse_any(const ComponentInfo* info) {
  const ComponentNumber number = register_component(info);
  internal::ComponentSlot& slot = components_[number];
  // Registering twice is a no-op, but a type that already has a column in some archetype cannot
  // switch to sparse storage.
  if (slot.sparse) return;
  if (slot.in_tables) {
    fault("Component " + std::string(info->name) + " is already stored in tables and cannot become sparse");
  }
  // Reserving first means the push_back below cannot throw once the sparse set is installed.
  sparse_numbers_.reserve(sparse_numbers_.size() + 1);
  slot.sparse = std::make_unique<internal::SparseSet>(info);
  sparse_numbers_.push_back(number);
}

void* World::value_at(Entity e, ComponentNumber number) noexcept {
  if (!is_alive(e)) return nullptr;
  internal::ComponentSlot& slot = components_[number];
  // Sparse values are found by entity index alone, whatever the entity's archetype.
  if (slot.sparse) return slot.sparse->get(e.index);
  const internal::EntityRecord& record = records_[e.index];
  Archetype& archetype = archetypes_[record.archetype];
  const uint32_t column = archetype.column_of(number);
  return column == kNone ? nullptr : archetype.column(column).at(record.row);
}

const void* World::find_value(Entity e, const ComponentInfo* info) const noexcept {
  if (!is_alive(e)) return nullptr;
  const std::optional<ComponentNumber> number = find_component(info);
  if (!number) return nullptr;
  return const_cast<World*>(this)->value_at(e, *number);
}

std::optional<Location> World::location(Entity e) const noexcept {
  if (!is_alive(e)) return std::nullopt;
  const internal::EntityRecord& record = records_[e.index];
  return Location{record.archetype, record.row};
}

const std::vector<TypeId>& World::archetype_types(uint32_t archetype) const {
  if (archetype >= archetypes_.size()) fault("Table not found");
  return archetypes_[archetype].type_ids();
}

uint32_t World::find_or_create_archetype(std::vector<ArchetypeType> sorted_types) {
  // Every call counts, whether the archetype is found or created; this is what archetype_lookups
  // reports.
  ++archetype_lookups_;
  std::vector<TypeId> ids;
  ids.reserve(sorted_types.size());
  for (const ArchetypeType& type : sorted_types) ids.push_back(type.id);
  const auto found = archetype_by_types_.find(ids);
  if (found != archetype_by_types_.end()) return found->second;

  const auto id = static_cast<uint32_t>(archetypes_.size());
  archetypes_.emplace_back(id, std::move(sorted_types));
  try {
    archetype_by_types_.emplace(std::move(ids), id);
  } catch (...) {
    archetypes_.pop_back();
    throw;
  }
  // Setting in_tables here is what later makes register_sparse_any refuse these types.
  for (const ArchetypeType& type : archetypes_.back().types()) components_[type.number].in_tables = true;
  return id;
}

const BundlePlan& World::bundle_plan(TypeId key, const ComponentInfo* const* infos, size_t count) {
  const auto found = bundles_.find(key);
  // A plan is built once per bundle key; later spawns of the same type list reuse its archetype
  // and slot indexes.
  if (found != bundles_.end()) return found->second;

  BundlePlan plan;
  plan.infos.assign(infos, infos + count);
  std::vector<ArchetypeType> table_types;
  for (size_t i = 0; i < count; ++i) {
    const ComponentNumber number = register_component(infos[i]);
    // Sparse types are left out of the table type list, so a bundle of only sparse types lands in
    // archetype 0.
    if (!components_[number].sparse) table_types.push_back(ArchetypeType{infos[i]->id, number, infos[i]});
  }
  internal::sort_types(table_types);
  plan.archetype = find_or_create_archetype(std::move(table_types));
  const Archetype& archetype = archetypes_[plan.archetype];
  for (size_t i = 0; i < count; ++i) {
    const ComponentNumber number = *find_component(infos[i]);
    if (components_[number].sparse) {
      // The number is kept under the top bit, e.g. component 5 becomes 0x80000005, which
      // spawn_bundle masks off.
      plan.slots.push_back(BundlePlan::kSparseBit | number);
      continue;
    }
    const uint32_t column = archetype.column_of(number);
    if (column == kNone) {
      fault("Column not found for type " + std::string(infos[i]->name) + " in push_component_any");
    }
    plan.slots.push_back(column);
  }
  return bundles_.emplace(key, std::move(plan)).first->second;
}

Entity World::spawn_bundle(TypeId key, const ComponentInfo* const* infos, void* const* values, size_t count) {
  const BundlePlan& plan = bundle_plan(key, infos, count);
  for (size_t i = 0; i < count; ++i) {
    // The plan is keyed only by the combined TypeId, so the info pointers are compared to refuse a
    // different bundle with the same key.
    if (plan.infos[i] != infos[i]) fault("Type mismatch in AnyVec::push_any");
  }

  // Everything that may allocate happens before the first change.
  const bool fresh = free_.empty();
  // A freed index is reused last-in-first-out; otherwise the new index is records_.size().
  const auto index = fresh ? static_cast<uint32_t>(records_.size()) : free_.back();
  if (fresh) records_.reserve(records_.size() + 1);
  Archetype& archetype = archetypes_[plan.archetype];
  archetype.reserve_rows(1);
  for (uint32_t slot : plan.slots) {
    if ((slot & BundlePlan::kSparseBit) != 0) components_[slot & ~BundlePlan::kSparseBit].sparse->prepare(index);
  }

  if (fresh) {
    records_.emplace_back();
  } else {
    free_.pop_back();
  }
  // The generation is the world-wide despawn count at spawn time; the record stores it so is_alive
  // can match the handle.
  const Entity entity{index, despawns_};
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = plan.slots[i];
    if ((slot & BundlePlan::kSparseBit) != 0) {
      components_[slot & ~BundlePlan::kSparseBit].sparse->insert_any(index, values[i]);
    } else {
      archetype.column(slot).push_any(infos[i], values[i]);
    }
  }
  // The pushed row is the archetype's previous entity count, the same row the columns were just
  // filled at.
  const uint32_t row = archetype.push_entity(entity);
  records_[index] = internal::EntityRecord{true, plan.archetype, row, entity.generation};
  return entity;
}

bool World::despawn(Entity e) {
  if (!is_alive(e)) return false;
  internal::EntityRecord& record = records_[e.index];
  if (record.archetype >= archetypes_.size()) fault("Table not found");
  Archetype& archetype = archetypes_[record.archetype];
  if (record.row >= archetype.size()) fault("Entity should have a row");

  free_.reserve(free_.size() + 1);
  // The entity swapped into the hole has its record repointed to the freed row.
  if (const std::optional<Entity> moved = archetype.swap_remove(record.row)) records_[moved->index].row = record.row;
  // Every sparse set is asked to erase this index; sets holding no value for it return false.
  for (ComponentNumber number : sparse_numbers_) components_[number].sparse->erase(e.index);
  record.occupied = false;
  free_.push_back(e.index);
  ++despawns_;  // wraps after 2^32 despawns; a stale handle would need exactly that many to match again
  return true;
}

uint32_t World::prepare_add(uint32_t source, ComponentNumber number) {
  if (source >= archetypes_.size()) fault("Source table not found");
  // On a cache miss the type list with the number added is looked up, and the edge is stored both
  // ways, so the reverse removal is cached as well.
  uint32_t target = archetypes_[source].add_edge(number);
  if (target == kNone) {
    const internal::ComponentSlot& slot = components_[number];
    target = find_or_create_archetype(
        internal::with_type(archetypes_[source].types(), ArchetypeType{slot.info->id, number, slot.info}));
    archetypes_[source].set_add_edge(number, target);
    archetypes_[target].set_remove_edge(number, source);
  }
  if (target >= archetypes_.size()) fault("Target table not found");
  // Reserving here lets migrate push into the target without growing after the source row has
  // started to move.
  archetypes_[target].reserve_rows(1);
  return target;
}

uint32_t World::prepare_remove(uint32_t source, ComponentNumber number) {
  if (source >= archetypes_.size()) fault("Source table not found");
  uint32_t target = archetypes_[source].remove_edge(number);
  if (target == kNone) {
    // Removing the last table component gives the empty list, which maps to archetype 0.
    target = find_or_create_archetype(internal::without_type(archetypes_[source].types(), number));
    archetypes_[source].set_remove_edge(number, target);
    archetypes_[target].set_add_edge(number, source);
  }
  if (target >= archetypes_.size()) fault("Target table not found");
  archetypes_[target].reserve_rows(1);
  return target;
}

void World::insert_new(Entity e, ComponentNumber number, const ComponentInfo* info, void* value) {
  internal::ComponentSlot& slot = components_[number];
  // A sparse insert leaves the entity's row and archetype unchanged.
  if (slot.sparse) {
    slot.sparse->insert_any(e.index, value);
    return;
  }
  const uint32_t target = prepare_add(records_[e.index].archetype, number);
  migrate(e, target, info, value);
}

void World::migrate(Entity e, uint32_t target_id, const ComponentInfo* added_info, void* added) {
  internal::EntityRecord& record = records_[e.index];
  if (record.archetype >= archetypes_.size()) fault("Entity should be in an archetype");
  if (target_id >= archetypes_.size()) fault("Target table not found");
  Archetype& source = archetypes_[record.archetype];
  Archetype& target = archetypes_[target_id];
  const uint32_t row = record.row;
  if (row >= source.size()) fault("Entity should have a row");

  // Check before moving anything, so a fault leaves the row where it was.
  for (const ArchetypeType& type : target.types()) {
    // Each target column must come from the source or be the added value, checked before any push.
    if (source.column_of(type.number) == kNone && type.info != added_info) {
      fault("Component missing during migration");
    }
  }
  target.reserve_rows(1);
  for (uint32_t i = 0; i < target.column_count(); ++i) {
    const ArchetypeType& type = target.types()[i];
    const uint32_t from = source.column_of(type.number);
    if (from == kNone) {
      target.column(i).push_any(added_info, added);
    } else {
      // push_any move-constructs from the source row, leaving a moved-from value for the
      // swap_remove below to drop.
      target.column(i).push_any(type.info, source.column(from).at(row));
    }
  }
  const uint32_t new_row = target.push_entity(e);
  // Drops what the target lacks and the moved-from husks of the rest.
  if (const std::optional<Entity> moved = source.swap_remove(row)) records_[moved->index].row = row;
  record.archetype = target_id;
  record.row = new_row;
  // Afterwards the new row must hold e and every target column must have as many rows as there are
  // entities.
  if (target.entities()[new_row] != e || !target.consistent()) {
    fault("Entity should be in target archetype after move");
  }
  count_migration(target_id);
}

void World::count_migration(uint32_t target) {
  ++stats_.migrations;
  if (stats_.migrations % kSampleEvery != 0) return;
  const Archetype& archetype = archetypes_[target];
  auto found = stats_.combination_counts.find(archetype.type_ids());
  if (found == stats_.combination_counts.end()) {
    found = stats_.combination_counts.emplace(archetype.type_ids(), 0).first;
  }
  const uint64_t count = ++found->second;
  // Equality fires the log once per combination, on the sample that brings its count to exactly
  // 100.
  if (count == MigrationStats::hot_threshold && log_) {
    log_("🔥 [Archetype Migration] Hot combination detected: " + describe(archetype.types()) +
         " (count: " + std::to_string(count) + ")");
  }
}

}  // namespace ecs
