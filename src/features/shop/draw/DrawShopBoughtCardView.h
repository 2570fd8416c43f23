#pragma once

#include <functional>
#include <string>

#include "av/sound/UISfx.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/draw/CardFaceRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/ItemInfo.h"

namespace platform::anim {
class ClipAnimation;
}
namespace platform::engine {
class ComponentFields;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class TouchArea;
}

namespace features {

class ItemInfo3DCoreView;

// One dealt card of a draw: it shows its back until it is opened (tapped,
// or by the popup), turns over playing its reveal clip with the reveal
// sound, and shows the item's details 0.7 s after opening. While a reveal
// clip plays the card narrows and widens again about its upright axis; its
// front (the item on `joint`) replaces its back (`mesh`) half-way through.
// A card whose template gives it no clip player gets one with the four
// clips it names.
class DrawShopBoughtCardView final : public platform::engine::Component {
public:
    static constexpr float kSecondsUntilDetails = 0.7f;
    static constexpr const char* kFields[] = {"mesh", "joint"};

    // Set in the card template.
    platform::engine::ObjectHandle mesh, joint;
    std::string clipIdle = "Idle", clipDone = "Done", clipAction = "Action", clipAction2 = "Action2";
    // The reveal clips' lengths in seconds; the idle and done clips loop.
    static constexpr float kActionSeconds = 0.5f;
    static constexpr float kAction2Seconds = 0.6f;
    float delaySetToDone = 0.2f;
    dungeon::ControlLinks links;

    // What the card needs of the game: the binder its item display is made
    // with, the sounds it plays and the pictures of its faces.
    void Prepare(const platform::inject::InjectionBinder& binder, std::function<void(av::UISfx)> playSfx,
                 const CardFaceRenderer::Pictures& pictures);

    void Show(const userdata::ItemInfo& itemData, bool isHighGrade, bool useAnim2);
    // Lets the card be tapped open.
    void Activate() { EnableClick(true); }
    void EnableClick(bool value);
    void Open();
    bool IsOpened() const { return isOpened; }
    bool IsHighGrade() const { return isHighGrade; }
    // The item's details appear.
    void SetToDone();
    void OnClick();

    // The item display on the card's front; null before Prepare.
    ItemInfo3DCoreView* Core() const { return core; }
    bool IsClickable() const;
    // Whether the front (the item) shows rather than the back.
    bool ShowsFront() const;

    static void Link(DrawShopBoughtCardView& view, const platform::engine::ComponentFields& fields);

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    // Poses the card by its clip: the width and the side it shows.
    void Pose();

    platform::anim::ClipAnimation* anim = nullptr;
    platform::ui::TouchArea* col = nullptr;
    ItemInfo3DCoreView* core = nullptr;
    std::function<void(av::UISfx)> playSfx;
    const platform::inject::InjectionBinder* binder = nullptr;
    bool isOpened = false;
    bool isHighGrade = false;
    bool useAnim2 = false;
    bool idleAgainNextFrame = false;
    float duration = 0.0f;
};

}  // namespace features
