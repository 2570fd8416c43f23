/*
 * Runs the raid preparation screen around one chosen difficulty. A tab's choice reaches
 * OnChangeTab, which stores it, redraws the panels and looks up roomData, the room both start
 * buttons use. Leaderboard requests leave as signals and the rows are read back from a shared
 * cache, so the screen can be drawn before an answer exists. The mediator connects the popup to
 * the update signal and starts the requests made on each enabling. Awake has to come before Show,
 * as it finds the services and the difficulty that Show reads.
 */
#include "features/raidboss/ui/RaidPreparationPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidLeaderboardViews.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/resources/InstantiateUserResourcesParameter.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::RaidDifficulty;

// Builds the localization key from the upper-cased name: "Normal" gives DIFFICULTY_NORMAL. The
// name is taken by value because it is changed in place.
std::string DifficultyTabName(std::string name) {
    // The unsigned char parameter matters: std::toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return av::LocalizationText::GetString(fmt::format("DIFFICULTY_{0}", name), true);
}

// The parameters are taken by value so that the coroutine's frame owns them across the wait;
// references could outlive what they point to.
core::Routine AskAtEndOfFrame(std::shared_ptr<RaidServices> raid, std::shared_ptr<GetRaidLeaderboardDataSignal> getBoard,
                              std::shared_ptr<LoadRaidRankDataSignal> loadRanks, RaidDifficulty difficulty) {
    co_await core::WaitEndOfFrame{};
    // The cache is read after the wait, so a request it recorded earlier in the same frame is seen
    // and not sent twice.
    const auto cache = raid && raid->leaderboards ? raid->leaderboards() : nullptr;
    if (getBoard && cache && !cache->HasGetLeaderboardDataFromServer(difficulty) && !cache->HasRequestedLeaderboard(difficulty))
        getBoard->Dispatch(difficulty);
    // The ranks are loaded on each run, whatever the cache holds.
    if (loadRanks) loadRanks->Dispatch(LoadRaidRankDataParameter{});
}

}  // namespace

std::string RaidPreparationTabView::GetTabName(RaidDifficulty type) { return DifficultyTabName(userdata::RaidDifficultyName(type)); }

namespace raid_tabs {

// Pairs tabs with RaidUtils::Difficulties by position, so the order of the list decides which tab
// gets which difficulty. The loop stops at the shorter of the two; tabs beyond it are left
// untouched. Without a table, Normal counts as the highest open difficulty.
void InitTabs(const std::vector<platform::engine::ObjectHandle>& tabs, const config::RaidBossConfig* table,
              const std::function<void(RaidDifficulty)>& select) {
    const RaidDifficulty highest = table ? RaidTypeExtends::ConvertToRaidDifficulty(table->GetConfigConstants().GetHighestDifficulty())
                                         : RaidDifficulty::Normal;
    for (std::size_t i = 0; i < tabs.size() && i < std::size(RaidUtils::Difficulties); ++i) {
        auto* tab = parts::ComponentOf<RaidPreparationTabView>(tabs[i]);
        // A handle without a tab view still uses up its position, so the tabs after it keep their
        // difficulties.
        if (tab == nullptr) continue;
        const RaidDifficulty difficulty = RaidUtils::Difficulties[i];
        // Relies on the enum's values rising with the difficulty.
        if (difficulty > highest)
            tab->Owner().SetActive(false);
        else
            tab->Init(difficulty, select);
    }
}

// Passes the choice to each tab and not just to the chosen one, so that the tab left behind hears
// of the change too.
void SelectTab(const std::vector<platform::engine::ObjectHandle>& tabs, RaidDifficulty difficulty) {
    for (const auto& handle : tabs)
        if (auto* tab = parts::ComponentOf<RaidPreparationTabView>(handle)) tab->OnChangeTab(difficulty);
}

}  // namespace raid_tabs

// Looks the signal up at each call and does nothing when the binder or the signal is absent, so
// callers need no test but also learn nothing of a lost request. As the template's body stands
// here, new uses belong in this file.
template <class Signal, class... Args>
void RaidPreparationPopup::Dispatch(Args&&... args) const {
    if (binder == nullptr) return;
    if (const auto signal = binder->TryGet<Signal>()) signal->Dispatch(std::forward<Args>(args)...);
}

void RaidPreparationPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    binder = context ? &context->Injection() : nullptr;
    // From here on raid may be null, which is why the other methods test it, and then the member
    // inside it, before each use.
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    // Read before Show selects a tab. Without a hero the difficulty keeps the value it already
    // had.
    if (hero != nullptr) curDifficulty = hero->GetRaidData().GetLastDifficulty();
    const auto table = raid && raid->table ? raid->table() : nullptr;
    // The table is lent for this call only: InitTabs reads the highest difficulty from it and
    // keeps no pointer. The callback is what leads a tab's choice back to the popup.
    raid_tabs::InitTabs(TabViews, table.get(), [this](RaidDifficulty selected) { OnChangeTab(selected); });
    InitResources();
    parts::OnClick(btn_startOffline, [this] { StartOffline(); });
    parts::OnClick(btn_startOnline, [this] { StartOnline(); });
    parts::OnClick(btn_refresh, [this] { RefreshLeaderBoard(); });
}

// The resources bar also carries the screen's title and the way back, so without a binder the
// popup has neither.
void RaidPreparationPopup::InitResources() {
    if (binder == nullptr) return;
    ui::InstantiateUserResourcesView(
        *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resources_container,
                                                       [this] { BackPopup(nullptr); },
                                                       av::LocalizationText::GetString("RAID_POPUP_TITLE", true)));
}

void RaidPreparationPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    // Set by the mediator while it is registered and empty otherwise, hence the test.
    if (onEnabled) onEnabled();
}

void RaidPreparationPopup::Show() {
    Owner().SetActive(true);
    // Season 1 stands in when the raid services are absent, so the icon, background and name can
    // still be chosen.
    const int32_t seasonalCode = raid ? raid->SeasonalCode() : 1;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) {
        RaidUtils::GetSeasonIcon(*icon, seasonalCode);
        // Follows the change of icon, so that the size is taken from the new picture.
        icon->MakePixelPerfect();
    }
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) RaidUtils::GetSeasonBg(*bg, seasonalCode);
    // No device is a tester's, so the season's code is never shown.
    parts::SetText(lb_seasonName, RaidUtils::GetCurrentSeasonName(seasonalCode));
    SelectTab(curDifficulty);
    if (auto* info = parts::ComponentOf<RaidPersonalInfoView>(PersonalInfoView)) info->Show(curDifficulty);
    // Starts the countdown in Update, so the refresh label is first written one DELAY after the
    // popup is shown.
    time = DELAY;
}

void RaidPreparationPopup::SelectTab(RaidDifficulty tabType) { raid_tabs::SelectTab(TabViews, tabType); }

// curDifficulty is set first because the steps below, and callbacks that run later, read it
// instead of the argument.
void RaidPreparationPopup::OnChangeTab(RaidDifficulty tabType) {
    curDifficulty = tabType;
    // Kept in the hero's raid data, from where the next awake takes its first difficulty.
    if (userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr)
        hero->GetRaidData().SetLastDifficulty(tabType);
    const auto cache = raid && raid->leaderboards ? raid->leaderboards() : nullptr;
    // Skipped for a board already requested, so going back and forth between two tabs does not ask
    // again. ShowLeaderboard follows at once and draws what the cache holds by then.
    if (cache && !cache->HasRequestedLeaderboard(curDifficulty)) Dispatch<GetRaidLeaderboardDataSignal>(curDifficulty);
    ShowLeaderboard(curDifficulty);
    OnChangeDifficulty(RaidTypeExtends::ConvertToScenarioDifficulty(tabType));
    if (auto* info = parts::ComponentOf<RaidPersonalInfoView>(PersonalInfoView)) info->Show(curDifficulty);
    if (auto* season = parts::ComponentOf<RaidSeasonTimeLeftView>(SeasonTimeLeftView)) season->Show(curDifficulty);
    if (auto* global = parts::ComponentOf<RaidGlobalProgressView>(GlobalProgressView)) global->Show(curDifficulty);
    // Sent on each change of tab, with no check of earlier requests as the leaderboard has.
    Dispatch<LoadSeasonalRewardsStatusSignal>(LoadSeasonalRewardsStatusParameter{{curDifficulty}, nullptr});
}

// Tells an empty board from one still on its way. No rows and no answer shows loading; no rows
// after an answer shows not-available; with rows both marks are off, so the two are never on
// together. Without a cache nothing counts as answered and loading stays on.
void RaidPreparationPopup::ShowLeaderboard(RaidDifficulty difficulty) {
    auto* list = parts::ComponentOf<RaidLeaderboardContainer>(LeaderboardContainer);
    if (list == nullptr) return;
    const auto cache = raid && raid->leaderboards ? raid->leaderboards() : nullptr;
    const std::vector<RaidLeaderboardRowData> rows = cache ? cache->GetRowDatas(difficulty) : std::vector<RaidLeaderboardRowData>{};
    const bool answered = cache && cache->HasGetLeaderboardDataFromServer(difficulty);
    list->SetLoading(rows.empty() && !answered);
    list->SetNotAvailable(rows.empty() && answered);
    list->Show(rows);
}

