/*
 * Handles the inventory screen's requests: buying expansion levels, locking and unlocking items,
 * and showing or hiding the look of an equipment type. The lock commands go through Resolve, which
 * finds the hero's own item and its logic, and the look commands go through SwitchVisual. Both
 * pairs announce only a real change, so repeating a request has no effect. The expansion is
 * different: its change sits in a callback handed to the purchase signal, which has to run it for
 * the levels to be added.
 */
#include "features/equipment/commands/InventoryCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/enums/ShopEnums.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/Metric.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/HeroWornEquipment.h"
#include "features/shop/CappedPurchase.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace {

// The hero's item and its logic when the hero still owns it.
struct OwnedItem {
    // May be set while the item is null, when the kind has logic but the hero no longer owns the
    // item. The bool test looks at the item, and an item implies a logic, so a true result makes
    // both usable.
    IItemLogic* logic = nullptr;
    std::shared_ptr<const IItem> item;
    explicit operator bool() const { return item != nullptr; }
};

// An empty result stands for a null item, a missing hero, a kind without logic or an item no
// longer owned; the last three are logged on the way.
OwnedItem Resolve(const EquipmentCommandServices& services, userdata::MainCharacterData* hero,
                  const std::shared_ptr<const IItem>& item) {
    IItemLogic* logic = item && hero ? services.LogicOf(*item) : nullptr;
    if (logic == nullptr) return {};
    std::shared_ptr<const IItem> owned = logic->GetItem(*hero, item->collectID());
    if (!owned) core::DLog::Log(fmt::format("Item {0} is no longer owned", item->collectID()));
    return {logic, std::move(owned)};
}

// Shows or hides the look of the type; false when it already was so.
bool SwitchVisual(const EquipmentCommandServices& services, config::EquipmentType type, bool shown) {
    // A missing hero also gives false, so the callers announce nothing in that case either.
    userdata::MainCharacterData* hero = services.Hero(shown ? "show a look" : "hide a look");
    userdata::CharacterEquippedEquipmentData* worn = hero ? &HeroWornEquipment::RecordOf(*hero) : nullptr;
    if (worn == nullptr || worn->IsEnableVisual(type) == shown) return false;
    worn->SetEnableVisual(type, shown);
    return true;
}

}  // namespace

ExpandInventoryCmd::ExpandInventoryCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      onSuccess(binder.Get<OnExpandInventorySuccessSignal>()) {}

// The cap is the second argument here but the last one of the helper. All three are plain 32-bit
// numbers, so the compiler would not notice a swap.
int32_t ExpandInventoryCmd::LevelsToBuy(int32_t level, int32_t maxLevel, int32_t valueIncrease) {
    return CountToBuyWithinCap(level, valueIncrease, maxLevel);
}

void ExpandInventoryCmd::Execute(int32_t valueIncrease) {
    userdata::MainCharacterData* hero = services.Hero("expand the inventory");
    const auto table = services.configManager ? services.configManager->GetConfig<config::InventoryExpandConfig>() : nullptr;
    if (hero != nullptr && hero->GetInventoryData() != nullptr && table) {
        const int32_t levels = LevelsToBuy(hero->GetInventoryData()->GetInventoryExpandLevel(),
                                           config::EquipmentTools::GetMaxInventoryExpandLevel(*table), valueIncrease);
        // Zero levels, as for a full inventory, means no purchase is started and no price is
        // asked.
        if (levels > 0) {
            // Widened before multiplying so the product cannot overflow: 50000 crystals for 50000
            // levels make 2500000000, which is then cut to the largest 32-bit value.
            const int32_t price =
                SaturatedInt32(int64_t{table->constant.crystalPerLevel} * levels, "The expansion price");
            // The callback needs the command's signal and metric, so it holds a shared pointer
            // that keeps the command alive until the purchase is done with it. This requires the
            // command itself to be owned by a shared pointer.
            const auto self = std::static_pointer_cast<ExpandInventoryCmd>(shared_from_this());
            purchase->Dispatch(
                config::Currency::Crystal, price,
                [self, hero, levels, price] {
                    // The level is raised before the announcement so that listeners read the new
                    // capacity. It adds the same count that was priced, not one worked out again.
                    hero->GetInventoryData()->IncreaseInventoryExpandLevel(levels);
                    self->onSuccess->Dispatch();
                    // Analytics come last and their exceptions stay here, so a failed report
                    // cannot disturb an expansion that is already made and announced.
                    try {
                        if (self->services.metric)
                            self->services.metric->SendCoreloopExpandInventoryCapacity(*hero, levels, price, "crystal");
                    } catch (const std::exception& failure) {
                        core::DLog::LogError(core::DescribeException(failure));
                    }
                },
                helpers::Reason::ExpandInventory);
        }
    } else if (hero != nullptr) {
        // Also reached when the hero has no inventory data. A missing hero is left out because
        // Hero has logged it already.
        core::DLog::LogError("The inventory cannot be expanded without its table");
    }
    // Requested on every path, also when nothing was bought or the hero is missing.
    services.effects->RequestSave();
}

LockEquipmentCmd::LockEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnLockEquipmentSuccessSignal>()) {}

void LockEquipmentCmd::Execute(std::shared_ptr<const IItem> item) {
    userdata::MainCharacterData* hero = services.Hero("lock an item");
    const OwnedItem owned = Resolve(services, hero, item);
    // Ownership has to be tested first, since the logic may be null when there is no item. An item
    // already locked ends here without a signal or a save.
    if (!owned || owned.logic->IsLocked(*hero, *owned.item)) return;
    owned.logic->LockItem(*hero, *owned.item);
    onSuccess->Dispatch(owned.item);
    services.effects->RequestSave();
}

UnlockEquipmentCmd::UnlockEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnUnlockEquipmentSuccessSignal>()) {}

void UnlockEquipmentCmd::Execute(std::shared_ptr<const IItem> item) {
    userdata::MainCharacterData* hero = services.Hero("unlock an item");
    const OwnedItem owned = Resolve(services, hero, item);
    // The mirror of the lock test: only an item that is locked now goes on, so unlocking twice
    // announces and saves once.
    if (!owned || !owned.logic->IsLocked(*hero, *owned.item)) return;
    owned.logic->UnLockItem(*hero, *owned.item);
    onSuccess->Dispatch(owned.item);
    services.effects->RequestSave();
}

EnableEquipmentVisualCmd::EnableEquipmentVisualCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnEnableEquipmentVisualSignal>()) {}

void EnableEquipmentVisualCmd::Execute(config::EquipmentType type) {
    // The signal carries just the type, and is sent only after the record was switched, so
    // listeners can read the new state from it.
    if (SwitchVisual(services, type, true)) onSuccess->Dispatch(type);
}

DisableEquipmentVisualCmd::DisableEquipmentVisualCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnDisableEquipmentVisualSignal>()) {}

void DisableEquipmentVisualCmd::Execute(config::EquipmentType type) {
    if (SwitchVisual(services, type, false)) onSuccess->Dispatch(type);
}

}  // namespace features
