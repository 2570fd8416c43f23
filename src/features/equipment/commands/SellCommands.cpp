/*
 * Turns items into souls for the current hero, one at a time or as a list, with both commands
 * taking the same path. The item's logic looks up the owned copy, prices it and deletes it, then
 * the souls, the success signal, the sound and the save request go out. Analytics come last and
 * only when a metric service is present, so the sale itself never depends on them.
 */
#include "features/equipment/commands/SellCommands.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/Metric.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"

namespace features {

namespace {

const std::string kSoulSource = helpers::EnumToString(userdata::RewardReason::SellEquipment);

// The sale analytics of one item for that many souls.
void ReportSale(dungeon::Metric& metric, userdata::MainCharacterData& hero, IItemLogic& logic, const IItem& item,
                int32_t price) {
    // A piece is reported by its type and rarity together with the price. An item without
    // equipment data is reported as a pet by name and rarity, and the price is left out.
    if (const userdata::EquipmentCollectData* piece = EquipmentOf(item))
        metric.SendCoreloopSellItem(hero, helpers::EnumToString(piece->configId.EquipmentType),
                                    helpers::EnumToString(piece->configId.Rarity), price);
    else
        metric.SendCoreLoopSellPet(hero, logic.GetName(hero, item), helpers::EnumToString(item.Rarity()));
}

}  // namespace

SellOneEquipmentCmd::SellOneEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      addSoul(binder.Get<dungeon::AddCharacterSoulSignal>()),
      onSuccess(binder.Get<OnSellOneEquipmentSuccessSignal>()) {}

void SellOneEquipmentCmd::Execute(std::shared_ptr<const IItem> item) {
    userdata::MainCharacterData* hero = services.Hero("sell an item");
    IItemLogic* logic = item && hero ? services.LogicOf(*item) : nullptr;
    if (logic == nullptr) return;
    // The item passed in may be stale, so the price and the deletion both use the copy looked up
    // by collectID.
    const std::shared_ptr<const IItem> owned = logic->GetItem(*hero, item->collectID());
    if (!owned) {
        core::DLog::Log(fmt::format("Item {0} is no longer owned: not sold", item->collectID()));
        return;
    }
    // The price has to be read before DeleteItem. The shared pointer keeps the item alive
    // afterwards, so ReportSale can still read it.
    const int32_t price = logic->GetSellPrice(*owned);
    addSoul->Dispatch(price, kSoulSource, userdata::RewardReason::SellEquipment);
    logic->DeleteItem(*hero, *owned);
    onSuccess->Dispatch();
    services.effects->PlaySfx(av::UISfx::EQUIPMENT_SELL);
    services.effects->RequestSave();
    if (services.metric) ReportSale(*services.metric, *hero, *logic, *owned, price);
}

SellAllEquipmentCmd::SellAllEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      addSoul(binder.Get<dungeon::AddCharacterSoulSignal>()),
      onSuccess(binder.Get<OnSellAllEquipmentSuccessSignal>()) {}

void SellAllEquipmentCmd::Execute(std::vector<std::shared_ptr<const IItem>> items) {
    userdata::MainCharacterData* hero = services.Hero("sell items");
    if (hero == nullptr) return;
    // Summed in 64 bits because prices can pass the int32 range together: two of 1,500,000,000
    // make 3,000,000,000, above 2,147,483,647. The sum is narrowed only once, after the loop.
    int64_t total = 0;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        IItemLogic* logic = *item ? services.LogicOf(**item) : nullptr;
        const std::shared_ptr<const IItem> owned = logic ? logic->GetItem(*hero, (*item)->collectID()) : nullptr;
        if (!owned) continue;
        total += logic->GetSellPrice(*owned);
        logic->DeleteItem(*hero, *owned);
    }
    const int32_t souls = SaturatedInt32(total, "The sale total");
    addSoul->Dispatch(souls, kSoulSource, userdata::RewardReason::SellEquipment);
    onSuccess->Dispatch();
    services.effects->PlaySfx(av::UISfx::EQUIPMENT_SELL);
    services.effects->RequestSave();
    if (!services.metric) return;
    for (const std::shared_ptr<const IItem>& item : items) {
        // The try sits inside the loop so that one throwing report costs only its own entry;
        // souls, signal and save request have already gone out.
        try {
            IItemLogic* logic = item ? services.itemLogics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
            if (logic) ReportSale(*services.metric, *hero, *logic, *item, souls);
        } catch (const std::exception& failure) {
            core::DLog::LogError(core::DescribeException(failure));
        }
    }
}

}  // namespace features
