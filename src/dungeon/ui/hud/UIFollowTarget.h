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
    // After each frame's placing, with whether the target is in view.
    virtual void OnUpdate(bool isVisible) {}

private:
    // What one placing read: the viewport point, what the interface camera
    // maps it through, and the parent the point is taken into (by its id,
    // which no other object ever has, so a new parent where a freed one was
    // never passes for it).
    struct PlacingInputs {
        platform::engine::Vector3 point{};
        platform::engine::Vector3 eye{};
        bool orthographic = false;
        float orthographicSize = 0.0f;
        float fieldOfView = 0.0f;
        int pixelWidth = 0;
        int pixelHeight = 0;
        uint64_t parentId = 0;       // 0 for a root
        uint64_t parentVersion = 0;  // 0 for a root

        bool operator==(const PlacingInputs& other) const;
    };

    // Checks the target and the cameras and starts following them.
    void Begin();
    // The whole local point the object goes to for that viewport point,
    // before the offset: worked out again only when a placing input changed.
    platform::engine::Vector3 PlacedAt(platform::engine::Transform& transform, platform::engine::Vector3 point);

    // The inputs and result of the last placing. A HUD over a fighter that
    // stands in a still view would work out the same point every frame. The
    // result depends on nothing but the inputs (the parent's chain only
    // through its world version, which moves with any change of it).
    PlacingInputs keptInputs_;
    platform::engine::Vector3 keptPlaced_{};
    bool placedKept_ = false;

    bool mIsVisible = false;
    // Begin has run for the current target.
    bool begun = false;
};

}  // namespace dungeon
