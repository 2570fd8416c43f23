/*
 * Listens for cleared stages and pays their rewards. A stage clear looks up the pool for its
 * order, the generator draws items from that pool, and each valid item goes first to the run's
 * record and then to the on-screen notice queue.
 */
#include "features/dailychallenge/ChallengeRewardSystem.h"

#include <utility>

#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "core/NotNullReference.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/signals/StageSignals.h"
#include "features/dailychallenge/DailyChallengeRewardGenerator.h"

namespace features {

ChallengeRewardSystem::ChallengeRewardSystem(config::ScenarioDifficulty difficulty, Services services)
    : curDifficulty(difficulty), services(std::move(services)) {
    core::NotNullReference::Check(this->services.stageClear.get(), "OnDungeonStageClearSignal");
    core::NotNullReference::Check(this->services.record, "DungeonDataManager");
    core::NotNullReference::Check(this->services.notices, "DungeonEquipmentObtainedNotifyCache");
    core::NotNullReference::Check(this->services.random, "Random");
    // Subscribing comes last: if a check above throws, the destructor does not run, and a listener
    // added earlier would stay behind pointing at a dead object.
    this->services.stageClear->AddListener(
        dungeon::OnDungeonStageClearSignal::Listener(this, &ChallengeRewardSystem::OnClearStage));
}

ChallengeRewardSystem::~ChallengeRewardSystem() {
    // The listener is rebuilt from the same object and method to match the one added. It holds a
    // plain pointer to this system, so it must be gone before the system is.
    services.stageClear->RemoveListener(
        dungeon::OnDungeonStageClearSignal::Listener(this, &ChallengeRewardSystem::OnClearStage));
}

void ChallengeRewardSystem::OnClearStage(int32_t stageOrder) {
    if (!services.rewards) return;
    if (const auto* pool = config::DailyChallengeUtils::GetRewardPool(curDifficulty, stageOrder, *services.rewards))
        GenerateReward(*pool);
}

// Dereferences the reward table without a test; OnClearStage has made sure of it, and any other
// caller must do the same.
void ChallengeRewardSystem::GenerateReward(const config::DailyChallengeRewardConfig::Pool& pool) {
    auto items = DailyChallengeRewardGenerator(*services.rewards, pool, *services.random, services.rolls).Generate();
    if (!items) return;
    for (userdata::ItemInfo& item : *items) {
        if (item.type == userdata::ItemType::Invalid) continue;
        // The copy for the notice is made first, because the item itself is moved into the record
        // on the next line.
        userdata::ItemInfo notice = item.Clone();
        ReceiveReward(std::move(item));
        NotifyReceiveItem(std::move(notice));
    }
}

void ChallengeRewardSystem::ReceiveReward(userdata::ItemInfo itemInfo) { services.record->AddReward(std::move(itemInfo)); }

void ChallengeRewardSystem::NotifyReceiveItem(userdata::ItemInfo itemInfo) {
    services.notices->AddToQueue(std::move(itemInfo));
}

}  // namespace features
