#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/input/BattleInputLine.h"

namespace platform::engine {
class Scene;
}

namespace app {

// Sends a script's battle-input lines to the player's hero of the battle on
// the scene as the player's input, into the queue the pad's actions go
// into, so the hero's own code runs them: at the start of the line's tick,
// before that tick's battle step, which runs them (a recorded line's tick is
// that of the step it ran in). Lines wait while no battle with a hero takes
// input (it takes none while it sets up, however soon its hero is there);
// a new battle (a retry, the next node) takes the lines from then on.
class BattleInputFeed {
public:
    // The lines in tick order.
    explicit BattleInputFeed(std::vector<battle::BattleInputLine> lines) : lines_(std::move(lines)) {}

    // At the start of every tick, once the script's other lines of the tick
    // are played.
    void PlayTick(int64_t tick, const platform::engine::Scene& scene);

private:
    std::vector<battle::BattleInputLine> lines_;
    std::size_t next_ = 0;
};

}  // namespace app
