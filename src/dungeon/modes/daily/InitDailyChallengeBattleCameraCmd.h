#pragma once

#include "dungeon/setup/InitBattleCameraCmd.h"

namespace dungeon {

// A set-up step of the daily challenge: the battle camera's entity, as every
// mode has it, with the challenge's camera, which does not move to show a
// gate opening between two rounds.
class InitDailyChallengeBattleCameraCmd final : public InitBattleCameraCmd {
public:
    using InitBattleCameraCmd::InitBattleCameraCmd;

    // The challenge's camera rule: a gate opening moves no camera.
    static void DailyChallengeCameraComponent(battle::CameraComponent& camera);

private:
    void ConfigureCamera(battle::CameraComponent& camera) override { DailyChallengeCameraComponent(camera); }
};

}  // namespace dungeon
