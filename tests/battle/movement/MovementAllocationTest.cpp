/*
 * Checks how movement uses memory. One test runs forty drilled fighters for 400 steps to warm up,
 * then expects the allocation counter to stand still for 100 more. The other destroys one
 * component, makes a second, and expects a new state at an old address without the old listeners
 * or requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/movement/MovementComponent.h"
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
    // Read only after the warm-up, so memory taken while buffers first grow does not count; step
    // runs on from 400, so the drills see no restart.
    const size_t before = testsupport::AllocationCount();
    for (; step < 500; ++step) {
        drills.Post(step);
        world.Step();
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}

// A movement's states and request queue take the memory an ended movement
// left: the new one hears none of the old one's listeners and starts with
// no requests.
TEST(MovementAllocationTest, AMovementMadeAfterAnEndedOneStartsAfresh) {
    struct Listener {
        int heard = 0;
        void Hear() { ++heard; }
    };
    const auto make = [] {
        return std::make_unique<MovementComponent>(std::make_shared<MovementConfigData>(), 0.0f, Direction::Right,
                                                   true, false, 10.0f);
    };
    Listener old;
    // These pointers outlive the states they point to, so they are only compared as addresses,
    // never dereferenced.
    std::vector<const IState*> oldStates;
    {
        auto ended = make();
        ended->ListenToEnterJump({&old, &Listener::Hear});
        ended->ListenToEnterDash({&old, &Listener::Hear});
        ended->AddMovingRequest(RunRequest(AccessLevel::UserAccess, ended->runData, Direction::Right, true, false));
        for (const MoveState state : {MoveState::OnGround, MoveState::JumpFall, MoveState::Dash}) {
            ended->SetState(state);
            oldStates.push_back(&ended->CurState());
        }
        ASSERT_FALSE(ended->MovingRequestQueue().empty());
        // Setting the states above already reached this listener, so it is cleared to let only
        // later calls show in the count.
        old.heard = 0;
    }
    auto made = make();
    Listener own;
    made->ListenToEnterJump({&own, &Listener::Hear});
    made->SetState(MoveState::JumpFall);
    EXPECT_NE(std::find(oldStates.begin(), oldStates.end(), &made->CurState()), oldStates.end())
        << "the new state was not made in an ended one's memory";
    made->SetState(MoveState::Dash);
    EXPECT_EQ(old.heard, 0);
    EXPECT_EQ(own.heard, 1);
    EXPECT_TRUE(made->MovingRequestQueue().empty());
}

}  // namespace
}  // namespace battle
