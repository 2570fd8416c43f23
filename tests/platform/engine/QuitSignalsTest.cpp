/*
 * Raises real signals in the test process and checks that they reach the game as Quit events
 * instead of ending it. QuitSignals holds the handlers while it lives and remembers a request;
 * QuitSignalPump wraps another pump and appends one Quit when a request is pending.
 */
#include "platform/engine/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

namespace platform::engine {
namespace GAME_FILE_LOCAL {

using Events = std::vector<PlatformEvent>;

// Answers one list of events per Poll, then nothing.
class ScriptedPump final : public EventPump {
public:
    explicit ScriptedPump(std::deque<Events> ticks) : ticks_(std::move(ticks)) {}

    // The reference points at a member, so it stays valid until the next Poll replaces the list.
    const Events& Poll() override {
        polled_.clear();
        if (!ticks_.empty()) {
            polled_ = std::move(ticks_.front());
            ticks_.pop_front();
        }
        return polled_;
    }

private:
    std::deque<Events> ticks_;
    Events polled_;
};

TEST(QuitSignals, EachSignalToQuitIsOneQuitAfterTheTicksOwnEvents) {
    // Declared before the pump that refers to it, so it is destroyed after it.
    QuitSignals signals;
    QuitSignalPump pump(std::make_unique<ScriptedPump>(std::deque<Events>{{{PlatformEventType::FocusLost}}}),
                        signals);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(pump.Poll(), (Events{{PlatformEventType::FocusLost}, {PlatformEventType::Quit}}));
    for (const int signal : {SIGTERM, SIGINT}) {
        // raise returns after the handler has run on this thread, so the next Poll already sees
        // the request.
        ASSERT_EQ(::raise(signal), 0) << "the game is not ended by the signal itself";
        EXPECT_EQ(pump.Poll(), Events{{PlatformEventType::Quit}}) << signal;
        EXPECT_TRUE(pump.Poll().empty()) << "reported once";
    }
    ::raise(SIGTERM);
    ::raise(SIGTERM);
    EXPECT_EQ(pump.Poll(), Events{{PlatformEventType::Quit}}) << "signals before a poll are one quit";
}

// Atomic because a signal handler changes it.
std::atomic<int> heardByTheEarlierHandler{0};
extern "C" void EarlierHandler(int) { ++heardByTheEarlierHandler; }

TEST(QuitSignals, TheEarlierHandlersComeBackWhenTheGameLetsGo) {
    struct sigaction earlier {};
    earlier.sa_handler = EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    // Keeps what was installed before the test, so that it can be put back at the end.
    struct sigaction saved[2] {};
    ASSERT_EQ(::sigaction(SIGTERM, &earlier, &saved[0]), 0);
    ASSERT_EQ(::sigaction(SIGINT, &earlier, &saved[1]), 0);
    {
        QuitSignals signals;
        ::raise(SIGTERM);
        EXPECT_TRUE(signals.TakeRequest());
        EXPECT_EQ(heardByTheEarlierHandler, 0);
    }
    ::raise(SIGTERM);
    ::raise(SIGINT);
    // One SIGTERM and one SIGINT after the scope; the signal raised inside it went to QuitSignals.
    EXPECT_EQ(heardByTheEarlierHandler, 2);
    ::sigaction(SIGTERM, &saved[0], nullptr);
    ::sigaction(SIGINT, &saved[1], nullptr);
}

}  // namespace
}  // namespace platform::engine
