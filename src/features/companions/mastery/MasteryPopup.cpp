/*
 * Drives the mastery screen, which switches between the table of masteries and the training panel
 * while a rune grid stays beside them. MasteryPopupMediator turns signals into calls on the popup;
 * the popup reads the hero and the shared training bench again and refreshes the grid, the table
 * or the panel. It never changes the bench's runes one by one: it selects a mastery or resets the
 * bench, and the commands do the rest. ShowMasteryPopupCmd opens the screen, and Show must run
 * before the other calls make sense, since it sets the hero and the edit flag they depend on.
 */
#include "features/companions/mastery/MasteryPopup.h"

#include <cctype>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/mastery/MasterTableView.h"
#include "features/companions/mastery/MasteryPopupInventoryView.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/TrainMasteryContainer.h"
#include "features/companions/mastery/TrainMasterySuccessPopup.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MasteryDataRules.h"
#include "userdata/records/ICollectData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Another player's runes are not shown.
class NoRuneRule final : public userdata::IGetCollectDataRule {
public:
    // Refusing every item leaves the grid's list empty without a separate path for viewing.
    bool IsSuitableConditions(const userdata::ICollectData&) const override { return false; }
};

// "MASTERY" reads "Mastery".
std::string CapitalisedTitle(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters: toupper and tolower are undefined for negative values, which a plain
        // char can hold for bytes above 127. Only the first byte is raised, so "TWO WORDS" becomes
        // "Two words".
        const auto c = static_cast<unsigned char>(text[i]);
        text[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return text;
}

void FireMasteryTutorial(const platform::inject::InjectionBinder* binder, dungeon::TutorialKey key) {
    // A missing binder or tutorial manager simply means that no step is raised.
    if (const auto tutorial = binder ? binder->TryGet<dungeon::TutorialManager>() : nullptr) tutorial->Dispatch(key);
}

}  // namespace

RuneInventoryTabType MasteryPopup::TabOf(const config::MasteryInfo& masteryInfo) {
    // OFFENSE has no case of its own and shares the default with kinds that have no tab.
    switch (masteryInfo.GetRuneType()) {
        case userdata::RuneType::DEFENSE: return RuneInventoryTabType::DEFENSE;
        case userdata::RuneType::SURVIVAL: return RuneInventoryTabType::SURVIVAL;
        case userdata::RuneType::TACTIC: return RuneInventoryTabType::TACTIC;
        default: return RuneInventoryTabType::OFFENSE;
    }
}

// These lookups go through the handles each time and can give null, so callers check every result.
MasterTableView* MasteryPopup::Table() const { return parts::ComponentOf<MasterTableView>(tableView); }
TrainMasteryContainer* MasteryPopup::Training() const { return parts::ComponentOf<TrainMasteryContainer>(trainContainer); }
MasteryPopupInventoryView* MasteryPopup::Inventory() const {
    return parts::ComponentOf<MasteryPopupInventoryView>(inventoryView);
}
ui::ShortCutFindItem* MasteryPopup::ShortCut() const { return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem); }

void MasteryPopup::Tell(const char* key) const {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(RegisteredBinder(),
                                                  dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

void MasteryPopup::OnPopupAwake() {
    // Has to come first: the tabs, the resources container and the shortcut used below are all
    // reached through handles this fills.
    links.Resolve(Owner());
    // A tab's kind comes from its position in the template: index 0 is OFFENSE, index 3 is TACTIC.
    // The loop stops at the shorter list, so a fifth view would stay without a kind.
    for (std::size_t i = 0; i < tabViews.size() && i < kTabOrder.size(); ++i)
        if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(tabViews[i]))
            tab->Init(kTabOrder[i], [this](RuneInventoryTabType type) { ShowInventoryWithTab(type); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // Without a binder there is no bar and resourcesBar stays null, which is why Show tests it.
    if (binder != nullptr)
        resourcesBar = ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { Hide(); },
                                                           CapitalisedTitle(av::LocalizationText::GetString(kTitleKey, true))));
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        if (MasteryPopupInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        // Hidden until UpdateInventory knows whether the grid has anything to show.
        shortCut->Hide();
    }
}

void MasteryPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    // Raised each time the popup is enabled, not just the first time.
    FireMasteryTutorial(RegisteredBinder(), dungeon::TutorialKey::SHOW_MASTERY);
}

