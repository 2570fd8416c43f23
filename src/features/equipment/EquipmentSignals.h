#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/IItem.h"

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

}  // namespace features
