#pragma once

#include "features/companions/pets/PetItemLogic.h"
#include "features/equipment/TableItemLogic.h"

namespace features {

// The rules of equipment items, read from the current tables. An item that
// is not equipment is neither locked nor worn, costs and sells for nothing,
// has no stats and no lines; without the tables every number is 0.
class EquipmentEnhanceLogic final : public TableItemLogic {
public:
    using TableItemLogic::TableItemLogic;

    // Lock and unlock an owned piece in the hero's equipment lock list.
    void LockItem(userdata::MainCharacterData& hero, const IItem& item) override;
    void UnLockItem(userdata::MainCharacterData& hero, const IItem& item) override;
    bool IsLocked(userdata::MainCharacterData& hero, const IItem& item) override;
    // 0 without an enhance row for the piece.
    int32_t GetMaxEnhanceLevel(const IItem& item) override;
    int32_t GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) override;
    bool IsEquipped(userdata::MainCharacterData& hero, const IItem& item) override;
    // With the piece's enhance level and whole awaken level.
    int32_t GetSellPrice(const IItem& item) override;
    int32_t GetSellPriceBeforeDivide(const IItem& item) override;
    // For the current hero's group; the hero argument is not read.
    std::string GetName(userdata::MainCharacterData& hero, const IItem& item) override;
    // materialExp + trunc(awaken exp × awakenExpConst) of the piece's rarity
    // and tier.
    int32_t GetEquipmentAwakenMaterialExp(const IItem& item) override;
    float GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) override;
    int32_t GetEquipmentAwakenSoulPricePerSlot(const IItem& item) override;
    // expRequire of the piece's rarity and tier: the exp per awaken level.
    int32_t GetEquipmentAwakenExpLevelRequire(const IItem& item) override;
    float GetAwakenMainStatBonus(int32_t awakenLevel) override;
    // One stat: the main stat enhanced to the level.
    std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const IItem& item, int32_t enhanceLevel) override;
    // Copies of the rolled bonus stats.
    std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const IItem& item) override;
    // Takes the owned piece out of the inventory, its lock and every slot of
    // the hero and its pets that holds it.
    void DeleteItem(userdata::MainCharacterData& hero, const IItem& item) override;
    ComparerItemResult CompareItem(const IItem* left, const IItem* right) override;
    std::shared_ptr<const IItem> GetItem(userdata::MainCharacterData& hero, int32_t collectId) override;
    int32_t GetAwakenMaxLevel() override;
};

// The logics the item screens ask: equipment's and pets'.
class GameItemLogics final : public ItemLogics {
public:
    explicit GameItemLogics(const TableItemLogic::ConfigSource& configs) : equipment(configs), pet(configs) {}
    // A value that names no kind throws core::InvalidOperationError
    // "unsupport: <value>".
    IItemLogic* GetIItemLogic(app::EnhanceItemType kind) override;

private:
    EquipmentEnhanceLogic equipment;
    PetItemLogic pet;
};

}  // namespace features
