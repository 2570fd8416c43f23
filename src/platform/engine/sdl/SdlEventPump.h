#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EventPump.h"
#include "platform/engine/Input.h"
#include "platform/engine/Result.h"

union SDL_Event;

namespace platform::engine {

// Reads SDL2's event queue: closing the window is Quit; losing and regaining
// the keyboard focus (or the application going to the background and coming
// back) are FocusLost and FocusGained, each reported only when the focus
// really changes; Escape and the device back key going down are Back (held-key
// repeats are not). Given an input, each Poll begins its tick and feeds it
// the keys, the left mouse button as finger 0, touch-screen fingers as 1 and
// up, the wheel and typed text.
class SdlEventPump final : public EventPump {
public:
    // The input, when given, must outlive the pump.
    static Result<std::unique_ptr<SdlEventPump>> Create(Input* input = nullptr);
    ~SdlEventPump() override;

    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    const std::vector<PlatformEvent>& Poll() override;

private:
    explicit SdlEventPump(Input* input) : input_(input) {}
    void SetFocus(bool focused);
    void FeedInput(const ::SDL_Event& event);
    int FingerFor(int64_t sdlFinger);

    std::vector<PlatformEvent> events_;
    bool focused_ = true;
    Input* input_;
    std::vector<int64_t> fingers_;  // SDL's finger ids; index + 1 is ours

};

}  // namespace platform::engine
