/*
 * Runs the star chests of the world map: the bar with its chests, the popup that lists them, and
 * the commands behind both. A touch on a chest dispatches either the open signal or the list
 * signal; OpenStarChestCmd records and grants the reward, then dispatches the success signal, on
 * which the mediator has the bar read everything again. The bar and the list both take chests from
 * ChestsOf and states from StatusOf, so they follow the same rules. Views keep plain pointers to
 * chest and map configuration, which must outlive them.
 */
#include "features/worldmap/StarChests.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/effects/UIFx.h"
#include "ui/rewards/RewardViews.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

// Gives an empty list when the configuration is not there, so callers hide their chest views or
// rows and need no case of their own. The pointers refer to configuration entries and are not
// owned by the caller.
std::vector<const config::ScenarioStarChestRewardInfo*> ChestsOf(const WorldMapScreenServices& services, int32_t mapId,
                                                                 config::ScenarioDifficulty difficulty) {
    const auto configs = services.Configs();
    const auto chests = configs ? configs->GetConfig<config::ScenarioStarChestConfig>() : nullptr;
    return chests ? chests->GetChestRewardInfos(mapId, difficulty)
                  : std::vector<const config::ScenarioStarChestRewardInfo*>{};
}

config::StarChestStatus StatusOf(const WorldMapScreenServices& services, const config::ScenarioStarChestRewardInfo& chest) {
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    // Without the dungeon table or the player's record the chest counts as locked, so it cannot be
    // opened on incomplete data.
    if (!dungeons || worldMap == nullptr) return config::StarChestStatus::Locked;
    return config::WorldMapUtils::GetStarChestStatus(*worldMap, *dungeons, chest);
}

}  // namespace

OpenStarChestCmd::OpenStarChestCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}

void OpenStarChestCmd::Execute(const config::ScenarioStarChestRewardInfo* RewardInfo) {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(binder);
    userdata::WorldMapData* worldMap = services.WorldMap();
    if (RewardInfo == nullptr || worldMap == nullptr) return;
    // The status is worked out again here and not taken from the view, whose `canOpen` dates from
    // its last Show.
    if (StatusOf(services, *RewardInfo) != config::StarChestStatus::Available) return;
    // Recorded before the grant and before the success signal, so listeners that refresh on that
    // signal read the new state.
    worldMap->OpenStarChest(RewardInfo->id);
    const std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards{
        std::make_shared<const userdata::ItemInfo>(RewardInfo->GetItemInfo())};
    // The signal is looked up when the command runs; if none is bound, the error log names the
    // chest's id.
    if (const auto grant = binder.TryGet<app::AddRewardFromItemInfoSignal>()) {
        grant->Dispatch(std::make_shared<app::AddRewardParameter>(
            rewards, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::StarChest),
            userdata::RewardReason::StarChest));
    } else {
        core::DLog::LogError(fmt::format("Star chest {0} was opened with no reward application to grant it", RewardInfo->id));
    }
    // Dispatched last, because StarChestProgressContainerMediator answers it by redrawing the bar
    // from the record.
    if (const auto opened = binder.TryGet<OnOpenStarChestSuccessSignal>()) opened->Dispatch();
}

std::string_view ShowStartChestRewardPopupCmd::GetAssetPath() const { return StarChestRewardPopup::kTemplatePath; }

void ShowStartChestRewardPopupCmd::Execute(const config::MapInfo* MapInfo, config::ScenarioDifficulty ScenarioDifficulty) {
    // The map is tested first because Show takes it by reference; with a null map the popup
    // instance is not even requested.
    if (MapInfo != nullptr) GetInstance<StarChestRewardPopup>().Show(*MapInfo, ScenarioDifficulty);
}

void StarChestProgressChestView::OnViewAwake() {
    // Links are resolved first, since the steps below use the handles `sp_chest` and `btn_click`.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Keeps the swing still until Show has found out whether the chest can be opened.
    EnableTween(false);
    // The sparkle is optional: without a context, a chest sprite or a made effect, `fx` stays
    // empty and the chest works without it.
    if (platform::inject::Context* context = RegisteredContext())
        if (platform::engine::SceneObject* holder = sp_chest.Get())
            if (platform::engine::SceneObject* made = ui::InstantiateUIFx(context->Injection(), kSparkFxIndex, *holder, 8, true)) {
                made->GetTransform().SetLocalPosition({0.0f, 40.0f, 0.0f});
                fx = made->Handle();
                // Made once and left hidden; ActiveFx later switches this same object on and off.
                made->SetActive(false);
            }
    OnClick(btn_click, [this] { Open(); });
}

