#include "dungeon/ui/hud/UIFollowTarget.h"

#include <bit>
#include <cmath>
#include <cstdint>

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
    transform.SetLocalPosition(PlacedAt(transform, point) + offset);
    OnUpdate(true);
}

namespace {

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameBits(platform::engine::Vector3 a, platform::engine::Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

bool UIFollowTarget::PlacingInputs::operator==(const PlacingInputs& other) const {
    return SameBits(point, other.point) && SameBits(eye, other.eye) && orthographic == other.orthographic &&
           SameBits(orthographicSize, other.orthographicSize) && SameBits(fieldOfView, other.fieldOfView) &&
           pixelWidth == other.pixelWidth && pixelHeight == other.pixelHeight && parentId == other.parentId &&
           parentVersion == other.parentVersion;
}

platform::engine::Vector3 UIFollowTarget::PlacedAt(platform::engine::Transform& transform,
                                                   platform::engine::Vector3 point) {
    const platform::engine::SceneObject* parent = Owner().Parent();
    const PlacingInputs inputs{point,
                               uiCamera->GetTransform().Position(),
                               uiCamera->orthographic,
                               uiCamera->orthographicSize,
                               uiCamera->fieldOfView,
                               uiCamera->pixelWidth,
                               uiCamera->pixelHeight,
                               parent != nullptr ? parent->Id() : 0,
                               parent != nullptr ? parent->GetTransform().WorldVersion() : 0};
    if (placedKept_ && inputs == keptInputs_) return keptPlaced_;
    const platform::engine::Vector3 local = transform.LocalPositionFor(uiCamera->ViewportToWorldPoint(point));
    keptInputs_ = inputs;
    keptPlaced_ = {std::floor(local.x), std::floor(local.y), 0.0f};
    placedKept_ = true;
    return keptPlaced_;
}

}  // namespace dungeon
