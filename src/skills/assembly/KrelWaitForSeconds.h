#pragma once

#include <functional>

namespace skills {

// A one-shot timer stepped by its owner: calls back once, on the first
// Update at which the stepped seconds reach the wait, and never again.
class KrelWaitForSeconds {
public:
    KrelWaitForSeconds(float waitTimeInSeconds, std::function<void()> callback);

    // Nothing once finished; otherwise adds dt and, when the wait is over,
    // finishes and calls the callback.
    void Update(float dt);

    bool IsFinished() const { return finish; }

private:
    float waitTimeInSeconds;
    std::function<void()> callback;
    float elapsed = 0.0f;
    bool finish = false;
};

}  // namespace skills
