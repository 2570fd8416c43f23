#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/signals/Signal.h"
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

// One stat line of an item's panel: the stat, its value and its difference
// to a compared item (0 when there is none).
struct ShowSubStatParameter {
    config::StatType type = config::StatType::BONUS_ATK;
    float value = 0;
    float comparerDiff = 0;
};

// An item's stat lines compared with another item's: the left side is the
// item's own.
struct ComparerItemResult {
    std::vector<ShowSubStatParameter> leftMainLines;
    std::vector<ShowSubStatParameter> leftSubLines;
    std::vector<ShowSubStatParameter> rightMainLines;
    std::vector<ShowSubStatParameter> rightSubLines;
};

// The rules of one item kind that the shared screens ask. Stateless.
class IItemLogic {
public:
    virtual ~IItemLogic() = default;
    virtual bool IsLocked(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual int32_t GetMaxEnhanceLevel(const IItem& item) = 0;
    // Souls to enhance the item from the level below the target to it.
    virtual int32_t GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) = 0;
    // Whether the hero (or one of the hero's pets) wears the item.
    virtual bool IsEquipped(userdata::MainCharacterData& hero, const IItem& item) = 0;
    virtual int32_t GetSellPrice(const IItem& item) = 0;
    // The item's display name for the current hero's group.
    virtual std::string GetName(const IItem& item) = 0;
    // The stat lines of item compared with other; none compares with nothing.
    virtual ComparerItemResult CompareItem(const IItem& item, const IItem* other) = 0;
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
