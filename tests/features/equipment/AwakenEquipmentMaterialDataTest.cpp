#include "features/equipment/AwakenEquipmentMaterialData.h"

#include <gtest/gtest.h>

#include <memory>

namespace GAME_FILE_LOCAL {

// An item of the awaken selection, known by its kind and collect id.
class Item final : public features::IItem {
public:
    Item(int32_t id, app::EnhanceItemType kind) : id(id), kind(kind) {}
    config::Rarity Rarity() const override { return config::Rarity::COMMON; }
    config::EquipmentTier Tier() const override { return config::EquipmentTier::ONE; }
    int32_t enhanceLevel() const override { return 0; }
    int32_t awakenExp() const override { return 0; }
    int32_t collectID() const override { return id; }
    app::EnhanceItemType EnhanceItemType() const override { return kind; }

private:
    int32_t id;
    app::EnhanceItemType kind;
};

TEST(AwakenEquipmentMaterialData, MaterialsAreChosenOnceInOrderAndClearingKeepsTheMainItem) {
    using app::EnhanceItemType;
    features::AwakenEquipmentMaterialData selection;
    selection.SetMainEquipment(std::make_shared<Item>(1, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(3, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::EQUIPMENT));
    selection.AddMaterial(std::make_shared<Item>(5, EnhanceItemType::PET));
    ASSERT_EQ(selection.MaterialCount(), 3u) << "the same piece twice is one entry; a pet of that id is another item";
    EXPECT_EQ(selection.GetMaterials()[1]->collectID(), 3);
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
