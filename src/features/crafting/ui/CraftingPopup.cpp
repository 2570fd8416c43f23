#include "features/crafting/ui/CraftingPopup.h"

#include "av/localization/LocalizationText.h"
#include "config/economy/crafting/CraftConfig.h"
#include "core/Service.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftableEquipmentView.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftableItemListView.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/crafting/ui/CraftableItemInventoryView.h"
#include "features/crafting/ui/CraftingInfoContainerView.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/equipment/BinderSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using ui::CraftingTabType;

std::string CraftingPopupTabView::GetTabName(CraftingTabType type) {
    const char* name = "EQUIPMENT";
    switch (type) {
        case CraftingTabType::CraftWeapon: name = "WEAPON"; break;
        case CraftingTabType::CraftArmor: name = "ARMOR"; break;
        case CraftingTabType::CraftEquipment: name = "EQUIPMENT"; break;
        case CraftingTabType::CraftReforgeRune: name = "RUNE"; break;
        case CraftingTabType::CraftAccessory: name = "ACCESSORY"; break;
        case CraftingTabType::CraftAncient: name = "ANCIENT"; break;
        case CraftingTabType::Salvage: name = "SALVAGE"; break;
    }
    return av::LocalizationText::GetString(std::string(kTabKeyPrefix) + name, true);
}

CraftingPopupCraftView* CraftingPopup::CraftView() const { return parts::ComponentOf<CraftingPopupCraftView>(craftView); }

void CraftingPopup::OnPopupAwake() {
    links.Resolve(Owner());
    for (std::size_t i = 0; i < tabViews.size() && i < std::size(kTabOrder); ++i) {
        auto* tab = parts::ComponentOf<CraftingPopupTabView>(tabViews[i]);
        if (tab == nullptr) continue;
        if (kTabOrder[i] == CraftingTabType::Salvage) {
            tab->Init(kTabOrder[i], [this](CraftingTabType type) { ShowSalvageWithTab(type); });
        } else {
            tab->Init(kTabOrder[i], [this](CraftingTabType type) { ShowCraftingWithTab(type); });
        }
    }
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    parts::OnClick(btn_close, [this] { Hide(); });
}

void CraftingPopup::Show(CraftingTabType tabType) {
    Owner().SetActive(true);
    if (const auto manager = core::Service::Get<CraftingDataManager>()) {
        manager->ResetFilterRarities();
        manager->ClearCraftable();
        manager->ClearSalvage();
    }
    curTab = tabType;
    ChangeTabs();
}

void CraftingPopup::ChangeTabs() {
    for (const auto& handle : tabViews)
        if (auto* tab = parts::ComponentOf<CraftingPopupTabView>(handle)) tab->OnChangeTab(curTab);
}

void CraftingPopup::ShowCraftingWithTab(CraftingTabType tabType) {
    if (tabType == CraftingTabType::Salvage) return;
    curTab = tabType;
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SetTabType(tabType);
    if (CraftingPopupCraftView* panel = CraftView()) panel->Show(tabType, true);
    parts::SetShown(salvageView, false);
    ClaimInitRewards();
}

void CraftingPopup::ShowSalvageWithTab(CraftingTabType tabType) {
    if (tabType != CraftingTabType::Salvage) return;
    curTab = CraftingTabType::Salvage;
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SetTabType(tabType);
    if (CraftingPopupCraftView* panel = CraftView()) panel->Hide();
    parts::SetShown(salvageView, true);
    ClaimInitRewards();
}

void CraftingPopup::ClaimInitRewards() {
    DispatchFrom<ClaimCraftInitRewardsSignal>(ViewBinder(*this), curTab == CraftingTabType::Salvage
                                                                     ? config::CraftConfig::Feature::SALVAGE
                                                                     : config::CraftConfig::Feature::CRAFT);
}

void CraftingPopup::OnCraftItemSuccess() {
    if (CraftingPopupCraftView* panel = CraftView(); panel && curTab != CraftingTabType::Salvage) panel->UpdateData();
}

void CraftingPopup::OnSalvageItemSuccess() {
    // The salvage area redraws itself once it is built; the crafting
    // materials it gives change what the recipes can afford.
    if (CraftingPopupCraftView* panel = CraftView(); panel && curTab != CraftingTabType::Salvage) panel->UpdateData();
}

void CraftingPopupMediator::OnRegister() {
    CraftingPopup& popup = GetView();
    listeners.Listen(Binder().TryGet<OnCraftItemSuccessSignal>(), [&popup] { popup.OnCraftItemSuccess(); });
    listeners.Listen(Binder().TryGet<OnSalvageItemSuccessSignal>(), [&popup] { popup.OnSalvageItemSuccess(); });
}

void ShowCraftingPopupCmd::Execute(CraftingTabType tabType) {
    GetInstance<CraftingPopup>().Show(tabType);
    const auto metric = binder.TryGet<dungeon::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::craft, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::craft, now);
}

void RegisterCraftingComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftingPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CraftingPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"craftView", &popup.craftView}, {"salvageView", &popup.salvageView},
                          {"resourcesContainer", &popup.resourcesContainer}, {"btn_close", &popup.btn_close}});
        dungeon::LinkList(popup.links, f, "tabViews", popup.tabViews);
    });
    registry.Register("CraftingPopupTabView", [](SceneObject& o, const ComponentFields& f) {
        CraftingPopupTabView::Link(o.AddComponent<CraftingPopupTabView>(), f);
    });
    RegisterCraftPanelComponents(registry);
    RegisterCraftingInfoComponents(registry);
    RegisterCraftableItemInventoryComponents(registry);
    RegisterCraftItemSuccessComponents(registry);
    RegisterCraftableEquipmentComponents(registry);
    RegisterCraftableItemListComponents(registry);
    RegisterCraftableItemFilterComponents(registry);
}

}  // namespace features
