/*
 * Runs the screen that feeds relics to a relic. Show stores a copy of the relic, passes it to the
 * material and stat containers, and then tells the visible tab which inventory type is current;
 * choosing a tab leads to UpdateInventory, which asks for the list by signal. After an enhancement
 * the mediator first has the success popup shown, and a later update signal makes Refresh fetch
 * the hero's new record and show it. The stored copy is therefore stale between those two signals.
 */
#include "features/companions/ancients/EnhanceAncientPopup.h"

#include <memory>
#include <utility>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientEnhanceInventoryView.h"
#include "features/companions/ancients/AncientEnhanceMaterialContainer.h"
#include "features/companions/ancients/AncientEnhanceStatContainer.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/AncientSkillView.h"
#include "features/companions/ancients/EnhanceAncientSuccessPopup.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/PlayState.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::InventoryType;

// This and the three lookups below resolve their handle at each call and may give null, so callers
// check the result before use.
AncientEnhanceInventoryView* EnhanceAncientPopup::Inventory() const {
    return parts::ComponentOf<AncientEnhanceInventoryView>(inventoryView);
}

AncientEnhanceMaterialContainer* EnhanceAncientPopup::Materials() const {
    return parts::ComponentOf<AncientEnhanceMaterialContainer>(materialContainer);
}

AncientEnhanceStatContainer* EnhanceAncientPopup::Stats() const {
    return parts::ComponentOf<AncientEnhanceStatContainer>(statContainer);
}

ui::ShortCutFindItem* EnhanceAncientPopup::ShortCut() const {
    return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem);
}

void EnhanceAncientPopup::OnPopupAwake() {
    // Links are resolved first, because the tab, bar and button set-up below goes through the
    // linked handles.
    links.Resolve(Owner());
    // Relics feed relics only: the first tab is the one used.
    for (std::size_t i = 0; i < tabView.size(); ++i) parts::SetShown(tabView[i], i == 0);
    if (!tabView.empty())
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(tabView.front()))
            tab->Init(InventoryType::ANCIENT, [this](InventoryType type) { ShowInventoryWithTab(type); });
    // The grid may be missing, so the address of its rect is taken only when there is one;
    // otherwise null is passed.
    AncientEnhanceInventoryView* grid = Inventory();
    MakeFeedScreenBarAndShortCut(ViewBinder(*this), resourcesContainer, kTitleKey, [this] { Hide(); }, ShortCut(),
                                 grid ? &grid->inventoryRect : nullptr);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void EnhanceAncientPopup::Show(std::optional<userdata::EquipmentCollectData> piece) {
    // The relic is stored before anything is shown, since UpdateInventory reads the member to
    // decide which relics may be listed.
    mainAncient = std::move(piece);
    if (!mainAncient) {
        Hide();
        return;
    }
    // The object is activated before the tabs are told, because UpdateInventory returns at once
    // while the popup is inactive.
    Owner().SetActive(true);
    if (AncientEnhanceMaterialContainer* materials = Materials()) materials->Show(*mainAncient);
    if (AncientEnhanceStatContainer* stats = Stats()) stats->Show(*mainAncient);
    // The list is not filled here directly: the tabs are told the current type instead. Those
    // whose own object is inactive are skipped, which leaves out the ones OnPopupAwake hid.
    for (const auto& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle); tab && tab->Owner().ActiveSelf())
            tab->OnChangeTab(curTab);
}

void EnhanceAncientPopup::ShowInventoryWithTab(InventoryType tab) {
    // Set before UpdateInventory, which takes the type to list from curTab. The category is also
    // marked as seen, when a play state exists.
    curTab = tab;
    if (const auto state = app::PlayState()) state->SetHasSeenEquipmentWithCategory(EquipmentTabOf(tab).seenCategory);
    UpdateInventory();
}

void EnhanceAncientPopup::UpdateInventory() {
    // A treasure purchase can call this while the screen is hidden; nothing is listed then, and
    // the next Show brings the list up again.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    AncientEnhanceInventoryView* grid = Inventory();
    // The relic is tested before it is dereferenced for the rule. The rule is built from the relic
    // and the type, so the list depends on which relic is being fed.
    if (show && grid && mainAncient && curTab == InventoryType::ANCIENT)
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(
            grid, curTab, MakeGetAwakenEquipmentWithTypeRule(*mainAncient, curTab, RegisteredContext()),
            MakeEquipmentPowerComparer(RegisteredContext())));
    // Comes after the dispatch because the grid's data decides: with one entry or more the
    // shortcut hides, while an empty or missing grid shows the shortcut for the tab's findItem.
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        if (grid != nullptr && !grid->collectdata.empty())
            shortCut->Hide();
        else
            shortCut->Show(EquipmentTabOf(curTab).findItem);
    }
}

// Only passes the result on. The screen keeps its old values behind the success popup until the
// update signal calls Refresh.
void EnhanceAncientPopup::EnhanceSuccess(const userdata::EquipmentCollectData& piece) {
    DispatchFrom<ShowEnhanceAncientSuccessPopupSignal>(ViewBinder(*this), piece);
}

void EnhanceAncientPopup::Refresh() {
    if (!mainAncient) return;
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // The screen keeps a copy: the relic's new experience is in the hero's.
    if (const userdata::EquipmentCollectData* owned =
            inventory ? inventory->GetEquipmentCollectData(mainAncient->collectID) : nullptr) {
        mainAncient = *owned;
        // The shared selection gets the same record before Show runs, so that code reading it from
        // then on does not meet the old experience.
        if (const auto selection = AncientSelection()) selection->SetMainAncient(*owned);
    }
    // Show takes its piece by value, so the member is copied before Show assigns to it.
    Show(mainAncient);
}

// Joins the screen to three signals: a success opens the result popup, its closing refreshes the
// relic, and a treasure purchase lists the inventory again. The listeners hold the view by
// reference, so they must not run after it is destroyed.
void EnhanceAncientPopupMediator::Follow(const platform::inject::InjectionBinder& signals, EnhanceAncientPopup& view) {
    Listen<OnEnhanceAncientSuccessSignal>(signals,
                                          [&view](const userdata::EquipmentCollectData& piece) { view.EnhanceSuccess(piece); });
    Listen<UpdateEnhanceAncientPopupSignal>(signals, [&view] { view.Refresh(); });
    Listen<OnBuyTreasureSuccessSignal>(signals, [&view] { view.UpdateInventory(); });
}

void RegisterAncientScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EnhanceAncientPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<EnhanceAncientPopup>();
        // Each pair ties a field name of the template to the address of a popup member. The names
        // must match the template's, and tabView goes through LinkList because it holds several
        // handles.
        dungeon::LinkAll(popup.links, f,
                         {{"inventoryView", &popup.inventoryView}, {"materialContainer", &popup.materialContainer},
                          {"statContainer", &popup.statContainer}, {"btn_close", &popup.btn_close},
                          {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}});
        dungeon::LinkList(popup.links, f, "tabView", popup.tabView);
    });
    // The parts used inside the screen and its success popup are registered along with it, so one
    // call to this function covers the whole feature.
    RegisterAncientEnhanceInventoryComponents(registry);
    RegisterAncientEnhanceMaterialComponents(registry);
    RegisterAncientEnhanceStatComponents(registry);
    RegisterEnhanceAncientSuccessComponents(registry);
    RegisterAncientSkillViewComponents(registry);
}

}  // namespace features
