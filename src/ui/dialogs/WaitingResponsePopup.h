#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace ui {

// Blocks input while a server call is awaited. The spinner appears only when
// the answer takes longer than DELAY_TO_SHOW (at once when asked), and once
// it appeared it stays at least minTimeToShow seconds, so it never flickers.
class WaitingResponsePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/WaitingResponsePopup";
    static constexpr float DELAY_TO_SHOW = 0.5f;
    // The loading effect's number among the effect paths.
    static constexpr int kLoadingFx = 91;
    static constexpr int kLoadingFxDepthOffset = 3;

    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle fxContainer;
    dungeon::ControlLinks links;

    void Show(bool instance, float minTimeToShow);
    // The answer arrived.
    void OnReceiveResponse();
    // Closes when the spinner never appeared, or when the answer arrived and
    // the spinner was shown long enough.
    void CheckHide();

    bool IsShowingIndicator() const { return isShowFx; }
    bool EnableBack() const override { return false; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;

    float time = 0.0f;
    float time2 = 0.0f;
    bool isShowFx = false;
    bool enoughTimeShow = false;
    bool severResponse = false;
    bool instance = false;
    float minTimeToShow = 0.2f;
    platform::engine::ObjectHandle particleSystem;
};

}  // namespace ui
