#include "platform/engine/sdl/SdlEventPump.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform::engine {

Result<std::unique_ptr<SdlEventPump>> SdlEventPump::Create() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        return Failure{fmt::format("Cannot start the event system: {0}", SDL_GetError())};
    }
    return std::unique_ptr<SdlEventPump>(new SdlEventPump());
}

SdlEventPump::~SdlEventPump() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlEventPump::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    events_.push_back({focused ? PlatformEventType::FocusGained : PlatformEventType::FocusLost});
}

const std::vector<PlatformEvent>& SdlEventPump::Poll() {
    events_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events_.push_back({PlatformEventType::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetFocus(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetFocus(true);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat == 0 &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    events_.push_back({PlatformEventType::Back});
                }
                break;
            default:
                break;
        }
    }
    return events_;
}

}  // namespace platform::engine