// Finds the room of the current lab at this difficulty and keeps it for the start buttons. The
// stored pointer keeps the whole table alive, so the room stays valid even if the services later
// hand out another table.
void RaidPreparationPopup::OnChangeDifficulty(config::ScenarioDifficulty scenarioDifficulty) {
    const auto table = raid && raid->table ? raid->table() : nullptr;
    const config::RaidBossConfig::Room* room =
        table ? table->GetRoomByLabAndDifficulty(table->GetConfigConstants().currentLabId, scenarioDifficulty) : nullptr;
    // Shares the table's lifetime.
    roomData = room ? std::shared_ptr<const config::RaidBossConfig::Room>(table, room) : nullptr;
    // A missing room is logged and leaves roomData empty, replacing the previous tab's room; both
    // start buttons then do nothing.
    if (!roomData)
        core::DLog::LogError(fmt::format("The raid table has no room of lab {0} at {1}", table ? table->GetConfigConstants().currentLabId : 0,
                                         helpers::EnumToString(scenarioDifficulty)));
    // The cost is shown as a deduction: a room that needs 5 reads "-5", and a missing room reads
    // "-0".
    const std::string stamina = fmt::format("-{0}", roomData ? roomData->staminaRequire : 0);
    for (const auto& label : lb_staminaRequires) parts::SetText(label, stamina);
}

void RaidPreparationPopup::StartOffline() {
    if (!roomData) return;
    const auto table = raid && raid->table ? raid->table() : nullptr;
    // When solo play gives no reward, the start goes through a separate check signal, which
    // receives the shared room. Otherwise, or without a table, it goes straight to the party
    // search, where true sets it apart from the online start.
    if (table && table->GetConfigConstants().disableSingleModeReward)
        Dispatch<CheckEnterRaidOfflineSignal>(roomData);
    else
        Dispatch<FindRaidPartySignal>(FindPartyParameter(*roomData, true));
}

void RaidPreparationPopup::StartOnline() {
    if (roomData) Dispatch<FindRaidPartySignal>(FindPartyParameter(*roomData, false));
}

// The clearing and the new request are handed over as the purchase's callback instead of running
// here, so a tap alone leaves the current board in place.
void RaidPreparationPopup::RefreshLeaderBoard() {
    Dispatch<CheckAndConsumeResourcesToPurchaseSignal>(
        config::Currency::VideoPoint, kRefreshPrice,
        [this] {
            if (auto* list = parts::ComponentOf<RaidLeaderboardContainer>(LeaderboardContainer)) {
                // Turns loading on and not-available off, which Show would not do; the empty list
                // then hides the old rows while the new ones are awaited.
                list->Init();
                list->Show({});
            }
            // Goes out without asking HasRequestedLeaderboard, since the board being replaced may
            // already count as requested. The difficulty is read when the callback runs, not when
            // the button was tapped.
            Dispatch<GetRaidLeaderboardDataSignal>(curDifficulty);
        },
        helpers::Reason::RefreshLeaderboard);
}

void RaidPreparationPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // A negative time means that no countdown is running, so nothing happens until Show sets it
    // again.
    if (time < 0.0f) return;
    const auto clock = binder ? binder->TryGet<platform::engine::TimeSource>() : nullptr;
    // Unscaled time keeps the countdown going when the game's time is slowed or stopped; the
    // frame's own delta stands in when there is no clock.
    time -= clock ? clock->UnscaledDeltaTime() : deltaTime;
    // Runs once per countdown, in the frame that takes time below zero, as from 0.01 to -0.01. The
    // call sets time back to DELAY, which begins the next one.
    if (time < 0.0f) UpdateRefreshLabel();
}

void RaidPreparationPopup::UpdateRefreshLabel() {
    const auto cache = raid && raid->leaderboards ? raid->leaderboards() : nullptr;
    const auto clock = binder ? binder->TryGet<platform::engine::TimeSource>() : nullptr;
    if (cache) {
        // The cache's refresh time has to be on the same scale as RealtimeSinceStartup, not on
        // that of a calendar clock. The cast below drops the fraction: 59.9 left is shown as 59.
        const double left = cache->TimeRefreshLeaderBoard() - (clock ? clock->RealtimeSinceStartup() : 0.0);
        const std::string text = helpers::TimeUtils::TimeToString(static_cast<int64_t>(left), false);
        // Compares first so that an unchanged text is not set again.
        if (parts::TextOf(lb_refreshLeaderboard) != text) parts::SetText(lb_refreshLeaderboard, text);
    }
    // Restarted even without a cache, so the label begins to count once one is there.
    time = DELAY;
}

