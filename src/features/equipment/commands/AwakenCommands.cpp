/*
 * Gathers materials for awakening an item, then pays for and carries out the awakening. The add
 * and remove commands edit the one registered selection and signal each change. The awaken command
 * works from the items passed to it, looks each up again in the hero's data, and sends the price
 * to the purchase signal with Awaken as the callback. Awaken raises the experience, deletes the
 * materials, clears the selection and signals success, in that order.
 */
#include "features/equipment/commands/AwakenCommands.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/enums/ShopEnums.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/Metric.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The type is compared too, because a collectID alone does not tell a pet from a piece of
// equipment.
bool SameItem(const IItem& left, const IItem& right) {
    return left.EnhanceItemType() == right.EnhanceItemType() && left.collectID() == right.collectID();
}

}  // namespace

std::shared_ptr<AwakenEquipmentMaterialData> AwakenSelection() {
    auto selection = core::Service::Get<AwakenEquipmentMaterialData>();
    if (!selection) core::DLog::LogError("No awaken selection is registered");
    return selection;
}

AddAwakenEquipmentMaterialCmd::AddAwakenEquipmentMaterialCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onAdded(binder.Get<OnAddAwakenEquipmentMaterialSignal>()) {}

void AddAwakenEquipmentMaterialCmd::Execute(std::shared_ptr<const IItem> item) {
    const auto selection = AwakenSelection();
    userdata::MainCharacterData* hero = services.Hero("add an awaken material");
    // The item, the selection and the hero are all checked before LogicOf reads the item, so one
    // null test below covers all four failures.
    IItemLogic* logic = item && selection && hero ? services.LogicOf(*item) : nullptr;
    if (logic == nullptr) return;
    const std::shared_ptr<const IItem>& mainItem = selection->MainEquipment();
    if (mainItem && SameItem(*mainItem, *item)) {
        core::DLog::Log(fmt::format("Item {0} is the one being awakened: not a material", item->collectID()));
        return;
    }
    if (logic->IsEquipped(*hero, *item) || logic->IsLocked(*hero, *item)) {
        core::DLog::Log(fmt::format("Item {0} is worn or locked: not a material", item->collectID()));
        return;
    }
    // The selection changes before the signal goes out, so a listener that reads it finds the new
    // material in it.
    selection->AddMaterial(item);
    onAdded->Dispatch(item);
}

RemoveAwakenEquipmentMaterialCmd::RemoveAwakenEquipmentMaterialCmd(const platform::inject::InjectionBinder& binder)
    : onRemoved(binder.Get<OnRemoveAwakenEquipmentMaterialSignal>()) {}

void RemoveAwakenEquipmentMaterialCmd::Execute(std::shared_ptr<const IItem> item) {
    const auto selection = AwakenSelection();
    if (!item || !selection) return;
    selection->RemoveMaterial(*item);
    onRemoved->Dispatch(item);
}

AwakenEquipmentCmd::AwakenEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      onSuccess(binder.Get<OnAwakenEquipmentSuccessSignal>()) {}

void AwakenEquipmentCmd::Execute(std::shared_ptr<const IItem> mainItem,
                                 std::vector<std::shared_ptr<const IItem>> materials) {
    userdata::MainCharacterData* hero = services.Hero("awaken an item");
    IItemLogic* logic = mainItem && hero ? services.LogicOf(*mainItem) : nullptr;
    if (logic == nullptr) return;
    // The item passed in may be an old copy, so the price and the later steps use the record as
    // the hero holds it now.
    const std::shared_ptr<const IItem> owned = logic->GetItem(*hero, mainItem->collectID());
    if (!owned) {
        core::DLog::Log(fmt::format("Item {0} is no longer owned: not awakened", mainItem->collectID()));
        return;
    }
    std::vector<std::shared_ptr<const IItem>> ownedMaterials;
    for (const std::shared_ptr<const IItem>& material : materials) {
        // Empty entries and the awakened item itself are dropped here, so the item can't be
        // consumed as its own material.
        if (!material || SameItem(*material, *owned)) continue;
        IItemLogic* materialLogic = services.itemLogics->GetIItemLogic(material->EnhanceItemType());
        if (materialLogic == nullptr) continue;
        // A material the hero no longer has gives null and is left out, so it is neither priced
        // nor counted.
        if (auto current = materialLogic->GetItem(*hero, material->collectID())) ownedMaterials.push_back(std::move(current));
    }
    if (ownedMaterials.empty()) {
        services.ShowTooltip(av::LocalizationText::GetString("NEED_SELECT_AT_LEAST_1_MATERIAL", true));
        return;
    }
    // The product is formed in 64 bits and only then narrowed. At 500 soul per slot, three
    // materials cost 1500.
    const int32_t price = SaturatedInt32(int64_t{logic->GetEquipmentAwakenSoulPricePerSlot(*owned)} *
                                        static_cast<int64_t>(ownedMaterials.size()),
                                    "The awaken price");
    // The callback holds this pointer, which keeps the command alive until the purchase is done
    // with it; the command must itself be owned by a shared_ptr.
    const auto self = std::static_pointer_cast<AwakenEquipmentCmd>(shared_from_this());
    purchase->Dispatch(
        config::Currency::Soul, price,
        [self, hero, logic, owned, ownedMaterials] { self->Awaken(*hero, *logic, *owned, ownedMaterials); },
        helpers::Reason::AwakenEquipment);
    if (owned->EnhanceItemType() == app::EnhanceItemType::PET && services.metric)
        services.metric->SendCoreLoopAwakenPet(*hero, logic->GetName(*hero, *owned),
                                               helpers::EnumToString(owned->Rarity()));
}

void AwakenEquipmentCmd::Awaken(userdata::MainCharacterData& hero, IItemLogic& logic, const IItem& mainItem,
                                const std::vector<std::shared_ptr<const IItem>>& materials) {
    // This points at the stored experience, not at the copy in mainItem, so the write below
    // changes the hero's data.
    int32_t* awakenExp = OwnedAwakenExp(hero, mainItem);
    if (awakenExp == nullptr) return;
    int64_t materialExp = 0;
    for (const std::shared_ptr<const IItem>& material : materials)
        materialExp += logic.GetEquipmentAwakenMaterialExp(*material);
    const int32_t rawExp = SaturatedInt32(materialExp, "The awaken material exp");
    const int64_t bonus = services.soulLink ? services.soulLink->GetAwakenBonusExp(rawExp, mainItem.EnhanceItemType()) : 0;
    // The cap is the experience of one awaken level times the highest level. With 100 per level
    // and 5 levels it is 500, so 450 stored plus 80 from materials plus 10 bonus makes 540 and is
    // stored as 500.
    const int64_t cap = int64_t{logic.GetEquipmentAwakenExpLevelRequire(mainItem)} * logic.GetAwakenMaxLevel();
    *awakenExp = SaturatedInt32(std::min(int64_t{*awakenExp} + rawExp + bonus, cap), "The awaken exp");
    // Read again after the write, so the selection and the success signal carry the new
    // experience.
    const std::shared_ptr<const IItem> awakened = logic.GetItem(hero, mainItem.collectID());
    const auto selection = AwakenSelection();
    if (selection) selection->SetMainEquipment(awakened);
    for (const std::shared_ptr<const IItem>& material : materials)
        if (IItemLogic* materialLogic = services.itemLogics->GetIItemLogic(material->EnhanceItemType()))
            materialLogic->DeleteItem(hero, *material);
    // Cleared before the signal, so listeners don't find the deleted materials still selected.
    if (selection) selection->Clear();
    onSuccess->Dispatch(awakened);
}

}  // namespace features
