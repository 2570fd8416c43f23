/*
 * Runs the daily-challenge lobby: it sets up the difficulty tabs and buttons, passes the chosen
 * difficulty to the lobby's views and starts a run. On awake, tabs that cannot start a run are
 * hidden and the others get a callback to OnChangeTab, which stores the difficulty and copies its
 * config row into dungeon. StartOffline sends that copy, so a difficulty must have been chosen
 * before a start does anything. ShowDailyChallengePopupCmd opens the popup over the main scene,
 * clears the button's notice and asks for a save.
 */
#include "features/dailychallenge/screens/DailyChallengePopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/DailyChallengeUtils.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

}  // namespace

void DailyChallengePopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The resource bar with its back button needs the binder; tabs and buttons are set up without
    // it as well.
    if (services.binder != nullptr)
        ui::InstantiateUserResourcesView(
            *services.binder,
            ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resources_container,
                                                  [this] { BackPopup(nullptr); },
                                                  av::LocalizationText::GetString(kTitleKey, true)));
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    // NORMAL is a mere placeholder when the table is missing: the check in the loop then hides
    // every tab anyway.
    const config::ScenarioDifficulty highest =
        table ? DailyChallengeUtils::GetHighestDifficulty(*table) : config::ScenarioDifficulty::NORMAL;
    // Bounded by both lists, so a tab view beyond the known difficulties is left alone and gets no
    // callback.
    for (std::size_t i = 0; i < tabViews.size() && i < kTabDifficulties.size(); ++i) {
        DailyChallengeTabView* tab = ComponentOf<DailyChallengeTabView>(tabViews[i]);
        if (tab == nullptr) continue;
        // The check below compares enum values with >, so it relies on ScenarioDifficulty being
        // declared from easiest to hardest. Its test for a missing table has to stay ahead of the
        // row lookup.
        const config::ScenarioDifficulty difficulty = kTabDifficulties[i];
        // A difficulty without a row would start nothing: its tab goes too.
        if (difficulty > highest || !table || table->GetDungeonByDifficulty(difficulty) == nullptr) {
            tab->Hide();
            // Skipping Init means that a hidden tab has no callback; SelectTab matches this by
            // passing over inactive tabs.
            continue;
        }
        tab->Init(difficulty, [this](config::ScenarioDifficulty chosen) { OnChangeTab(chosen); });
    }
    OnClick(btnStart, [this] { StartOffline(); });
    OnClick(btnOpenEvent, [this] { EventWar(); });
}

DailyChallengeTabView* DailyChallengePopup::TabView(config::ScenarioDifficulty difficulty) const {
    // Null means either a difficulty outside the list or a tab without its component. A hidden tab
    // is still returned, so a caller has to check whether it is active.
    for (std::size_t i = 0; i < tabViews.size() && i < kTabDifficulties.size(); ++i)
        if (kTabDifficulties[i] == difficulty) return ComponentOf<DailyChallengeTabView>(tabViews[i]);
    return nullptr;
}

void DailyChallengePopup::Show() {
    Owner().SetActive(true);
    // The views are also filled directly below, so they are refreshed for the current difficulty
    // whatever the tabs do with the selection.
    SelectTab(curDifficulty);
    if (auto* personal = ComponentOf<DailyChallengePersonalInfoView>(personalInfoView)) personal->Show(curDifficulty);
    if (auto* event = ComponentOf<DailyChallengeEventInfoView>(eventInfoView)) event->Show();
    if (auto* rewards = ComponentOf<DailyChallengeRewardContainer>(rewardContainer)) rewards->Show(curDifficulty);
    userdata::MainCharacterData* hero = services.Hero();
    const auto remote = services.binder ? services.binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    // Without a hero the limit counts as not reached. The start button and its disabled twin take
    // opposite values, so exactly one of them is meant to be visible.
    const bool maxed = hero != nullptr && DailyChallengeUtils::IsMaxEntryToday(
                                              hero->GetDailyChalllengeData(),
                                              DailyChallengeUtils::GetMaxEntryPerDay(remote.get()));
    SetShown(btnStart, !maxed);
    SetShown(btnDisable, maxed);
    ShowEntry();
}

