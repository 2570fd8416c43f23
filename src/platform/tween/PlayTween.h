#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/ui/UiEvent.h"

namespace platform::tween {

class Tweener;

// Plays a group of tweens together: those of one tween group on the target
// (and its children, when asked), forwards or backwards. The target is
// activated first; when every tween it started has finished, the finish
// callbacks run once and the target may be deactivated.
class PlayTween : public engine::Component {
public:
    enum class DisableCondition { DoNotDisable, DisableAfterForward, DisableAfterReverse };

    // The object whose tweens play; this component's object when unset.
    engine::ObjectHandle tweenTarget;
    int tweenGroup = 0;
    bool includeChildren = false;
    // Restarts the tweens from their start each play.
    bool resetOnPlay = false;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;

    uint64_t AddOnFinished(std::function<void()> callback) { return onFinished_.Add(std::move(callback)); }
    void ClearOnFinished() { onFinished_.Clear(); }
    // The callback becomes the only one run when the play finishes.
    void SetOnFinished(std::function<void()> callback) {
        ClearOnFinished();
        AddOnFinished(std::move(callback));
    }

    // Plays the group; the number of tweens started (0: the finish callbacks
    // run at once).
    int Play(bool forward);
    bool IsPlaying() const { return running_ > 0; }
    // Keeps this thread a list with room for the tweens of a play's group:
    // at the load of a screen whose popups are first made and played in play.
    static void KeepRoomForPlays();

protected:
    void OnDestroy() override { Forget(); }

private:
    void OneFinished(bool forward);
    // Drops the finish callbacks of the tweens started last.
    void Forget();

    ui::UiEvent<> onFinished_;
    struct Started {
        Tweener* tween;
        engine::ObjectHandle owner;  // the tween is gone once its object is
        uint64_t token;
    };
    // In the room an ended play tween's list left: popups are made anew in
    // each battle.
    memory::ObjectList<Started> started_;
    int running_ = 0;
    uint64_t play_ = 0;  // which play the running tweens belong to
    bool forward_ = true;  // that play's direction
};

}  // namespace platform::tween
