#include "dungeon/ui/hud/UIFollowTarget.h"

#include <cmath>

#include "core/DLog.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void UIFollowTarget::SetVisible(bool value) {
    platform::engine::SceneObject& object = Owner();
    for (int index = 0; index < object.ChildCount(); ++index) object.GetChild(index)->SetActive(value);
    mIsVisible = value;
}

void UIFollowTarget::Follow(platform::engine::SceneObject* followed, platform::engine::Camera* battleCamera,
                            platform::engine::Camera* interfaceCamera) {
    target = followed ? followed->Handle() : platform::engine::ObjectHandle();
    gameCamera = battleCamera;
    uiCamera = interfaceCamera;
    Begin();
}

void UIFollowTarget::Begin() {
    begun = true;
    if (target.Get() == nullptr || gameCamera == nullptr || uiCamera == nullptr) {
        core::DLog::LogError(target.Get() == nullptr ? kNoTargetError : kNoCameraError);
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    if (!disableAffectVisible) SetVisible(false);
}

void UIFollowTarget::Start() {
    if (!begun) Begin();
}

void UIFollowTarget::Update(float) {
    platform::engine::SceneObject* followed = target.Get();
    if (followed == nullptr) return;
    const platform::engine::Vector3 point =
        gameCamera->WorldToViewportPoint(followed->GetTransform().Position() + offset3d);
    const bool inView = (point.z > 0.0f || gameCamera->orthographic) &&
                        (!disableIfInvisible || (point.x > 0.0f && point.x < 1.0f && point.y > 0.0f && point.y < 1.0f));
    if (inView != mIsVisible && !disableAffectVisible) SetVisible(inView);
    if (!inView) {
        OnUpdate(false);
        return;
    }
    platform::engine::Transform& transform = GetTransform();
    const platform::engine::Vector3 local = transform.LocalPositionFor(uiCamera->ViewportToWorldPoint(point));
    transform.SetLocalPosition(platform::engine::Vector3{std::floor(local.x), std::floor(local.y), 0.0f} + offset);
    OnUpdate(true);
}

}  // namespace dungeon