// Each of these may come back null; the code that uses them tests for it, so a missing signal
// switches off just its own part.
void RaidPreparationPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onUpdate = binder.TryGet<OnUpdateRaidLeaderboardSignal>();
    getBoard = binder.TryGet<GetRaidLeaderboardDataSignal>();
    loadRanks = binder.TryGet<LoadRaidRankDataSignal>();
}

void RaidPreparationPopupMediator::OnRegister() {
    RaidPreparationPopup& view = GetView();
    if (onUpdate) {
        // The listener holds the view by reference, so it must be gone before the view is;
        // OnRemove sees to that.
        const core::ListenerHandle handle = onUpdate->AddListener([&view] { view.OnUpdateLeaderBoard(); });
        // Keeps its own share of the signal together with the handle, so the listener can be
        // removed without looking the signal up again.
        removal = [signal = onUpdate, handle] { signal->RemoveListener(handle); };
    }
    view.onEnabled = [&view, getBoard = getBoard, loadRanks = loadRanks] {
        const RaidServices* raid = view.Raid();
        // The coroutine goes on after this call returns, so it gets its own copy of the services
        // instead of the view's pointer. The difficulty is fixed here as well: a tab chosen before
        // the frame ends does not change which board is asked for.
        core::KRELCoroutiner::StartCoroutine(
            AskAtEndOfFrame(raid ? std::make_shared<RaidServices>(*raid) : nullptr, getBoard, loadRanks, view.curDifficulty), true);
    };
}

void RaidPreparationPopupMediator::OnRemove() {
    if (removal) removal();
    // Emptied after use, so a second OnRemove does not remove the listener again.
    removal = nullptr;
    // Without this, enabling the view later would still start requests after its mediator has been
    // removed.
    GetView().onEnabled = nullptr;
}

ShowRaidPreparationPopupCmd::ShowRaidPreparationPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

// The popup's own work is handed to ShowOverMainScene as a callback, while the save at the end
// stands outside it and does not depend on the callback having run.
void ShowRaidPreparationPopupCmd::Execute() {
    ShowOverMainScene(*this, binder, false, "raid", [this] {
        // Turns off the raid notice flag of the challenge map's button, now that the player has
        // opened the screen.
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, false);
        GetInstance<RaidPreparationPopup>().Show();
        if (const auto metric = binder.TryGet<dungeon::Metric>()) {
            const auto clock = binder.TryGet<platform::engine::TimeSource>();
            // One reading serves both calls, so the scene's report and the start of its tracking
            // carry the same time.
            const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
            metric->SendGeneralScene(dungeon::SceneLocation::raid_bos, now);
            metric->StartTrackGeneralScene(dungeon::SceneLocation::raid_bos, now);
        }
    });
    if (const auto raid = binder.TryGet<RaidServices>(); raid && raid->save) raid->save();
}

void RegisterRaidPreparationComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidPreparationPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidPreparationPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"LeaderboardContainer", &popup.LeaderboardContainer},
                          {"PersonalInfoView", &popup.PersonalInfoView},
                          {"SeasonTimeLeftView", &popup.SeasonTimeLeftView},
                          {"GlobalProgressView", &popup.GlobalProgressView},
                          {"sp_season", &popup.sp_season}, {"sp_seasonBg", &popup.sp_seasonBg},
                          {"lb_seasonName", &popup.lb_seasonName}, {"lb_refreshLeaderboard", &popup.lb_refreshLeaderboard},
                          {"resources_container", &popup.resources_container},
                          {"btn_startOffline", &popup.btn_startOffline}, {"btn_startOnline", &popup.btn_startOnline},
                          {"btn_refresh", &popup.btn_refresh}});
        // The order of this list has meaning: InitTabs gives the first tab the first difficulty,
        // and so on.
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
        dungeon::LinkList(popup.links, f, "lb_staminaRequires", popup.lb_staminaRequires);
    });
    registry.Register("RaidPreparationTabView", [](SceneObject& o, const ComponentFields& f) {
        // The tab adds no fields of its own here; its links come from the tab base shared through
        // AbsTabView.
        ui::AbsTabView<userdata::RaidDifficulty>::Link(o.AddComponent<RaidPreparationTabView>(), f);
    });
}

}  // namespace features
