/*
 * Runs the relic enhancement from opening the screen to the success popup. The show, add and
 * remove commands edit one shared selection, found through AncientSelection, and the latter two
 * announce each change after making it. Enhancing works from the pieces in its request instead:
 * Execute checks them against the inventory and prices them, and Enhance applies the result from
 * the callback handed to the purchase signal. The selection is touched again only at the end, when
 * it is emptied before success is announced.
 */
#include "features/companions/ancients/AncientCommands.h"

#include <fmt/format.h>

#include <cmath>

#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/enums/ShopEnums.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/Metric.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/EnhanceAncientPopup.h"
#include "features/companions/ancients/EnhanceAncientSuccessPopup.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

std::shared_ptr<AncientEnhanceMaterialData> AncientSelection() {
    auto selection = core::Service::Get<AncientEnhanceMaterialData>();
    if (!selection) core::DLog::LogError("No relic enhancement selection is registered");
    return selection;
}

// The background signal is optional: without a binding the screen still opens, only without asking
// for its background.
ShowEnhanceAncientPopupCmd::ShowEnhanceAncientPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), background(binder.TryGet<ui::ShowBackgroundPopupSignal>()) {}

std::string_view ShowEnhanceAncientPopupCmd::GetAssetPath() const { return EnhanceAncientPopup::kTemplatePath; }

void ShowEnhanceAncientPopupCmd::Execute(std::shared_ptr<const IItem> item) {
    // An empty item and an item that yields no equipment piece end in the same refusal below.
    const userdata::EquipmentCollectData* piece = item ? EquipmentOf(*item) : nullptr;
    if (piece == nullptr) {
        core::DLog::LogError("The relic enhancement screen was asked for no relic");
        return;
    }
    // Clearing comes first so that materials chosen for an earlier relic don't carry over to this
    // one. Without a selection the popup is still shown.
    if (const auto selection = AncientSelection()) {
        selection->Clear();
        selection->SetMainAncient(*piece);
    }
    GetInstance<EnhanceAncientPopup>().Show(*piece);
    if (background) background->Dispatch(EquipmentPopup::kBackground);
}

AddEnhanceAncientMaterialCmd::AddEnhanceAncientMaterialCmd(const platform::inject::InjectionBinder& binder)
    : onAdded(binder.Get<OnAddEnhanceAncientMaterialSignal>()) {}

void AddEnhanceAncientMaterialCmd::Execute(userdata::EquipmentCollectData piece) {
    const auto selection = AncientSelection();
    if (!selection) return;
    // The selection changes before the signal goes out, so a listener that reads it finds the
    // piece already in. The piece is moved only in the last step, once the selection has used it.
    selection->AddMaterial(piece);
    onAdded->Dispatch(std::move(piece));
}

RemoveEnhanceAncientMaterialCmd::RemoveEnhanceAncientMaterialCmd(const platform::inject::InjectionBinder& binder)
    : onRemoved(binder.Get<OnRemoveEnhanceAncientMaterialSignal>()) {}

void RemoveEnhanceAncientMaterialCmd::Execute(userdata::EquipmentCollectData piece) {
    const auto selection = AncientSelection();
    if (!selection) return;
    // Same order as when adding: listeners find the piece already gone from the selection.
    selection->RemoveMaterial(piece);
    onRemoved->Dispatch(std::move(piece));
}

EnhanceAncientCmd::EnhanceAncientCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      SuccessSignal(binder.Get<OnEnhanceAncientSuccessSignal>()),
      metric(binder.TryGet<::services::Metric>()) {}

