#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/EntitySystem.h"

namespace config {
class DailyChallengeConfig;
}
namespace dungeon {
struct OnDungeonStageClearSignal;
}
namespace skills {
class BattleRandom;
}

namespace features {

struct SelectChallengeBuffSignal;
struct ShowChallengeSelectBuffPopupSignal;

// The buff choice after a level-up round of the daily challenge (layer 17):
// when such a round is cleared, the choice screen opens with the round's
// buffs on offer; the buff the player takes (or the screen takes when its
// time runs out) is handed to SelectChallengeBuffSignal, whose command puts
// it on the hero and lets the next round begin. Its step does nothing.
class ChallengeLevelUpSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 17;

    struct Services {
        std::shared_ptr<const config::DailyChallengeConfig> config;
        std::shared_ptr<dungeon::OnDungeonStageClearSignal> stageClear;
        std::shared_ptr<ShowChallengeSelectBuffPopupSignal> showPopup;
        std::shared_ptr<SelectChallengeBuffSignal> selectBuff;
        skills::BattleRandom* random = nullptr;
    };

    // Throws "{0} is null" for a missing service.
    explicit ChallengeLevelUpSystem(Services services);
    ~ChallengeLevelUpSystem() override;
    ChallengeLevelUpSystem(const ChallengeLevelUpSystem&) = delete;
    ChallengeLevelUpSystem& operator=(const ChallengeLevelUpSystem&) = delete;

    void Process(float) override {}

    void OnClearStage(int32_t stageOrder);
    void OnBuffSelected(int32_t buffId);

private:
    Services services;
    // The choice screen may answer after the battle has gone: then its
    // answer is dropped.
    std::shared_ptr<ChallengeLevelUpSystem*> self;
};

}  // namespace features
