#pragma once

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEventHandler.h"

namespace core {
class BlackBoard;
}

namespace platform::engine {
class Device;
}

namespace dungeon {

struct SetEnableAISignal;

// The battle pad's auto-play switch: a click turns the hero's computer
// control over (SetEnableAISignal) and shows the switch's effect while it
// is on. While auto-play is on the screen never sleeps; the sleep time-out
// the device had when the switch was connected comes back when auto-play
// goes off, when the game goes to the background and when the switch goes.
class ButtonAutoPlayView final : public platform::engine::Component, public platform::ui::UiEventHandler {
public:
    // Designer values: the switch's picture and its effect.
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle fx;
    // Template paths of the handles above.
    ControlLinks links;

    ~ButtonAutoPlayView() override;

    // The battle it switches: the blackboard holding the hero, the signal
    // that turns the hero's computer control on or off, and the device whose
    // screen sleep it holds off. All must outlive the switch.
    void Connect(const core::BlackBoard& board, SetEnableAISignal& setEnableAi, platform::engine::Device& device);

    void OnUiClick() override;

    bool IsEffectShown() const;
    int SavedSleepTimeout() const { return timeSleep; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { RestoreSleep(); }
    bool HeroAiEnabled() const;
    void Show(bool autoPlay);
    void RestoreSleep();

    const core::BlackBoard* board_ = nullptr;
    SetEnableAISignal* setEnableAi_ = nullptr;
    platform::engine::Device* device_ = nullptr;
    int timeSleep = 0;
    bool listeningPause_ = false;
    core::ListenerHandle pauseHandle_{};
};

}  // namespace dungeon
