#include "platform/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using Calls = std::vector<std::string>;

// Three callbacks a, b and c, in that order, which note their name and the
// value raised; the case's change runs inside a's call on the first raise.
struct Listeners {
    UiEvent<int> event;
    Calls calls;
    uint64_t a = 0, b = 0, c = 0;
    std::function<void(Listeners&)> duringA;
    bool changed = false;

    Listeners() {
        a = event.Add([this](int value) {
            calls.push_back("a" + std::to_string(value));
            if (!changed && duringA) {
                changed = true;
                duringA(*this);
            }
        });
        b = event.Add([this](int value) { calls.push_back("b" + std::to_string(value)); });
        c = event.Add([this](int value) { calls.push_back("c" + std::to_string(value)); });
    }

    uint64_t AddD() {
        return event.Add([this](int value) { calls.push_back("d" + std::to_string(value)); });
    }
};

// Callbacks added or removed while a raise runs: a removed one is not called
// after its removal, an added one waits for the next raise, and a raise inside
// a callback sees the same list.
TEST(UiEventTest, ChangesDuringARaiseAreSafeAndTakeEffectAsTheyShould) {
    struct Case {
        const char* name;
        std::function<void(Listeners&)> duringA;
        Calls firstRaise, secondRaise;
        std::size_t countAfter;
    };
    const std::vector<Case> cases{
        {"a removes itself", [](Listeners& l) { l.event.Remove(l.a); }, {"a1", "b1", "c1"}, {"b2", "c2"}, 2},
        {"a removes a later one", [](Listeners& l) { l.event.Remove(l.c); }, {"a1", "b1"}, {"a2", "b2"}, 2},
        {"a adds one", [](Listeners& l) { l.AddD(); }, {"a1", "b1", "c1"}, {"a2", "b2", "c2", "d2"}, 4},
        {"a adds one and removes it", [](Listeners& l) { l.event.Remove(l.AddD()); }, {"a1", "b1", "c1"},
         {"a2", "b2", "c2"}, 3},
        {"a clears and adds one", [](Listeners& l) { l.event.Clear(); l.AddD(); }, {"a1"}, {"d2"}, 1},
        {"a raises again and removes b", [](Listeners& l) { l.event.Raise(9); l.event.Remove(l.b); },
         {"a1", "a9", "b9", "c9", "c1"}, {"a2", "c2"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners listeners;
        listeners.duringA = c.duringA;
        listeners.event.Raise(1);
        EXPECT_EQ(listeners.calls, c.firstRaise);
        EXPECT_EQ(listeners.event.Count(), c.countAfter);
        listeners.calls.clear();
        listeners.event.Raise(2);
        EXPECT_EQ(listeners.calls, c.secondRaise);
    }
}

// A callback that throws leaves the event usable, with the changes made
// before the throw in place.
TEST(UiEventTest, ACallbackThatThrowsLeavesTheEventSettled) {
    Listeners listeners;
    listeners.duringA = [](Listeners& l) {
        l.event.Remove(l.b);
        l.AddD();
        throw std::runtime_error("the callback failed");
    };
    EXPECT_THROW(listeners.event.Raise(1), std::runtime_error);
    listeners.calls.clear();
    listeners.event.Raise(2);
    EXPECT_EQ(listeners.calls, (Calls{"a2", "c2", "d2"}));
    listeners.event.Remove(listeners.a);
    EXPECT_EQ(listeners.event.Count(), 2u) << "removals outside a raise take effect at once";
}

TEST(UiEventTest, AnEmptyCallbackIsIgnored) {
    UiEvent<> event;
    EXPECT_EQ(event.Add(nullptr), 0u);
    event.Remove(0);
    EXPECT_TRUE(event.Empty());
    event.Raise();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
