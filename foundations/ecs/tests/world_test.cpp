/*
 * Exercises ecs::World through its public calls: entity handles with index and generation,
 * archetype tables keyed by sorted component sets, insert and remove migrations between them,
 * sparse components kept outside tables, resources, and migration statistics with a logged hot
 * combination. Each test builds its own World, so archetype and migration counts start fresh.
 * Tracked reports leaks and double destruction through a shared live counter.
 */
#include "ecs/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace world_test {

struct Position {
  int x = 0;
  int y = 0;
};
struct Velocity {
  int dx = 0;
};
struct Name {
  std::string text;
};
struct Marker {
  std::string why;
};

// Counts live instances so leaks and double drops show up.
struct Tracked {
  // Every constructor increments *live and the destructor decrements it, so a moved-from Tracked
  // still counts until it is destroyed; the int behind live must outlive every instance.
  Tracked(int* live, std::string text) : live(live), text(std::move(text)) { ++*live; }
  Tracked(const Tracked& other) : live(other.live), text(other.text) { ++*live; }
  Tracked(Tracked&& other) noexcept : live(other.live), text(std::move(other.text)) { ++*live; }
  Tracked& operator=(const Tracked&) = default;
  Tracked& operator=(Tracked&&) noexcept = default;
  ~Tracked() { --*live; }
  int* live;
  std::string text;
};

}  // namespace world_test

namespace twin_probe {
ecs::TypeId other_twin_id();
void insert_other_twin(ecs::World& world, ecs::Entity e);
bool sees_other_twin(const ecs::World& world, ecs::Entity e);
}  // namespace twin_probe

