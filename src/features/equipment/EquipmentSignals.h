#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/enums/EquipmentEnums.h"
#include "core/signals/Signal.h"
#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/IItem.h"
#include "features/equipment/ShowItemComparerParameter.h"

namespace platform::engine {
class SceneObject;
}

namespace features {

// The equipment feature's requests, each carrying what its command needs.
struct EquipEquipmentSignal : core::Signal<std::shared_ptr<AbsEquipItemLogic>> {};
struct UnEquipEquipmentSignal : core::Signal<std::shared_ptr<AbsUnEquipItemLogic>> {};
struct LockEquipmentSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct UnlockEquipmentSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct EnhanceEquipmentSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct SellOneEquipmentSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct ShowAwakenEquipmentPopupSignal : core::Signal<std::shared_ptr<const IItem>> {};
// Opens the relic enhancement screen of the companions on a relic.
struct ShowEnhanceAncientPopupSignal : core::Signal<std::shared_ptr<const IItem>> {};
// Closes the item comparer, where one is open.
struct HideEquipmentComparerPopupSignal : core::Signal<> {};
struct AutoEquipEquipmentSignal : core::Signal<std::shared_ptr<IAutoEquipEquipmentParameter>> {};
struct UnequipAllEquipmentSignal : core::Signal<std::shared_ptr<IUnequipAllEquipmentParameter>> {};
// The awaken screen's selection: one material more or less.
struct AddAwakenEquipmentMaterialSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct RemoveAwakenEquipmentMaterialSignal : core::Signal<std::shared_ptr<const IItem>> {};
// The main item and the materials that feed it.
struct AwakenEquipmentSignal
    : core::Signal<std::shared_ptr<const IItem>, std::vector<std::shared_ptr<const IItem>>> {};
struct SellAllEquipmentSignal : core::Signal<std::vector<std::shared_ptr<const IItem>>> {};
// The number of expansion levels asked for.
struct ExpandInventorySignal : core::Signal<int32_t> {};
// The screens the equipment popup opens: the comparer of a tapped piece,
// the auto-equip proposal, the bulk sale from a category and the purchase
// of inventory slots.
struct ShowItemComparerPopupSignal : core::Signal<ShowItemComparerParameter> {};
struct ShowAutoEquipEquipmentPopupSignal : core::Signal<std::shared_ptr<IAutoEquipEquipmentParameter>> {};
struct ShowSellAllEquipmentPopupSignal : core::Signal<config::EquipmentCombinedType> {};
struct ShowInventoryExpandPopupSignal : core::Signal<> {};
// Switches the equipment popup's grid to a tab (a tap on a worn slot).
struct ChangeEquipmentInventoryTabSignal : core::Signal<config::InventoryType> {};
// The look of the worn piece of that type shown or hidden on the hero.
struct EnableEquipmentVisualSignal : core::Signal<config::EquipmentType> {};
struct DisableEquipmentVisualSignal : core::Signal<config::EquipmentType> {};

// What the commands announce once a request changed the account (the lock,
// unlock and enhance ones are beside the item logic).
struct OnEquipEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnUnequipEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnAutoEquipEquipmentSuccessSignal : core::Signal<> {};
struct OnUnequipAllEquipmentSuccessSignal : core::Signal<> {};
struct OnAddAwakenEquipmentMaterialSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnRemoveAwakenEquipmentMaterialSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnAwakenEquipmentSuccessSignal : core::Signal<std::shared_ptr<const IItem>> {};
struct OnSellOneEquipmentSuccessSignal : core::Signal<> {};
struct OnSellAllEquipmentSuccessSignal : core::Signal<> {};
struct OnExpandInventorySuccessSignal : core::Signal<> {};
struct OnEnableEquipmentVisualSignal : core::Signal<config::EquipmentType> {};
struct OnDisableEquipmentVisualSignal : core::Signal<config::EquipmentType> {};

// The awaken screen asked to close, or to redraw with its main item.
struct HideAwakenEquipmentPopupSignal : core::Signal<> {};
struct UpdateAwakenEquipmentPopupSignal : core::Signal<> {};

}  // namespace features
