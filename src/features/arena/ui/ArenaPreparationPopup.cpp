/*
 * Runs the arena's main screen. Show fills in the season, the stamina price and the hero's card,
 * then passes the remembered tab to the tab views, whose callback, OnChangeTab, draws the board
 * from the shared cache. The boards are requested by signal, either by the mediator at the end of
 * the frame in which the popup is enabled or by the refresh button's purchase callback. When the
 * update signal comes back, the mediator has the current tab drawn again. Update meanwhile drives
 * the refresh countdown.
 */
#include "features/arena/ui/ArenaPreparationPopup.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaDuelScreenComponents.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/arena/ui/ArenaRankRewardsPopup.h"
#include "features/arena/ui/DuelArenaResultPopups.h"
#include "features/arena/ui/ArenaSeasonViews.h"
#include "features/arena/ui/StartNewSeasonPopup.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/arena/ui/UserInfoPopup.h"
#include "features/arena/ui/ArenaVersusViews.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/resources/InstantiateUserResourcesParameter.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using Tab = ArenaPreparationTabType;

// Paired by index with TabViews, so the order here must match the order of the tab views in the
// template. Swapping two entries would put a board under the wrong tab.
constexpr Tab kTabs[] = {Tab::LEAGUE, Tab::LEADER, Tab::PREVIOUS, Tab::RECORD};

// Looked up anew on each use and possibly null, so callers test it before reading.
std::shared_ptr<ArenaLeaderBoardCacheData> Cache() { return core::Service::Get<ArenaLeaderBoardCacheData>(); }

// The signal is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the time it resumes. The cache is read only after the wait, so boards that arrive
// during that frame make the request unnecessary.
core::Routine AskBoardsAtEndOfFrame(std::shared_ptr<GetArenaLeaderBoardDataSignal> getBoards) {
    co_await core::WaitEndOfFrame{};
    const auto cache = Cache();
    if (getBoards && (!cache || !cache->HasGetArenaLeaderBoardDataFromServer())) getBoards->Dispatch();
}

}  // namespace

std::string ArenaPreparationTabView::GetTabName(Tab type) {
    // RECORD is the starting value, so a type outside the four cases gets that name too.
    const char* name = "RECORD";
    switch (type) {
        case Tab::LEAGUE: name = "LEAGUE"; break;
        case Tab::LEADER: name = "LEADER"; break;
        case Tab::PREVIOUS: name = "PREVIOUS"; break;
        case Tab::RECORD: break;
    }
    return av::LocalizationText::GetString(std::string("LEADERBOARD_TAB_") + name, true);
}

// May be null when the template has no such part; callers test the result.
ArenaLeaderboardContainer* ArenaPreparationPopup::Leaderboard() const {
    return parts::ComponentOf<ArenaLeaderboardContainer>(leaderboardContainer);
}

ArenaPersonalInfoView* ArenaPreparationPopup::PersonalInfo() const {
    return parts::ComponentOf<ArenaPersonalInfoView>(personalInfoView);
}

// The order matters: the links are resolved first because the tabs, the resources bar and the
// buttons are reached through the handles, and the services are set before InitResources, which
// does nothing without a binder.
void ArenaPreparationPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    InitTab();
    InitResources();
    parts::OnClick(btn_start, [this] { DuelStart(); });
    parts::OnClick(btn_refresh, [this] { RefreshLeaderBoard(); });
}

// Stops at the shorter of the two lists: with three views the RECORD tab is left out, and a fifth
// view would get neither a type nor a callback.
void ArenaPreparationPopup::InitTab() {
    for (std::size_t i = 0; i < TabViews.size() && i < std::size(kTabs); ++i)
        if (auto* tab = parts::ComponentOf<ArenaPreparationTabView>(TabViews[i]))
            tab->Init(kTabs[i], [this](Tab selected) { OnChangeTab(selected); });
}

void ArenaPreparationPopup::InitResources() {
    if (services.binder == nullptr) return;
    ui::InstantiateUserResourcesView(
        *services.binder,
        ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resources_container,
                                              [this] { BackPopup(nullptr); },
                                              av::LocalizationText::GetString("ARENA_POPUP_TITLE", true)));
}

void ArenaPreparationPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    // Empty until the mediator registers and again after it is removed, hence the test.
    if (onEnabled) onEnabled();
    if (services.binder != nullptr)
        if (const auto tutorial = services.binder->TryGet<dungeon::TutorialManager>())
            tutorial->Dispatch(dungeon::TutorialKey::SHOW_DUEL_ARENA);
}

