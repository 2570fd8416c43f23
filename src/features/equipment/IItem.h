#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/state/EnhanceItemType.h"
#include "core/signals/Signal.h"

namespace features {

// An item of an inventory (an equipment piece or a pet), as the shared
// views see it: its identity within its collection and which item logic
// applies to it.
class IItem {
public:
    virtual ~IItem() = default;
    virtual int32_t collectID() const = 0;
    virtual app::EnhanceItemType EnhanceItemType() const = 0;
};

// One stat line of an item's panel.
struct ShowSubStatParameter {
    std::string text;
};

// An item's stat lines compared with another item's: the left side is the
// item's own.
struct ComparerItemResult {
    std::vector<ShowSubStatParameter> leftMainLines;
    std::vector<ShowSubStatParameter> leftSubLines;
    std::vector<ShowSubStatParameter> rightMainLines;
    std::vector<ShowSubStatParameter> rightSubLines;
};

// What an item kind's logic tells the shared views.
class IItemLogic {
public:
    virtual ~IItemLogic() = default;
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
