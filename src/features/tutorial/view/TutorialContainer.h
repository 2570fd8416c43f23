#pragma once

#include <array>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/tutorial/TutorialTools.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}
namespace ui {
struct HideBlockInputPopupSignal;
struct ShowBlockInputPopupSignal;
}  // namespace ui

namespace features {

class TutorialDialogView;
class TutorialPointerView;
class TutorialPopup;

// The tutorial layer: the dialog and pointer views and four mask panels
// ("bottom", "left", "right", "top") that darken and block the screen
// around a clear window framed on the shown view's anchor. A stage asks it
// to show itself; it waits the stage's delay with input blocked, then shows
// the view that serves the stage's parameter.
class TutorialContainer final : public platform::engine::Component, public TutorialStageScreen {
public:
    enum MaskPanel { kBottom = 0, kLeft = 1, kRight = 2, kTop = 3 };

    platform::engine::ObjectHandle dialogObject;
    platform::engine::ObjectHandle pointerObject;
    // In the order bottom, left, right, top.
    std::array<platform::engine::ObjectHandle, 4> maskPanels;
    dungeon::ControlLinks links;

    // What puts the game's input blocker up for the delay; either may be
    // null (nothing is blocked).
    void SetBlockInputSignals(std::shared_ptr<ui::ShowBlockInputPopupSignal> show,
                              std::shared_ptr<ui::HideBlockInputPopupSignal> hide);

    void Show(TutorialStage& stage) override;
    void Hide(const TutorialStage& stage) override;
    void Hide() override;
    // Frames the clear window around the current view's anchor.
    void Anchor();

    // Hands a touch of any screen to both views.
    void OnClick(platform::engine::SceneObject& o);
    void OnDrag(platform::engine::SceneObject& o);
    void OnPress(platform::engine::SceneObject& o, bool pressed);

    TutorialDialogView* Dialog() const;
    TutorialPointerView* Pointer() const;
    TutorialPopup* CurrentView() const { return curTut; }
    const TutorialStage* PreviousStage() const { return preStage.get(); }

    // Shows the stage's view once the delay is over (the routine's last steps).
    void ShowAfterDelay(TutorialStage& stage);

protected:
    void Awake() override { links.Resolve(Owner()); }
    void OnDisable() override;

private:
    TutorialPopup* curTut = nullptr;
    std::shared_ptr<TutorialStage> preStage;
    std::shared_ptr<ui::ShowBlockInputPopupSignal> showBlockInput;
    std::shared_ptr<ui::HideBlockInputPopupSignal> hideBlockInput;
};

}  // namespace features