namespace {

using ecs::Entity;
using ecs::World;
using namespace world_test;

TEST(World, SpawnReusesIndex) {
  World world;
  const Entity first = world.spawn(Position{1, 2});
  // The test expects despawn to report false for a handle that is no longer alive.
  EXPECT_TRUE(world.despawn(first));
  EXPECT_FALSE(world.despawn(first));

  const Entity second = world.spawn(Position{3, 4});
  EXPECT_EQ(second.index, first.index);
  // A reused index carries a higher generation, which is what makes the old handle read as dead
  // and get<Position> return nullptr for it.
  EXPECT_GT(second.generation, first.generation);
  EXPECT_FALSE(world.is_alive(first));
  EXPECT_TRUE(world.is_alive(second));
  EXPECT_EQ(world.get<Position>(first), nullptr);
  EXPECT_EQ(world.get<Position>(second)->x, 3);
  EXPECT_FALSE(world.is_alive(Entity{99, 0}));
}

TEST(World, FreedIndicesAreReusedLastInFirstOut) {
  World world;
  const Entity a = world.spawn();
  const Entity b = world.spawn();
  const Entity c = world.spawn();
  EXPECT_EQ(b.index, 1U);
  world.despawn(a);
  world.despawn(c);
  // a (index 0) and then c (index 2) were freed, so spawns hand back 2, then 0, and only then a
  // fresh index 3; with b that makes 4 live entities.
  EXPECT_EQ(world.spawn().index, c.index);
  EXPECT_EQ(world.spawn().index, a.index);
  EXPECT_EQ(world.spawn().index, 3U);
  EXPECT_EQ(world.entity_count(), 4U);
}

TEST(World, DespawnFirstOfThreeMovesLastIntoRowZero) {
  World world;
  const Entity a = world.spawn(Position{1, 1}, Name{"first"});
  const Entity b = world.spawn(Position{2, 2}, Name{"second"});
  const Entity c = world.spawn(Name{"third"}, Position{3, 3});  // same set, other order
  ASSERT_EQ(world.location(c)->archetype, world.location(a)->archetype);
  EXPECT_EQ(world.location(c)->row, 2U);

  world.despawn(a);
  // Row 0 is refilled with the last row, c, instead of shifting the rows, so b keeps row 1 and c's
  // values must arrive intact.
  EXPECT_EQ(world.location(c)->row, 0U);
  EXPECT_EQ(world.location(b)->row, 1U);
  EXPECT_EQ(world.get<Name>(c)->text, "third");
  EXPECT_EQ(world.get<Position>(c)->y, 3);
  EXPECT_EQ(world.get<Name>(b)->text, "second");
  EXPECT_EQ(world.entity_count(), 2U);
}

TEST(World, ArchetypesAreNumberedInCreationOrderWithSortedTypes) {
  World world;
  // Archetype 0 is the empty set that exists before any spawn; the next two sets get ids 1 and 2
  // in spawn order.
  EXPECT_EQ(world.archetype_count(), 1U);  // the empty set
  const Entity e = world.spawn(Velocity{1}, Position{});
  const Entity f = world.spawn(Name{"x"});
  EXPECT_EQ(world.location(e)->archetype, 1U);
  EXPECT_EQ(world.location(f)->archetype, 2U);
  const auto& types = world.archetype_types(1);
  ASSERT_EQ(types.size(), 2U);
  // The types of {Velocity, Position} are stored sorted by TypeId, not in argument order.
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  EXPECT_EQ(world.archetype_count(), 3U);
}

TEST(World, InsertRemoveRoundTripUsesCachedEdges) {
  World world;
  const Entity other = world.spawn(Position{7, 7});
  const Entity e = world.spawn(Position{5, 6});
  const uint32_t home = world.location(e)->archetype;

  world.insert(e, Velocity{9});
  EXPECT_NE(world.location(e)->archetype, home);
  EXPECT_EQ(world.get<Position>(e)->y, 6);
  EXPECT_EQ(world.get<Velocity>(e)->dx, 9);
  const auto removed = world.remove<Velocity>(e);
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(removed->dx, 9);
  EXPECT_EQ(world.location(e)->archetype, home);
  EXPECT_FALSE(world.has<Velocity>(e));
  EXPECT_EQ(world.get<Position>(e)->x, 5);

  const size_t archetypes = world.archetype_count();
  const uint64_t lookups = world.archetype_lookups();
  world.insert(other, Velocity{1});
  EXPECT_EQ(world.remove<Velocity>(other)->dx, 1);
  // e's round trip created the {Position, Velocity} archetype and its edges, so other's round trip
  // needs no lookup; the four migrations are e's and other's insert and remove.
  EXPECT_EQ(world.archetype_lookups(), lookups);  // both transitions came from the cache
  EXPECT_EQ(world.archetype_count(), archetypes);
  EXPECT_EQ(world.migration_stats().migrations, 4U);
  EXPECT_EQ(world.get<Position>(other)->x, 7);
  EXPECT_EQ(world.get<Position>(e)->x, 5);
}

TEST(World, InsertReplacesPresentValueWithoutMigrating) {
  World world;
  const Entity e = world.spawn(Name{"old"});
  world.insert(e, Name{"new"});
  EXPECT_EQ(world.get<Name>(e)->text, "new");
  EXPECT_EQ(world.migration_stats().migrations, 0U);
  EXPECT_FALSE(world.remove<Position>(e).has_value());
}

TEST(World, DeadHandlesResolveToNothing) {
  World world;
  const Entity e = world.spawn(Position{}, Name{"gone"});
  world.despawn(e);
  // Every call on a despawned handle fails without touching the row that index used to own.
  EXPECT_FALSE(world.insert(e, Velocity{1}));
  EXPECT_FALSE(world.remove<Position>(e).has_value());
  EXPECT_EQ(world.get<Name>(e), nullptr);
  EXPECT_FALSE(world.has<Position>(e));
  EXPECT_EQ(world.location(e), std::nullopt);
  EXPECT_EQ(world.migration_stats().migrations, 0U);
}

TEST(World, RemovingLastComponentLeavesEntityAlive) {
  World world;
  const Entity e = world.spawn(Name{"only"});
  EXPECT_EQ(world.remove<Name>(e)->text, "only");
  EXPECT_TRUE(world.is_alive(e));
  // With its last component gone the entity sits in archetype 0, the empty set, and can take
  // components again.
  EXPECT_EQ(world.location(e)->archetype, 0U);
  world.insert(e, Name{"back"});
  EXPECT_EQ(world.get<Name>(e)->text, "back");
}

TEST(World, SparseComponentsStayOutOfTables) {
  World world;
  // Registration comes before any Marker is stored; afterwards Marker never changes an entity's
  // archetype, so a and b share one and no migration is counted.
  world.register_sparse<Marker>();
  const Entity a = world.spawn(Position{1, 0}, Marker{"spawned"});
  const Entity b = world.spawn(Position{2, 0});
  EXPECT_EQ(world.location(a)->archetype, world.location(b)->archetype);
  const size_t archetypes = world.archetype_count();

  world.insert(b, Marker{"inserted"});
  world.insert(b, Marker{"replaced"});
  EXPECT_EQ(world.get<Marker>(a)->why, "spawned");
  EXPECT_EQ(world.get<Marker>(b)->why, "replaced");
  EXPECT_EQ(world.remove<Marker>(a)->why, "spawned");
  EXPECT_FALSE(world.has<Marker>(a));
  EXPECT_EQ(world.migration_stats().migrations, 0U);
  EXPECT_EQ(world.archetype_count(), archetypes);

  // A despawned entity's sparse value must not leak to the index's next owner.
  world.despawn(b);
  const Entity reused = world.spawn(Position{});
  ASSERT_EQ(reused.index, b.index);
  EXPECT_FALSE(world.has<Marker>(reused));
  EXPECT_FALSE(world.has<Marker>(b));

  world.spawn(Velocity{});
  // Velocity already lives in an archetype table, so registering it as sparse afterwards is
  // expected to throw std::logic_error.
  EXPECT_THROW(world.register_sparse<Velocity>(), std::logic_error);
}

TEST(World, ResourcesReplaceAndRemove) {
  World world;
  EXPECT_EQ(world.resource<Name>(), nullptr);
  world.insert_resource(Name{"board"});
  world.insert_resource(Name{"replaced"});
  // Resources are keyed by type: the second Name replaces the first, and the int resource is kept
  // separately.
  world.insert_resource(42);
  ASSERT_NE(world.resource<Name>(), nullptr);
  EXPECT_EQ(world.resource<Name>()->text, "replaced");
  world.resource<Name>()->text = "edited";
  const World& view = world;
  EXPECT_EQ(view.resource<Name>()->text, "edited");

  EXPECT_EQ(world.remove_resource<Name>()->text, "edited");
  EXPECT_EQ(world.resource<Name>(), nullptr);
  EXPECT_FALSE(world.remove_resource<Name>().has_value());
  EXPECT_EQ(*world.resource<int>(), 42);
}

TEST(World, HotCombinationLoggedOnceAtHundred) {
  World world;
  std::vector<std::string> lines;
  world.set_log_sink([&](std::string_view line) { lines.emplace_back(line); });
  const Entity e = world.spawn(Position{});

  // Odd migrations add Velocity, even ones remove it: every 10th lands on {Position}.
  for (int i = 0; i < 499; ++i) {
    world.insert(e, Velocity{i});
    world.remove<Velocity>(e);
  }
  // 499 round trips make 998 migrations and this insert is the 999th, so no combination has
  // reached 100 samples yet.
  world.insert(e, Velocity{});
  EXPECT_TRUE(lines.empty());
  world.remove<Velocity>(e);  // migration 1000: the 100th sample of {Position}
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0], "🔥 [Archetype Migration] Hot combination detected: [world_test::Position] (count: 100)");

  for (int i = 0; i < 500; ++i) {
    world.insert(e, Velocity{i});
    world.remove<Velocity>(e);
  }
  // Another 1000 migrations bring the count for {Position} to 200, yet no second line is logged.
  EXPECT_EQ(lines.size(), 1U);
  const auto& stats = world.migration_stats();
  EXPECT_EQ(stats.migrations, 2000U);
  EXPECT_EQ(stats.combination_counts.at({ecs::type_id<Position>()}), 200U);
  EXPECT_EQ(stats.combination_counts.size(), 1U);
}

