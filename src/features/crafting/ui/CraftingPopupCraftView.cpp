/*
 * Draws the craft panel: a recipe list for the tab, and for the chosen recipe its preview,
 * materials, cost, time or running progress. The choice is held by CraftingDataManager, whose
 * change callback runs UpdateData, the one place that decides which parts are visible. User
 * actions leave as signals from CraftingSignalManager, and success signals return through the
 * mediator to rebuild the list and redraw. The material cells and the progress bar keep a copy of
 * what they were last shown, so a tap or a timed redraw can work without the panel.
 */
#include "features/crafting/ui/CraftingPopupCraftView.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/ui/CraftingInfoContainerView.h"
#include "features/crafting/ui/CraftableItemListView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Looked up on every use and possibly null; callers also check the single signal before
// dispatching, so a missing one makes the action do nothing.
std::shared_ptr<CraftingSignalManager> Signals() { return core::Service::Get<CraftingSignalManager>(); }

// Null when there is no current hero. Callers treat that as owning no materials. The data belongs
// to the hero, so the pointer is used at once and not stored.
const userdata::InventoryData* HeroInventory(platform::inject::Context* context) {
    const userdata::MainCharacterData* hero = CurrentHero(context);
    return hero ? hero->GetInventoryData() : nullptr;
}

}  // namespace

// Takes a localization key, not finished text; the lookup happens here.
void ShowCraftingTooltip(const platform::inject::InjectionBinder* binder, const std::string& key) {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(
        binder, dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

// Creates up to count hidden cells under the grid. A cell that cannot be made is skipped, so the
// result may be shorter than count, and an unresolved grid gives an empty list. Names follow the
// number of cells kept: with three asked for and the second failing, the result is "Material0" and
// "Material1".
std::vector<CraftingMaterialView*> MakeMaterialCells(const platform::inject::InjectionBinder* binder,
                                                     const platform::engine::ObjectHandle& grid, std::size_t count) {
    std::vector<CraftingMaterialView*> cells;
    platform::engine::SceneObject* parent = grid.Get();
    for (std::size_t i = 0; parent != nullptr && i < count; ++i) {
        CraftingMaterialView* cell = CraftingMaterialView::MakeUnder(binder, *parent);
        if (cell == nullptr) continue;
        cell->Owner().SetName("Material" + std::to_string(cells.size()));
        cells.push_back(cell);
    }
    return cells;
}

// Pairs cells with required materials by index and hides the cells left over: four cells and two
// materials leave the last two hidden. Null logic means nothing is required and hides them all.
// The number of cells bounds how many materials can be shown.
void ShowRequiredMaterials(const std::vector<CraftingMaterialView*>& cells, const ItemCraftingLogic* logic,
                           platform::inject::Context* context, const platform::engine::ObjectHandle& grid) {
    const std::vector<userdata::CraftingMaterial> required =
        logic ? logic->GetRequiredMaterials() : std::vector<userdata::CraftingMaterial>{};
    const userdata::InventoryData* inventory = HeroInventory(context);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i >= required.size()) {
            cells[i]->Hide();
            continue;
        }
        // The cell is given what the hero owns, not what the recipe asks for; the needed amount
        // travels separately. Stock is counted by rarity, and a missing inventory counts as 0.
        userdata::CraftingMaterial stock;
        stock.rarity = required[i].rarity;
        stock.type = userdata::CraftingMaterialType::POWDER;
        stock.SetQuantity(inventory ? inventory->GetMaterialCount(required[i].rarity) : 0);
        cells[i]->Show(stock, required[i].quantity());
    }
    // Run after the loop, since hiding and showing cells changes which of them take up room.
    parts::Relayout(grid);
}

// A cost below 1, or no logic at all, reads as the free label; from 1 upward the formatted number
// is shown. The table is switched on each time because UpdateData hides it when nothing is chosen
// or a craft is running.
void ShowSoulCost(const ItemCraftingLogic* logic, const platform::engine::ObjectHandle& label,
                  const platform::engine::ObjectHandle& table) {
    const int32_t cost = logic ? logic->GetSoulCost() : 0;
    parts::SetText(label, cost < 1 ? av::LocalizationText::GetString("FREE_PRICE", true)
                                   : helpers::Utils::NumberQuantityFormat(cost));
    parts::SetShown(table, true);
    parts::Relayout(table);
}

