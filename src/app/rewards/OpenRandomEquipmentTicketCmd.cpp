/*
 * Runs one ticket in a single pass: roll, add, count, report, then reveal if asked. The steps
 * after the add read the piece from the record that AddNewEquipment returned, and the item is
 * already the hero's before the chest effect plays.
 */
#include "app/rewards/OpenRandomEquipmentTicketCmd.h"

#include <fmt/format.h>

#include "app/currency/CurrentAccount.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/ShopPort.h"
#include "userdata/MainCharacterData.h"

namespace app {

// The daily quest logic is the one optional dependency: it is looked up with TryGet and tested
// before use, while Execute dereferences the others unchecked.
OpenRandomEquipmentTicketCmd::OpenRandomEquipmentTicketCmd(const platform::inject::InjectionBinder& binder)
    : equipment(binder.Get<features::EquipmentInventoryPort>()),
      shop(binder.Get<ui::ShopPort>()),
      playState(PlayState()),
      dql(binder.TryGet<dungeon::DailyQuestLogic>()),
      showBlackMask(binder.Get<dungeon::ShowBlackMaskPopupSignal>()),
      hideBlackMask(binder.Get<ui::HideBlackMaskPopupSignal>()),
      showBlockInput(binder.Get<ui::ShowBlockInputPopupSignal>()),
      hideBlockInput(binder.Get<ui::HideBlockInputPopupSignal>()) {}

void OpenRandomEquipmentTicketCmd::Execute(std::shared_ptr<OpenRandomEquipmentTicketParameter> parameter) {
    if (!parameter || !parameter->ItemInfo) return;
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) {
        core::DLog::LogError("Ticket not opened: the account has no hero");
        return;
    }
    // The ticket item's value picks what is rolled; an empty roll returns before AddNewEquipment,
    // so the hero gains nothing.
    const auto piece = equipment->GenerateEquipment(parameter->ItemInfo->value, {});
    if (!piece) {
        core::DLog::LogError(fmt::format("Ticket not opened: no random equipment {0}", parameter->ItemInfo->value));
        return;
    }
    const userdata::EquipmentCollectData added = equipment->AddNewEquipment(*hero, *piece);
    if (dql) dql->UpdateMetric(dungeon::DailyQuestMetrics::OBTAIN_ANY_EQUIPMENT, 1, {});
    if (added.configId.Rarity == config::Rarity::ULTIMATE) shop->SetReceivedUltimateItem(*hero);
    playState->ObtainNewEquipment(added.configId);
    if (parameter->result) parameter->result(added);
    // The caller already has the record by now. Without a popup finishFx runs inside Execute;
    // otherwise it waits for the chest effect's callback.
    if (!parameter->showPopup) {
        if (parameter->finishFx) parameter->finishFx();
        return;
    }
    showBlackMask->Dispatch(dungeon::ShowBlackMaskParameter{0.0f, 0.0f, 0.9f, false, {}});
    showBlockInput->Dispatch();
    shop->ShowShopTreasureChestFx(
        {std::make_shared<userdata::ItemInfo>(added.configId)}, parameter->disableWhenFinish,
        [hideBlockInput = hideBlockInput, hideBlackMask = hideBlackMask, finishFx = parameter->finishFx] {
            // The callback holds its own shared pointers and a copy of finishFx instead of this,
            // so it does not need the command to be alive. Both hide signals go out before
            // finishFx runs.
            hideBlockInput->Dispatch();
            hideBlackMask->Dispatch();
            if (finishFx) finishFx();
        });
}

}  // namespace app
