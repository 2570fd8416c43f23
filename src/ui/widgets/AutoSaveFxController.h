#pragma once

#include <memory>

#include "platform/engine/scene/ObjectHandle.h"

namespace ui {

// The resource bar's autosave indicator: a save icon that fills for 2 s,
// then a saved mark that fades in for 1.5 s and out for 0.5 s. One showing
// at a time: a save that arrives while it plays is ignored.
class AutoSaveFxController {
public:
    static constexpr float kFillSeconds = 2.0f;
    static constexpr float kMarkSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // The objects carry the indicator, the fill tween (its duration is set to
    // kFillSeconds) and the alpha tween of the saved mark.
    AutoSaveFxController(platform::engine::ObjectHandle container, platform::engine::ObjectHandle texture,
                         platform::engine::ObjectHandle tweenSave);

    // Plays the indicator once on the shared routine runner (stopped with
    // the scene), unless it is playing.
    void Excute();
    // Marks it not playing and hides the indicator.
    void Hide();
    bool IsPlaying() const;

    // Shared with the running routine, which may outlive the controller.
    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace ui
