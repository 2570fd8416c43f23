/*
 * Makes a camera refuse OpenGateCameraControl, matched by its type; the inherited set-up step
 * reaches this rule through ConfigureCamera.
 */
#include "dungeon/modes/daily/InitDailyChallengeBattleCameraCmd.h"

#include "battle/camera/CameraComponent.h"
#include "battle/camera/OpenGateCameraControl.h"

namespace dungeon {

void InitDailyChallengeBattleCameraCmd::DailyChallengeCameraComponent(battle::CameraComponent& camera) {
    camera.RefuseControlKind(typeid(battle::OpenGateCameraControl));
}

}  // namespace dungeon
