#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/run/DungeonObjectiveManager.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace av {
class SoundManager;
}
namespace config {
class MonsterConfig;
}
namespace platform::tween {
class Tweener;
}

namespace dungeon {

// One row of the stage objective list: the goal's text with its count and
// target ("2/3"), green with a completion mark once met. The row flashes
// (tweenAlpha with tweenPosition) when it is first shown, half a second
// late, and when an update completes it, with the completion sound; updates
// that leave it open change only the text. Made from
// "GUIPrefabs/Dungeon/DungeonObjectiveItemView", whose template names the
// parts by path below the row.
class DungeonObjectiveItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonObjectiveItemView";
    static constexpr const char* kCompletedColorTag = "[57B02CFF]";
    static constexpr float kFirstFlashDelay = 0.5f;

    // What the row reads besides its goals: the monster table for the names
    // of monsters asked for by id, the sounds; either may be missing.
    struct Services {
        std::shared_ptr<const config::MonsterConfig> monsters;
        av::SoundManager* sounds = nullptr;
    };

    platform::engine::Color colorUpdate{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Color colorCompleted{0.34f, 0.69f, 0.17f, 1.0f};
    platform::engine::ObjectHandle lb_content;
    platform::engine::ObjectHandle tweenAlpha;
    platform::engine::ObjectHandle tweenPosition;
    platform::engine::ObjectHandle text;
    platform::engine::ObjectHandle wgCompleted;
    Services services;
    ControlLinks links;

    void Show(const StageGoal& goal);
    // A goal update: only for the goal the row shows (same index).
    void UpdateData(const StageGoal& goal);
    void Hide();

    // The row's text for a goal at a count, before any colouring, in place
    // of what `out` held.
    void WriteContent(const StageGoal& goal, int32_t shown, std::string& out) const;

    const std::optional<StageGoal>& Goal() const { return goal; }
    int32_t OldValue() const { return oldValue; }
    bool Finished() const { return finished; }
    float Time() const { return time; }
    // A first flash still waiting for its half second.
    bool FlashPending() const { return flashDelayLeft.has_value(); }

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

    void Fill(int32_t count, bool isUpdate);
    void StartFlash(bool delayed, bool completeSound);
    void Flash(bool complete);
    platform::tween::Tweener* AlphaTween() const;
    platform::tween::Tweener* PositionTween() const;

    std::vector<platform::tween::Tweener*> textTweeners;
    std::optional<StageGoal> goal;
    // The text of the last fill, kept so that a fill at every kill writes in
    // its memory.
    std::string content;
    int32_t oldValue = -1;
    bool finished = false;
    float time = 0.0f;
    std::optional<float> flashDelayLeft;
    bool flashCompleteSound = false;
};

}  // namespace dungeon
