#pragma once

#include "av/effects/KeyframeCurve.h"
#include "battle/camera/AbsCameraControlData.h"

namespace battle {

class CharacterMediatorComponent;

// Widens the right bound by extend units over duration seconds when a gate
// opens, easing in and out, while the hero waits on the right half of the
// view; done once the hero is on the left half or past the former bound.
// Leaving puts the bound at its full width and gives the hero its input
// back. Once someone else sets the right bound (the next stage's camera
// markers, set as the hero walks through the gate), the bound is theirs: the
// move is done and leaves it as they set it.
class OpenGateCameraControl final : public AbsCameraControlData {
public:
    explicit OpenGateCameraControl(CameraAccessLevel accessLevel);

    void Excute(core::Entity& cameraEntity) override;
    void Update(float deltaTime) override;
    bool Finished() const override;
    void OnExit() override;

    // The hero's viewport x on the scene camera is at most 0.5.
    bool IsInleftCamera() const;
    void SetNewBoundary(float pos);
    // The right bound is no longer the one this move last set.
    bool BoundTakenOver() const;

    CharacterMediatorComponent* mainCharacterMediatorComponent = nullptr;
    CameraComponent* cameraComponent = nullptr;
    // 3u² - 2u³ from (0, 0) to (1, 1), 1 after the end.
    av::KeyframeCurve animationCurve;
    float time = 0.0f;
    float duration = 2.0f;
    float targetPos = 0.0f;
    float originalPos = 0.0f;
    float extend = 45.0f;

private:
    core::Entity* mainCharacter_ = nullptr;
    float boundSet_ = 0.0f;
};

}  // namespace battle
