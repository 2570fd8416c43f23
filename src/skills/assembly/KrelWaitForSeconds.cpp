/*
 * Adds up stepped time until a wait is reached, then calls back.
 */
#include "skills/assembly/KrelWaitForSeconds.h"

#include <utility>

namespace skills {

KrelWaitForSeconds::KrelWaitForSeconds(float waitTimeInSeconds, std::function<void()> callback)
    : waitTimeInSeconds(waitTimeInSeconds), callback(std::move(callback)) {}

void KrelWaitForSeconds::Update(float dt) {
    if (finish) return;
    elapsed += dt;
    if (waitTimeInSeconds <= elapsed) {
        // Set first, so an Update made from the callback does nothing.
        finish = true;
        if (callback) callback();
    }
}

}  // namespace skills
