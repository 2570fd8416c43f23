#pragma once

#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogSignals.h"

namespace platform::render {
class FontMetrics;
}

namespace ui {

// A short text in a frame that fits it, shown for kShownSeconds plus the
// request's duration, then closed.
class TooltipPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/TooltipPopup";
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kMinWidth = 460.0f;
    static constexpr float kWidthPadding = 80.0f;
    static constexpr float kMinLabelHeight = 30.0f;
    static constexpr float kMinHeight = 46.0f;
    static constexpr float kHeightPadding = 30.0f;

    platform::engine::ObjectHandle widget;
    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle sp_bg;
    // The frame.
    platform::engine::ObjectHandle anchor;
    // Sprites held to the frame's left and right edges.
    std::vector<platform::engine::ObjectHandle> negative;
    std::vector<platform::engine::ObjectHandle> positive;
    platform::engine::ObjectHandle PlayTween;
    platform::engine::ObjectHandle timerTween;
    dungeon::ControlLinks links;

    void Show(ShowTooltipParameter p);
    // The frame around a label of that size: 80 wider than a label of at
    // least 460, else 460; 30 higher than a label of at least 30, else 46.
    static platform::engine::Vector2 FrameSize(platform::engine::Vector2 label);

    bool EnableBack() const override { return true; }

private:
    void OnPopupAwake() override;
    // The label measured with the game's fonts when it has them.
    void MeasureLabel();
    void FitFrame();

    std::shared_ptr<platform::render::FontMetrics> fonts;
};

}  // namespace ui