// Extends the shared item picture bindings with the quantity label. The table is a function
// static, built on the first call and reused by every cell.
const std::vector<dungeon::WidgetBinding<CraftingMaterialView>>& CraftingMaterialView::WidgetBindings() {
    using View = CraftingMaterialView;
    using platform::engine::ObjectHandle;
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureBindings<View>({
        {"lb_quantity", [](View& v) -> ObjectHandle& { return v.lb_quantity; }},
    });
    return table;
}

// Builds a cell from the item template that the preview also uses and maps this class onto it.
// Returns null when the template cannot be made. The click handler holds a reference to the view,
// so it is valid only while that component lives. The object is deactivated last and stays hidden
// until Show.
CraftingMaterialView* CraftingMaterialView::MakeUnder(const platform::inject::InjectionBinder* binder,
                                                      platform::engine::SceneObject& parent) {
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, CraftingPreviewItemView::kItemTemplatePath, parent);
    if (made == nullptr) return nullptr;
    auto& view = dungeon::InventoryTools::MapClassValue<CraftingMaterialView>(*made);
    parts::SetShown(view.wg_tier, false);
    parts::OnClick(made->Handle(), [&view] { view.Tap(); });
    made->SetActive(false);
    return &view;
}

void CraftingMaterialView::Show(const userdata::CraftingMaterial& collectData) {
    Owner().SetActive(true);
    // Kept so that Tap can send the same material later.
    material = collectData;
    InventoryTools::ShowMaterialInInventory(material, lb_name, lb_quantity, sp_rarity, sp_icon);
}

// The plain Show writes its own quantity text, so it has to run first and the label is overwritten
// after it. Owning 3 of 5 gives "3/5" in kShortColor; the comparison is strict, so 5 of 5 already
// uses kEnoughColor.
void CraftingMaterialView::Show(const userdata::CraftingMaterial& collectData, int32_t requiredQuantity) {
    Show(collectData);
    const char* color = collectData.quantity() < requiredQuantity ? kShortColor : kEnoughColor;
    parts::SetText(lb_quantity, fmt::format("[{0}]{1}/{2}[-]", color,
                                            helpers::Utils::NumberQuantityFormat(collectData.quantity()),
                                            helpers::Utils::NumberQuantityFormat(requiredQuantity)));
}

// Blanks the quantity after Show has filled it in, for a material whose amount is not to be
// displayed.
void CraftingMaterialView::ShowRandomQuanity(const userdata::CraftingMaterial& collectData) {
    Show(collectData);
    parts::SetText(lb_quantity, "");
}

void CraftingMaterialView::Hide() { Owner().SetActive(false); }

// Sends the material last shown. In the craft panel that is the hero's stock of the rarity, not
// the required amount.
void CraftingMaterialView::Tap() {
    const auto signals = Signals();
    if (signals && signals->ShowCraftingMaterialInfoPopupSignal) signals->ShowCraftingMaterialInfoPopupSignal->Dispatch(material);
}

void CraftItemProgressBar::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_receive, [this] { Receive(); });
    parts::OnClick(btn_progress, [this] { Process(); });
}

// Restarts the redraw timer and draws at once, so the bar does not display the former craft until
// the next tick.
void CraftItemProgressBar::Show(const userdata::CraftItemProgress& shown) {
    Owner().SetActive(true);
    progress = shown;
    time = 0.0f;
    UpdateData();
}

// Clearing progress also stops the work in Update and makes Receive do nothing.
void CraftItemProgressBar::Hide() {
    Owner().SetActive(false);
    progress.reset();
}

// Adds up frame time and redraws once delay is reached. Time beyond delay is dropped, but that
// cannot make the countdown drift: the remaining time is worked out anew from the progress and the
// recipe, never from this timer.
void CraftItemProgressBar::Update(float deltaTime) {
    if (!progress) return;
    time += deltaTime;
    if (time < delay) return;
    time = 0.0f;
    UpdateData();
}

// Gives 0 when the progress, the craft utilities or the recipe is missing, which reads the same as
// a finished craft.
int32_t CraftItemProgressBar::Remaining() const {
    const auto utils = CraftUtils::Current(RegisteredContext());
    const config::CraftRecipe* recipe = utils && progress ? utils->GetConfig().GetCraftRecipe(progress->recipeId) : nullptr;
    return recipe ? CraftUtils::GetRemaingTime(*progress, *recipe) : 0;
}

