#pragma once

#include <cstdint>

#include "core/ecs/IComponent.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace battle {

// Marks a monster or a dropped item whose off-screen arrow the navigation
// shows at the screen's edge. Monsters' arrows hide once their stage is
// cleared; drops' stay.
//
// The arrow itself belongs to the battle interface, which gives it to the
// navigator (AttachView) when it first meets the entity; until then, and
// once the arrow's object is gone, Show and Hide draw nothing.
class MonsterNavigatorComponent final : public core::IComponent {
public:
    // What the navigator asks of its arrow.
    class View {
    public:
        virtual ~View() = default;
        // Activates the arrow's object.
        virtual void Show() = 0;
        // Deactivates the arrow's object.
        virtual void Hide() = 0;
        // Points the arrow left (outOfViewX < 0) or right.
        virtual void UpdatePosition(float outOfViewX) = 0;
    };

    // Made hidden.
    explicit MonsterNavigatorComponent(bool disableWhenClearStage);

    // The arrow on its object, hidden. An arrow given after Remove() is
    // destroyed at once.
    void AttachView(platform::engine::SceneObject& arrowObject, View& arrow);
    bool HasView() const { return view != nullptr; }
    // The arrow's object; null before it is given and once it is gone.
    platform::engine::SceneObject* ArrowObject() const { return viewObject.Get(); }

    // outOfViewX < 0: the entity is that far left of the view, in viewport
    // widths; > 0: that far right. The arrow sits at the left or right edge
    // of the interface camera's view, from 55 % of its height up to 75 % as
    // the entity is farther away, up to one screen width.
    void Show(float outOfViewX, const platform::engine::Camera& interfaceCamera);
    void Hide();
    // Destroys the arrow's object: the entity is dying.
    void Remove();

    bool IsShow() const { return isShow; }
    bool DisableWhenClearStage() const { return disableWhenClearStage; }
    bool IsRemoved() const { return removed; }

    // The arrow's height in the view, as a share of it, for an entity that
    // far out of the view.
    static float ArrowViewportY(float outOfViewX);

    // The viewport x of the entity's placed object (the world's origin
    // without one) seen through that camera. Entities mostly stand still in
    // a still view: the answer is kept, and projected again only when the
    // object, its world version or the camera's view number changed (the
    // number is renewed by every change of what the camera projects with,
    // and never shared between cameras).
    float ViewportX(const platform::engine::Camera& camera, const platform::engine::SceneObject* placed);

private:
    // Null once its object is gone.
    View* LiveView() const;

    platform::engine::ObjectHandle viewObject;
    View* view = nullptr;
    bool isShow = true;
    bool disableWhenClearStage;
    bool removed = false;
    // The last ViewportX answer and what it was worked out from (no view is
    // numbered 0, so nothing passes for kept before the first answer).
    uint64_t keptPlacedId_ = 0;
    uint64_t keptPlacedVersion_ = 0;
    uint64_t keptCameraView_ = 0;
    float keptViewportX_ = 0.0f;
};

}  // namespace battle
