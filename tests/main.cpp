#include <gtest/gtest.h>

#include "app/AppComponents.h"

// The tests load maps, templates and screens as the game does, so every
// component class is registered first, as the game's main does.
int main(int argc, char** argv) {
  RegisterAllComponents();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