void CraftItemProgressBar::UpdateData() {
    if (!progress) return;
    const auto utils = CraftUtils::Current(RegisteredContext());
    const config::CraftRecipe* recipe = utils ? utils->GetConfig().GetCraftRecipe(progress->recipeId) : nullptr;
    const int32_t remaining = recipe ? CraftUtils::GetRemaingTime(*progress, *recipe) : 0;
    const int32_t craftTime = recipe ? recipe->craftTime : 0;
    // Fraction still to go, with a zero craft time treated as finished to avoid dividing by zero.
    // With 30 left of 120, left is 0.25 and value 0.75, shown as 75%.
    const float left = craftTime == 0 ? 0.0f : static_cast<float>(remaining) / static_cast<float>(craftTime);
    const float value = 1.0f - left;
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(ProgressBar)) bar->SetValue(value);
    // The cast cuts off decimals instead of rounding, so 99.9 reads as 99%.
    parts::SetText(lb_progress, std::to_string(static_cast<int32_t>(value * 100.0f)) + "%");
    // White while time remains, green once it has run out.
    if (auto* foreground = parts::WidgetOf(sp_fg)) {
        foreground->color = remaining != 0 ? platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                           : platform::engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    }
    // The two conditions are opposites for an integer, so exactly one of the buttons is shown: the
    // countdown or the receive button.
    parts::SetShown(btn_progress, remaining > 0);
    parts::SetShown(btn_receive, remaining < 1);
    parts::SetText(lb_button, helpers::TimeUtils::TimeToString(remaining, true));
}

// Collects this one craft. The null callback means nothing follows it, unlike
// AutoCollectCraftingItems, which chains to the next.
void CraftItemProgressBar::Receive() {
    const auto signals = Signals();
    if (progress && signals && signals->ReceiveCraftItemSignal)
        signals->ReceiveCraftItemSignal->Dispatch(ReceiveCraftItemParams{*progress, nullptr});
}

// Tapping a running craft only explains how long is left. The format comes from the localized
// text, hence fmt::runtime, so each translation must be a valid format string for a single
// argument.
void CraftItemProgressBar::Process() {
    const std::string text = fmt::format(
        fmt::runtime(av::LocalizationText::GetString("ITEM_IN_PROCESS_OF_CRAFT", true)),
        helpers::TimeUtils::TimeToStringHmFormat(Remaining(), true));
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(ViewBinder(*this), dungeon::ShowTooltipParameter{text});
}

const platform::inject::InjectionBinder* CraftingPopupCraftView::Binder() const { return ViewBinder(*this); }

void CraftingPopupCraftView::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = Binder();
    // Each part made here may end up null if its container or template is missing, which is why
    // the later code checks the pointers before use.
    if (platform::engine::SceneObject* container = itemContainer.Get())
        previewItemView = CraftingPreviewItemView::MakeUnder(binder, *container);
    materialViews = MakeMaterialCells(binder, gridMaterials, kMaterialCells);
    if (platform::engine::SceneObject* holder = infoContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, CraftingInfoContainerView::kTemplatePath, *holder)) {
            craftingInfoContainerView = made->GetComponent<CraftingInfoContainerView>();
            // Kept inactive until a recipe is chosen and UpdateData shows it.
            made->SetActive(false);
        }
    if (craftingInfoContainerView != nullptr)
        craftingInfoContainerView->ListenOnSuccessCraft([this](bool success) { OnSuccessCraft(success); });
    parts::OnClick(btnCraft, [this] { Craft(); });
    parts::OnClick(btnFilter, [this] { Filter(); });
    // The manager is a shared service and the callback captures this, so the returned handle is
    // stored for OnViewDestroy to unregister. Without that the manager could call into a destroyed
    // view.
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        onChangeCraftable = manager->ListenOnChangeCraftable([this] { UpdateData(); });
}

void CraftingPopupCraftView::OnViewDestroy() {
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        manager->UnistenOnChangeCraftable(onChangeCraftable);
}

// Runs each time the panel is enabled, so switching back to it starts collecting again.
void CraftingPopupCraftView::OnEnable() { AutoCollectCraftingItems(); }

// Collects crafts one after another: it sends the first entry along with a callback that calls
// this method again. The list is read afresh on each round instead of being iterated, because
// receiving an item changes the data. The chain ends when no crafts are left, the hero is gone or
// the signal is missing.
void CraftingPopupCraftView::AutoCollectCraftingItems() {
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    if (hero == nullptr) return;
    const std::vector<userdata::CraftItemProgress> crafts = userdata::GetAllCraftItemProgresses(hero->GetCraftingData());
    if (crafts.empty()) return;
    const auto signals = Signals();
    if (signals && signals->ReceiveCraftItemSignal) {
        signals->ReceiveCraftItemSignal->Dispatch(
            ReceiveCraftItemParams{crafts.front(), [this] { AutoCollectCraftingItems(); }});
    }
}

