#include <gtest/gtest.h>

#include <memory>

#include "battle/camera/CameraComponent.h"
#include "battle/camera/OpenGateCameraControl.h"
#include "core/BlackBoard.h"
#include "dungeon/modes/daily/InitDailyChallengeBattleCameraCmd.h"

namespace GAME_FILE_LOCAL {

// A gate opening between two rounds moves no camera of the challenge; any
// other mode's camera still shows it.
TEST(DailyChallengeCameraTest, AGateOpeningMovesNoChallengeCamera) {
    struct Case {
        bool challenge;
        size_t queued;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        core::BlackBoard board;
        battle::CameraComponent camera(board);
        if (c.challenge) dungeon::InitDailyChallengeBattleCameraCmd::DailyChallengeCameraComponent(camera);
        camera.AddControl(std::make_unique<battle::OpenGateCameraControl>(battle::CameraAccessLevel::God));
        EXPECT_EQ(camera.queue.size(), c.queued) << (c.challenge ? "challenge" : "adventure");
    }
}

}  // namespace GAME_FILE_LOCAL
