/*
 * Unit tests for Column, SparseSet and AnyBox that store Tracked, whose shared live counter
 * exposes leaks and double drops across swap-removal, growth, take, erase and destruction, plus
 * the column's rejection of a value of another type.
 */
#include "ecs/storage.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ecs::internal::AnyBox;
using ecs::internal::Column;
using ecs::internal::component_info;
using ecs::internal::SparseSet;

// Counts live instances so leaks and double drops show up.
struct Tracked {
  Tracked(int* live, std::string text) : live(live), text(std::move(text)) { ++*live; }
  // Moves also increment, so each moved-from value counts as live until it is destroyed.
  Tracked(Tracked&& other) noexcept : live(other.live), text(std::move(other.text)) { ++*live; }
  Tracked& operator=(Tracked&&) noexcept = default;
  ~Tracked() { --*live; }
  int* live;
  std::string text;
};

TEST(Storage, ColumnSwapRemoveDropsAndFillsHole) {
  int live = 0;
  {
    Column column(component_info<Tracked>());
    // Enough values to force several reallocations of non-trivial values.
    for (int i = 0; i < 20; ++i) column.emplace<Tracked>(&live, "value number " + std::to_string(i));
    EXPECT_EQ(live, 20);
    column.swap_remove(0);
    EXPECT_EQ(live, 19);
    ASSERT_EQ(column.size(), 19U);
    // Removing row 0 moved the last value, number 19, into it, while row 18 still holds number 18.
    EXPECT_EQ(column.typed_at<Tracked>(0)->text, "value number 19");
    EXPECT_EQ(column.typed_at<Tracked>(18)->text, "value number 18");
    column.swap_remove(18);  // the last row: nothing moves
    EXPECT_EQ(column.typed_at<Tracked>(17)->text, "value number 17");
    // take removes row 1 and moves its value out; live stays 18 because taken now holds the value
    // that left.
    Tracked taken = column.take<Tracked>(1);
    EXPECT_EQ(taken.text, "value number 1");
    EXPECT_EQ(live, 18);
  }
  // Leaving the scope destroys the column's values and taken, so the count returns to zero.
  EXPECT_EQ(live, 0);
}

TEST(Storage, ColumnRefusesOtherType) {
  Column column(component_info<int>());
  double wrong = 1.0;
  try {
    column.push_any(component_info<double>(), &wrong);
    FAIL() << "push of another type was accepted";
  } catch (const std::logic_error& error) {
    // The message is compared exactly, and the size check below shows the rejected push stored
    // nothing.
    EXPECT_STREQ(error.what(), "Type mismatch in AnyVec::push_any");
  }
  EXPECT_EQ(column.size(), 0U);
}

TEST(Storage, SparseSetKeepsSlotsConsistent) {
  int live = 0;
  {
    SparseSet set(component_info<Tracked>());
    for (uint32_t index : {7U, 2U, 40U}) {
      Tracked value(&live, "entity " + std::to_string(index));
      // insert_any moves from value, whose moved-from husk is destroyed at the end of each
      // iteration.
      set.insert_any(index, &value);
    }
    EXPECT_EQ(live, 3);
    EXPECT_TRUE(set.erase(7));  // dense slot 0: index 40's value moves into it
    EXPECT_FALSE(set.erase(7));
    EXPECT_FALSE(set.contains(7));
    EXPECT_EQ(static_cast<Tracked*>(set.get(40))->text, "entity 40");
    EXPECT_EQ(static_cast<Tracked*>(set.get(2))->text, "entity 2");
    // An index beyond every stored one yields nullptr rather than failing.
    EXPECT_EQ(set.get(1000), nullptr);
    const auto taken = set.take<Tracked>(2);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->text, "entity 2");
    // A second take of the same index finds nothing.
    EXPECT_FALSE(set.take<Tracked>(2).has_value());
    EXPECT_EQ(set.size(), 1U);
  }
  EXPECT_EQ(live, 0);
}

TEST(Storage, AnyBoxAnswersOnlyItsOwnType) {
  int live = 0;
  {
    AnyBox box = AnyBox::make(Tracked(&live, "resource"));
    ASSERT_NE(box.get<Tracked>(), nullptr);
    EXPECT_EQ(box.get<Tracked>()->text, "resource");
    EXPECT_EQ(box.get<int>(), nullptr);
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