void MasteryPopup::Show(std::shared_ptr<userdata::MainCharacterData> shown, bool edit) {
    // Activation comes first because UpdateInventory, reached through HideTrainMasteryContainer,
    // returns at once on an inactive popup. The hero and the edit flag are also set before that
    // call, which reads both. The current tab is not reset, so the screen reopens on the one last
    // used.
    Owner().SetActive(true);
    mainCharacterData = std::move(shown);
    allowEdit = edit;
    if (resourcesBar != nullptr) resourcesBar->ShowResourcesAndSetting(allowEdit);
    HideTrainMasteryContainer();
    ShowTab();
}

void MasteryPopup::HideTrainMasteryContainer() {
    // The bench is emptied before the grid is refreshed, because cells subtract the bench's runes
    // from their stacks: with 3 of 8 runes on the bench a stack would still read 5.
    if (const auto bench = core::Service::Get<TrainMasteryDataManager>()) bench->Reset();
    UpdateInventory();
    if (MasterTableView* table = Table()) table->Show(mainCharacterData, allowEdit);
    if (TrainMasteryContainer* training = Training()) training->Hide();
}

void MasteryPopup::ShowTab() {
    // Each tab is told the current kind, not only the chosen one, so that the others can drop
    // their selected look.
    for (const auto& handle : tabViews)
        if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(handle)) tab->OnChangeTab(curTab);
}

void MasteryPopup::ShowInventoryWithTab(RuneInventoryTabType tab) {
    curTab = tab;
    UpdateInventory();
}

void MasteryPopup::UpdateInventory() {
    // Signals can arrive while the screen is closed; Show refreshes the grid when it opens again.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    MasteryPopupInventoryView* grid = Inventory();
    if (show && grid) {
        std::shared_ptr<const userdata::IGetCollectDataRule> rule;
        // The player's own runes are filtered by the current tab, so curTab has to be set before
        // this is called.
        if (allowEdit)
            rule = std::make_shared<GetRuneWithTypeRule>(curTab);
        else
            rule = std::make_shared<NoRuneRule>();
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(grid, config::InventoryType::RUNE, std::move(rule),
                                                                         std::make_shared<RuneComparer>()));
    }
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    // Tested after the dispatch, since before it the grid would still hold the previous list. A
    // missing grid counts as an empty one.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(ui::ShortCutFindItem::FindItemType::RUNE);
}

void MasteryPopup::SelectMasteryToTrain(const std::shared_ptr<const config::MasteryInfo>& masteryInfo) {
    // The edit flag is what keeps another player's hero from being trained; the table's taps
    // arrive here either way.
    if (!allowEdit || !masteryInfo || !mainCharacterData) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    if (!masteries || !bench) return;
    const int32_t level = config::MasteryUtils::GetMasteryLevel(*masteryInfo, mainCharacterData->GetMasteryData(), *masteries);
    // Refused before the bench is touched, so a mastery at its top level leaves the table in view
    // and the bench's selection unchanged.
    if (level >= config::MasteryUtils::GetMasteryMaxLevel(*masteryInfo, *masteries)) {
        Tell("TRAIN_MASTERY_REACH_MAX_LEVEL");
        return;
    }
    // The bench must hold the mastery before the tabs and the panel are refreshed, as overlays,
    // counts and training progress are worked out from it.
    bench->SelectMastery(masteryInfo);
    curTab = TabOf(*masteryInfo);
    ShowTab();
    if (MasterTableView* table = Table()) table->Hide();
    if (TrainMasteryContainer* training = Training()) training->Show(masteryInfo);
    FireMasteryTutorial(binder, dungeon::TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT);
}

void MasteryPopup::AddMaterial() {
    // The command has already changed the bench, so the grid redraws its remaining counts before
    // the panel follows.
    UpdateInventory();
    if (TrainMasteryContainer* training = Training()) training->AddMaterial();
}

void MasteryPopup::RemoveMaterial() {
    UpdateInventory();
    if (TrainMasteryContainer* training = Training()) training->RemoveMaterial();
}

