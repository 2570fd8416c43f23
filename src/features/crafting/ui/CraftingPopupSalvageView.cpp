/*
 * Draws the salvage tab from the picks held in CraftingDataManager and sends the player's actions
 * out as signals. OnViewAwake builds the cells once; after that every redraw goes through
 * UpdateData, which drops stale picks and hands one list to the strip, the powder cells and the
 * counter. A tap on a cell only dispatches a signal, and the mediator redraws the view when
 * OnSelectSalvageItemSignal arrives. The view keeps no pick list of its own, so Show and Hide both
 * clear the manager's.
 */
#include "features/crafting/ui/CraftingPopupSalvageView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

constexpr const char* kSalvageCellTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// Looked up at each use instead of being kept in the view; every caller tests the result for null.
std::shared_ptr<CraftingDataManager> SalvagePickList() { return core::Service::Get<CraftingDataManager>(); }

std::shared_ptr<config::ConfigManager> SalvageTables(const platform::inject::InjectionBinder* binder) {
    return binder ? binder->TryGet<config::ConfigManager>() : nullptr;
}

}  // namespace

void SalvageEquipmentView::ShowSimple(std::shared_ptr<const IItem> equipmentCollectData, int index, bool isSimple) {
    if (material == nullptr || picture == nullptr) return;
    platform::inject::Context* context = strip ? strip->RegisteredContext() : nullptr;
    const platform::inject::InjectionBinder* binder = strip ? ViewBinder(*strip) : nullptr;
    // The temporary shared_ptr keeps the tables alive until this call returns. The call comes
    // before the trimming below, which works on the picture it has just drawn.
    material->Show(std::move(equipmentCollectData), index, CurrentHero(context), SalvageTables(binder).get());
    // A simple cell keeps only its frame and its first skill icon; the last
    // pick shows them all again.
    for (const platform::engine::ObjectHandle* part :
         {&picture->table_rune, &picture->wg_tier, &picture->lb_name, &picture->lb_rightTop, &picture->sp_icon})
        parts::SetShown(*part, !isSimple);
    // Starts at 1 to leave the first skill icon alone. The loop only hides, so a full cell keeps
    // whatever icons the material's Show left on.
    if (isSimple)
        for (std::size_t i = 1; i < picture->skillIcon.size(); ++i) parts::SetShown(picture->skillIcon[i], false);
}

void SalvageEquipmentView::Hide() {
    if (material != nullptr) material->Hide();
}

void SalvageEquipmentView::Remove() {
    if (material != nullptr) material->Remove();
}

const std::shared_ptr<const IItem>& SalvageEquipmentView::Item() const {
    // The function returns a reference, so a cell without a material needs a null pointer that
    // outlives the call.
    static const std::shared_ptr<const IItem> none;
    return material != nullptr ? material->Item() : none;
}

void CraftingPopupSalvageView::OnViewAwake() {
    // Has to come first: the grids and the button used below are handles that the links fill in.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (platform::engine::SceneObject* strip = gridEquipments.Get()) {
        for (std::size_t i = 0; i < kEquipmentViews; ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, kSalvageCellTemplate, *strip);
            // One failed template ends the loop, so equipmentViews can hold fewer than
            // kEquipmentViews cells. Code that walks the strip must go by its size, as ShowPicks
            // does.
            if (made == nullptr) break;
            made->SetName("Pick" + std::to_string(i));
            auto& cell = made->AddComponent<SalvageEquipmentView>();
            cell.strip = this;
            cell.picture = &EquipmentView::Make(binder, *made);
            cell.material = &made->AddComponent<AwakenMaterialView>();
            cell.material->Init(*cell.picture);
            // The capture named strip is a copy of the grid's handle, not the raw object pointer
            // of the enclosing block. The false asks for the piece to be unpicked, and the grid is
            // laid out again once the dispatch returns.
            cell.material->onRemove = [binder, strip = gridEquipments](const std::shared_ptr<const IItem>& item) {
                DispatchFrom<SelectItemToSalvageSignal>(binder, SelectItemToSalvageParameter{item, false});
                parts::Relayout(strip);
            };
            cell.Hide();
            equipmentViews.push_back(&cell);
        }
    }
    materialViews = MakeMaterialCells(binder, gridMaterials, kMaterialViews);
    parts::OnClick(btnSalvage, [this] { Salvage(); });
}

