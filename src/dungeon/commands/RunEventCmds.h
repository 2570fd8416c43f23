#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Command.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class HeroInventory;
class IBattleModeLogic;
class RewardGrants;
class VideoPointPurchases;

// The run starts after the preparation: the hero's spawn effect plays where
// the hero stands, and the mode's start logic hears of it.
class OnDungeonStartCmd final : public platform::inject::Command<> {
public:
    // Spawns the effect at the path at the position.
    using SpawnEffect = std::function<void(const std::string& path, platform::engine::Vector3 position)>;

    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        // The hero's entity (MAIN_CHARACTER).
        DungeonService* board = nullptr;
        skills::HackToolsForEffector* effectTable = nullptr;
        SpawnEffect spawnEffect;
    };

    // A missing service throws "{0} is null".
    explicit OnDungeonStartCmd(Services services);
    // Effects are spawned through the battle's effect loading.
    explicit OnDungeonStartCmd(const platform::inject::InjectionBinder& binder);

    // The spawn effect of a hero group; groups outside 1 to 5 get group 1's.
    static skills::EffectPathIndex GetEffect(int32_t groupId);

    void Execute() override;

private:
    void SpawnFx();

    Services services_;
};

// An ancient relic's skill was used: the first relic the hero wears, in slot
// order, whose first ancient skill is the used one gets one charge used.
class OnUsedAncientSkillCmd final : public platform::inject::Command<OnUsedAncientSkillParams> {
public:
    // A missing inventory throws "{0} is null".
    explicit OnUsedAncientSkillCmd(HeroInventory* inventory);
    explicit OnUsedAncientSkillCmd(const platform::inject::InjectionBinder& binder);

    // A used skill no worn relic has logs "Ancient doesn't exist"; a skill id
    // that is not three numbers joined by "_" throws core::FormatError.
    void Execute(OnUsedAncientSkillParams params) override;

private:
    HeroInventory* inventory_;
};

// The doubled bonus items are claimed after a win: once one video point is
// paid, the items are granted with the reward popup (reason DungeonX2Item)
// and the bonus popup hears of it. Nothing is granted without the payment.
class ReceiveX2ItemCmd final : public platform::inject::Command<ItemInfoList> {
public:
    static constexpr int32_t kVideoPointPrice = 1;

    // Shared: the payment may answer after the command is gone.
    struct Services {
        std::shared_ptr<VideoPointPurchases> purchases;
        std::shared_ptr<RewardGrants> rewards;
        std::shared_ptr<OnReceiveX2ItemSignal> onReceiveX2Item;
    };

    // A missing service throws "{0} is null".
    explicit ReceiveX2ItemCmd(Services services);
    explicit ReceiveX2ItemCmd(const platform::inject::InjectionBinder& binder);

    // An empty list does nothing.
    void Execute(ItemInfoList itemInfos) override;

private:
    Services services_;
};

}  // namespace dungeon
