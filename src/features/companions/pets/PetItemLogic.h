#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "features/equipment/IItem.h"

namespace features {

// The rules of pet items, read from the current pet and awaken tables. An
// item that is not a pet is neither locked nor worn, costs and sells for
// nothing, has no stats and no lines; without the tables every number is 0.
class PetItemLogic final : public IItemLogic {
public:
    // The source answers the current tables (null when there are none).
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit PetItemLogic(ConfigSource configs) : configs(std::move(configs)) {}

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
    template <class T>
    std::shared_ptr<const T> Table() const {
        const std::shared_ptr<config::ConfigManager> tables = configs ? configs() : nullptr;
        return tables ? tables->GetConfig<T>() : nullptr;
    }

    ConfigSource configs;
};

}  // namespace features
