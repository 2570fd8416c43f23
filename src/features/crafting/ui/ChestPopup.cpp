/*
 * Runs the chest screen, where runes and crafting materials are listed by tab. Choosing a tab
 * stores it in curTab, marks its category as seen and calls UpdateInventory, which dispatches a
 * filter and a sort order for the grid, then rewrites the tab titles and decides on the shortcut.
 * The mediator calls the same refresh after purchases and salvages. Tabs read their counts from
 * the current hero when a title is built, and a tapped cell opens the manager for its stack. The
 * registration at the end ties scene component names to these classes and their fields.
 */
#include "features/crafting/ui/ChestPopup.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/runes/RuneUtils.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneBadges.h"
#include "features/crafting/ui/RuneInventoryRules.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;
using userdata::RuneType;
using FindItemType = ui::ShortCutFindItem::FindItemType;

namespace {

// CountRunes adds up just these rarities, so one missing here would be missing from the tab titles
// too.
constexpr userdata::RuneRarity kRuneRarities[] = {userdata::RuneRarity::DAMAGED, userdata::RuneRarity::COMMON,
                                                  userdata::RuneRarity::MAGIC, userdata::RuneRarity::RARE,
                                                  userdata::RuneRarity::LEGENDARY};
// Materials use config::Rarity, a different enum from the runes', and their list runs on to
// ULTIMATE.
constexpr config::Rarity kMaterialRarities[] = {config::Rarity::DAMAGED, config::Rarity::COMMON,
                                                config::Rarity::MAGIC,   config::Rarity::RARE,
                                                config::Rarity::LEGENDARY, config::Rarity::ULTIMATE};

int64_t CountRunes(const userdata::InventoryData& inventory, RuneType type) {
    int64_t count = 0;
    for (const userdata::RuneRarity rarity : kRuneRarities) count += inventory.GetRuneCount(type, rarity);
    return count;
}

// What a tab shows: its rune kind (none for the reforge and material tabs)
// and title key.
struct ChestTab {
    // FORGE stands in for the two tabs without a single kind. ChestTabCount does not read it for
    // them, but NotifySeenCategory passes it on for RUNE_FORGE.
    RuneType runeType;
    const char* titleKey;
};

ChestTab TabOf(ChestTabType tab) {
    switch (tab) {
        case ChestTabType::RUNE_OFFENSE: return {RuneType::OFFENSE, "RUNE_INVENTORY_TAB_OFFENSE"};
        case ChestTabType::RUNE_DEFENSE: return {RuneType::DEFENSE, "RUNE_INVENTORY_TAB_DEFENSE"};
        case ChestTabType::RUNE_SURVIVAL: return {RuneType::SURVIVAL, "RUNE_INVENTORY_TAB_SURVIVAL"};
        case ChestTabType::RUNE_TACTIC: return {RuneType::TACTIC, "RUNE_INVENTORY_TAB_TACTIC"};
        case ChestTabType::RUNE_FORGE: return {RuneType::FORGE, "RUNE_INVENTORY_TAB_REFORGE"};
        case ChestTabType::CRAFTING_MATERIAL: return {RuneType::FORGE, "CRAFTING_MATERIAL_INVENTORY_TAB"};
    }
    // Reached only by a value outside the enumerators; ChestTabText turns the empty key into an
    // empty title.
    return {RuneType::FORGE, ""};
}

// Picks the filter tab for GetRuneWithTypeRule. The reforge runes go by ORE there. The default
// serves RUNE_OFFENSE; CRAFTING_MATERIAL would land there as well, but UpdateInventory handles
// that tab before calling this.
RuneInventoryTabType RuneTabOf(ChestTabType tab) {
    switch (tab) {
        case ChestTabType::RUNE_DEFENSE: return RuneInventoryTabType::DEFENSE;
        case ChestTabType::RUNE_SURVIVAL: return RuneInventoryTabType::SURVIVAL;
        case ChestTabType::RUNE_TACTIC: return RuneInventoryTabType::TACTIC;
        case ChestTabType::RUNE_FORGE: return RuneInventoryTabType::ORE;
        default: return RuneInventoryTabType::OFFENSE;
    }
}

// The material stacks the material tab lists, and their order: the higher
// rarity first.
class HeldMaterialRule final : public userdata::IGetCollectDataRule {
public:
    bool IsSuitableConditions(const userdata::ICollectData& item) const override {
        const userdata::CraftingMaterial* material = item.AsMaterial();
        // A stack used up to zero stays out of the grid, as does anything that is not a material.
        return material != nullptr && material->quantity() > 0;
    }
};

class MaterialRarityComparer final : public userdata::CollectDataComparer {
protected:
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override {
        const auto rarity = [](const userdata::ICollectData& item) {
            const userdata::CraftingMaterial* material = item.AsMaterial();
            // Gives non-materials a value of their own, so that comparing one needs no null test;
            // HeldMaterialRule already keeps them out of this list.
            return material ? static_cast<int32_t>(material->rarity) : -1;
        };
        // The signs are turned round to sort downwards: for rarity values 4 and 2 the result is
        // -1, which puts the 4 first. Equal rarities give 0.
        return rarity(x) > rarity(y) ? -1 : (rarity(x) < rarity(y) ? 1 : 0);
    }
};

}  // namespace