// Checks everything that can refuse the request before any souls are asked for. The pieces in
// Params are copies that may be out of date, so only their collectID is used and the current
// records are read from the inventory.
void EnhanceAncientCmd::Execute(EnhanceAncientParams Params) {
    userdata::MainCharacterData* hero = services.Hero("enhance a relic");
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    IItemLogic* logic = inventory ? services.itemLogics->GetIItemLogic(app::EnhanceItemType::EQUIPMENT) : nullptr;
    if (logic == nullptr) return;
    const userdata::EquipmentCollectData* owned = inventory->GetEquipmentCollectData(Params.mainAncient.collectID);
    if (owned == nullptr) {
        core::DLog::Log(fmt::format("Relic {0} is no longer owned: not enhanced", Params.mainAncient.collectID));
        return;
    }
    std::vector<userdata::EquipmentCollectData> materials;
    for (const userdata::EquipmentCollectData& material : Params.materials) {
        // The relic itself is skipped here, as it would otherwise be fed to itself and deleted
        // with the materials.
        const userdata::EquipmentCollectData* current = material.collectID == owned->collectID
                                                            ? nullptr
                                                            : inventory->GetEquipmentCollectData(material.collectID);
        if (current == nullptr) continue;
        const EquipmentItem item(*current);
        if (logic->IsEquipped(*hero, item) || logic->IsLocked(*hero, item)) {
            core::DLog::Log(fmt::format("Piece {0} is worn or locked: not a material", current->collectID));
            continue;
        }
        // The inventory's current record is kept, not the request's copy, so the level and
        // experience below are computed from present values.
        materials.push_back(*current);
    }
    if (materials.empty()) {
        services.Tell("NEED_SELECT_AT_LEAST_1_MATERIAL");
        return;
    }
    const auto relics = services.configManager ? services.configManager->GetConfig<config::AncientEquipmentConfig>() : nullptr;
    const auto enhancement =
        services.configManager ? services.configManager->GetConfig<config::AncientEnhancementConfig>() : nullptr;
    if (!relics || !enhancement) {
        core::DLog::LogError("The relic tables are missing: not enhanced");
        return;
    }
    // The whole part of the progress is the level reached: 7.8 gives level 7. Both the price check
    // and the cost use that level, not the relic's present one.
    const float progress = config::AncientUtils::GetPowerLevelProgressWithMaterials(*relics, *enhancement, *owned, materials);
    const auto targetLevel = static_cast<int32_t>(std::trunc(progress));
    if (enhancement->GetExpInfo(owned->Rarity(), targetLevel) == nullptr) {
        core::DLog::LogError(fmt::format("Relic {0}: no enhancement price for level {1} of its rarity: not enhanced",
                                         owned->collectID, targetLevel));
        return;
    }
    const int32_t cost = config::AncientUtils::GetEnhanceSoulCost(*enhancement, *owned, targetLevel,
                                                                  static_cast<int32_t>(materials.size()));
    // The callback holds a shared pointer to this command, keeping it alive until the purchase has
    // run or dropped the callback. The relic travels as an id and the materials as copies, so no
    // pointer to an inventory record has to outlive this call.
    const auto self = std::static_pointer_cast<EnhanceAncientCmd>(shared_from_this());
    const int32_t mainId = owned->collectID;
    purchase->Dispatch(
        config::Currency::Soul, cost,
        [self, hero, mainId, materials, targetLevel] { self->Enhance(*hero, mainId, materials, targetLevel); },
        helpers::Reason::EnhanceAncient);
}

void EnhanceAncientCmd::Enhance(userdata::MainCharacterData& hero, int32_t mainId,
                                const std::vector<userdata::EquipmentCollectData>& materials, int32_t targetLevel) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    // Looked up afresh, since the inventory may have changed between the request and the callback.
    userdata::EquipmentCollectData* relic = inventory ? inventory->GetEquipmentCollectData(mainId) : nullptr;
    IItemLogic* logic = services.itemLogics->GetIItemLogic(app::EnhanceItemType::EQUIPMENT);
    if (relic == nullptr || logic == nullptr) return;
    const auto enhancement = services.configManager->GetConfig<config::AncientEnhancementConfig>();
    // Added in 64 bits and then held at the 32-bit limit: 2147483600 plus 100 becomes 2147483647
    // instead of wrapping to a negative number.
    relic->ancientExpObscured = SaturatedInt32(
        int64_t{relic->ancientExpObscured} + config::AncientUtils::GetTotalMaterialExp(*enhancement, materials),
        "The relic exp");
    // Copied after the experience has grown and before the materials go, because deleting items
    // changes the inventory this pointer leads into. Everything below uses the copy.
    const userdata::EquipmentCollectData enhanced = *relic;
    for (const userdata::EquipmentCollectData& material : materials) logic->DeleteItem(hero, EquipmentItem(material));
    // Emptied before the announcement, so listeners that read the selection don't find deleted
    // pieces in it.
    if (const auto selection = AncientSelection()) selection->Clear();
    SuccessSignal->Dispatch(enhanced);
    const int32_t skillId = enhanced.configId.AncientSkillId();
    // A negative id means the relic has no skill. Only the analytics are skipped, as the
    // enhancement is already complete.
    if (skillId < 0 || !metric) return;
    const auto relics = services.configManager->GetConfig<config::AncientEquipmentConfig>();
    // Without a matching row the metric still goes out, with an empty name and the relic's own
    // skill id. The target level is used only for this report; the relic itself was changed
    // through its experience.
    const auto* row = relics ? config::AncientUtils::GetActiveSkillStat(*relics, skillId, 1) : nullptr;
    metric->SendAncientEnhance(::services::BaseData::OfRunningGame(hero),
                               dungeon::AncientEquipmentMetric{1, row ? row->name : std::string(),
                                                               row ? row->skillId : skillId},
                               targetLevel);
}

std::string_view ShowEnhanceAncientSuccessPopupCmd::GetAssetPath() const {
    return EnhanceAncientSuccessPopup::kTemplatePath;
}

void ShowEnhanceAncientSuccessPopupCmd::Execute(userdata::EquipmentCollectData piece) {
    GetInstance<EnhanceAncientSuccessPopup>().Show(std::move(piece));
}

}  // namespace features
