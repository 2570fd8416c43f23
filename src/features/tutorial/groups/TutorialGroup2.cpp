/*
 * Builds the lesson that leads from the inventory button to one enhancement of the equipped
 * weapon, and decides when it may run. The constructor lays out the stages in order: entry
 * pointers, inventory, equipment popup, then the success dialog and completion. Condition tells
 * whether the hero has come far enough, while IsErrorData tells whether an enhancement is possible
 * at all. Start and Complete are run by empty stages and report the steps to analytics.
 */
#include "features/tutorial/groups/TutorialGroup2.h"

#include <exception>

#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

using dungeon::TutorialKey;

TutorialGroup2::TutorialGroup2(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    const Character1DialogTutorialGroup2 dialogs(*this);
    // The same callback serves all three entry stages, so whichever of them is processed ends the
    // other two as well.
    const auto force = [this](TutorialKey key, TutorialStage& stage) { ForceCompleteStage(key, stage); };
    entry = AddEntryStages({TutAnchorObject::BTN_OPEN_INVENTORY, "TAP_HERE_BUTTON_INVENTORY", true}, force, force);
    // Three stages share the inventory key: this empty one reports the start, then come the dialog
    // and the pointer at the weapon. Their order here is the order of the lesson.
    AddEmpty(TutorialKey::SHOW_INVENTORY, true, [this] { Start(); }, NextStageDelegate(),
             TutDisableWhenComplete::ENABLE);
    AddDialog(TutorialKey::SHOW_INVENTORY, dialogs.DialogOnShowInventory(), true);
    AddPointer(TutorialKey::SHOW_INVENTORY, {TutAnchorObject::WEAPON_EQUIPPED, nullptr, true}, true, nullptr,
               EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    AddPointer(TutorialKey::SHOW_EQUIPMENT_INFO_POPUP,
               {TutAnchorObject::BTN_UPGRADE_EQUIPMENT, "TAP_HERE_BUTTON_UPGRADE", true}, true, nullptr,
               NextStageDelegate(), TutDisableWhenComplete::DISABLE);
    AddDialog(TutorialKey::UPGRADE_EQUIPMENT_SUCCESS, dialogs.DialogAfterEnhanceEquipment(), true);
    // Completion hangs on the start of this last stage, which is added after the dialog under the
    // same key. It is the only stage from the inventory onward that is not required.
    AddEmpty(TutorialKey::UPGRADE_EQUIPMENT_SUCCESS, false, [this] { Complete(); }, EmptyDelegate(),
             TutDisableWhenComplete::ENABLE);
}

bool TutorialGroup2::Condition(TutorialKey fromKey) const {
    if (fromKey == TutorialKey::SHOW_INVENTORY) return true;
    if (HasClearedNode(kFourthNodeId)) return true;
    const userdata::WorldMapData* worldMap = Hero().GetWorldMapData();
    // A missing map counts as zero stars and fails the test below. Totals of 1, 2, 4 or 5 pass,
    // while 0, 3 and 6 do not.
    const int32_t stars = worldMap != nullptr ? worldMap->GetTotalStarCollected() : 0;
    return stars >= 1 && stars % 3 != 0;
}

// Returns true whenever the lesson could not be carried out, and missing data counts as such. Each
// null check guards the lookups after it.
bool TutorialGroup2::IsErrorData() const {
    userdata::MainCharacterData& hero = Hero();
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    if (worn == nullptr || inventory == nullptr) return true;
    const int32_t weaponId =
        worn->GetEquipppedEquipmentCollectId(config::EquipmentType::WEAPON, config::SlotType::DEFAULT);
    const userdata::EquipmentCollectData* weapon = inventory->GetEquipmentCollectData(weaponId);
    if (weapon == nullptr) return true;
    const auto equipment = app::PlayState()->GetConfig<config::EquipmentConfig>();
    // Without the table nothing can be enhanced.
    if (equipment == nullptr) return true;
    const userdata::EquipmentConfigId& id = weapon->GetEquipmentConfigId();
    try {
        // The cap is tested before the price, because a weapon at the cap has no next level to
        // look up.
        if (config::EquipmentTools::IsMaxEnhanceLevel(weapon->enhanceLevel(), config::EquipmentType::WEAPON, id.Tier,
                                                      id.Rarity, *equipment))
            return true;
        // The price is that of the level to be reached: a weapon at level 3 is priced for level 4.
        // Souls exactly equal to the price are enough, since only a smaller amount is an error.
        return hero.GetSoul() <
               config::EquipmentTools::GetEnhanceEquipmentPrice(id, weapon->enhanceLevel() + 1, *equipment);
    } catch (const std::exception&) {
        // A weapon the enhance table has no row for cannot be enhanced.
        return true;
    }
}

void TutorialGroup2::Start() { SendLessonStep(&services::Metric::SendTutorialHubLevelEnhanceItemStart); }

void TutorialGroup2::ForceCompleteStage(TutorialKey, TutorialStage&) { entry.SetComplete(); }

void TutorialGroup2::Complete() {
    // The qualified name is needed: a plain Complete() would call this method again without end.
    MenuTutorialGroup::Complete();
    SendLessonStep(&services::Metric::SendTutorialHubLevelEnhanceItemReward);
    SendLessonStep(&services::Metric::SendTutorialHubLevelEnhanceItemUpgrade);
}

}  // namespace features
