#pragma once

namespace skills {

// A window of a skill's clock that opens once and closes once: Ready until
// the clock reaches `from`, then Processing until it reaches `to`, then
// Recovery for good. A window that closes before it opens opens and closes
// in the same update.
class OneShotWindow {
public:
    enum class State { Ready = 0, Processing = 1, Recovery = 2 };

    // What one update did.
    struct Steps {
        bool opened = false;
        bool closed = false;
    };

    OneShotWindow(float from, float to) : from(from), to(to) {}

    Steps Advance(float elapsed) {
        Steps steps;
        if (state == State::Ready && elapsed >= from) {
            state = State::Processing;
            steps.opened = true;
        }
        if (state == State::Processing && elapsed >= to) {
            state = State::Recovery;
            steps.closed = true;
        }
        return steps;
    }

    State Current() const { return state; }

private:
    float from;
    float to;
    State state = State::Ready;
};

}  // namespace skills
