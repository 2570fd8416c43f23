#pragma once

#include <cstdint>

#include "core/ListenerHandle.h"
#include "features/tutorial/TutParameter.h"
#include "features/tutorial/view/TutorialPopup.h"
#include "platform/engine/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

class PointerTutParameter;

// Points at the screen element of a pointer stage's anchor kind: frames it,
// shows a hand, a ring or a particle ring and the tap hint, follows it
// every frame while shown, and completes the stage when the player touches
// it. Non-blocking pointers let touches through; a touch on another button,
// or their element leaving the screen, takes the pointer away without
// completing its stage.
class TutorialPointerView final : public TutorialPopup {
public:
    // The shape of the clear window around the target.
    struct ChangeMeshData {
        bool isUseCircleMesh = false;
        // A circular window is sized by the target's width, else its height.
        bool anchorWidthSize = true;

        friend bool operator==(const ChangeMeshData&, const ChangeMeshData&) = default;
    };

    // The size of a target missing from the anchor table.
    static constexpr int32_t kMissingTargetSize = 120;

    platform::engine::ObjectHandle btn_touch;
    platform::engine::ObjectHandle point;
    platform::engine::ObjectHandle circle;
    platform::engine::ObjectHandle icon_hand;
    platform::engine::ObjectHandle icon_handReverse;
    platform::engine::ObjectHandle circle_particle;
    // Every label under it shows the tap hint.
    platform::engine::ObjectHandle lb_tap;

    void OnShow() override;
    void OnClick(platform::engine::SceneObject& o) override;
    void OnDrag(platform::engine::SceneObject& o) override;
    void OnPress(platform::engine::SceneObject& o, bool pressed) override;
    // The device back key: a click on the view's own anchor.
    void BackButton();

    void Init();
    ChangeMeshData GetChangeMeshData() const;
    void EnableCollide();
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    void AnchorSquare(int32_t width, int32_t height);
    void AnchorCircle(int32_t width);
    void AnchorCircleParticle();
    void UpdateText(const PointerTutParameter& parameter);
    // The scale of the mask window: a circle 0.16 x its size on every axis,
    // a rectangle (width / 66, height / 66, 10); zero when the target is
    // copied above the mask.
    platform::engine::Vector3 MaskScale() const;

    const PointerTutParameter* Parameter() const;
    platform::engine::SceneObject* Target() const;
    const ChangeMeshData& MeshData() const { return changeMeshData; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

private:
    void CompletePointer();
    void Follow();

    ChangeMeshData changeMeshData;
    core::ListenerHandle backListener{};
};

// The mask window a shape takes for a target of that size.
TutorialPointerView::ChangeMeshData PointerMaskChoice(PointerShapeTye shape, int32_t width, int32_t height);

}  // namespace features
