#pragma once

#include <memory>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace dungeon {

class EquipmentGenerator;
class GameStaticData;
class HeroInventory;
class RewardGrants;
class VideoPointPurchases;
struct AddBonusExpFromWatchVodSignal;
struct AddBonusSoulFromWatchVodSignal;
struct AddEquipmentFromWatchVodSignal;
struct DungeonWinParameter;

// The win popup's watch-video bonuses. Once one video point is paid:
// experience or souls are the run's collected amount times the day's next
// multiplier (rate + 1), counted and granted with the reward popup; the
// equipment bonus is one more piece like the best one the run dropped (its
// type and rarity, a grade rolled from the dungeon's drop row; the piece is
// the one FindEquipmentHighest picks). When the
// reward is granted the win popup hears of it. Nothing is counted or
// granted without the payment.
class WatchVodGainBonusItemCmd final
    : public platform::inject::Command<BonusItemType, std::shared_ptr<DungeonWinParameter>> {
public:
    static constexpr int32_t kVideoPointPrice = 1;

    // Shared: the payment may answer after the command is gone.
    struct Services {
        std::shared_ptr<VideoPointPurchases> purchases;
        std::shared_ptr<RewardGrants> rewards;
        // The hero paid: its daily watch counts.
        std::shared_ptr<HeroInventory> heroes;
        // The game configuration's rates and the dungeon drop table.
        std::shared_ptr<GameStaticData> playState;
        std::shared_ptr<EquipmentGenerator> generator;
        std::shared_ptr<AddBonusExpFromWatchVodSignal> addBonusExp;
        std::shared_ptr<AddBonusSoulFromWatchVodSignal> addBonusSoul;
        std::shared_ptr<AddEquipmentFromWatchVodSignal> addEquipment;
    };

    // A missing service throws "{0} is null".
    explicit WatchVodGainBonusItemCmd(Services services);
    explicit WatchVodGainBonusItemCmd(const platform::inject::InjectionBinder& binder);

    // A missing win result does nothing.
    void Execute(BonusItemType bonus, std::shared_ptr<DungeonWinParameter> winParameter) override;

private:
    static void GrantMultiplied(const Services& services, BonusItemType bonus, const DungeonWinParameter& win);
    // Nothing after the payment without a drop row for the dungeon or a
    // reward piece to copy.
    static void RegenerateItem(const Services& services, const DungeonWinParameter& win);

    Services services_;
};

}  // namespace dungeon
