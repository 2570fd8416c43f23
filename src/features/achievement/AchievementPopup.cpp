/*
 * Draws the achievement screen, its rows and the hub badge from the current login's logic, which
 * is looked up again at each call because it may not be built yet. Opening the popup sorts the
 * table's items and hands them to a scrolling list, which makes rows and passes each its item. A
 * claim leaves a row as a signal through the binder, and an update signal makes the mediator
 * redraw the list. Nothing here changes a counter.
 */
#include "features/achievement/AchievementPopup.h"

#include <any>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/achievement/AchievementCommands.h"
#include "features/achievement/AchievementLogic.h"
#include "features/achievement/AchievementTools.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "services/analytics/Metric.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/resources/InstantiateUserResourcesParameter.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

void AchievementRowView::OnShow(const std::any& datum, int32_t) {
    // The cast matches only the exact pointer type that UpdateData puts in the list. With any
    // other datum the row keeps the item it had.
    if (const auto* item = std::any_cast<const config::AchievementItem*>(&datum)) itemConfig = *item;
    Owner().SetActive(true);
    ui::AbsQuestRowView::Show();
}

void AchievementRowView::ClickClaim(platform::engine::SceneObject*) {
    // A row without a binder or an item ignores the click, and so does one whose claim signal is
    // not bound.
    if (signals != nullptr && itemConfig != nullptr)
        if (const auto claim = signals->TryGet<ClaimAchievementSignal>()) claim->Dispatch(itemConfig);
}

bool AchievementRowView::HasClaimed() {
    const auto logic = CurrentAchievements();
    return logic && itemConfig && AchievementTools::IsClaimedAchievement(*itemConfig, logic->Config(), logic->Data());
}

// Compares the counter itself, not the stored unlocked flag. While no logic is built the fallbacks
// below give 0 >= 1, so nothing can be claimed.
bool AchievementRowView::CanClaim() { return itemConfig && CurProgress() >= QuestRequire(); }

int32_t AchievementRowView::QuestRequire() {
    const auto logic = CurrentAchievements();
    // The fallback goal is 1 rather than 0, so that an undrawable row with progress 0 does not
    // look complete.
    return logic && itemConfig ? AchievementTools::GetAchievementRequire(*itemConfig, logic->Config()) : 1;
}

int32_t AchievementRowView::CurProgress() {
    const auto logic = CurrentAchievements();
    return logic && itemConfig ? AchievementTools::GetAchievementProgress(*itemConfig, logic->Config(), logic->Data()) : 0;
}

userdata::ItemInfo AchievementRowView::RewardItemInfo() {
    return itemConfig ? itemConfig->GetReward() : userdata::ItemInfo{};
}

std::string AchievementRowView::AchivementIcon() { return itemConfig ? itemConfig->icon : std::string(); }

std::string AchievementRowView::QuestName() {
    return itemConfig ? av::LocalizationText::GetString(itemConfig->localizationName, false) : std::string();
}

std::string AchievementRowView::QuestDesc() {
    return itemConfig ? av::LocalizationText::GetString(itemConfig->localizationDescription, false) : std::string();
}

void AchievementPopup::OnPopupAwake() {
    // Must come before resources_container is used below, since the popup's object handles are
    // filled through these links.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    // The back corner of the resources view closes this popup. The callback holds a plain pointer
    // to the popup, so it must not be called after the popup is gone.
    ui::InstantiateUserResourcesView(
        *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resources_container,
                                                       [this] { Hide(); },
                                                       av::LocalizationText::GetString("ACHIEVEMENT_TITLE", true)));
}

void AchievementPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    // The tutorial is told on each enable, not only the first; without a binder or a tutorial
    // manager the popup opens all the same.
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        if (const auto tutorial = binder->TryGet<dungeon::TutorialManager>())
            tutorial->Dispatch(dungeon::TutorialKey::SHOW_ACHIEVEMENT_POPUP);
}

void AchievementPopup::Show() {
    Owner().SetActive(true);
    UpdateData();
}

void AchievementPopup::UpdateData() {
    const auto logic = CurrentAchievements();
    // Without the logic there is neither table nor record to draw, so the list is left as it was.
    if (!logic) {
        core::DLog::LogError("The achievements are shown before they were built");
        return;
    }
    std::vector<const config::AchievementItem*> rows = logic->Config().GetListAllAchievementItems();
    // Sorts a local list of pointers; the table keeps its own order. Sorting again on each update
    // moves a freshly claimed row to the end.
    AchievementTools::SortAchievement(rows, logic->Config(), logic->Data());
    auto* list = platform::ui::parts::ComponentOf<helpers::SimpleWrapContent>(table);
    if (list == nullptr) return;
    // Each element wraps a pointer to a const item of the table, the type OnShow casts to.
    // Changing it here means changing it there, or the rows stay without an item.
    std::vector<std::any> data(rows.begin(), rows.end());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    list->Setup(std::move(data),
                helpers::WraptContentInstantiateChild{
                    AchievementRowView::kTemplatePath, kRowCount,
                    [binder](const std::string& path, platform::engine::SceneObject& parent) {
                        // A row gets its binder as soon as it is made, since without it ClickClaim
                        // does nothing. The template may fail to be made or lack the row
                        // component, so both are checked.
                        platform::engine::SceneObject* made = features::MakeTemplateUnder(binder, path, parent);
                        if (auto* row = made ? made->GetComponent<AchievementRowView>() : nullptr) row->signals = binder;
                        return made;
                    }});
}

void AchievementPopupMediator::OnRegister() {
    AchievementPopup& view = GetView();
    // The view is captured by reference, so this listener must not outlive the popup.
    listeners.Listen(Binder().TryGet<UpdateAchievementPopupSignal>(), [&view] { view.UpdateData(); });
}

ShowAchievementPopupCmd::ShowAchievementPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowAchievementPopupCmd::Execute() {
    // The popup is shown before analytics is looked up, so a missing metric service costs only the
    // tracking.
    GetInstance<AchievementPopup>().Show();
    const auto metric = binder.TryGet<::services::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    // One reading serves both calls, so the screen's shown event and its timer start at the same
    // moment; without a clock it is 0.
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::mission_achievement, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::mission_achievement, now);
}

bool MainSceneButtonAchievementNotify::IsNotify() {
    const auto logic = CurrentAchievements();
    // Reads the stored flags, not the counters: an achievement lights the badge once the unlock
    // notifier has marked it, until it is claimed.
    return logic && AchievementTools::HasAchievementCanClaim(logic->Data(), logic->Config().GetListAllAchievementItems());
}

void RegisterAchievementComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("AchievementPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<AchievementPopup>();
        // Ties field names of the template to the popup's handles; OnPopupAwake resolves them
        // later. The names must match the template's fields letter for letter.
        dungeon::LinkAll(p.links, fields,
                         {{"table", &p.table}, {"anchor", &p.anchor}, {"ScrollView", &p.ScrollView},
                          {"resources_container", &p.resources_container}});
    });
    registry.Register("AchievementRowView", [](SceneObject& object, const ComponentFields& fields) {
        ui::LinkQuestRowParts(object.AddComponent<AchievementRowView>(), fields);
    });
    ui::RegisterBadge<MainSceneButtonAchievementNotify>(registry, "MainSceneButtonAchievementNotify");
}

}  // namespace achievement
