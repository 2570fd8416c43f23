#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace platform::anim {

// An effect's animator: named states, each playing one clip of a length, on
// layer 0. Switched off it forgets what it played; switched on with nothing
// to play it starts in its first state at time 0, so switching it off and on
// restarts it (a state played while it was off is kept). Its time advances
// with the scene's scaled time x speed while it is switched on.
class StateAnimator : public engine::Component {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;
    };

    float speed = 1.0f;

    // Adds a state playing a clip of its own name. Throws platform::Error for
    // an empty or taken name, or a negative or non-finite length.
    void AddState(std::string name, float length);

    // Plays the state from normalizedTime x its length; false for a state
    // it does not have or a layer other than 0 (nothing changes then).
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // Switches the animator off and on, then plays the state from its start:
    // false for a state it does not have.
    bool Restart(std::string_view stateName);
    bool IsPlaying(std::string_view stateName) const;
    // The state playing; empty when there is none.
    const std::string& CurrentState() const { return current_; }
    // Seconds of the current state's clip played.
    float Time() const { return time_; }

    // The controller's first clip, or null when it has none.
    const Clip* FirstClip() const { return clips_.empty() ? nullptr : &clips_.front(); }
    const std::vector<Clip>& Clips() const { return clips_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace platform::anim
