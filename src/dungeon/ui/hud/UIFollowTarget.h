#pragma once

#include <cstdint>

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

private:
    // Checks the target and the cameras and starts following them.
    void Begin();
    // Projects the target (through that transform of it) again and keeps
    // the point, with what it was worked out from.
    void Project(uint64_t targetId, const platform::engine::Transform& targeted, uint64_t targetVersion,
                 uint64_t battleView);
    // Works the object's whole local point out again from the kept point,
    // before the offset, and keeps it with what it was worked out from.
    void Place(const platform::engine::Transform& transform, uint64_t interfaceView, uint64_t parentId,
               uint64_t parentVersion);

    // The last projection and placing and what they read. A HUD over a
    // fighter that stands in a still view would work out the same points
    // every frame. Each result depends on nothing but what is kept with it:
    // the target by its id (no other object ever has it) and its world
    // version; each camera through its view number, which every change of
    // what it projects with renews and no other camera ever has; the parent
    // the point is taken into by its id and world version (which moves with
    // any change of its chain; both 0 for a root).
    struct KeptProjection {
        uint64_t targetId = 0;
        uint64_t targetVersion = 0;
        uint64_t battleView = 0;  // 0: nothing kept (no view is numbered 0)
        platform::engine::Vector3 offset3d{};
        platform::engine::Vector3 point{};
    };
    struct KeptPlacing {
        platform::engine::Vector3 point{};
        uint64_t interfaceView = 0;  // 0: nothing kept
        uint64_t parentId = 0;
        uint64_t parentVersion = 0;
        platform::engine::Vector3 placed{};
    };
    KeptProjection projection_;
    KeptPlacing placing_;

    bool mIsVisible = false;
    // Begin has run for the current target.
    bool begun = false;
};

}  // namespace dungeon