// Rebuilds the list before settling the selection, since the selected cell's entry is read back
// from the new list. With clearData, or when no cell is selected, the choice is dropped.
// UpdateData comes last so that it draws the settled selection.
void CraftingPopupCraftView::Show(ui::CraftingTabType shownTab, bool clearData) {
    Owner().SetActive(true);
    tabType = shownTab;
    ShowList();
    if (const auto manager = core::Service::Get<CraftingDataManager>()) {
        const CraftableItemView* selectedView = manager->GetCraftableItemView();
        if (clearData || selectedView == nullptr) {
            manager->ClearCraftable();
        } else {
            // The list was just rebuilt: the cell that chose holds the new
            // entry in the same place.
            manager->SelectCraftableItem(selectedView->ItemData(), selectedView);
        }
    }
    UpdateData();
}

void CraftingPopupCraftView::Hide() { Owner().SetActive(false); }

// Without a manager the default rarities serve as the filter. The looks are drawn at random, so
// every rebuild may give the same recipe a different one.
void CraftingPopupCraftView::ShowList() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    const std::vector<config::Rarity> filter =
        manager ? manager->GetFilteRarities()
                : std::vector<config::Rarity>(CraftingDataManager::DEFAULT_FILTER_RARIRTIES.begin(),
                                              CraftingDataManager::DEFAULT_FILTER_RARIRTIES.end());
    if (auto* list = parts::ComponentOf<CraftableItemListView>(ListView))
        list->Show(tabType, GetCraftableList(filter, platform::engine::EngineRandom()));
}

// Makes one entry for each recipe that passes the tab and rarity rule. Returns an empty list if
// the craft utilities or the visual config cannot be reached.
std::vector<CraftableItem> CraftingPopupCraftView::GetCraftableList(const std::vector<config::Rarity>& filterRarities,
                                                                    platform::engine::Random& generator) const {
    std::vector<CraftableItem> items;
    const auto utils = CraftUtils::Current(RegisteredContext());
    const platform::inject::InjectionBinder* binder = Binder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto looks = configs ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr;
    if (!utils || !looks) return items;
    const auto rule = CraftUtils::GetCraftRecipeRule(tabType, filterRarities);
    for (const config::CraftRecipe* recipe : utils->GetConfig().GetCraftRecipeByRule(*rule)) {
        // Recipes other than equipment keep this single 0, so their draw has one possible result.
        // Equipment replaces it with the looks for its type and rarity, and a recipe left with
        // none is skipped.
        std::vector<int32_t> visuals{0};
        if (recipe->Type() == userdata::ItemType::Equipment)
            visuals = looks->GetListEquipmentVisualVailable(recipe->EquipmentType(), recipe->Rarity());
        if (visuals.empty()) continue;
        // The upper bound has to be exclusive, as the result is used as an index: three looks
        // allow 0, 1 and 2.
        const int32_t drawn = generator.Range(0, static_cast<int32_t>(visuals.size()));
        items.push_back(CraftableItem::Of(*recipe, visuals[static_cast<std::size_t>(drawn)]));
    }
    return items;
}

// Puts the panel into one of three states: nothing chosen, a craft running, or ready to craft.
// Each state sets the bar, time, cost and button itself, because the previous state may have left
// them either way.
void CraftingPopupCraftView::UpdateData() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    const auto utils = CraftUtils::Current(RegisteredContext());
    auto* progressBar = parts::ComponentOf<CraftItemProgressBar>(ProgressBar);
    const std::optional<CraftableItem> selected = manager ? manager->GetCraftableItem() : std::nullopt;
    if (!selected || !utils) {
        // Dropped together with the views, so no logic of a former choice stays behind.
        craftingLogic.reset();
        if (previewItemView != nullptr) previewItemView->Hide();
        if (progressBar != nullptr) progressBar->Hide();
        if (craftingInfoContainerView != nullptr) craftingInfoContainerView->Clear();
        parts::SetShown(lb_time, false);
        parts::SetShown(btnCraft, false);
        parts::SetShown(costTable, false);
        for (CraftingMaterialView* cell : materialViews) cell->Hide();
        return;
    }
    craftingLogic = utils->GetCraftingLogic(*selected);
    if (craftingInfoContainerView != nullptr) craftingInfoContainerView->Show(*selected);
    if (previewItemView != nullptr) previewItemView->Show(*selected, RegisteredContext());
    ShowRequiredMaterials(materialViews, craftingLogic.get(), RegisteredContext(), gridMaterials);
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // Matched by recipe id and visualId together, so the same recipe with another look is not
    // taken for the running craft.
    const auto progress =
        hero ? userdata::GetCraftItemProgress(hero->GetCraftingData(), selected->id, selected->visualId) : std::nullopt;
    // While a craft runs, the bar stands in for time, cost and craft button. The info, preview and
    // materials above have already been drawn and stay visible.
    if (progress) {
        if (progressBar != nullptr) progressBar->Show(*progress);
        parts::SetShown(btnCraft, false);
        parts::SetShown(lb_time, false);
        parts::SetShown(costTable, false);
        return;
    }
    ShowSoulCost(craftingLogic.get(), lbSoulCost, costTable);
    if (progressBar != nullptr) progressBar->Hide();
    const int32_t craftTime = utils->GetRecipe(*selected).craftTime;
    parts::SetText(lb_time, "(" + av::LocalizationText::GetString("TIME", true) + ": " +
                                helpers::TimeUtils::TimeToString(craftTime, true) + ")");
    parts::SetShown(lb_time, true);
    parts::SetShown(btnCraft, true);
}

