/*
 * Checks that ecs::type_id yields a compile-time value that is equal for the same type and
 * distinct for different types, including two instantiations of one template, and that ids can be
 * hashed and strictly ordered. It also checks that internal::type_name gives namespace-qualified
 * names. The twin_probe functions use this file's own Twin, so world_test.cpp can reach a second
 * type that shares its Twin's id.
 */
#include "ecs/type_id.hpp"

#include "ecs/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace velmora_test {
struct Position {
  int x = 0;
};
template <class T>
struct Wrapper {};
}  // namespace velmora_test

namespace {

// Spelled exactly like the Twin of world_test.cpp but a different type: both
// get the same TypeId, and the world must keep them apart.
struct Twin {
  std::string text;
};

}  // namespace

namespace twin_probe {

ecs::TypeId other_twin_id() { return ecs::type_id<Twin>(); }
void insert_other_twin(ecs::World& world, ecs::Entity e) { world.insert(e, Twin{"other"}); }
bool sees_other_twin(const ecs::World& world, ecs::Entity e) { return world.has<Twin>(e); }

}  // namespace twin_probe

namespace {

using velmora_test::Position;
using velmora_test::Wrapper;

TEST(TypeId, DistinctPerTypeAndStable) {
  static_assert(ecs::type_id<Position>() == ecs::type_id<Position>());
  const std::vector<ecs::TypeId> ids{ecs::type_id<Position>(), ecs::type_id<int>(), ecs::type_id<std::string>(),
                                     ecs::type_id<Wrapper<int>>(), ecs::type_id<Wrapper<long>>()};
  // Five different types must give five different ids, so the set keeps all five, and Wrapper<int>
  // must differ from Wrapper<long>.
  const std::unordered_set<ecs::TypeId> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  EXPECT_TRUE(ecs::type_id<int>() < ecs::type_id<Position>() || ecs::type_id<Position>() < ecs::type_id<int>());
}

TEST(TypeId, NamesAreReadable) {
  EXPECT_EQ(ecs::internal::type_name<Position>(), "velmora_test::Position");
  EXPECT_EQ(ecs::internal::type_name<Wrapper<int>>(), "velmora_test::Wrapper<int>");
  EXPECT_EQ(ecs::internal::type_name<int>(), "int");
}

}  // namespace