int64_t ChestTabCount(const userdata::InventoryData& inventory, ChestTabType tab) {
    switch (tab) {
        case ChestTabType::RUNE_FORGE: {
            int64_t count = 0;
            // Sums the kinds listed in ForgeRuneTypes instead of using the kind from TabOf: kinds
            // holding 3 and 4 runes give 7.
            for (const RuneType type : config::RuneUtils::ForgeRuneTypes) count += CountRunes(inventory, type);
            return count;
        }
        case ChestTabType::CRAFTING_MATERIAL: {
            int64_t count = 0;
            for (const config::Rarity rarity : kMaterialRarities) count += inventory.GetMaterialCount(rarity);
            return count;
        }
        // The four remaining tabs each stand for one rune kind, so TabOf supplies it.
        default: return CountRunes(inventory, TabOf(tab).runeType);
    }
}

std::string ChestTabText(ChestTabType tab, const userdata::InventoryData* inventory) {
    const char* key = TabOf(tab).titleKey;
    if (*key == '\0') return "";
    return fmt::format("{0} ({1})", av::LocalizationText::GetString(key, true),
                       inventory ? ChestTabCount(*inventory, tab) : 0);
}

// The title is built once and written to each label, so a label meant for other text cannot sit
// under a tab.
void ChestTabView::UpdateTabText() {
    const std::string name = GetTabName(tabType);
    for (const auto& label : platform::engine::ComponentsInChildren<platform::ui::Label>(Owner())) label->text = name;
}

// An item that is neither a rune nor a material leaves the widgets as they were.
void ChestItemView::OnShow(const userdata::ICollectData& item) {
    if (const userdata::Rune* rune = item.AsRune()) {
        InventoryTools::ShowRuneInInventory(*rune, lb_name, lb_quantity, sp_rarity, sp_icon);
    } else if (const userdata::CraftingMaterial* material = item.AsMaterial()) {
        InventoryTools::ShowMaterialInInventory(*material, lb_name, lb_quantity, sp_rarity, sp_icon);
    }
}

void ChestItemView::ClickItem() {
    // A cell holding no stack ignores the tap.
    if (!collectData) return;
    if (const userdata::Rune* rune = collectData->AsRune()) {
        DispatchFrom<ShowRuneManagerPopupSignal>(ViewBinder(*this), *rune);
    } else if (const userdata::CraftingMaterial* material = collectData->AsMaterial()) {
        DispatchFrom<ShowCraftingMaterialManagerPopupSignal>(ViewBinder(*this), *material);
    }
}

void ChestRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<ChestItemView>(item);
    // A cell that already has a touch area keeps it and its size. This comes before the click and
    // drag wiring, which deal with touches on the cell.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    // The handler holds the cell, not its stack, and ClickItem reads the stack at the tap, so the
    // wiring still fits after the cell is given another item.
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void ChestInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A maker set before awake is kept. The default one holds the binder found at this moment, so
    // a later change of binder does not reach it.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
}

// Null without a current hero; the tab titles then show a count of 0.
const userdata::InventoryData* ChestPopup::HeroInventory() const {
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    return hero ? hero->GetInventoryData() : nullptr;
}

ChestInventoryView* ChestPopup::Inventory() const { return parts::ComponentOf<ChestInventoryView>(InventoryView); }

// Finds a tab by its type, not its position, passing over handles without a ChestTabView. Null
// when none matches.
ChestTabView* ChestPopup::Tab(ChestTabType type) const {
    for (const auto& handle : RuneInventoryTabViews)
        if (auto* tab = parts::ComponentOf<ChestTabView>(handle); tab && tab->tabType == type) return tab;
    return nullptr;
}

ui::ShortCutFindItem* ChestPopup::ShortCut() const { return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem); }

void ChestPopup::OnPopupAwake() {
    // Comes first because the handles read below are the ones registered with these links.
    links.Resolve(Owner());
    // Position decides meaning: the third linked view becomes kTabOrder[2], RUNE_SURVIVAL, so the
    // linked list must follow that order. The loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < RuneInventoryTabViews.size() && i < std::size(kTabOrder); ++i) {
        if (auto* tab = parts::ComponentOf<ChestTabView>(RuneInventoryTabViews[i])) {
            // Set before Init, so a title asked for from then on can find the counts. The hero is
            // looked up at each call, so the tab holds no inventory of its own.
            tab->inventory = [this] { return HeroInventory(); };
            tab->Init(kTabOrder[i], [this](ChestTabType type) { ShowInventoryWithTab(type); });
        }
    }
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // Without a binder the screen goes without the resources bar and its back action, but the rest
    // is still set up.
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        if (ChestInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        // Starts hidden; UpdateInventory shows it once it finds the grid empty.
        shortCut->Hide();
    }
}

void ChestPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    // No notices are checked while the loading screen is up. When no loader is bound, the check
    // goes ahead.
    if (const auto loader = binder->TryGet<dungeon::SceneLoader>(); loader && loader->IsLoadingScreenShown()) return;
    if (const auto notices = binder->TryGet<ui::PopupNotifyManager>()) notices->Check(kNoticeScene, [] {});
}

void ChestPopup::Show() {
    // Activation comes first because UpdateInventory does nothing for an inactive popup.
    Owner().SetActive(true);
    // Each tab is told the stored tab, not the first one, which is how the last choice comes back
    // on reopening.
    for (const auto& handle : RuneInventoryTabViews)
        if (auto* tab = parts::ComponentOf<ChestTabView>(handle)) tab->OnChangeTab(curTab);
}

void ChestPopup::OnRegister() {
    NotifySeenCategory(curTab);
    UpdateInventory();
}

void ChestPopup::ShowInventoryWithTab(ChestTabType tabType) {
    // Must be stored before the refresh, which takes its filter, order and shortcut kind from
    // curTab.
    curTab = tabType;
    NotifySeenCategory(tabType);
    UpdateInventory();
}

void ChestPopup::NotifySeenCategory(ChestTabType tabType) {
    const auto state = app::PlayState();
    // With no play state there is nowhere to record the mark, and the tab opens all the same.
    if (!state) return;
    if (tabType == ChestTabType::CRAFTING_MATERIAL)
        state->SetHasSeenCraftingMaterial();
    else
        state->SetHasSeenRuneWithType(TabOf(tabType).runeType);
}

void ChestPopup::UpdateInventory() {
    // The mediator's listeners can call this while the chest is closed.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    ChestInventoryView* grid = Inventory();
    // If the signal or the grid is absent only the refill is skipped; the titles and the shortcut
    // are still brought up to date.
    if (show && grid) {
        if (curTab == ChestTabType::CRAFTING_MATERIAL)
            show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(
                grid, config::InventoryType::CRAFTING_MATERIAL, std::make_shared<HeldMaterialRule>(),
                std::make_shared<MaterialRarityComparer>()));
        else
            show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(
                grid, config::InventoryType::RUNE, std::make_shared<GetRuneWithTypeRule>(RuneTabOf(curTab)),
                std::make_shared<RuneComparer>()));
    }
    // Covers all the tabs, not just the open one, since a purchase or salvage may change stacks
    // listed elsewhere.
    for (const auto& handle : RuneInventoryTabViews)
        if (auto* tab = parts::ComponentOf<ChestTabView>(handle)) tab->UpdateTabText();
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    // Reads what the dispatch above left in the grid, so it has to stay after it. A missing grid
    // counts as empty and shows the shortcut.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(curTab == ChestTabType::CRAFTING_MATERIAL ? FindItemType::CRAFTING_MATERIAL
                                                                : FindItemType::RUNE);
}

void ChestPopupMediator::OnRegister() {
    // Without a binder neither the listening nor the popup's first fill takes place.
    if (binder == nullptr) return;
    ChestPopup& popup = GetView();
    // The listeners hold the popup by reference, so they must be gone before it is; the stored
    // removals see to that.
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
    removals.push_back(ListenIgnoringPayload<OnSalvageItemSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
    popup.OnRegister();
}

void ChestPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Emptying the list makes a second call harmless, which the destructor depends on after a
    // normal removal.
    removals.clear();
}

// Drops the listeners even when OnRemove was not called before destruction.
ChestPopupMediator::~ChestPopupMediator() { OnRemove(); }

void ShowChestPopupCmd::Execute() {
    // The popup is shown before the metric lookup, so it opens whether or not a metric is bound.
    GetInstance<ChestPopup>().Show();
    if (const auto metric = binder.TryGet<dungeon::Metric>()) {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        // One reading serves both calls, so the scene report and the tracking start at the same
        // time; without a clock both get 0.0.
        const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
        metric->SendGeneralScene(dungeon::SceneLocation::rune, now);
        metric->StartTrackGeneralScene(dungeon::SceneLocation::rune, now);
    }
}

void RegisterChestPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The quoted field names are the keys by which the component's fields are tied to the handles,
    // so they must match the scene data.
    registry.Register("ChestPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<ChestPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"InventoryView", &popup.InventoryView}, {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}});
        // Kept as a list because OnPopupAwake gives out the tab types by its order.
        dungeon::LinkList(popup.links, f, "RuneInventoryTabViews", popup.RuneInventoryTabViews);
    });
    registry.Register("ChestTabView", [](SceneObject& o, const ComponentFields& f) {
        ChestTabView::Link(o.AddComponent<ChestTabView>(), f);
    });
    registry.Register("ChestInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<ChestInventoryView>();
        dungeon::LinkAll(grid.links, f, {{"inventoryRect", &grid.inventoryRect}});
    });
    // Has no linked fields, so the field data goes unused.
    registry.Register("ChestRowView", [](SceneObject& o, const ComponentFields&) { o.AddComponent<ChestRowView>(); });
    RegisterRuneBadgeComponents(registry);
}

}  // namespace features