void ArenaPreparationPopup::Show() {
    Owner().SetActive(true);
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    // Without the season manager the screen falls back to season 1.
    const int32_t seasonCount = season ? season->GetSeasonalCode() : 1;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) ArenaUtilities::GetSeasonIcon(*icon, seasonCount);
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) ArenaUtilities::GetSeasonBg(*bg, seasonCount);
    // No device is a tester's yet, so the season's code is never shown.
    parts::SetText(lb_seasonName, ArenaUtilities::GetCurrentSeasonName(seasonCount));
    const auto configs = services.Configs();
    const auto arena = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    // The row "1" is looked for before the constants are read. If the config or the row is absent
    // the label shows "-0"; a requirement of 5 would show "-5".
    const int32_t stamina = arena && arena->constant.Contains("1") ? arena->GetArenaConstantConfig().staminaRequire : 0;
    parts::SetText(lb_staminaRequire, fmt::format("-{0}", stamina));
    SelectTab(curTab);
    if (ArenaPersonalInfoView* card = PersonalInfo()) card->Show();
    // Restarts the countdown, so the refresh label is next written about a second after opening.
    time = kRefreshLabelDelay;
}

// Only tells the tab views. The current tab and the list change in OnChangeTab, which the views
// received as their callback in InitTab.
void ArenaPreparationPopup::SelectTab(Tab tabType) {
    for (const auto& handle : TabViews)
        if (auto* tab = parts::ComponentOf<ArenaPreparationTabView>(handle)) tab->OnChangeTab(tabType);
}

void ArenaPreparationPopup::OnChangeTab(Tab tabType) {
    // Stored before the list is tested, so the choice is kept even when there is no list to draw.
    curTab = tabType;
    const auto cache = Cache();
    const std::vector<ArenaLeaderboardRowData> rows = cache ? cache->GetRowDatas(tabType) : std::vector<ArenaLeaderboardRowData>{};
    ArenaLeaderboardContainer* list = Leaderboard();
    if (list == nullptr) return;
    const bool isRecord = tabType == Tab::RECORD;
    const bool arrived = cache && cache->HasGetArenaLeaderBoardDataFromServer();
    // At most one of the two flags is on. An empty LEADER board shows loading before the server's
    // data has arrived and the not-available text afterwards; a board with rows shows neither.
    // RECORD never waits for the server's data, so when empty it goes straight to not available. A
    // missing cache counts as not arrived.
    list->SetLoading(rows.empty() && !arrived && !isRecord);
    list->SetNotAvailable(rows.empty() && (arrived || isRecord));
    list->Show(rows, isRecord);
}

void ArenaPreparationPopup::DuelStart() { services.Dispatch<CheckEnterDuelArenaSignal>(); }

void ArenaPreparationPopup::RefreshLeaderBoard() {
    // Nothing is cleared or requested by the tap itself: that work is in the callback handed over
    // with the price, so the old board stays until it is called. The callback uses this popup,
    // which must still exist then.
    services.Dispatch<CheckAndConsumeResourcesToPurchaseSignal>(
        config::Currency::VideoPoint, kRefreshPrice,
        [this] {
            if (ArenaLeaderboardContainer* list = Leaderboard()) {
                // The old rows are emptied and the loading effect is switched on before the
                // request, so an answer that comes at once is drawn last and is not wiped out.
                list->Init();
                list->Show({}, curTab == Tab::RECORD);
            }
            services.Dispatch<GetArenaLeaderBoardDataSignal>();
        },
        helpers::Reason::RefreshLeaderboard);
}

void ArenaPreparationPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    if (time < 0.0f) return;
    const auto clock = services.binder ? services.binder->TryGet<platform::engine::TimeSource>() : nullptr;
    // Unscaled time keeps the countdown running at normal speed when the game's time scale is
    // changed or zero. With frames of 0.4 s, time goes 1.0, 0.6, 0.2, -0.2; the label is then
    // updated and time returns to 1.0. The overshoot is dropped, so the interval is slightly over
    // a second.
    time -= clock ? clock->UnscaledDeltaTime() : deltaTime;
    if (time < 0.0f) UpdateRefreshLabel();
}

