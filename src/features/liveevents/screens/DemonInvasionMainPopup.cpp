/*
 * Fills the invasion's main screen with the hero, today's entries, the event's progress, the rank
 * table and a countdown, and starts the challenge from there. ShowMainDemonPopupCmd goes through
 * the main-scene signal when it is bound, waits a frame, then shows the popup and drops the
 * loading screen. OnPopupAwake resolves the handles, picks the map and builds the rank rows once;
 * Show refills the rest. Without a hero or event data the labels that depend on them keep their
 * earlier content.
 */
#include "features/liveevents/screens/DemonInvasionMainPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "helpers/PlayerPrefsX.h"
#include "userdata/SaveAndLoadDataController.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/UserDataUtils.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventCountdown.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/liveevents/EventSignals.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// An id outside 1 to 4 gives an empty name, which ShowPlayer hands to the sprite as it is.
std::string AvatarOf(int32_t groupId) {
    switch (groupId) {
        case 1: return "icon_avatar_max";
        case 2: return "icon_avatar_ruzoz";
        case 3: return "icon_avatar_dorav";
        case 4: return "icon_avatar_mount";
        default: return {};
    }
}

// "hours:minutes:seconds", unpadded.
std::string PlayTimeText(int64_t seconds) {
    // 3725 seconds give "1:2:5": 1 hour, 62 % 60 = 2 minutes and 5 seconds. Hours do not wrap into
    // days.
    return fmt::format("{0}:{1}:{2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Minutes and seconds, unpadded and without hours: 125 gives "2:5" and 3725 gives "62:5".
std::string DemonInvasionChallengesRewardsView::TimeText(int32_t seconds) {
    return fmt::format("{0}:{1}", seconds / 60, seconds % 60);
}

// The last rank shows "N/A" in place of its time, whatever the table holds there.
void DemonInvasionChallengesRewardsView::Setup(int32_t time, const std::string& name, int32_t token, int32_t soul,
                                               bool isLast) {
    SetText(lb_time, isLast ? "N/A" : TimeText(time));
    SetText(lb_rank, name);
    SetText(lb_token, std::to_string(token));
    SetText(lb_soul, std::to_string(soul));
}

// The handles are resolved first, since the buttons, the resources container and the grid below
// are reached through them. Without a binder nothing after that is set up, the button clicks
// included.
void DemonInvasionMainPopup::OnPopupAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    const DemonInvasionUtils invasion = DemonInvasionUtils::Of(*binder);
    // Any missing link in the chain leaves the map empty. The popup still opens then, and
    // StartChallenge refuses to enter.
    if (const auto configs = WorldMapScreenServices::Of(*binder).Configs())
        if (const auto table = configs->GetConfig<config::DailyChallengeConfig>())
            if (const auto* row = table->GetDungeonByDifficulty(curDifficulty)) dungeon = *row;
    // The back button of the resources bar runs this popup's own back action, and the bar carries
    // the popup's title.
    ui::InstantiateUserResourcesView(
        *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resources_container,
                                                       [this] { ExecuteBack(); },
                                                       av::LocalizationText::GetString(kTitleKey, true)));
    platform::ui::parts::OnClick(btn_start, [this] { StartChallenge(); });
    platform::ui::parts::OnClick(btn_reward, [this] { OpenRewards(); });
    // Opens the shop at its limited-time tab and leaves this popup up, unlike the rewards button,
    // which hides it.
    platform::ui::parts::OnClick(btn_shop, [this] {
        WorldMapScreenServices::Of(*this).Dispatch<dungeon::ShowShopPopupSignal>(dungeon::ShopTabType::LimitedTime);
    });
    // Rows follow the order of the table, and the position alone marks the last rank: with 5 ranks
    // it is index 4. They are built here once, so Show does not add duplicates.
    const std::vector<config::DemonInvasionRank> ranks = invasion.GetRanks();
    if (platform::engine::SceneObject* grid = rankGrid.Get()) {
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, kRankRowTemplatePath, *grid);
            auto* row = made ? made->GetComponent<DemonInvasionChallengesRewardsView>() : nullptr;
            if (row == nullptr) continue;
            made->SetName("Rank" + std::to_string(i + 1));
            row->Setup(ranks[i].time, ranks[i].name, ranks[i].token, ranks[i].soul, i + 1 == ranks.size());
            rankRows.push_back(row);
        }
        platform::ui::parts::Relayout(rankGrid);
    }
}

