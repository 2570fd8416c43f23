#pragma once

#include <memory>
#include <vector>

#include "platform/engine/EventPump.h"
#include "platform/engine/Result.h"

namespace platform::engine {

// Reads SDL2's event queue: closing the window is Quit; losing and regaining
// the keyboard focus (or the application going to the background and coming
// back) are FocusLost and FocusGained, each reported only when the focus
// really changes; Escape and the device back key going down are Back (held-key
// repeats are not).
class SdlEventPump final : public EventPump {
public:
    static Result<std::unique_ptr<SdlEventPump>> Create();
    ~SdlEventPump() override;

    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    const std::vector<PlatformEvent>& Poll() override;

private:
    SdlEventPump() = default;
    void SetFocus(bool focused);

    std::vector<PlatformEvent> events_;
    bool focused_ = true;
};

}  // namespace platform::engine
