#pragma once

#include <memory>

#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace app {
struct ConsumeSoulSignal;
}
namespace dungeon {
struct UpdateFirstAnniversaryQuestProgressSignal;
}

namespace features {

// Raises the enhance level of the hero's item (piece or pet) by one for the
// souls its logic asks, checking the souls before the level cap: too few
// souls or the cap each show their tooltip and change nothing. An
// enhancement is reported (analytics, daily and campaign quests, anniversary
// quest, tutorial) and announced with the item as it now is; its souls are
// booked under UpgradePet for pets and pieces alike. For a piece whose next
// level is at or past its type's base cap the max-level achievement counts
// on every request, enhanced or refused at the cap. The highest stats are
// updated after both. An item the hero no longer owns changes nothing.
class EnhanceEquipmentCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit EnhanceEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    // Analytics and quests of one enhancement from level `level` for `price`.
    void Report(userdata::MainCharacterData& hero, IItemLogic& logic, const IItem& item, int32_t level, int32_t price);
    void CountMaxLevel(const IItem& item, int32_t nextLevel);

    EquipmentCommandServices services;
    std::shared_ptr<OnEnhanceEquipmentSuccessSignal> onSuccess;
    std::shared_ptr<app::ConsumeSoulSignal> consumeSoul;
    std::shared_ptr<dungeon::UpdateFirstAnniversaryQuestProgressSignal> anniversaryQuests;
};

}  // namespace features
