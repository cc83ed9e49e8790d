/*
 * Implements the archetype table: one column per type in its id-sorted type list plus a parallel
 * entity vector, so row r of every column and entities_[r] belong to one entity. column_of_ maps a
 * component number to its column, and per-number edge vectors cache the archetype reached by
 * adding or removing that number. Rows leave by swap-removal, and the free helpers build the
 * sorted type lists that archetypes are keyed by.
 */
#include "ecs/archetype.hpp"

#include <algorithm>
#include <utility>

namespace ecs::internal {

namespace {

// Ordering by type id is what keeps type lists sorted and lets with_type binary-search them.
bool by_id(const ArchetypeType& a, const ArchetypeType& b) { return a.id < b.id; }

}  // namespace

Archetype::Archetype(uint32_t id, std::vector<ArchetypeType> types) : id_(id), types_(std::move(types)) {
  type_ids_.reserve(types_.size());
  columns_.reserve(types_.size());
  ComponentNumber highest = 0;
  for (const ArchetypeType& type : types_) {
    type_ids_.push_back(type.id);
    columns_.emplace_back(type.info);
    highest = std::max(highest, type.number);
  }
  // column_of_ is dense over numbers up to the highest present; for numbers {3, 1} it has four
  // entries, with 1 and 3 holding their column indexes and 0 and 2 holding kNone.
  if (!types_.empty()) column_of_.assign(static_cast<size_t>(highest) + 1, kNone);
  for (uint32_t i = 0; i < types_.size(); ++i) column_of_[types_[i].number] = i;
}

void Archetype::set_edge(std::vector<uint32_t>& edges, ComponentNumber number, uint32_t target) {
  // Edge vectors grow on demand with kNone fill, so a number never set reads as no cached target.
  if (number >= edges.size()) edges.resize(static_cast<size_t>(number) + 1, kNone);
  edges[number] = target;
}

void Archetype::reserve_rows(size_t extra) {
  const size_t wanted = entities_.size() + extra;
  // Entity storage at least doubles, so one-row reservations per spawn or migration do not
  // reallocate every time.
  if (wanted > entities_.capacity()) entities_.reserve(std::max(wanted, entities_.capacity() * 2));
  for (Column& column : columns_) column.reserve(wanted);
}

uint32_t Archetype::push_entity(Entity e) {
  entities_.push_back(e);
  return static_cast<uint32_t>(entities_.size() - 1);
}

// Returns the entity moved into row so the caller can repoint its record; nullopt when row was the
// last.
std::optional<Entity> Archetype::swap_remove(uint32_t row) noexcept {
  for (Column& column : columns_) column.swap_remove(row);
  const size_t last = entities_.size() - 1;
  std::optional<Entity> moved;
  if (row != last) {
    entities_[row] = entities_[last];
    moved = entities_[row];
  }
  entities_.pop_back();
  return moved;
}

bool Archetype::consistent() const noexcept {
  return std::all_of(columns_.begin(), columns_.end(),
                     [&](const Column& column) { return column.size() == entities_.size(); });
}

std::vector<ArchetypeType> with_type(const std::vector<ArchetypeType>& types, const ArchetypeType& added) {
  std::vector<ArchetypeType> out;
  out.reserve(types.size() + 1);
  out = types;
  const auto at = std::lower_bound(out.begin(), out.end(), added, by_id);
  // Adding a type already present returns the list unchanged.
  if (at == out.end() || at->id != added.id) out.insert(at, added);
  return out;
}

std::vector<ArchetypeType> without_type(const std::vector<ArchetypeType>& types, ComponentNumber number) {
  std::vector<ArchetypeType> out;
  out.reserve(types.size());
  for (const ArchetypeType& type : types) {
    if (type.number != number) out.push_back(type);
  }
  return out;
}

void sort_types(std::vector<ArchetypeType>& types) { std::sort(types.begin(), types.end(), by_id); }

}  // namespace ecs::internal
