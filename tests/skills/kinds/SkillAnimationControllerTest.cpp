/*
 * Runs the skill animation controller against a recording fighter and checks which clips it starts
 * and when. The fixture builds a controller from two times, and the fighter writes its calls to a
 * shared log, so a test advances time with Update and then compares the state with the logged
 * clips. The last test decodes small JSON records and checks their derived times, plain fields and
 * defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonOperations.h"
#include "platform/json/Mapper.h"
#include "skills/kinds/ProjectileMovementInfo.h"
#include "skills/kinds/SkillAnimationController.h"
#include "skills/kinds/WeaponVfxInfo.h"
#include "support/skills/CallLog.h"
#include "support/skills/RecordingFighter.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using State = SkillAnimationController::State;

class SkillAnimationControllerTest : public ::testing::Test {
protected:
    // The clip names are fixed here so that the expected log entries can be spelled out; the
    // controller acts on the fixture's fighter, so its calls land in the fixture's log.
    SkillAnimationController Controller(float startLoopTime, float recoveryTime) {
        SkillAnimationConfig config;
        config.startLoopTime = startLoopTime;
        config.recoveryTime = recoveryTime;
        config.animLoop = "Loop";
        config.animRecovery = "Recovery";
        return SkillAnimationController(config, fighter);
    }
    std::vector<std::string> Played() const { return log->Starting("fighter 1 PlayAnimation"); }

    // Must stay declared before the fighter, whose initializer takes this pointer; members are
    // initialized in the order of declaration.
    std::shared_ptr<testing::CallLog> log = std::make_shared<testing::CallLog>();
    testing::RecordingFighter fighter{nullptr, 1, "heroes", log};
};

TEST_F(SkillAnimationControllerTest, LoopsFromItsTimeAndRecoversOnlyAfterItsTime) {
    auto controller = Controller(0.5f, 1.0f);
    struct Step {
        float dt;
        State state;
        // Total clips logged so far, not those of this step, so an unchanged number proves that no
        // clip was started again.
        std::size_t played;
    };
    // Reaching the loop time starts the loop; reaching the recovery time
    // exactly does not yet recover.
    for (const Step& step : {Step{0.25f, State::Startup, 0}, Step{0.25f, State::Loop, 1}, Step{0.5f, State::Loop, 1},
                             Step{0.25f, State::Recovery, 2}, Step{5.0f, State::Recovery, 2}}) {
        controller.Update(step.dt);
        EXPECT_EQ(controller.CurrentState(), step.state) << controller.Elapsed();
        EXPECT_EQ(Played().size(), step.played) << controller.Elapsed();
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"fighter 1 PlayAnimation Loop", "fighter 1 PlayAnimation Recovery"}));
}

TEST_F(SkillAnimationControllerTest, ALongUpdateGoesStraightToRecoveryThroughTheLoop) {
    auto controller = Controller(0.5f, 1.0f);
    // One step of 3.0 passes both times at once, yet the loop clip must still be logged before the
    // recovery clip.
    controller.Update(3.0f);
    EXPECT_EQ(controller.CurrentState(), State::Recovery);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fighter 1 PlayAnimation Loop", "fighter 1 PlayAnimation Recovery"}));
}

TEST(SmallSkillRecords, DecodeFromSkillTunablesByFieldName) {
    const auto movement = platform::json::JsonDeserializationOperation(
                              R"({"appearFrame": 15, "scaleDurationInFrames": 6, "standbyDurationInFrames": 30,
                                  "flyDurationInFrame": 45, "flyDestinationOffset": {"x": 4, "y": -1},
                                  "scale": {"x": 1, "y": 2, "z": 1}})")
                              .Act<ProjectileMovementInfo>();
    // Frame counts turn into seconds at 30 frames per second: 15 / 30 = 0.5, 6 / 30 = 0.2, 30 / 30
    // = 1.0 and 45 / 30 = 1.5.
    EXPECT_FLOAT_EQ(movement.AppearTime(), 0.5f);
    EXPECT_FLOAT_EQ(movement.ScaleTime(), 0.2f);
    EXPECT_FLOAT_EQ(movement.StandbyTime(), 1.0f);
    EXPECT_FLOAT_EQ(movement.FlyTime(), 1.5f);
    EXPECT_EQ(movement.flyDestinationOffset.x, 4.0f);
    EXPECT_EQ(movement.scale.y, 2.0f);
    // Absent keys keep the defaults.
    EXPECT_EQ(movement.scaleFrom.x, 0.0f);
    EXPECT_EQ(movement.appearPositionOffset.y, 0.0f);

    const auto weapon = platform::json::JsonDeserializationOperation(R"({"visualId": 12, "vfxPrefabPath": "Fx/Sword"})")
                            .Act<WeaponVfxInfo2>();
    EXPECT_EQ(weapon.visualId, 12);
    EXPECT_EQ(weapon.vfxPrefabPath, "Fx/Sword");

    const auto animation =
        platform::json::JsonDeserializationOperation(
            R"({"startLoopTime": 0.3, "recoveryTime": 2, "animLoop": "Spin", "animRecovery": "SpinEnd"})")
            .Act<SkillAnimationConfig>();
    EXPECT_FLOAT_EQ(animation.startLoopTime, 0.3f);
    EXPECT_EQ(animation.animRecovery, "SpinEnd");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
