#include "app/input/BattleInputFeed.h"

#include <utility>

#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/Entity.h"

namespace app {

BattleInputFeed::BattleInputFeed(std::vector<battle::BattleInputLine> lines, TickClock clock)
    : lines_(std::move(lines)), clock_(std::move(clock)) {}

BattleInputFeed::~BattleInputFeed() {
    if (slot_) *slot_ = nullptr;
}

void BattleInputFeed::AfterFrame(const platform::engine::Scene& scene) {
    const SceneBattleInput battle = SceneBattleInput::Of(scene);
    if (!battle_.IsNew(battle)) return;
    if (slot_) *slot_ = nullptr;
    slot_ = std::make_shared<BattleInputFeed*>(this);
    battle.input->ListenOnEnterFrame([slot = slot_, input = battle.input, heroId = battle.hero->Id()](int32_t) {
        if (*slot != nullptr) (*slot)->SendDue(*input, heroId);
    });
}

void BattleInputFeed::SendDue(battle::UniversalInputSystem& input, int32_t heroId) {
    const int64_t now = clock_();
    for (; next_ < lines_.size() && lines_[next_].tick <= now; ++next_) {
        const battle::BattleInputLine& line = lines_[next_];
        input.PlayerCallBack(line.actionType, line.ParameterFor(heroId));
    }
}

}  // namespace app
