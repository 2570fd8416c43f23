/*
 * Drives the online gift countdown of a hero through simulated time and reads the remaining
 * seconds straight from the hero's record. The timer changes nothing until it is activated with a
 * hero, and it then takes steps in milliseconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Service.h"
#include "features/liveevents/XmasOnlineTimer.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

class OnlineCountdown : public testing::Test {
protected:
    void SetUp() override {
        auto account = std::make_shared<userdata::UserData>();
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        // hero points to the character held by the account, so it is meant for use only until
        // TearDown unsets that account.
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(account);
    }
    void TearDown() override { core::Service::Unset<userdata::UserData>(); }

    float& TimeToClaim() { return hero->GetXmasOnlineData().timeToClaim; }

    userdata::MainCharacterData* hero = nullptr;
    features::XmasOnlineTimer timer;
};

TEST_F(OnlineCountdown, RunsOnlyOnceActivated) {
    TimeToClaim() = 60.0f;
    timer.OnSimTime(20);
    EXPECT_FLOAT_EQ(TimeToClaim(), 60.0f);
    timer.Activate(*hero);
    // 50 steps of 20 ms make 1 second, so 60 falls to 59; the tolerance covers rounding over the
    // repeated float subtractions.
    for (int step = 0; step < 50; ++step) timer.OnSimTime(20);
    EXPECT_NEAR(TimeToClaim(), 59.0f, 1e-3f);
}

// The last step may take it below 0; from there it no longer changes.
TEST_F(OnlineCountdown, StopsOnceAtOrBelowZeroWithoutClamping) {
    timer.Activate(*hero);
    TimeToClaim() = 0.01f;
    timer.OnSimTime(20);
    EXPECT_NEAR(TimeToClaim(), -0.01f, 1e-6f);
    timer.OnSimTime(20);
    EXPECT_NEAR(TimeToClaim(), -0.01f, 1e-6f);
}

}  // namespace GAME_FILE_LOCAL