void DailyChallengePopup::SelectTab(config::ScenarioDifficulty tabType) {
    // All active tabs hear of the choice, not just the chosen one, so that the others can drop
    // their selected look.
    for (const auto& handle : tabViews)
        if (auto* tab = ComponentOf<DailyChallengeTabView>(handle); tab && tab->Owner().ActiveSelf())
            tab->OnChangeTab(tabType);
}

void DailyChallengePopup::OnChangeTab(config::ScenarioDifficulty difficulty) {
    // Kept for the next Show and for the error text in StartOffline.
    curDifficulty = difficulty;
    OnChangeDifficulty(difficulty);
}

void DailyChallengePopup::OnChangeDifficulty(config::ScenarioDifficulty difficulty) {
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    const config::DailyChallengeConfig::Dungeon* row = table ? table->GetDungeonByDifficulty(difficulty) : nullptr;
    // A copy is stored, so it does not depend on the table staying loaded. A difficulty without a
    // row clears it, which keeps StartOffline from launching the one chosen before.
    dungeon = row ? std::optional<config::DailyChallengeConfig::Dungeon>(*row) : std::nullopt;
    if (auto* personal = ComponentOf<DailyChallengePersonalInfoView>(personalInfoView)) personal->Show(difficulty);
    if (auto* rewards = ComponentOf<DailyChallengeRewardContainer>(rewardContainer)) rewards->Show(difficulty);
}

void DailyChallengePopup::ShowEntry() {
    userdata::MainCharacterData* hero = services.Hero();
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    // With no hero or table the entry count and the price stay as they were, including which of
    // the two is visible.
    if (hero == nullptr || !table) return;
    const userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    int32_t cost = 0;
    // The call answers two questions: the return value tells whether the next entry is free, and
    // cost receives its price.
    const bool free = DailyChallengeUtils::GetCurrentEntryCost(record, *table, cost);
    const int32_t total = DailyChallengeUtils::GetFreeEntriesPerDay(*table);
    // Clamped because more entries than the free ones can be made: with 3 free, 1 used gives
    // "2/3", while 5 used gives 3 - 5 = -2 and so "0/3".
    const int32_t left = std::max(total - record.EntryCount(), 0);
    SetText(lb_entries, fmt::format("{0}/{1}", left, total));
    // Both labels are filled regardless, and the free flag then decides which of the two groups is
    // seen.
    SetText(lb_crystalRequire, std::to_string(cost));
    SetShown(objEntries, free);
    SetShown(objCrystalRequire, !free);
}

void DailyChallengePopup::StartOffline() {
    if (!dungeon) {
        core::DLog::LogError(
            fmt::format("The daily challenge has no map of difficulty {0}", helpers::EnumToString(curDifficulty)));
        return;
    }
    // Neither the entry count nor the price is looked at here; the signal carries the config row
    // alone.
    services.Dispatch<CheckEnterDailyChallengeOfflineSignal>(*dungeon);
}

void DailyChallengePopup::EventWar() {
    ui::OpenScreen<ui::ShowEventWarPopupSignal>(services.binder, ui::ShowPopupNotifyParameter{nullptr, nullptr});
}

ShowDailyChallengePopupCmd::ShowDailyChallengePopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowDailyChallengePopupCmd::Execute() {
    // The notice is cleared inside the callback, together with showing the popup, so it stays set
    // if the callback is not run.
    ShowOverMainScene(*this, binder, false, "daily challenge", [this] {
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, false);
        GetInstance<DailyChallengePopup>().Show();
    });
    // Stands outside the callback, so the save is requested once ShowOverMainScene returns,
    // whether or not the popup has been shown by then.
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace features
