#pragma once

#include <cstdint>
#include <optional>

namespace skills {
class Character;
class Environment;
}  // namespace skills

namespace skills::Character3 {

// The window of a cast in which the hero is hidden: it opens once the cast's
// clock reaches the start and closes once it reaches start + duration, both
// possibly in the same update. Whatever way the cast ends inside the window,
// Restore shows the hero again.
class HidingWindow {
public:
    HidingWindow(float invisibleStartTime, float invisibleDuration)
        : invisibleStartTime(invisibleStartTime), invisibleDuration(invisibleDuration) {}

    void Update(float elapsed, Character& caster);
    // Shows the hero when this window hid it; the hero is found by id, so a
    // hero gone from the battle is left alone.
    void Restore(Environment& environment);

    bool IsInvisible() const { return isInvisible; }
    bool IsFinish() const { return isFinish; }

private:
    float invisibleStartTime;
    float invisibleDuration;
    bool isInvisible = false;
    bool isFinish = false;
    std::optional<int32_t> casterId;
};

}  // namespace skills::Character3
