#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class Camera;
}

namespace dungeon {

// Keeps a HUD over a point of the battle: every frame it projects the target
// (plus offset3d, in world units) through the battle camera and places its
// object at that point of the interface camera, in whole units, plus offset
// (in interface units). Unless disableAffectVisible, it shows its children
// while the target is in view and hides them when it leaves.
class UIFollowTarget : public platform::engine::Component {
public:
    static constexpr const char* kNoTargetError = "Expected to have 'target' set to a valid transform";
    static constexpr const char* kNoCameraError = "Expected to have the battle and interface cameras set";

    platform::engine::ObjectHandle target;
    // The battle camera and the camera that draws the HUD; both must be set
    // before the first frame (or given to Follow).
    platform::engine::Camera* gameCamera = nullptr;
    platform::engine::Camera* uiCamera = nullptr;
    bool disableIfInvisible = true;
    bool disableAffectVisible = false;
    platform::engine::Vector3 offset{};
    platform::engine::Vector3 offset3d{};

    // Takes up a target seen through these cameras, as the follower does
    // when it first runs, also when a pooled HUD is handed to another
    // fighter: without a target or a camera it logs why and stays disabled;
    // otherwise it runs and, unless disableAffectVisible, hides its children
    // until the target is in view.
    void Follow(platform::engine::SceneObject* followed, platform::engine::Camera* battleCamera,
                platform::engine::Camera* interfaceCamera);
    // Shows or hides every direct child.
    void SetVisible(bool value);
    void Setoffset2D(float x, float y, float z) { offset = {x, y, z}; }
    void Setoffset3D(float x) { offset3d = {x, 0.0f, 0.0f}; }
    bool IsVisible() const { return mIsVisible; }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    // After each frame's placing, with whether the target is in view.
    virtual void OnUpdate(bool isVisible) {}

private:
    // Checks the target and the cameras and starts following them.
    void Begin();

    bool mIsVisible = false;
    // Begin has run for the current target.
    bool begun = false;
};

}  // namespace dungeon
