/*
 * Turns SDL's event queue into platform events and, when an input was given, into key, pointer,
 * touch, wheel and text calls on it. Poll drains the queue once per call, passing an event first
 * to FeedInput and then to its own switch, so one key press can reach both. The focus flag and the
 * table of finger slots last from one Poll to the next, while the list of events is rebuilt.
 */
#include "platform/engine/sdl/SdlEventPump.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform::engine {

namespace {

// Letters and digits are mapped by their distance from the first of their run, so KeyCode must
// keep A to Z and Alpha0 to Alpha9 consecutive: SDLK_c is 2 past SDLK_a and gives A + 2. A key
// with no case here becomes None.
KeyCode SdlKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_END: return KeyCode::End;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// A touch-screen finger's place in the window's pixels.
Vector2 SdlFingerPosition(const SDL_TouchFingerEvent& finger) {
    int width = 0;
    int height = 0;
    // SDL gives finger places as fractions of the window, so 0.5 across a window 800 wide is 400.
    // When the window is not found the size stays 0 and the place is (0, 0).
    if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) SDL_GetWindowSize(window, &width, &height);
    return {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
}

}  // namespace

Result<std::unique_ptr<SdlEventPump>> SdlEventPump::Create(Input* input) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        return Failure{fmt::format("Cannot start the event system: {0}", SDL_GetError())};
    }
    // The constructor is private, so make_unique cannot reach it. The pump exists only once the
    // event system has started, which lets the destructor quit it unconditionally.
    return std::unique_ptr<SdlEventPump>(new SdlEventPump(input));
}

SdlEventPump::~SdlEventPump() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlEventPump::SetFocus(bool focused) {
    // Several SDL events can tell of one change, such as a lost window focus followed by the move
    // to the background; only the first is reported. As the flag starts true, a gain before any
    // loss reports nothing.
    if (focused == focused_) return;
    focused_ = focused;
    events_.push_back({focused ? PlatformEventType::FocusGained : PlatformEventType::FocusLost});
}

// A known finger keeps its number, and a new one takes the lowest free slot, marked -1, before the
// list grows. With ids 70 and 71 down as 1 and 2, lifting 70 frees slot 0, so a new id 72 becomes
// 1 while 71 stays 2.
int SdlEventPump::FingerFor(int64_t sdlFinger) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == sdlFinger) return static_cast<int>(i) + 1;
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == -1) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i) + 1;
        }
    }
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size());
}

void SdlEventPump::FeedInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) input_->SetKey(SdlKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also send a touch as a mouse event under SDL_TOUCH_MOUSEID; without this
            // test one touch would be fed twice, as finger 0 and under its own number.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_->TouchDown(Input::kMouseFinger, at);
            } else {
                input_->TouchUp(Input::kMouseFinger, at);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            input_->SetPointer(at);
            input_->TouchMove(Input::kMouseFinger, at);
            break;
        }
        case SDL_MOUSEWHEEL: input_->AddScroll(static_cast<float>(event.wheel.y)); break;
        case SDL_FINGERDOWN: input_->TouchDown(FingerFor(event.tfinger.fingerId), SdlFingerPosition(event.tfinger)); break;
        case SDL_FINGERMOTION: input_->TouchMove(FingerFor(event.tfinger.fingerId), SdlFingerPosition(event.tfinger)); break;
        case SDL_FINGERUP: {
            const int finger = FingerFor(event.tfinger.fingerId);
            input_->TouchUp(finger, SdlFingerPosition(event.tfinger));
            // Freed only after TouchUp has used the number, so that the next finger down can take
            // it.
            fingers_[static_cast<std::size_t>(finger - 1)] = -1;
            break;
        }
        case SDL_TEXTINPUT: input_->AddText(event.text.text); break;
        default: break;
    }
}

const std::vector<PlatformEvent>& SdlEventPump::Poll() {
    // The caller gets a reference to this list, so its contents last only until the next Poll.
    events_.clear();
    if (input_ != nullptr) input_->BeginTick();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (input_ != nullptr) FeedInput(event);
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