// The end time is set before the closing Update, which turns it into the countdown text, so the
// first frame already shows the right time.
void DemonInvasionMainPopup::Show(dungeon::ShowPopupNotifyParameter shown) {
    parameter = std::move(shown);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // This counts to the end of the challenge, which is asked for separately from the end of the
    // event. Without a binder the furthest date stands in, so the time does not read as run out.
    endTime = binder ? DemonInvasionUtils::Of(*binder).GetChallengeEndTime() : helpers::DateTime::MaxValue();
    ShowPlayer();
    ShowEntry();
    ShowEvent();
    Owner().SetActive(true);
    for (DemonInvasionChallengesRewardsView* row : rankRows) row->Owner().SetActive(true);
    Update(0.0f);
}

// Sprite and labels are left alone when there is no hero.
void DemonInvasionMainPopup::ShowPlayer() {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    platform::ui::parts::SetSprite(sp_avatar, AvatarOf(hero->groupId));
    SetText(lb_name, hero->GetDisplayName());
    // Level and power come from the progress service; without it both labels are blanked and do
    // not show a misleading 0.
    const auto progress = services.binder ? services.binder->TryGet<dungeon::HeroProgress>() : nullptr;
    SetText(lb_level, progress ? std::to_string(progress->Level(*hero)) : std::string());
    SetText(lb_power, progress ? std::to_string(app::UserDataUtils::GetCharacterTotalPower(*hero, *progress)) : std::string());
}

// Shows either the ended notice or the entry block. Once the challenge is closed the labels inside
// the block are not refreshed, so they may hold old numbers while it is hidden.
void DemonInvasionMainPopup::ShowEntry() {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    const bool open = services.binder && DemonInvasionUtils::Of(*services.binder).IsChallengeAvailable();
    SetShown(obj_eventEnded, !open);
    SetShown(obj_entry, open);
    if (!open) return;
    userdata::MainCharacterData* hero = services.Hero();
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    if (hero == nullptr || !table) return;
    const userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    // The call reports two things: it returns whether the next entry is free and writes the price
    // into cost.
    int32_t cost = 0;
    const bool free = config::DailyChallengeUtils::GetCurrentEntryCost(record, *table, cost);
    const int32_t perDay = config::DailyChallengeUtils::GetFreeEntriesPerDay(*table);
    // Entries beyond the free ones would make the difference negative: 3 a day with 5 used gives
    // -2, shown as "0/3".
    SetText(lb_entries, fmt::format("{0}/{1}", std::max(perDay - record.EntryCount(), 0), perDay));
    // The free count and the crystal price exclude each other, as both follow the same flag.
    SetShown(obj_entries, free);
    SetText(lb_crystal, std::to_string(cost));
    SetShown(obj_crystal, !free);
    // The daily limit is worked out from the remote config, which may be null here; the helper
    // gets the pointer either way.
    const auto remote = services.binder->TryGet<platform::cloud::RemoteConfig>();
    const bool maxed = config::DailyChallengeUtils::IsMaxEntryToday(record, config::DailyChallengeUtils::GetMaxEntryPerDay(remote.get()));
    // At the limit the start button gives way to the disabled one, so one of the two is on show.
    SetShown(btn_start, !maxed);
    SetShown(obj_disabledEntries, maxed);
}

// The play time and the enemies defeated are those of the difficulty in curDiff, while the tokens
// and the best rank belong to the event as a whole.
void DemonInvasionMainPopup::ShowEvent() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    userdata::DemonInvasionData* data = binder ? DemonInvasionUtils::GetData(*binder) : nullptr;
    if (data == nullptr) return;
    SetText(lb_token, std::to_string(data->Token()));
    const userdata::DailyChallengeProgress& progress = data->dailyChallengeData.GetProgress(curDiff);
    SetText(lb_playTime, PlayTimeText(progress.totalPlayTime));
    SetText(lb_enemies, std::to_string(progress.highestRecord.EnemiesDefeated()));
    SetText(lb_bestRank, DemonInvasionUtils::Of(*binder).GetNameRank(data->indexRank));
}

// Asks again whether the challenge is open, because the button still shows the state of the last
// ShowEntry and the challenge may have ended with the popup on screen. A tooltip then tells the
// player.
void DemonInvasionMainPopup::StartChallenge() {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    if (services.binder == nullptr) return;
    if (!DemonInvasionUtils::Of(*services.binder).IsChallengeAvailable()) {
        services.Tooltip("PACKAGE_NOT_AVAIALBLE");
        return;
    }
    // The map was looked up when the popup woke; an empty one means the table or its row was
    // missing, so this is logged and nothing is sent.
    if (!dungeon) {
        core::DLog::LogError("The demon invasion has no daily-challenge map to enter");
        return;
    }
    services.Dispatch<CheckEnterDailyChallengeOfflineSignal>(*dungeon);
}

