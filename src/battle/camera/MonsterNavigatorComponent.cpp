/*
 * Drives an edge-of-screen arrow that someone else creates and hands over through AttachView.
 * Drawing goes through LiveView, which ties the raw view pointer to the life of the arrow's
 * object. ViewportX stands apart: it measures where the entity is and touches no arrow state.
 */
#include "battle/camera/MonsterNavigatorComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

MonsterNavigatorComponent::MonsterNavigatorComponent(bool disableWhenClearStage)
    : disableWhenClearStage(disableWhenClearStage) {
    // isShow starts out true, so this call is what makes it false; there is no arrow yet to be
    // hidden.
    Hide();
}

void MonsterNavigatorComponent::AttachView(platform::engine::SceneObject& arrowObject, View& arrow) {
    if (removed) {
        platform::engine::SceneObject::Destroy(arrowObject);
        return;
    }
    viewObject = arrowObject.Handle();
    view = &arrow;
    // Called on the view itself, because Hide() leaves the arrow alone while isShow is false.
    view->Hide();
    isShow = false;
}

void MonsterNavigatorComponent::Show(float outOfViewX, const platform::engine::Camera& interfaceCamera) {
    View* arrow = LiveView();
    // Without an arrow isShow is not raised, so the first Show after AttachView still activates
    // the object.
    if (arrow == nullptr) return;
    if (!isShow) arrow->Show();
    arrow->UpdatePosition(outOfViewX);
    isShow = true;
    const float x = outOfViewX < 0.0f ? 0.0f : 1.0f;
    const platform::engine::Vector3 world =
        interfaceCamera.ViewportToWorldPoint({x, ArrowViewportY(outOfViewX), 0.0f});
    viewObject.Get()->GetTransform().SetPosition(world);
}

void MonsterNavigatorComponent::Hide() {
    if (isShow) {
        if (View* arrow = LiveView()) arrow->Hide();
    }
    isShow = false;
}

void MonsterNavigatorComponent::Remove() {
    removed = true;
    if (platform::engine::SceneObject* arrowObject = viewObject.Get()) platform::engine::SceneObject::Destroy(*arrowObject);
    view = nullptr;
}

float MonsterNavigatorComponent::ArrowViewportY(float outOfViewX) {
    // For example, 0 gives 0.55, -0.5 gives 0.65, and 1 or more on either side gives 0.75; the
    // sign only picks the edge, in Show.
    return std::clamp(std::abs(outOfViewX), 0.0f, 1.0f) * 0.2f + 0.55f;
}

float MonsterNavigatorComponent::ViewportX(const platform::engine::Camera& camera,
                                           const platform::engine::SceneObject* placed) {
    const uint64_t placedId = placed != nullptr ? placed->Id() : 0;
    const uint64_t placedVersion = placed != nullptr ? placed->GetTransform().WorldVersion() : 0;
    const uint64_t cameraView = camera.ViewVersion();
    // With no object, id and version are both 0, so the origin's answer is kept too, until the
    // camera's view changes.
    if (placedId == keptPlacedId_ && placedVersion == keptPlacedVersion_ && cameraView == keptCameraView_) {
        return keptViewportX_;
    }
    const platform::engine::Vector3 at = placed != nullptr ? placed->GetTransform().Position() : platform::engine::Vector3{};
    keptPlacedId_ = placedId;
    keptPlacedVersion_ = placedVersion;
    keptCameraView_ = cameraView;
    keptViewportX_ = camera.WorldToViewportPoint(at).x;
    return keptViewportX_;
}

MonsterNavigatorComponent::View* MonsterNavigatorComponent::LiveView() const {
    // The object is checked first, as view is not cleared when the object is destroyed from
    // elsewhere.
    return viewObject.Alive() ? view : nullptr;
}

}  // namespace battle