void ArenaPreparationPopup::UpdateRefreshLabel() {
    const auto cache = Cache();
    const auto clock = services.binder ? services.binder->TryGet<platform::engine::TimeSource>() : nullptr;
    if (cache) {
        // The refresh moment is measured on the same clock as the time since startup. With a
        // refresh due at 300.0 and a clock at 174.3, 125.7 is left and the cast cuts it to 125.
        const double left = cache->TimeRefreshLeaderBoard() - (clock ? clock->RealtimeSinceStartup() : 0.0);
        const std::string text = helpers::TimeUtils::TimeToString(static_cast<int64_t>(left), false);
        if (parts::TextOf(lb_refreshLeaderboard) != text) parts::SetText(lb_refreshLeaderboard, text);
    }
    // Set even without a cache. Left negative, time would make Update return early and the
    // countdown would stand still until the next Show.
    time = kRefreshLabelDelay;
}

// Either signal may be missing: onUpdate is tested in OnRegister, and getBoards in the coroutine
// before it is dispatched.
void ArenaPreparationPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onUpdate = binder.TryGet<OnUpdateArenaLeaderBoardSignal>();
    getBoards = binder.TryGet<GetArenaLeaderBoardDataSignal>();
}

void ArenaPreparationPopupMediator::OnRegister() {
    ArenaPreparationPopup& view = GetView();
    if (onUpdate) {
        const core::ListenerHandle handle = onUpdate->AddListener([&view] { view.OnUpdateLeaderBoard(); });
        // The removal keeps its own share of the signal along with the handle, so the signal is
        // still there when the listener is taken off.
        removal = [signal = onUpdate, handle] { signal->RemoveListener(handle); };
    }
    // The signal is copied into the hook, which therefore does not depend on the mediator's own
    // members.
    view.onEnabled = [getBoards = getBoards] {
        core::KRELCoroutiner::StartCoroutine(AskBoardsAtEndOfFrame(getBoards), true);
    };
}

// Undoes both ties made in OnRegister. The listener refers to the view and must go before the view
// does. Clearing removal makes a second call harmless.
void ArenaPreparationPopupMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
    GetView().onEnabled = nullptr;
}

// The binder is kept as a reference and used again in Execute, so it must outlive the command.
ShowArenaPreparationPopupCmd::ShowArenaPreparationPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowArenaPreparationPopupCmd::Execute() {
    ShowOverMainScene(*this, binder, false, "arena", [this] {
        // The popup is fetched inside the callback, so it is not created before ShowOverMainScene
        // calls back.
        GetInstance<ArenaPreparationPopup>().Show();
        if (const auto metric = binder.TryGet<dungeon::Metric>()) {
            const auto clock = binder.TryGet<platform::engine::TimeSource>();
            // One reading serves both metric calls, so the scene event and the start of its
            // tracking carry the same time. It is 0 without a clock.
            const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
            metric->SendGeneralScene(dungeon::SceneLocation::duel_arena, now);
            metric->StartTrackGeneralScene(dungeon::SceneLocation::duel_arena, now);
        }
    });
}

void RegisterArenaScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ArenaPreparationPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<ArenaPreparationPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"ArenaLeaderboardContainer", &popup.leaderboardContainer},
                          {"ArenaPersonalInfoView", &popup.personalInfoView}, {"btn_start", &popup.btn_start},
                          {"resources_container", &popup.resources_container},
                          {"lb_staminaRequire", &popup.lb_staminaRequire}, {"sp_season", &popup.sp_season},
                          {"sp_seasonBg", &popup.sp_seasonBg}, {"lb_seasonName", &popup.lb_seasonName},
                          {"lb_refreshLeaderboard", &popup.lb_refreshLeaderboard}, {"btn_refresh", &popup.btn_refresh}});
        // Fills the list that InitTab pairs by position with the tab types.
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    });
    registry.Register("ArenaPreparationTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<ArenaPreparationTabView>();
        ui::AbsTabView<ArenaPreparationTabType>::Link(tab, f);
    });
    // The arena's other views and popups are registered along with the main screen, so one call to
    // this function covers them all.
    RegisterArenaLeaderboardComponents(registry);
    RegisterArenaSeasonComponents(registry);
    RegisterStartNewSeasonComponents(registry);
    RegisterUserInfoComponents(registry);
    RegisterRewardListComponents(registry);
    RegisterArenaRankRewardsComponents(registry);
    RegisterDuelArenaResultComponents(registry);
    RegisterArenaVersusComponents(registry);
    RegisterArenaDuelScreenComponents(registry);
}

}  // namespace features
