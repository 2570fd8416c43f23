#include "app/input/BattleInputFeed.h"

#include "app/input/SceneBattleInput.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/Entity.h"

namespace app {

void BattleInputFeed::PlayTick(int64_t tick, const platform::engine::Scene& scene) {
    if (next_ >= lines_.size() || lines_[next_].tick > tick) return;
    const SceneBattleInput battle = SceneBattleInput::Of(scene);
    // The battle's input is off while it sets up and during its cut-ins: a
    // line sent then would be dropped.
    if (battle.hero == nullptr || !battle.input->enable) return;
    for (; next_ < lines_.size() && lines_[next_].tick <= tick; ++next_) {
        const battle::BattleInputLine& line = lines_[next_];
        battle.input->PlayerCallBack(line.actionType, line.ParameterFor(battle.hero->Id()));
    }
}

}  // namespace app
