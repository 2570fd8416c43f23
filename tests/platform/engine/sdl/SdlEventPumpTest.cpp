/*
 * Pushes raw SDL events into the queue and compares the platform events that one poll returns for
 * them. Each case lists what is pushed and which types should come out, in order. The window must
 * exist before the pump is made, and a first poll empties the queue so that a case sees only its
 * own events.
 */
#include "platform/engine/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/sdl/SdlWindow.h"
#include "support/platform/ScopedEnvironment.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

using Type = PlatformEventType;

// Zeroed apart from the fields set here. SDL marks the presses it generates while a key is held
// with a nonzero repeat.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event Plain(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The name also becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct PumpCase {
    const char* name;
    std::vector<SDL_Event> pushed;
    std::vector<Type> expected;
};

// Runs on SDL's dummy video driver, so no display is needed.
class SdlEventPumpTest : public testing::TestWithParam<PumpCase> {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // window is created.
        environment_.Set("SDL_VIDEODRIVER", "dummy");
        auto window = SdlWindow::Create("test");
        ASSERT_TRUE(window.Ok()) << window.ErrorMessage();
        window_ = std::move(window).Value();
        auto pump = SdlEventPump::Create();
        ASSERT_TRUE(pump.Ok()) << pump.ErrorMessage();
        pump_ = std::move(pump).Value();
        pump_->Poll();  // whatever the window's creation queued
    }

    // Destroyed in reverse order: the pump goes first, then the window, and the environment last.
    test_support::ScopedEnvironment environment_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEventPump> pump_;
};

TEST_P(SdlEventPumpTest, TranslatesTheEventsOfATick) {
    // Iterates over copies because SDL_PushEvent takes a pointer to a non-const event. It returns
    // 1 when the event was queued, 0 when it was filtered out and a negative value on error.
    for (SDL_Event event : GetParam().pushed) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    std::vector<Type> types;
    for (const PlatformEvent& event : pump_->Poll()) types.push_back(event.type);
    EXPECT_EQ(types, GetParam().expected);
    EXPECT_TRUE(pump_->Poll().empty()) << "each event is reported once";
}

// Focus is reported only when it changes. In RepeatedFocusNoticesCountOnce the first gain adds
// nothing because the pump starts out focused, the first loss is reported, the second loss and the
// move to the background repeat it, and the return to the foreground gives the gain: five events
// in, two out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlEventPumpTest,
    testing::Values(
        PumpCase{"Quit", {Plain(SDL_QUIT)}, {Type::Quit}},
        PumpCase{"EscapeAndDeviceBack", {Key(SDLK_ESCAPE), Key(SDLK_AC_BACK)}, {Type::Back, Type::Back}},
        PumpCase{"HeldKeyRepeatsAreNotBack", {Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true)}, {Type::Back}},
        PumpCase{"OtherKeysAreNotBack", {Key(SDLK_a), Key(SDLK_SPACE)}, {}},
        PumpCase{"FocusLostThenRegained",
                 {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                 {Type::FocusLost, Type::FocusGained}},
        PumpCase{"RepeatedFocusNoticesCountOnce",
                 {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
                  Plain(SDL_APP_DIDENTERFOREGROUND)},
                 {Type::FocusLost, Type::FocusGained}},
        PumpCase{"KeptInArrivalOrder",
                 {Key(SDLK_ESCAPE), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_QUIT)},
                 {Type::Back, Type::FocusLost, Type::Quit}}),
    [](const testing::TestParamInfo<PumpCase>& info) { return std::string(info.param.name); });

TEST(SdlWindow, OpensAtTheAskedSizeAndPresents) {
    test_support::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "dummy");
    auto window = SdlWindow::Create("test", {640, 360});
    ASSERT_TRUE(window.Ok()) << window.ErrorMessage();
    EXPECT_EQ(window.Value()->Width(), 640);
    EXPECT_EQ(window.Value()->Height(), 360);
    // Nothing is asserted about the picture; the call only has to return normally.
    window.Value()->Present();
}

}  // namespace
}  // namespace platform::engine
