/*
 * Feeds raw SDL mouse, key, text and wheel events through the pump and reads the outcome from an
 * Input. The pump is given the Input's address when created and writes to it on each poll, so one
 * poll stands for one tick. The tests run several ticks in a row to see what lasts, such as a held
 * key, and what belongs to a single tick, such as an edge.
 */
#include "platform/engine/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/sdl/SdlWindow.h"
#include "support/platform/ScopedEnvironment.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

SDL_Event MouseButton(bool down, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event KeyChange(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

// On SDL's dummy video driver the pump feeds the input as a window would.
class SdlInputFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        environment_.Set("SDL_VIDEODRIVER", "dummy");
        auto window = SdlWindow::Create("test");
        ASSERT_TRUE(window.Ok()) << window.ErrorMessage();
        window_ = std::move(window).Value();
        // The pump gets a pointer to input_, which is declared before pump_ and therefore outlives
        // it.
        auto pump = SdlEventPump::Create(&input_);
        ASSERT_TRUE(pump.Ok()) << pump.ErrorMessage();
        pump_ = std::move(pump).Value();
        pump_->Poll();
    }

    void Tick(const std::vector<SDL_Event>& events) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        pump_->Poll();
    }

    test_support::ScopedEnvironment environment_;
    std::unique_ptr<SdlWindow> window_;
    Input input_;
    std::unique_ptr<SdlEventPump> pump_;
};

TEST_F(SdlInputFeedTest, TheLeftMouseButtonIsFingerZero) {
    // The right button is pressed in the same tick but makes no touch, so the list has one entry.
    Tick({MouseButton(true, SDL_BUTTON_LEFT, 100, 50), MouseButton(true, SDL_BUTTON_RIGHT, 300, 300)});
    ASSERT_EQ(input_.Touches().size(), 1u);
    EXPECT_EQ(input_.Touches()[0], (Touch{0, {100, 50}, {}, TouchPhase::Began}));
    Tick({MouseMotion(110, 70)});
    // The third value is the movement since the last tick: 110 - 100 = 10 and 70 - 50 = 20.
    EXPECT_EQ(input_.Touches()[0], (Touch{0, {110, 70}, {10, 20}, TouchPhase::Moved}));
    Tick({MouseButton(false, SDL_BUTTON_LEFT, 110, 70)});
    // An ended touch stays listed for the tick in which it ends and is gone after the next poll.
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Ended);
    Tick({MouseMotion(5, 5)});
    EXPECT_TRUE(input_.Touches().empty());
    // The pointer follows the mouse even with no button down.
    EXPECT_EQ(input_.PointerPosition(), (Vector2{5, 5}));
}

TEST_F(SdlInputFeedTest, KeysHaveTheirEdgesInTheirTick) {
    Tick({KeyChange(SDLK_LEFT, true), KeyChange(SDLK_p, true)});
    EXPECT_TRUE(input_.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(input_.GetKey(KeyCode::P));
    EXPECT_EQ(input_.GetAxisRaw("Horizontal"), -1.0f);
    Tick({KeyChange(SDLK_p, false)});
    // No event for the left arrow came in this tick: its down edge has passed, but the key still
    // counts as held until a key-up arrives.
    EXPECT_FALSE(input_.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(input_.GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(input_.GetKeyUp(KeyCode::P));
}

TEST_F(SdlInputFeedTest, TypedTextAndTheWheelArriveForTheirTick) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, which this short text fits with its terminator.
    // The accented letter takes more than one byte in UTF-8 and must arrive whole.
    std::strcpy(text.text.text, "hé");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Tick({text, wheel});
    EXPECT_EQ(input_.TextThisTick(), "hé");
    EXPECT_EQ(input_.ScrollThisTick(), -2.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
