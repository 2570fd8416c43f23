/*
 * Picks a main item and four materials, then removes and clears them, checking along the way what
 * the selection still holds.
 */
#include "features/equipment/AwakenEquipmentMaterialData.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/features/TestItem.h"

namespace GAME_FILE_LOCAL {

using Item = test_support::TestItem;

TEST(AwakenEquipmentMaterialData, MaterialsAreChosenOnceInOrderAndClearingKeepsTheMainItem) {
    using app::EnhanceItemType;
    features::AwakenEquipmentMaterialData selection;
    selection.SetMainEquipment(std::make_shared<Item>(1, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(3, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::PET));
    ASSERT_EQ(selection.MaterialCount(), 3u) << "the same piece twice is one entry; a pet of that id is another item";
    // Picks 5, 3, 5 and pet 5 leave 5, 3 and pet 5, so index 1 is the second distinct pick: the
    // order is that of first picking, not of ids.
    EXPECT_EQ(selection.GetMaterials()[1]->collectID(), 3);
    // The item asked about is a new object, so the match goes by id and kind and not by pointer.
    EXPECT_TRUE(selection.IsMaterial(Item(5, EnhanceItemType::PET)));

    selection.RemoveMaterial(Item(9, EnhanceItemType::EQUIPMENT));
    EXPECT_EQ(selection.MaterialCount(), 3u) << "removing an item not chosen does nothing";
    selection.RemoveMaterial(Item(5, EnhanceItemType::EQUIPMENT));
    EXPECT_FALSE(selection.IsMaterial(Item(5, EnhanceItemType::EQUIPMENT)));
    EXPECT_EQ(selection.MaterialCount(), 2u);

    selection.Clear();
    EXPECT_EQ(selection.MaterialCount(), 0u);
    ASSERT_NE(selection.MainEquipment(), nullptr);
    EXPECT_EQ(selection.MainEquipment()->collectID(), 1);
}

}  // namespace GAME_FILE_LOCAL