// The rewards popup is asked for before this one hides.
void DemonInvasionMainPopup::OpenRewards() {
    WorldMapScreenServices::Of(*this).Dispatch<ShowDemonRewardPopupSignal>();
    Hide();
}

void DemonInvasionMainPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Milliseconds are cut to whole seconds: 59999 ms left counts as 59. After the end the value
    // is negative and goes to the text helper unchanged.
    const int64_t left = (endTime.MillisecondsSince1970() - helpers::TimeUtils::CurrentTime().MillisecondsSince1970()) / 1000;
    SetText(lb_countdown, EventCountdownText(left, ""));
}

namespace {

// The coroutine outlives the call that starts it. The parameter is taken by value and so lives in
// the coroutine's frame, but the binder is only a reference and has to last until the routine ends
// or is stopped.
core::Routine ShowAfterOneFrame(const platform::inject::InjectionBinder& binder, dungeon::ShowPopupNotifyParameter parameter) {
    co_await core::WaitFrames{1};
    // A failure to show the popup is logged and swallowed, so that the step after the block still
    // runs; otherwise the player would be left behind the loading screen.
    try {
        // Cleared before the popup is shown, so the button's notify flag stays off even if showing
        // it fails.
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, false);
        ShowMainDemonPopupCmd(binder).ShowNow(std::move(parameter));
    } catch (const std::exception& failure) {
        core::DLog::LogException(failure);
    }
    // Runs after success and after a caught failure alike.
    if (const auto loader = binder.TryGet<dungeon::SceneLoader>()) loader->ForceDestroyLoadingScreen();
}

}  // namespace

// Starts the showing and returns; the popup itself comes at least a frame later.
void ShowMainDemonPopupCmd::Execute(dungeon::ShowPopupNotifyParameter Parameter) {
    // The callback captures this local and not the command, so it does not reach through the
    // command object when it runs later.
    const platform::inject::InjectionBinder& application = binder;
    const auto load = application.TryGet<dungeon::CheckAndLoadMainSceneSignal>();
    // Mutable so that the parameter can be moved into the coroutine. That makes the callback good
    // for one call: a second would pass on a moved-from parameter.
    auto show = [&application, Parameter]() mutable {
        // A scene clear may stop the wait: the popup then belongs to no scene.
        core::KRELCoroutiner::StartCoroutine(ShowAfterOneFrame(application, std::move(Parameter)), true);
    };
    // With the signal bound, the callback is handed over to it; without it the showing starts
    // right away in the current scene.
    if (load)
        load->Dispatch(true, std::move(show), 0);
    else
        show();
    // The save does not wait for the popup, so it does not cover what the coroutine does after its
    // frame of waiting.
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

// Ties the template component names to their classes. A handle added to either class also needs
// its entry in the list here, or it stays unlinked.
void RegisterDemonInvasionMainComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DemonInvasionChallengesRewardsView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<DemonInvasionChallengesRewardsView>();
        dungeon::LinkAll(row.links, fields,
                         {{"lb_time", &row.lb_time}, {"lb_rank", &row.lb_rank}, {"lb_token", &row.lb_token}, {"lb_soul", &row.lb_soul}});
    });
    registry.Register("DemonInvasionMainPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DemonInvasionMainPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"resources_container", &p.resources_container}, {"btn_start", &p.btn_start},
                          {"btn_reward", &p.btn_reward}, {"btn_shop", &p.btn_shop}, {"lb_countdown", &p.lb_countdown},
                          {"rankGrid", &p.rankGrid}, {"sp_avatar", &p.sp_avatar}, {"lb_name", &p.lb_name},
                          {"lb_level", &p.lb_level}, {"lb_power", &p.lb_power}, {"obj_eventEnded", &p.obj_eventEnded},
                          {"obj_entry", &p.obj_entry}, {"obj_entries", &p.obj_entries}, {"lb_entries", &p.lb_entries},
                          {"obj_crystal", &p.obj_crystal}, {"lb_crystal", &p.lb_crystal},
                          {"obj_disabledEntries", &p.obj_disabledEntries}, {"lb_token", &p.lb_token},
                          {"lb_playTime", &p.lb_playTime}, {"lb_enemies", &p.lb_enemies}, {"lb_bestRank", &p.lb_bestRank}});
        // A plain value and not a handle, so it is read directly, with false when the template
        // does not give it.
        p.smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace features
