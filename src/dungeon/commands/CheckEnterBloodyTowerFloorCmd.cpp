/*
 * Guards the entry to a tower floor with a chain of checks that ends at the first failure and
 * dispatches the floor's row only when all have passed. Missing data, such as the table, the row
 * or the hero, ends in the log without a word to the player, while a refusal by the game's rules
 * shows a tooltip.
 */
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"

#include <memory>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/signals/TowerSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

CheckEnterBloodyTowerFloorCmd::CheckEnterBloodyTowerFloorCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.playState, "GameStaticData");
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
    core::NotNullReference::Check(services_.enterBloodyTower, "EnterBloodyTowerSignal");
}

// The game data and the inventory are fetched with TryGet, so a missing one arrives as null and
// the checks above throw with its name.
CheckEnterBloodyTowerFloorCmd::CheckEnterBloodyTowerFloorCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterBloodyTowerFloorCmd(Services{binder.TryGet<GameStaticData>().get(), binder.TryGet<HeroInventory>().get(),
                                             binder.Get<ShowTooltipPopupSignal>().get(),
                                             binder.Get<EnterBloodyTowerSignal>().get()}) {}

// With 50 slots, 49 pieces leave one free and the hero may enter; 50 pieces leave none and the
// inventory counts as full.
bool CheckEnterBloodyTowerFloorCmd::IsInventoryFull() const {
    return services_.inventory->GetCurrentInventorySlot() - services_.inventory->GetNumOfEquipmentInInventory() < 1;
}

void CheckEnterBloodyTowerFloorCmd::Execute(int32_t floor) {
    const auto configs = services_.playState->GetConfigManager();
    // A missing registry and a missing table end in the same null, so one check covers both.
    const auto tower = configs ? configs->GetConfig<config::BloodyTowerConfig>() : nullptr;
    if (!tower) {
        core::DLog::LogError(fmt::format("No tower table to enter floor {0}", floor));
        return;
    }
    std::shared_ptr<const config::BloodyTowerFloorInfo> floorInfo;
    try {
        // This shared pointer points at the row but shares ownership of the whole table. The row
        // is not copied and stays valid for as long as a receiver holds the pointer, even if the
        // registry lets the table go.
        floorInfo = std::shared_ptr<const config::BloodyTowerFloorInfo>(tower, &tower->GetBloodyTowerFloorInfo(floor));
    } catch (const config::ConfigDataError&) {
        // The table has logged the missing floor.
        return;
    }
    userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError(fmt::format("No hero to enter floor {0}", floor));
        return;
    }
    // The cast drops any fraction, so 4.9 keys count as 4 and do not open a floor that requires 5.
    const auto stamina = static_cast<int32_t>(hero->GetStaminaData().CurrentKeyNow());
    core::DLog::Log(fmt::format("enter floor: {0}", floor));
    // Stamina equal to the requirement is enough. This comes before the inventory check, so a hero
    // who fails both sees only the stamina tooltip.
    if (stamina < floorInfo->staminaRequire) {
        services_.showTooltip->Dispatch(ShowTooltipParameter{av::LocalizationText::NOT_ENOUGH_STAMINA()});
        return;
    }
    if (IsInventoryFull()) {
        services_.showTooltip->Dispatch(ShowTooltipParameter{av::LocalizationText::EQUIPMENT_INVENTORY_FULL()});
        return;
    }
    // The row is moved into the signal, so `floorInfo` is empty after this line.
    services_.enterBloodyTower->Dispatch(std::move(floorInfo));
}

}  // namespace dungeon
