/*
 * Keeps a HUD object placed over a battle target in two cached steps. Begin checks the target and
 * cameras, and Update then takes the target into the battle camera's viewport (Project), decides
 * visibility from that point, and takes the same point through the interface camera into the
 * parent's space (Place). Each step reruns only when one of the inputs stored beside its result
 * differs, so anything new that Project or Place reads must also join the kept struct and the
 * comparison in Update.
 */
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
    // Only the children are switched; the object that carries this component stays as it is.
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
    // Set before the checks, so a Follow made ahead of Start is not begun a second time there.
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

namespace {

// Compares bits because == never matches a NaN, which would redo the work every frame; 0.0f and
// -0.0f count as different, costing one extra run.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameBits(platform::engine::Vector3 a, platform::engine::Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

void UIFollowTarget::Update(float) {
    const platform::engine::SceneObject* followed = target.Get();
    if (followed == nullptr) return;
    const platform::engine::Transform& targeted = followed->GetTransform();
    const uint64_t targetVersion = targeted.WorldVersion();
    const uint64_t battleView = gameCamera->ViewVersion();
    if (battleView != projection_.battleView || targetVersion != projection_.targetVersion ||
        followed->Id() != projection_.targetId || !SameBits(offset3d, projection_.offset3d)) {
        Project(followed->Id(), targeted, targetVersion, battleView);
    }
    const platform::engine::Vector3 point = projection_.point;
    // A perspective camera needs the point in front of it (z above 0). The viewport edges count as
    // outside: x = 0 or x = 1 is out of view.
    const bool inView = (point.z > 0.0f || gameCamera->Orthographic()) &&
                        (!disableIfInvisible || (point.x > 0.0f && point.x < 1.0f && point.y > 0.0f && point.y < 1.0f));
    if (inView != mIsVisible && !disableAffectVisible) SetVisible(inView);
    // Out of view the object keeps its last position.
    if (!inView) return;
    platform::engine::Transform& transform = GetTransform();
    const platform::engine::SceneObject* parent = Owner().Parent();
    const uint64_t parentId = parent != nullptr ? parent->Id() : 0;
    const uint64_t parentVersion = parent != nullptr ? parent->GetTransform().WorldVersion() : 0;
    const uint64_t interfaceView = uiCamera->ViewVersion();
    if (interfaceView != placing_.interfaceView || parentVersion != placing_.parentVersion ||
        parentId != placing_.parentId || !SameBits(point, placing_.point)) {
        Place(transform, interfaceView, parentId, parentVersion);
    }
    // The offset is added after the kept point, so changing it needs no new placing and its
    // fractions survive: a local x of 12.7 is floored to 12, and an offset of 0.5 gives 12.5.
    transform.SetLocalPosition(placing_.placed + offset);
}

void UIFollowTarget::Project(uint64_t targetId, const platform::engine::Transform& targeted, uint64_t targetVersion,
                             uint64_t battleView) {
    projection_ = {targetId, targetVersion, battleView, offset3d,
                   gameCamera->WorldToViewportPoint(targeted.Position() + offset3d)};
}

void UIFollowTarget::Place(const platform::engine::Transform& transform, uint64_t interfaceView, uint64_t parentId,
                           uint64_t parentVersion) {
    const platform::engine::Vector3 point = projection_.point;
    const platform::engine::Vector3 local = transform.LocalPositionFor(uiCamera->ViewportToWorldPoint(point));
    placing_ = {point, interfaceView, parentId, parentVersion, {std::floor(local.x), std::floor(local.y), 0.0f}};
}

}  // namespace dungeon