TEST(World, NonTrivialComponentsAreDroppedExactlyOnce) {
  int live = 0;
  {
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 10; ++i) {
      std::string text = "t";
      text += std::to_string(i);  // (not "t" + ...: GCC 12 -Wrestrict false positive)
      entities.push_back(world.spawn(Tracked(&live, std::move(text)), Position{}));
    }
    EXPECT_EQ(live, 10);
    // Adding Velocity moves every row to a new archetype; live staying at 10 means each moved-from
    // value was destroyed and none was duplicated.
    for (const Entity e : entities) world.insert(e, Velocity{});  // migrates every row
    EXPECT_EQ(live, 10);
    {
      const auto taken = world.remove<Tracked>(entities[3]);
      EXPECT_EQ(taken->text, "t3");
      // taken holds the removed value in an optional, so the count drops only when taken leaves
      // scope.
      EXPECT_EQ(live, 10);
    }
    EXPECT_EQ(live, 9);
    world.despawn(entities[0]);
    world.despawn(entities[9]);
    EXPECT_EQ(live, 7);
    EXPECT_EQ(world.get<Tracked>(entities[8])->text, "t8");

    const Tracked kept(&live, "copied");
    const Entity copy = world.spawn(kept);  // an lvalue is copied, not moved from
    EXPECT_EQ(kept.text, "copied");
    EXPECT_EQ(world.get<Tracked>(copy)->text, "copied");
    world.insert_resource(Tracked(&live, "resource"));
    world.insert_resource(Tracked(&live, "resource 2"));
    // 7 stored entities plus kept, its copy in copy, and one resource; the second resource
    // replaced the first and the temporaries are already gone.
    EXPECT_EQ(live, 10);
  }
  // Destroying the World must release every stored component and the resource, while kept ends
  // with the inner scope.
  EXPECT_EQ(live, 0);
}