void CraftingPopupSalvageView::Show() {
    Owner().SetActive(true);
    // Cleared before UpdateData, so the tab opens with no picks. The soul link text does not
    // depend on the picks, which is why it is set here and not on every redraw.
    if (const auto manager = SalvagePickList()) manager->ClearSalvage();
    UpdateData();
    ShowSoulLinkDesc();
}

void CraftingPopupSalvageView::ShowSoulLinkDesc() {
    const auto configs = SalvageTables(ViewBinder(*this));
    const auto soulLinks = configs ? configs->GetConfig<config::SoulLinkConfig>() : nullptr;
    const auto records = core::Service::Get<SoulLinkDataManager>();
    if (!soulLinks || !records || !SoulLinkUtils::IsFeatureEnabled(*soulLinks)) {
        // Blanked, not left alone, so no earlier or template text stays when the feature is off or
        // its data is absent.
        parts::SetText(lbDesc, "");
        return;
    }
    const double bonus = SoulLinkUtils::GetBonusInPercentage(
        config::SoulLinkConfig::BonusType::INCREASE_CHANCE_HIGHER_ESSENCE, *soulLinks, *records);
    // The pattern is a localized text known only at run time, hence fmt::runtime; a malformed
    // placeholder in it would throw. The inner {:g} drops trailing zeros: 10.0 reads "10" and 12.5
    // reads "12.5".
    parts::SetText(lbDesc, fmt::format(fmt::runtime(av::LocalizationText::GetString(kSoulLinkDescKey, true)),
                                       fmt::format("{:g}", bonus)));
}

void CraftingPopupSalvageView::Hide() {
    // The picks are cleared before the signal goes out, so a listener that reads them again, this
    // view's mediator included, finds none.
    if (const auto manager = SalvagePickList()) manager->ClearSalvage();
    DispatchFrom<OnSelectSalvageItemSignal>(ViewBinder(*this));
    Owner().SetActive(false);
}

// Looks each pick up again by its collectID and wraps the current record in a new EquipmentItem,
// so the cells show the piece as it is now. Although const, it changes the manager: with three
// picks of which one has left the inventory, it returns two and removes the third. Without a hero
// or an inventory every pick counts as gone.
std::vector<std::shared_ptr<const IItem>> CraftingPopupSalvageView::OwnedPicks() const {
    std::vector<std::shared_ptr<const IItem>> owned;
    const auto manager = SalvagePickList();
    if (!manager) return owned;
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    std::vector<std::shared_ptr<const IItem>> gone;
    for (const std::shared_ptr<const IItem>& pick : manager->GetSalvageItems()) {
        const userdata::EquipmentCollectData* piece =
            inventory && EquipmentOf(*pick) ? inventory->GetEquipmentCollectData(pick->collectID()) : nullptr;
        if (piece != nullptr)
            owned.push_back(std::make_shared<EquipmentItem>(*piece));
        else
            gone.push_back(pick);
    }
    // Removal waits until the loop above has ended, so the manager's list does not change while it
    // is being walked.
    for (const std::shared_ptr<const IItem>& pick : gone) manager->RemoveSalvageItem(*pick);
    return owned;
}

void CraftingPopupSalvageView::UpdateData() {
    const std::vector<std::shared_ptr<const IItem>> picks = OwnedPicks();
    parts::SetShown(objEmptyItem, picks.empty());
    ShowPicks(picks);
    ShowMaterials(picks);
    parts::SetText(lbEquipmentCount, fmt::format("{0}/{1}", picks.size(), CraftingDataManager::MAX_SALVAGE_QUANTITY));
}

