#pragma once

#include <cstdint>

#include "app/hub/challengemap/ChallengeMapButton.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace ui {

// A challenge-map button of a seasonal mode: each time it becomes active
// it hides its countdown and caches the mode's lock; then, while unlocked
// and the mode's server clock is known, it refreshes once a second (first
// on its first frame): before the season's start the countdown shows the
// time left with hours always present, from the start on it is hidden.
class ChallengeMapSeasonButton : public ChallengeMapButton {
public:
    platform::engine::ObjectHandle wgUnderProcess;
    platform::engine::ObjectHandle lb_time;
    float time = 0.0f;
    float Delay = 1.0f;
    bool isUnlock = false;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

    // The mode's season clock: whether the server time is known, the
    // estimated server time and the season's start, in milliseconds.
    virtual bool HasLoadServerTime() const = 0;
    virtual int64_t GetCurrentTime() const = 0;
    virtual int64_t GetSeasonStartTime() const = 0;

private:
    void RefreshSeasonStart();
};

}  // namespace ui
