#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/input/SceneBattleInput.h"
#include "battle/input/BattleInputLine.h"

namespace battle {
class UniversalInputSystem;
}
namespace platform::engine {
class Scene;
}

namespace app {

// Sends a script's battle-input lines to the player's hero of the battle on
// the scene, into the queue the pad's actions go into, so the hero's own
// code runs them: a line is sent as the first battle frame at or after its
// tick begins, and so runs in that frame. Lines wait while no battle runs;
// a new battle (a retry, the next node) takes the lines from then on.
class BattleInputFeed {
public:
    using TickClock = std::function<int64_t()>;

    // The clock tells the loop's tick; the lines are in tick order.
    BattleInputFeed(std::vector<battle::BattleInputLine> lines, TickClock clock);
    ~BattleInputFeed();
    BattleInputFeed(const BattleInputFeed&) = delete;
    BattleInputFeed& operator=(const BattleInputFeed&) = delete;

    // Once a frame: follows the battle the scene shows.
    void AfterFrame(const platform::engine::Scene& scene);

    // Every line sent.
    bool Finished() const { return next_ >= lines_.size(); }

private:
    void SendDue(battle::UniversalInputSystem& input, int32_t heroId);

    std::vector<battle::BattleInputLine> lines_;
    std::size_t next_ = 0;
    TickClock clock_;
    BattleInputFollower battle_;
    // Cleared when the feed goes; the battle's listener may outlive it.
    std::shared_ptr<BattleInputFeed*> slot_;
};

}  // namespace app
