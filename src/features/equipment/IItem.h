#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/equipment/ComparerItemResult.h"
#include "config/enums/EquipmentEnums.h"
#include "core/signals/Signal.h"
#include "userdata/records/EquipmentCollectData.h"
#include "services/state/EnhanceItemType.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// An item of an inventory (an equipment piece or a pet), as the shared
// views see it: its identity within its collection, which item logic
// applies to it, and what enhancing and awakening read of it.
class IItem {
public:
    virtual ~IItem() = default;
    virtual config::Rarity Rarity() const = 0;
    virtual config::EquipmentTier Tier() const = 0;
    virtual int32_t enhanceLevel() const = 0;
    virtual int32_t awakenExp() const = 0;
    virtual int32_t collectID() const = 0;
    virtual app::EnhanceItemType EnhanceItemType() const = 0;
};

using config::ComparerItemResult;
using config::ShowSubStatParameter;

// The rules of one item kind that the shared screens and commands ask, in
// the order of their slots. Stateless. Operations that change the account
// resolve the item's collect id when they run and do nothing for an item the
// hero no longer owns.
class IItemLogic {
public:
    virtual ~IItemLogic() = default;
    virtual void LockItem(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual void UnLockItem(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual bool IsLocked(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual int32_t GetMaxEnhanceLevel(const IItem& item) = 0;
    // Souls to enhance the item from the level below the target to it.
    virtual int32_t GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) = 0;
    // Whether the hero (or one of the hero's pets) wears the item.
    virtual bool IsEquipped(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual int32_t GetSellPrice(const IItem& item) = 0;
    virtual int32_t GetSellPriceBeforeDivide(const IItem& item) = 0;
    // The item's display name for the current hero's group.
    virtual std::string GetName(userdata::MainCharacterData& hero, const IItem& item) = 0;
    // The awaken exp the item gives when it is consumed as material.
    virtual int32_t GetEquipmentAwakenMaterialExp(const IItem& item) = 0;
    virtual float GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) = 0;
    virtual int32_t GetEquipmentAwakenSoulPricePerSlot(const IItem& item) = 0;
    virtual int32_t GetEquipmentAwakenExpLevelRequire(const IItem& item) = 0;
    virtual float GetAwakenMainStatBonus(int32_t awakenLevel) = 0;
    virtual std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const IItem& item, int32_t enhanceLevel) = 0;
    virtual std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const IItem& item) = 0;
    virtual void DeleteItem(userdata::MainCharacterData& hero, const IItem& item) = 0;
    // The stat lines of left and right side by side; a missing item (or one
    // of another kind) has no lines.
    virtual ComparerItemResult CompareItem(const IItem* left, const IItem* right) = 0;
    // The hero's item of this kind with that collect id, or null.
    virtual std::shared_ptr<const IItem> GetItem(userdata::MainCharacterData& hero, int32_t collectId) = 0;
    virtual int32_t GetAwakenMaxLevel() = 0;
};

// The item logics of the kinds, bound by the equipment and pet features.
class ItemLogics {
public:
    virtual ~ItemLogics() = default;
    // The logic of the kind; null for a kind without one.
    virtual IItemLogic* GetIItemLogic(app::EnhanceItemType kind) = 0;
};

// Dispatched by the equipment and pet commands once an item was locked,
// unlocked or enhanced.
struct OnLockEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnUnlockEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnEnhanceEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};

}  // namespace features