void CraftingPopupSalvageView::ShowPicks(const std::vector<std::shared_ptr<const IItem>>& picks) {
    // Bounds the strip by the cells that exist. With three picks, cells 0 and 1 are simple, cell 2
    // is full and the rest hide; if picks outnumber cells, the last cell is the full one.
    const std::size_t count = std::min(picks.size(), equipmentViews.size());
    for (std::size_t i = 0; i < equipmentViews.size(); ++i) {
        if (i < count)
            equipmentViews[i]->ShowSimple(picks[i], static_cast<int>(i), i + 1 < count);
        else
            equipmentViews[i]->Hide();
    }
    parts::Relayout(gridEquipments);
}

std::vector<userdata::CraftingMaterial> CraftingPopupSalvageView::PossibleMaterials(
    const std::vector<std::shared_ptr<const IItem>>& picks) const {
    std::vector<userdata::CraftingMaterial> materials;
    const auto configs = SalvageTables(ViewBinder(*this));
    const auto craft = configs ? configs->GetConfig<config::CraftConfig>() : nullptr;
    if (!craft) return materials;
    // Builds the union of rarities over all picks, each listed once. If one pick's formula gives
    // rarities 1 and 2 and another's gives 2 and 3, the sorted result is 3, 2, 1. A pick whose
    // rarity has no formula adds nothing, and a rate of zero or less does not count as a possible
    // yield.
    for (const std::shared_ptr<const IItem>& pick : picks) {
        const config::ExtractFormula* formula = craft->GetExtractFormula(userdata::ItemType::Equipment, pick->Rarity());
        if (formula == nullptr) continue;
        for (const config::RarityRate& rate : formula->RarityRates()) {
            if (rate.Rate() <= 0.0) continue;
            const bool listed = std::any_of(materials.begin(), materials.end(), [&rate](const auto& material) {
                return material.rarity == rate.Rarity();
            });
            if (listed) continue;
            userdata::CraftingMaterial material;
            material.rarity = rate.Rarity();
            material.type = userdata::CraftingMaterialType::POWDER;
            materials.push_back(material);
        }
    }
    std::stable_sort(materials.begin(), materials.end(),
                     [](const auto& a, const auto& b) { return a.rarity > b.rarity; });
    return materials;
}

void CraftingPopupSalvageView::ShowMaterials(const std::vector<std::shared_ptr<const IItem>>& picks) {
    const std::vector<userdata::CraftingMaterial> materials = PossibleMaterials(picks);
    // The list is sorted highest first, so if there are more rarities than cells, the lowest ones
    // are left out.
    for (std::size_t i = 0; i < materialViews.size(); ++i) {
        if (i < materials.size())
            materialViews[i]->ShowRandomQuanity(materials[i]);
        else
            materialViews[i]->Hide();
    }
    parts::Relayout(gridMaterials);
}

// Sends the manager's list as it stands and changes neither picks nor inventory itself. The signal
// is dispatched even when the list is empty.
void CraftingPopupSalvageView::Salvage() {
    const auto manager = SalvagePickList();
    ExtractItemToMaterialParameter parameter;
    if (manager) parameter.Items = manager->GetSalvageItems();
    DispatchFrom<ExtractItemToMaterialSignal>(ViewBinder(*this), std::move(parameter));
}

void CraftingPopupSalvageMediator::OnRegister() {
    CraftingPopupSalvageView& view = GetView();
    // The lambda holds the view by reference, so this listener must not outlive the view.
    listeners.Listen(Binder().TryGet<OnSelectSalvageItemSignal>(), [&view] { view.UpdateData(); });
}

void RegisterCraftingSalvageComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The strings are the field names looked up in the component's data; renaming one here means
    // renaming it there too. The handles become usable once OnViewAwake resolves the links.
    registry.Register("CraftingPopupSalvageView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftingPopupSalvageView>();
        dungeon::LinkAll(view.links, f,
                         {{"lbEquipmentCount", &view.lbEquipmentCount}, {"lbDesc", &view.lbDesc},
                          {"objEmptyItem", &view.objEmptyItem}, {"btnSalvage", &view.btnSalvage},
                          {"gridEquipments", &view.gridEquipments}, {"gridMaterials", &view.gridMaterials}});
    });
}

}  // namespace features
