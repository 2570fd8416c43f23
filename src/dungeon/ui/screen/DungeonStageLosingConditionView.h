#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
struct Stage;
}
namespace platform::tween {
class PlayTween;
class TweenPosition;
}  // namespace platform::tween

namespace dungeon {

// The countdown of a stage lost when its time runs out: a small clock
// ("Time left 00:59") and a large number that flies in from above `start`
// to `end` when the stage starts, and from ten seconds left stays on screen
// at height 89 with a tick each second. It counts its own copy of the
// stage's time at every battle step and never decides the loss.
class DungeonStageLosingConditionView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonStageLosingConditionView";
    static constexpr const char* kCountdownCondition = "CountdownTimer";
    static constexpr float kFlyInHeight = 80.0f;
    static constexpr float kStayHeight = 89.0f;
    static constexpr float kStaySeconds = 10.0f;

    // Set by the mediator before the view wakes: the run record on the
    // blackboard (whose steps advance the countdown), the mode (the stages
    // of the dungeon entered), the sounds.
    ScreenServices services;

    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle lb_time;
    platform::engine::ObjectHandle playTween;
    platform::engine::ObjectHandle lb_timeInTween;
    platform::engine::ObjectHandle tweenPosition;
    platform::engine::ObjectHandle start;
    platform::engine::ObjectHandle end;
    ControlLinks links;

    // The stage at that order (from 1) of the dungeon entered.
    void OnEnterStage(int32_t stageOrder);
    void EnterStage(const config::Stage& stage);
    void OnClearStage(int32_t stageOrder);
    void PlayEffectTime(float seconds);
    void OnDungeonUpdate(float deltaTime);

    // Two decimals, halves to the even neighbour: 10.00, 9.50, 9.57.
    static std::string FormatTime(float time);

    float Time() const { return time; }

private:
    void OnViewAwake() override;
    void OnViewDestroy() override;

    platform::tween::PlayTween* Player() const;
    platform::tween::TweenPosition* Position() const;
    platform::engine::SceneObject* LargeNumber() const;
    void SetLabel(const platform::engine::ObjectHandle& handle, const std::string& text) const;
    void ResetCountdown();

    float time = 0.0f;
    // The run record's step listener reaches the view through this slot,
    // emptied when the view goes: the record has no way to drop it.
    std::shared_ptr<DungeonStageLosingConditionView*> updateSlot_;
};

}  // namespace dungeon