struct Twin {
  int value = 0;
};

TEST(World, DistinctTypesSharingAnIdAreKeptApart) {
  // The assertion pins down that the two Twin types really collide; without it the checks below
  // would pass trivially.
  ASSERT_EQ(ecs::type_id<Twin>(), twin_probe::other_twin_id());
  World world;
  const Entity e = world.spawn(Twin{7});
  EXPECT_FALSE(twin_probe::sees_other_twin(world, e));
  EXPECT_THROW(twin_probe::insert_other_twin(world, e), std::logic_error);
  EXPECT_EQ(world.get<Twin>(e)->value, 7);
}

TEST(World, MoveOnlyComponents) {
  World world;
  // std::unique_ptr cannot be copied, so spawn, the migration caused by inserting Name, and remove
  // must all move values.
  const Entity e = world.spawn(std::make_unique<int>(5));
  world.insert(e, Name{"with pointer"});
  EXPECT_EQ(**world.get<std::unique_ptr<int>>(e), 5);
  const auto owned = world.remove<std::unique_ptr<int>>(e);
  ASSERT_TRUE(owned.has_value());
  EXPECT_EQ(**owned, 5);
  EXPECT_EQ(world.get<Name>(e)->text, "with pointer");
}

TEST(World, ManyEntitiesSurviveTableGrowthAndChurn) {
  World world;
  std::vector<Entity> alive;
  for (int round = 0; round < 50; ++round) {
    // Name holds round * 4 + i while Position holds {round, i}, so each survivor's name can be
    // rebuilt from its position after all the migrations.
    for (int i = 0; i < 4; ++i) alive.push_back(world.spawn(Position{round, i}, Name{std::to_string(round * 4 + i)}));
    if (round % 3 == 0) world.insert(alive[alive.size() - 2], Velocity{round});
    if (round % 2 == 0) {
      world.despawn(alive.front());
      alive.erase(alive.begin());
    }
  }
  // 200 spawns minus 25 despawns on even rounds leave 175 entities.
  EXPECT_EQ(world.entity_count(), alive.size());
  for (const Entity e : alive) {
    const Position* p = world.get<Position>(e);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(world.get<Name>(e)->text, std::to_string(p->x * 4 + p->y));
  }
}

}  // namespace
