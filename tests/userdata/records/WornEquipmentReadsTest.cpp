/*
 * Follows a worn slot to a collect id and from there to the inventory item, and pins what a read
 * does to an empty slot.
 */
#include <gtest/gtest.h>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

TEST(WornEquipmentReadsTest, TheWornWeaponLeadsToItsItemAndLook) {
    CharacterEquippedEquipmentData worn;
    InventoryData inventory;
    EquipmentCollectData sword;
    sword.collectID = 12;
    sword.configId.visualId = 4;
    // The map key is the id as text, so the lookup by the number 12 below has to find the entry
    // stored under "12".
    inventory.equipmentCollectDatas.Set("12", sword);
    worn.equippedEquipmentData.Set("WEAPON", 12);

    const int32_t collectId =
        worn.GetEquipppedEquipmentCollectId(config::EquipmentType::WEAPON, config::SlotType::DEFAULT);
    ASSERT_EQ(collectId, 12);
    const EquipmentCollectData* item = inventory.GetEquipmentCollectData(collectId);
    // A fatal assertion, because the next line dereferences the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEquipmentConfigId().visualId, 4);
    EXPECT_EQ(inventory.GetEquipmentCollectData(13), nullptr);
}

// The getter writes as well as reads: asking for an absent slot stores -1 under its name, so the
// map lookups must come after the call.
TEST(WornEquipmentReadsTest, ASlotNeverAskedForIsAddedEmpty) {
    CharacterEquippedEquipmentData worn;
    EXPECT_EQ(worn.GetEquipppedEquipmentCollectId(config::EquipmentType::HELMET, config::SlotType::DEFAULT), -1);
    ASSERT_NE(worn.equippedEquipmentData.Find("HELMET"), nullptr);
    EXPECT_EQ(*worn.equippedEquipmentData.Find("HELMET"), -1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace userdata
