#pragma once

#include <functional>
#include <utility>

namespace ui {

// What a notice's popup calls when the player is done with it: go on with
// the next notice, or end the sequence. A missing callback does nothing, so
// the popup can always call both.
struct ShowPopupNotifyParameter {
    std::function<void()> onContinueQueue;
    std::function<void()> onBreakQueue;

    ShowPopupNotifyParameter(std::function<void()> onContinue, std::function<void()> onBreak)
        : onContinueQueue(onContinue ? std::move(onContinue) : Nothing()),
          onBreakQueue(onBreak ? std::move(onBreak) : Nothing()) {}

private:
    static std::function<void()> Nothing() {
        return [] {};
    }
};

}  // namespace ui
