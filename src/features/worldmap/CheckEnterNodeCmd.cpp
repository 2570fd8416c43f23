/*
 * Turns a node id into either an EnterDungeonSignal or a refusal. Execute runs its tests in a
 * fixed order and returns at the first that fails, so a player short of both stamina and space
 * sees only the stamina tooltip. Missing data ends in a log entry, while a rule the player can act
 * on ends in a tooltip.
 */
#include "features/worldmap/CheckEnterNodeCmd.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

// Only raw pointers are kept, so the four services must outlive the command.
CheckEnterNodeCmd::CheckEnterNodeCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.playState, "GameStaticData");
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
    core::NotNullReference::Check(services_.enterDungeon, "EnterDungeonSignal");
}

// The pointers found in the binder go to the other constructor, whose checks then name a null one.
CheckEnterNodeCmd::CheckEnterNodeCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterNodeCmd(Services{binder.TryGet<dungeon::GameStaticData>().get(),
                                 binder.TryGet<dungeon::HeroInventory>().get(),
                                 binder.Get<dungeon::ShowTooltipPopupSignal>().get(),
                                 binder.Get<EnterDungeonSignal>().get()}) {}

bool CheckEnterNodeCmd::IsInventoryFull() const {
    // With 20 slots and 19 unworn pieces, 20 - 19 = 1 and there is room; a 20th piece gives 0,
    // which counts as full.
    return services_.inventory->GetCurrentInventorySlot() - services_.inventory->GetNumOfEquipmentInInventory() < 1;
}

void CheckEnterNodeCmd::Execute(int32_t nodeId) {
    core::DLog::Log(fmt::format("enter node: {0}", nodeId));
    const auto configs = services_.playState->GetConfigManager();
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    if (!dungeons || dungeons->GetDungeonInfo(nodeId) == nullptr) {
        core::DLog::LogError(fmt::format("No dungeon to enter node {0}", nodeId));
        return;
    }
    userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError(fmt::format("No hero to enter node {0}", nodeId));
        return;
    }
    // The cast drops any fraction, so 4.9 counts as 4 and fails a cost of 5, while exactly 5
    // passes.
    const auto stamina = static_cast<int32_t>(hero->GetStaminaData().CurrentKeyNow());
    if (stamina < config::WorldMapUtils::GetStaminaRequireToEnterNode(nodeId, *dungeons)) {
        services_.showTooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::NOT_ENOUGH_STAMINA()});
        return;
    }
    if (IsInventoryFull()) {
        services_.showTooltip->Dispatch(
            dungeon::ShowTooltipParameter{av::LocalizationText::EQUIPMENT_INVENTORY_FULL()});
        return;
    }
    services_.enterDungeon->Dispatch(nodeId);
}

}  // namespace features
