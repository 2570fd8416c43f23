#include <gtest/gtest.h>

#include <vector>

#include "support/battle/FighterDrills.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

TEST(MovementAllocationTest, BusyFightersAllocateNothingAfterWarmUp) {
    testing::MovementTestWorld world;
    std::vector<core::Entity*> fighters;
    for (int i = 0; i < 40; ++i) fighters.push_back(&world.AddFighter({-8.0f + 1.5f * static_cast<float>(i), 0.0f, 0.0f}));
    testing::FighterDrills drills(fighters);
    int step = 0;
    for (; step < 400; ++step) {
        drills.Post(step);
        world.Step();
    }
    const size_t before = testsupport::AllocationCount();
    for (; step < 500; ++step) {
        drills.Post(step);
        world.Step();
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace battle
