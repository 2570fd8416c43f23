/*
 * Turns a boost kind on or off by calling setUseBoostItem with true or false. Both commands check
 * their services while being constructed, so Execute uses them without testing again.
 */
#include "features/worldmap/BoostItemCmds.h"

#include <utility>

#include "core/NotNullReference.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

BoostItemServices Checked(BoostItemServices services) {
    core::NotNullReference::Check(services.inventory, "HeroInventory");
    // A std::function is not a pointer, so an empty one is reported by handing Check a typed null
    // with the service's name.
    if (!services.setUseBoostItem) core::NotNullReference::Check(static_cast<const void*>(nullptr), "setUseBoostItem");
    return services;
}

}  // namespace

UseBoostItemCmd::UseBoostItemCmd(BoostItemServices services) : services_(Checked(std::move(services))) {}

UseBoostItemCmd::UseBoostItemCmd(const platform::inject::InjectionBinder& binder)
    : UseBoostItemCmd(*binder.Get<BoostItemServices>()) {}

void UseBoostItemCmd::Execute(userdata::BoostItemType BoostItemType) {
    userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // One item is enough; zero leaves the setting untouched, as does a missing hero or inventory.
    if (inventory != nullptr && inventory->GetQuantityOfBoostItem(BoostItemType) > 0)
        services_.setUseBoostItem(BoostItemType, true);
}

UnUseBoostItemCmd::UnUseBoostItemCmd(BoostItemServices services) : services_(Checked(std::move(services))) {}

UnUseBoostItemCmd::UnUseBoostItemCmd(const platform::inject::InjectionBinder& binder)
    : UnUseBoostItemCmd(*binder.Get<BoostItemServices>()) {}

// No stock is checked, so a kind can be switched off after its last item is gone.
void UnUseBoostItemCmd::Execute(userdata::BoostItemType type) { services_.setUseBoostItem(type, false); }

}  // namespace features
