#pragma once

#include <cstdint>
#include <memory>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "core/ecs/EntitySystem.h"
#include "features/dailychallenge/ChallengeRewardDropLogics.h"

namespace dungeon {
class DungeonDataManager;
class DungeonEquipmentObtainedNotifyCache;
struct OnDungeonStageClearSignal;
}  // namespace dungeon
namespace platform::engine {
class Random;
}

namespace features {

// Pays the daily challenge's round rewards: each cleared round draws once
// from the pool of its order at the run's difficulty; what it pays joins
// the run's reward list (granted when the run ends) and is announced on
// screen at once. A round without a pool, a drawn id without a row and
// items of no kind pay nothing. Its step does nothing.
class ChallengeRewardSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 10;

    struct Services {
        std::shared_ptr<dungeon::OnDungeonStageClearSignal> stageClear;
        // None: no round pays.
        std::shared_ptr<const config::DailyChallengeRewardConfig> rewards;
        dungeon::DungeonDataManager* record = nullptr;
        dungeon::DungeonEquipmentObtainedNotifyCache* notices = nullptr;
        // The battle stream's generator as it stands.
        platform::engine::Random* random = nullptr;
        RandomRewardRolls rolls;
    };

    // A missing service but the table throws "{0} is null".
    ChallengeRewardSystem(config::ScenarioDifficulty difficulty, Services services);
    ~ChallengeRewardSystem() override;
    ChallengeRewardSystem(const ChallengeRewardSystem&) = delete;
    ChallengeRewardSystem& operator=(const ChallengeRewardSystem&) = delete;

    void Process(float) override {}

    void OnClearStage(int32_t stageOrder);
    void GenerateReward(const config::DailyChallengeRewardConfig::Pool& pool);
    void ReceiveReward(userdata::ItemInfo itemInfo);
    void NotifyReceiveItem(userdata::ItemInfo itemInfo);

    config::ScenarioDifficulty curDifficulty;

private:
    Services services;
};

}  // namespace features