// Returns the last part of the chest's sprite name. Locked, and any value not listed, falls
// through to "close".
std::string StarChestProgressChestView::GetExtra(config::StarChestStatus status) {
    switch (status) {
        case config::StarChestStatus::Opened: return "open";
        case config::StarChestStatus::Available: return "available";
        case config::StarChestStatus::Locked: break;
    }
    return "close";
}

// Called again on each refresh, so it sets every visible part anew, including turning off the
// sparkle and swing of a chest that has just been opened.
void StarChestProgressChestView::Show(int32_t index, const config::ScenarioStarChestRewardInfo& chest,
                                      const config::MapInfo& map) {
    Owner().SetActive(true);
    // Only the addresses are kept, for Open to use on a later touch, so both arguments must
    // outlive this view's use of them.
    rewardInfo = &chest;
    mapInfo = &map;
    SetText(lb_starRequire, fmt::format("[b]{0}", chest.requireStar));
    const config::StarChestStatus status = StatusOf(services, chest);
    canOpen = status == config::StarChestStatus::Available;
    // For example, index 1 with an available chest gives chest_1_available.
    SetSprite(sp_chest, fmt::format("chest_{0}_{1}", index, GetExtra(status)));
    // Comes after the sprite change, so that the size is taken from the new sprite.
    if (platform::ui::Widget* sprite = platform::ui::parts::WidgetOf(sp_chest)) sprite->MakePixelPerfect();
    ActiveFx(canOpen);
    EnableTween(canOpen);
}

void StarChestProgressChestView::EnableTween(bool active) {
    platform::engine::SceneObject* chestSprite = sp_chest.Get();
    if (chestSprite == nullptr) return;
    // The chest sprite may carry several tweens, and all of them are switched together.
    for (platform::tween::Tweener* tween : chestSprite->GetComponents<platform::tween::Tweener>()) {
        if (active) {
            tween->ResetToBeginning();
            tween->PlayForward();
        } else {
            // Rewound before it is disabled, so the chest rests in its starting pose and not
            // halfway through a swing.
            tween->ResetToBeginning();
            tween->SetEnabled(false);
        }
    }
}

void StarChestProgressChestView::ActiveFx(bool active) { SetShown(fx, active); }

void StarChestProgressChestView::Open() {
    // Before the first Show there is no chest to act on, so a touch does nothing.
    if (rewardInfo == nullptr) return;
    platform::inject::Context* context = RegisteredContext();
    if (context == nullptr) return;
    // Uses the state found by the last Show. This view does not change its own state here; the
    // change comes back through the success signal and the bar's refresh.
    if (canOpen) {
        if (const auto open = context->Injection().TryGet<OpenStarChestSignal>()) open->Dispatch(rewardInfo);
    } else if (const auto list = context->Injection().TryGet<ShowStarChestRewardPopupSignal>()) {
        list->Dispatch(mapInfo, rewardInfo->GetDifficulty());
    }
}

// Reads the name from the sprite itself, so it tells what is displayed; empty when there is no
// sprite component.
std::string StarChestProgressChestView::ChestSprite() const {
    const auto* sprite = ComponentOf<platform::ui::Sprite>(sp_chest);
    return sprite ? sprite->spriteName : std::string();
}

void StarChestProgressContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
}

// Null both for an index past the end and for a slot without the view component, so callers need a
// single test.
StarChestProgressChestView* StarChestProgressContainer::Chest(std::size_t index) const {
    return index < chest.size() ? ComponentOf<StarChestProgressChestView>(chest[index]) : nullptr;
}

// The map and difficulty are stored so that UpdateData can run again later without arguments, as
// the mediator does.
void StarChestProgressContainer::Show(const config::MapInfo& map, config::ScenarioDifficulty shownDifficulty) {
    mapInfo = &map;
    difficulty = shownDifficulty;
    UpdateData();
}

void StarChestProgressContainer::UpdateData() {
    // A chest can be opened before this bar has shown any map; there is nothing to refresh then.
    // UpdateChest relies on this test, as it dereferences `mapInfo` itself.
    if (mapInfo == nullptr) return;
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    const int32_t stars = dungeons && worldMap ? config::WorldMapUtils::GetStarCollectedOfMap(
                                                     *worldMap, *dungeons, mapInfo->id, difficulty)
                                               : 0;
    SetText(lb_star, fmt::format("[b]{0}", stars));
    // The bar takes a fraction: 12 stars give 12 / 30 = 0.4. `kMaxStars` is a float, and the cast
    // makes the conversion of the count explicit.
    if (auto* bar = ComponentOf<platform::ui::ProgressBar>(Progress)) bar->SetValue(static_cast<float>(stars) / kMaxStars);
    UpdateChest(stars);
}

