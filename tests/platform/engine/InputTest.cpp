/*
 * Feeds key, touch, text and scroll events to an Input and checks what a reader sees in the same
 * tick. BeginTick opens a tick: it drops the key edges, text, scroll and ended touches of the last
 * one, while held keys and live touches carry over. Events come after it and reads after the
 * events, so a test that skips BeginTick stays in the same tick.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::engine {
namespace GAME_FILE_LOCAL {

// One tick's key changes, and what the tick then reads for the key.
struct KeyTick {
    std::vector<bool> changes;  // true: down, false: up, in arrival order
    // The state after the last change of the tick, whereas the two edges remember a change that a
    // later one has undone: down then up gives held false with both edges true.
    bool held;
    bool wentDown;
    bool wentUp;
};

// The ticks run in order on one Input, so a row's expectations build on the rows before it.
struct EdgeCase {
    const char* what;
    std::vector<KeyTick> ticks;
};

// In the last case the key enters the second tick held. The up sets one edge, the down sets the
// other and leaves the key held, so all three reads are true.
const EdgeCase kEdgeCases[] = {
    {"a press is an edge in its tick only", {{{true}, true, true, false}, {{}, true, false, false}, {{}, true, false, false}}},
    {"a release is an edge in its tick only", {{{true}, true, true, false}, {{false}, false, false, true}, {{}, false, false, false}}},
    {"a tap within one tick shows both edges", {{{true, false}, false, true, true}, {{}, false, false, false}}},
    {"a repeated down is no new edge", {{{true}, true, true, false}, {{true}, true, false, false}}},
    {"an up without a down is nothing", {{{false}, false, false, false}}},
    {"let go and pressed again in one tick", {{{true}, true, true, false}, {{false, true}, true, true, true}}},
};

TEST(InputTest, KeyEdgesHoldForExactlyTheTickTheyHappenIn) {
    for (const EdgeCase& c : kEdgeCases) {
        Input input;
        int tick = 0;
        for (const KeyTick& step : c.ticks) {
            input.BeginTick();
            for (const bool down : step.changes) input.SetKey(KeyCode::Space, down);
            EXPECT_EQ(input.GetKey(KeyCode::Space), step.held) << c.what << ", tick " << tick;
            EXPECT_EQ(input.GetKeyDown(KeyCode::Space), step.wentDown) << c.what << ", tick " << tick;
            EXPECT_EQ(input.GetKeyUp(KeyCode::Space), step.wentUp) << c.what << ", tick " << tick;
            // A key that was not touched must stay up while Space changes.
            EXPECT_FALSE(input.GetKey(KeyCode::A)) << c.what;
            ++tick;
        }
    }
}

TEST(InputTest, TheAxesFollowTheArrowsAndLetterKeys) {
    struct AxisCase {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel, -1 + 1 = 0, and the two axes are independent: W with A gives -1 and 1,
    // not a diagonal scaled to length one.
    const AxisCase cases[] = {
        {{}, 0.0f, 0.0f},
        {{KeyCode::LeftArrow}, -1.0f, 0.0f},
        {{KeyCode::D}, 1.0f, 0.0f},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0.0f, 0.0f},
        {{KeyCode::W, KeyCode::A}, -1.0f, 1.0f},
        {{KeyCode::DownArrow}, 0.0f, -1.0f},
    };
    for (const AxisCase& c : cases) {
        Input input;
        input.BeginTick();
        for (const KeyCode key : c.held) input.SetKey(key, true);
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
        EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);
    }
}

TEST(InputTest, TouchesBeginMoveStandAndEndTickByTick) {
    Input input;
    input.BeginTick();
    input.TouchDown(0, {10, 10});
    ASSERT_EQ(input.Touches().size(), 1u);
    // The fields are the finger's id, its position, its movement in this tick and its phase.
    EXPECT_EQ(input.Touches()[0], (Touch{0, {10, 10}, {}, TouchPhase::Began}));

    input.BeginTick();
    // With no event since BeginTick, a touch that began in the last tick now stands still.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    input.TouchMove(0, {14, 10});
    // The movement adds up over the tick: from {10, 10} to {20, 13} is {10, 3}, not the {6, 3} of
    // this last step.
    input.TouchMove(0, {20, 13});
    EXPECT_EQ(input.Touches()[0], (Touch{0, {20, 13}, {10, 3}, TouchPhase::Moved}));

    input.BeginTick();
    // Lifting at a new position counts as movement, 21 - 20 = 1, and the touch stays listed for
    // this tick so that its end can be read.
    input.TouchUp(0, {21, 13});
    EXPECT_EQ(input.Touches()[0], (Touch{0, {21, 13}, {1, 0}, TouchPhase::Ended}));

    input.BeginTick();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputTest, ATouchThatBeginsAndEndsInOneTickEndsInTheNext) {
    Input input;
    input.BeginTick();
    input.TouchDown(3, {50, 60});
    // A touch has one phase per tick, so the end is held back until the next tick. Otherwise a
    // reader would miss that the touch began.
    input.TouchUp(3, {50, 60});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.BeginTick();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.BeginTick();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputTest, TextAndScrollLastOneTick) {
    Input input;
    input.BeginTick();
    input.AddText("ab");
    input.AddText("c");
    input.AddScroll(1.0f);
    // Scroll is summed within the tick, 1 - 3 = -2, just as text is appended.
    input.AddScroll(-3.0f);
    EXPECT_EQ(input.TextThisTick(), "abc");
    EXPECT_EQ(input.ScrollThisTick(), -2.0f);
    input.BeginTick();
    EXPECT_EQ(input.TextThisTick(), "");
    EXPECT_EQ(input.ScrollThisTick(), 0.0f);
}

TEST(InputTest, KeysAreNamedAsScriptsWriteThem) {
    EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromName("LeftArrow"), KeyCode::LeftArrow);
    // The digit has two accepted spellings for the same key.
    EXPECT_EQ(KeyCodeFromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyCodeFromName("Alpha1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyCodeFromName("Q"), KeyCode::Q);
    // Matching is case-sensitive, and "None" is refused like an unknown name instead of yielding a
    // key.
    EXPECT_EQ(KeyCodeFromName("escape"), std::nullopt);
    EXPECT_EQ(KeyCodeFromName("None"), std::nullopt);
    EXPECT_EQ(KeyCodeName(KeyCode::Delete), "Delete");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