void MasteryPopup::TrainSuccess() {
    // Done before the checks below, so the spent runes disappear from the grid even when the rest
    // cannot be shown.
    UpdateInventory();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    if (!masteries || !bench || !bench->GetMasteryInfo() || hero == nullptr) return;
    // A copy of the shared pointer, since GetMasteryInfo gives a reference into the bench. The
    // mastery then stays valid through the calls below, whatever they do to the bench.
    const std::shared_ptr<const config::MasteryInfo> selected = bench->GetMasteryInfo();
    // The command stored the new experience before it announced the success, so this is the
    // progress after training.
    const int32_t exp = userdata::GetMasteryLevelData(hero->GetMasteryData(), selected->id).exp;
    const float progress = config::MasteryUtils::GetMasteryLvProgress(exp, *selected, *masteries);
    // Showing the panel again for the same mastery lets the player go on training once the success
    // popup is closed.
    if (TrainMasteryContainer* training = Training()) training->Show(selected);
    DispatchFrom<ShowTrainMasterySuccessPopupSignal>(binder, selected, progress);
}

// Every listener holds a reference to the popup, so its removal is kept and must run before the
// popup goes away.
void MasteryPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    MasteryPopup& popup = GetView();
    removals.push_back(ListenTo<SelectMasteryToTrainSignal>(
        *binder, [&popup](std::shared_ptr<const config::MasteryInfo> info) { popup.SelectMasteryToTrain(info); }));
    removals.push_back(
        ListenIgnoringPayload<HideTrainMasteryContainerSignal>(*binder, [&popup] { popup.HideTrainMasteryContainer(); }));
    removals.push_back(ListenIgnoringPayload<OnAddMaterialToTrainMasterySignal>(*binder, [&popup] { popup.AddMaterial(); }));
    removals.push_back(
        ListenIgnoringPayload<OnRemoveMaterialToTrainMasterySignal>(*binder, [&popup] { popup.RemoveMaterial(); }));
    removals.push_back(ListenIgnoringPayload<OnTrainMasterySuccessSignal>(*binder, [&popup] { popup.TrainSuccess(); }));
    // A purchase refreshes only the grid and its shortcut; the bench and the panel stay as they
    // are.
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
}

void MasteryPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Clearing the list makes a second call harmless, which matters because the destructor calls
    // this again after a normal removal.
    removals.clear();
}

MasteryPopupMediator::~MasteryPopupMediator() { OnRemove(); }

// The hero is passed as a shared pointer built on an empty owner: it points to the hero, but
// counts no references and deletes nothing.
void ShowMasteryPopupCmd::Execute() {
    if (const auto loader = binder.TryGet<dungeon::SceneLoader>()) loader->ForceDestroyLoadingScreen();
    const auto heroes = binder.TryGet<dungeon::HeroInventory>();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    // Checked before the popup is created, so without a hero no screen opens and no scene time is
    // recorded.
    if (hero == nullptr) {
        core::DLog::LogError("The mastery screen was asked for without a current hero");
        return;
    }
    // The current hero is the account's; the screen does not own it.
    GetInstance<MasteryPopup>().Show(std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>{}, hero), true);
    if (const auto metric = binder.TryGet<dungeon::Metric>()) {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        // One reading serves both calls, so the scene's report and the start of its timing agree.
        // Without a clock it is 0.
        const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
        metric->SendGeneralScene(dungeon::SceneLocation::mastery, now);
        metric->StartTrackGeneralScene(dungeon::SceneLocation::mastery, now);
    }
}

void RegisterMasteryScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The names are the template's field names. Linking here only records them; OnPopupAwake
    // resolves them into objects.
    registry.Register("MasteryPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<MasteryPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"inventoryView", &popup.inventoryView}, {"tableView", &popup.tableView},
                          {"trainContainer", &popup.trainContainer}, {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}});
        dungeon::LinkList(popup.links, f, "tabViews", popup.tabViews);
    });
    // The parts of the screen are registered along with it, so one call covers the whole mastery
    // screen.
    RegisterMasterTableComponents(registry);
    RegisterTrainMasteryComponents(registry);
    RegisterMasteryInventoryComponents(registry);
    RegisterTrainMasterySuccessComponents(registry);
}

}  // namespace features