void StarChestProgressContainer::UpdateChest(int32_t) {
    const std::vector<const config::ScenarioStarChestRewardInfo*> chests = ChestsOf(services, mapInfo->id, difficulty);
    // Goes by the slots of the bar, not by the configured chests. With three slots and two chests
    // the third slot is hidden; chests beyond the last slot are not shown.
    for (std::size_t i = 0; i < chest.size(); ++i) {
        StarChestProgressChestView* view = Chest(i);
        if (view == nullptr) continue;
        if (i < chests.size())
            view->Show(static_cast<int32_t>(i), *chests[i], *mapInfo);
        else
            view->Hide();
    }
}

void StarChestProgressContainerMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // The signal may be unbound; the pointer is then null, and OnRegister and OnRemove skip their
    // work.
    openStarChestSuccessSignal = binder.TryGet<OnOpenStarChestSuccessSignal>();
}

void StarChestProgressContainerMediator::OnRegister() {
    StarChestProgressContainer* view = &GetView();
    // The listener holds a plain pointer to the view, so it must be removed before the view goes
    // away; `heard` is kept for that.
    if (openStarChestSuccessSignal) heard = openStarChestSuccessSignal->AddListener([view] { view->UpdateData(); });
}

void StarChestProgressContainerMediator::OnRemove() {
    if (openStarChestSuccessSignal && heard) openStarChestSuccessSignal->RemoveListener(heard);
    // Cleared so that a second call does nothing: the destructor calls OnRemove again after a
    // normal removal.
    heard = {};
}

void StarChestRewardPopupRow::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = rewardContainer.Get();
    // Leaves `ReceiveView` null, as a failed creation below does. Show tests for that, so the row
    // still displays its stars and text.
    if (context == nullptr || holder == nullptr) return;
    try {
        ReceiveView = &InstantiateViewUnder<ui::RewardReceiveView>(context->Injection(), ui::RewardReceiveView::kTemplatePath,
                                                                   *holder);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A star-chest row lacks its reward view: {0}", failure.what()));
    }
}

void StarChestRewardPopupRow::Show(const config::ScenarioStarChestRewardInfo& chest) {
    // Needed on each Show, because the popup deactivates rows that have no chest and may use them
    // again for another map.
    Owner().SetActive(true);
    SetText(lb_star, fmt::format("[b]{0}", chest.requireStar));
    SetText(lb_desc, fmt::format("{0} {1} ", av::LocalizationText::GetString("COLLECT", true), chest.requireStar));
    if (ReceiveView) ReceiveView->Show(chest.GetItemInfo());
    // Read from the record on each Show, so the mark is current whenever the list is opened again.
    SetShown(wgReceived, StatusOf(services, chest) == config::StarChestStatus::Opened);
}

void StarChestRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Wired before the early return below, so the popup can be closed even when its rows could not
    // be made.
    OnClick(btn_close, [this] { Hide(); });
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = table.Get();
    if (context == nullptr || holder == nullptr) return;
    try {
        // Rows are made once and reused by each Show. If one fails, those already added stay in
        // `rows`, and the list simply has fewer places.
        for (std::size_t i = 0; i < kRows; ++i)
            rows.push_back(
                &InstantiateViewUnder<StarChestRewardPopupRow>(context->Injection(), StarChestRewardPopupRow::kTemplatePath, *holder));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The star-chest list lacks its rows: {0}", failure.what()));
    }
    platform::ui::parts::Relayout(table);
}

// Orders by falling star requirement. The comparison is strict, as the sort requires, so equal
// requirements count as ties; neither pointer may be null.
bool StarChestRewardPopup::Comaprer(const config::ScenarioStarChestRewardInfo* a,
                                    const config::ScenarioStarChestRewardInfo* b) {
    return a->requireStar > b->requireStar;
}

void StarChestRewardPopup::Show(const config::MapInfo& map, config::ScenarioDifficulty difficulty) {
    Owner().SetActive(true);
    SetText(lb_title, dungeon::FormatLocalized("COLLECTION_REWARD_FORMAT", av::LocalizationText::GetString(map.name, true)));
    std::vector<const config::ScenarioStarChestRewardInfo*> chests = ChestsOf(services, map.id, difficulty);
    // Chests needing 10, 20 and 30 stars are listed as 30, 20, 10. The stable sort keeps chests
    // with equal requirements in configuration order.
    std::stable_sort(chests.begin(), chests.end(), Comaprer);
    // Bounded by the rows actually made, so a partly built list is filled as far as it goes and
    // spare rows are hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < chests.size())
            rows[i]->Show(*chests[i]);
        else
            rows[i]->Owner().SetActive(false);
    }
    // Done after the loop, because rows may have been shown or hidden since the last layout.
    platform::ui::parts::Relayout(table);
}

}  // namespace features
