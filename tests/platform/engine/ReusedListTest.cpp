#include <gtest/gtest.h>

#include "platform/engine/ReusedList.h"

namespace {

// A list handed back keeps its room for the next borrower, and a borrower
// nested inside another gets a list of its own: the outer one's items stay.
TEST(ReusedList, KeepsItsRoomAndGivesANestedBorrowerItsOwn) {
  const int* room = nullptr;
  {
    engine::ReusedList<int> outer;
    outer->assign(100, 7);
    room = outer->data();
    {
      engine::ReusedList<int> inner;
      EXPECT_TRUE(inner->empty());
      inner->push_back(1);
      EXPECT_NE(inner->data(), room);
    }
    EXPECT_EQ(outer->size(), 100u);
    EXPECT_EQ(outer->front(), 7);
  }
  engine::ReusedList<int> again;
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 100u);
  EXPECT_EQ(again->data(), room) << "the larger list was kept";
}

}  // namespace
