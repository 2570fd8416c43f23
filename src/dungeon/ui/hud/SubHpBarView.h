#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::ui {
class ProgressBar;
}

namespace dungeon {

// A second bar under a health bar that trails it down: when health drops it
// holds for a moment, then closes in and meets the bar when its time runs
// out; a rise snaps it to the bar. It follows the scaled frame time, and
// notices the bar's changes at the start of each frame (a listener on the
// bar would copy the bar's listener list on every change).
class SubHpBarView : public platform::engine::Component {
public:
    static constexpr float DEFAULT_DURATION = 2.5f;
    static constexpr float DELAY_AT_BEGIN = 0.2f;
    // A drop while less than this is left of the trail starts it again.
    static constexpr float RESTART_BELOW = 1.25f;
    static constexpr float RESTART_DURATION = 2.4f;

    // The main bar it trails (its parent's when left unset); its own bar is
    // on its object.
    platform::engine::ObjectHandle target;

    // Reacts to a change of the target bar.
    void UpdateValue();
    // Meets the target at once on the next frame.
    void ForceUpdateValue() { hasInit = true; }
    void SetHasInit(bool value) { hasInit = value; }
    float Duration() const { return duration; }
    // The trail's value.
    float Value() const;

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    platform::ui::ProgressBar* Target();

    platform::ui::ProgressBar* slider = nullptr;
    // The target's bar, looked up once per target object (an object keeps
    // its components while it lives), and the id of that object (0: none).
    platform::ui::ProgressBar* targetBar = nullptr;
    uint64_t targetBarOf = 0;
    float seenTarget = 1.0f;
    float duration = 0.0f;
    bool hasInit = false;
};

}  // namespace dungeon
