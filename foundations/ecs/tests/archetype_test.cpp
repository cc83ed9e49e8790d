/*
 * Unit tests for the archetype helpers and table: sorted type-list building, column lookup by
 * component number, swap-removal reporting, and edge caching.
 */
#include "ecs/archetype.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using ecs::Entity;
using ecs::internal::Archetype;
using ecs::internal::ArchetypeType;
using ecs::internal::component_info;
using ecs::internal::kNone;

// Empty tag types used only for their distinct type ids.
struct A {};
struct B {};
struct C {};

template <class T>
ArchetypeType type_of(uint32_t number) {
  return ArchetypeType{ecs::type_id<T>(), number, component_info<T>()};
}

TEST(Archetype, TypeListsStaySorted) {
  std::vector<ArchetypeType> types;
  types = ecs::internal::with_type(types, type_of<A>(0));
  types = ecs::internal::with_type(types, type_of<B>(1));
  types = ecs::internal::with_type(types, type_of<C>(2));
  // Adding B again must leave the list at three types.
  types = ecs::internal::with_type(types, type_of<B>(1));  // already there
  ASSERT_EQ(types.size(), 3U);
  // Checks that ids strictly ascend, whatever values type_id gives the three types.
  EXPECT_TRUE(types[0].id < types[1].id && types[1].id < types[2].id);

  std::vector<ArchetypeType> shuffled{type_of<C>(2), type_of<A>(0), type_of<B>(1)};
  ecs::internal::sort_types(shuffled);
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(shuffled[i].id, types[i].id);

  const auto without_b = ecs::internal::without_type(types, 1);
  ASSERT_EQ(without_b.size(), 2U);
  for (const ArchetypeType& type : without_b) EXPECT_NE(type.number, 1U);
}

TEST(Archetype, SwapRemoveReportsTheMovedEntity) {
  // Numbers 3 and 1 are unrelated to id order; column_of must map each regardless.
  std::vector<ArchetypeType> types{type_of<int>(3), type_of<std::string>(1)};
  ecs::internal::sort_types(types);
  Archetype table(5, types);
  const uint32_t ints = table.column_of(3);
  const uint32_t texts = table.column_of(1);
  ASSERT_NE(ints, kNone);
  ASSERT_NE(texts, kNone);
  EXPECT_EQ(table.column_of(0), kNone);
  EXPECT_EQ(table.column_of(99), kNone);

  for (uint32_t i = 0; i < 3; ++i) {
    table.reserve_rows(1);
    table.column(ints).emplace<int>(static_cast<int>(i));
    table.column(texts).emplace<std::string>("row " + std::to_string(i));
    EXPECT_EQ(table.push_entity(Entity{i * 10, 0}), i);
  }
  EXPECT_TRUE(table.consistent());
  // Removing row 0 of three moves entity 20 from row 2 into row 0, and that entity is reported.
  EXPECT_EQ(table.swap_remove(0), (Entity{20, 0}));
  EXPECT_EQ(*table.column(texts).typed_at<std::string>(0), "row 2");
  // After the first removal there are two rows, so row 1 is the last and nothing moves.
  EXPECT_EQ(table.swap_remove(1), std::nullopt);  // last row: nothing moved
  EXPECT_EQ(table.size(), 1U);
  EXPECT_TRUE(table.consistent());
}

TEST(Archetype, EdgesStartEmptyAndCache) {
  Archetype table(0, {});
  // A fresh table has no cached edges.
  EXPECT_EQ(table.add_edge(4), kNone);
  table.set_add_edge(4, 7);
  table.set_remove_edge(2, 1);
  EXPECT_EQ(table.add_edge(4), 7U);
  EXPECT_EQ(table.remove_edge(2), 1U);
  // Add and remove edges are kept apart: the remove edge set for 2 does not answer add_edge(2).
  EXPECT_EQ(table.add_edge(2), kNone);
}

}  // namespace
