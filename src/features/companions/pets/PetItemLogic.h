#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/equipment/TableItemLogic.h"

namespace config {
class PetConfig;
}
namespace userdata {
struct PetConfigId;
}

namespace features {

// The rules of pet items, read from the current pet and awaken tables. An
// item that is not a pet is neither locked nor worn, costs and sells for
// nothing, has no stats and no lines; without the tables every number is 0.
class PetItemLogic final : public TableItemLogic {
public:
    using TableItemLogic::TableItemLogic;

    // Lock and unlock an owned pet in the hero's pet lock list.
    void LockItem(userdata::MainCharacterData& hero, const IItem& item) override;
    void UnLockItem(userdata::MainCharacterData& hero, const IItem& item) override;
    bool IsLocked(userdata::MainCharacterData& hero, const IItem& item) override;
    int32_t GetMaxEnhanceLevel(const IItem& item) override;
    int32_t GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) override;
    // Whether the pet is the hero's companion.
    bool IsEquipped(userdata::MainCharacterData& hero, const IItem& item) override;
    // With the pet's enhance level and whole awaken level.
    int32_t GetSellPrice(const IItem& item) override;
    int32_t GetSellPriceBeforeDivide(const IItem& item) override;
    // The localised name of the pet's look.
    std::string GetName(userdata::MainCharacterData& hero, const IItem& item) override;
    int32_t GetEquipmentAwakenMaterialExp(const IItem& item) override;
    float GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) override;
    int32_t GetEquipmentAwakenSoulPricePerSlot(const IItem& item) override;
    int32_t GetEquipmentAwakenExpLevelRequire(const IItem& item) override;
    float GetAwakenMainStatBonus(int32_t awakenLevel) override;
    // Every main stat enhanced to the level.
    std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const IItem& item, int32_t enhanceLevel) override;
    std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const IItem& item) override;
    // Takes the owned pet out of the inventory; a companion or locked pet
    // taken also leaves the pet slot and the lock list, so neither names a
    // pet the hero no longer has.
    void DeleteItem(userdata::MainCharacterData& hero, const IItem& item) override;
    // A side that is not a pet counts as none.
    ComparerItemResult CompareItem(const IItem* left, const IItem* right) override;
    std::shared_ptr<const IItem> GetItem(userdata::MainCharacterData& hero, int32_t collectId) override;
    // The equipment awaken table's highest level.
    int32_t GetAwakenMaxLevel() override;

private:
    // A sell-price rule of the pet rules: identity, enhance level, awaken
    // level and the pet table.
    using SellPriceRule = int32_t (*)(const userdata::PetConfigId&, int32_t, int32_t, const config::PetConfig&);
    // The rule's price of the pet at its own levels; 0 without the pet or the
    // tables, or after logging when the tables lack its row.
    int32_t SellPriceOf(const IItem& item, SellPriceRule rule) const;
};

}  // namespace features