// Reads the selection from the manager at the moment of the click and checks the materials against
// the current inventory. A missing inventory counts as too few materials and gives the same
// tooltip.
void CraftingPopupCraftView::Craft() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    const std::optional<CraftableItem> selected = manager ? manager->GetCraftableItem() : std::nullopt;
    const auto utils = CraftUtils::Current(RegisteredContext());
    if (!selected || !utils) return;
    const userdata::InventoryData* inventory = HeroInventory(RegisteredContext());
    if (inventory == nullptr || !utils->IsEnoughMaterials(*selected, *inventory)) {
        ShowCraftingTooltip(Binder(), "NOT_ENOUGH_CRAFTING_MATERIALS");
        return;
    }
    const auto signals = Signals();
    if (signals && signals->CraftItemSignal) signals->CraftItemSignal->Dispatch(CrafItemParameter{*selected});
}

void CraftingPopupCraftView::Filter() {
    const auto signals = Signals();
    if (signals && signals->ShowCraftableItemFilterPopupSignal) signals->ShowCraftableItemFilterPopupSignal->Dispatch();
}

// Passes false so that the chosen recipe survives the rebuild. A failed craft leaves the panel
// untouched.
void CraftingPopupCraftView::OnSuccessCraft(bool success) {
    if (success) Show(tabType, false);
}

// Unlike Show, this does not reselect from the rebuilt cell, so UpdateData goes on with the item
// the manager already holds, look included, and can find the progress stored under that visualId.
void CraftingPopupCraftView::OnCraftSuccess() {
    ShowList();
    UpdateData();
}

// Both signals rebuild the list, but only the data update goes through Show, which also
// reactivates the panel and reselects the entry.
void CraftingPopupCraftMediator::OnRegister() {
    CraftingPopupCraftView& view = GetView();
    listeners.Listen(Binder().TryGet<OnCraftItemSuccessSignal>(), [&view] { view.OnCraftSuccess(); });
    listeners.Listen(Binder().TryGet<OnUpdateCraftingDataSignal>(), [&view] {
        // A new filter redraws the list; the selection stays where it was.
        view.Show(view.TabType(), false);
    });
}

// As with the popup, the quoted names must match the template's fields; the handles are resolved
// when each view awakes.
void RegisterCraftPanelComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftingPopupCraftView", [](SceneObject& o, const ComponentFields& f) {
        auto& panel = o.AddComponent<CraftingPopupCraftView>();
        dungeon::LinkAll(panel.links, f,
                         {{"ListView", &panel.ListView}, {"ProgressBar", &panel.ProgressBar},
                          {"lbSoulCost", &panel.lbSoulCost}, {"costTable", &panel.costTable},
                          {"btnCraft", &panel.btnCraft}, {"btnFilter", &panel.btnFilter},
                          {"gridMaterials", &panel.gridMaterials}, {"lb_time", &panel.lb_time},
                          {"itemContainer", &panel.itemContainer}, {"infoContainer", &panel.infoContainer},
                          {"InventoryView", &panel.InventoryView}});
    });
    registry.Register("CraftItemProgressBar", [](SceneObject& o, const ComponentFields& f) {
        auto& bar = o.AddComponent<CraftItemProgressBar>();
        dungeon::LinkAll(bar.links, f,
                         {{"ProgressBar", &bar.ProgressBar}, {"sp_fg", &bar.sp_fg}, {"lb_progress", &bar.lb_progress},
                          {"lb_button", &bar.lb_button}, {"btn_receive", &bar.btn_receive},
                          {"btn_progress", &bar.btn_progress}});
    });
}

}  // namespace features
