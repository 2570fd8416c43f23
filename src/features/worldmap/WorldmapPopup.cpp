/*
 * Drives the world map screen: a region view paints one map at one difficulty, and the popup
 * around it decides which map and difficulty that is. Opening, arrows, quick play, difficulty
 * changes and reshowing all end in UpdateData, which repaints the region, the star chests, the
 * selector and the buttons, and records the pair now shown. Region repaints run nodes first, then
 * the highest-node effect, then the death-penalty reminder. A mediator links two shared signals to
 * the popup for as long as it is registered. Services are looked up on use, and a missing one
 * usually skips just its own step.
 */
#include "features/worldmap/WorldmapPopup.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/crafting/CraftingSignals.h"
#include "features/worldmap/DifficultySelection.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldMapSignals.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "helpers/FeatureName.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

// Moves the effect under the node, shows it and plays its particles a moment
// later.
core::Routine DelayActiveEffect(platform::engine::ObjectHandle effect,
                                                    platform::engine::ObjectHandle parent) {
    platform::engine::SceneObject* object = effect.Get();
    platform::engine::SceneObject* under = parent.Get();
    // The routine takes handles, not pointers, so an effect or node that no longer resolves ends
    // it here without touching the scene.
    if (object == nullptr || under == nullptr) co_return;
    object->SetParent(under, false);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->SetActive(true);
    co_await core::WaitSeconds{WorldmapRegionView::kFxDelaySeconds};
    // The handle is resolved again because the effect may have been destroyed during the wait; the
    // pointer from before the wait must not be reused.
    if (platform::engine::SceneObject* shown = effect.Get())
        if (auto* particles = platform::ui::parts::ComponentOf<platform::render::ParticleSystem>(ui::FirstParticleSystem(*shown)))
            particles->Play(true);
}

}  // namespace

// Collects the node views in child order under "Nodes". That order matters: the view at index i
// later shows the i-th dungeon of the list, and the effect finds its node by the same index.
// Children without a node view are skipped and take no index. The highest-node effect is made once
// here and kept hidden until a node claims it.
void WorldmapRegionView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    WorldmapNodeViews.clear();
    if (platform::engine::SceneObject* nodes = Owner().FindChild("Nodes"))
        for (int i = 0; i < nodes->ChildCount(); ++i)
            if (auto* node = nodes->GetChild(i)->GetComponent<WorldmapNodeView>()) WorldmapNodeViews.push_back(node);
    if (platform::inject::Context* context = RegisteredContext())
        if (platform::engine::SceneObject* made =
                ui::InstantiateUIFx(context->Injection(), kHighestNodeFxIndex, Owner(), kFxDepthOffset, true)) {
            fx = made->Handle();
            made->SetActive(false);
        }
}

// The map and difficulty are stored first because the three update steps read them from the
// fields. Only the map's address is kept, so the MapInfo must outlive its use by this view.
void WorldmapRegionView::Show(const config::MapInfo& map, config::ScenarioDifficulty shownDifficulty) {
    mapInfo = &map;
    difficulty = shownDifficulty;
    SetText(lb_name, av::LocalizationText::GetString(map.name, true));
    services.ShowMapBackground(bg, map.id);
    UpdateNodeData();
    UpdateEffectHighestNode();
    UpdateHellModeReminder();
}

void WorldmapRegionView::UpdateNodeData() {
    const auto dungeons = services.Dungeons();
    // Without dungeon data the list is empty, so the loop below hides every node instead of
    // leaving the previous map's nodes on screen.
    const std::vector<const config::Dungeon*> list =
        dungeons ? dungeons->GetListDungeons(mapInfo->id, difficulty) : std::vector<const config::Dungeon*>{};
    for (std::size_t i = 0; i < WorldmapNodeViews.size(); ++i) {
        WorldmapNodeView* node = WorldmapNodeViews[i];
        // With ten views and eight dungeons, views 0 to 7 are shown and filled while 8 and 9 are
        // hidden. Dungeons beyond the number of views are not displayed.
        node->Owner().SetActive(i < list.size());
        if (i < list.size()) node->Show(*list[i]);
    }
}

void WorldmapRegionView::UpdateEffectHighestNode() {
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    if (!dungeons || worldMap == nullptr) return;
    const userdata::NodeProgress* highest = config::WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(
        *worldMap, *dungeons, userdata::NodeStatus::UNLOCKED);
    if (highest == nullptr) return;
    // Hidden before the checks below, so paging to a map or difficulty without the highest node
    // does not leave the effect on a node view that now shows another dungeon.
    SetShown(fx, false);
    const config::Dungeon* node = dungeons->GetDungeonInfo(highest->nodeId);
    if (node == nullptr || node->mapId != mapInfo->id || node->GetDifficulty() != difficulty) return;
    // nodeOrder counts from 1: order 1 is view 0 and order 10 is view 9. An order of 0 gives -1,
    // which becomes a huge unsigned value and is rejected by the bounds check.
    const auto index = static_cast<std::size_t>(node->nodeOrder - 1);
    if (index >= WorldmapNodeViews.size()) return;
    core::KRELCoroutiner::StartCoroutine(DelayActiveEffect(fx, WorldmapNodeViews[index]->Owner().Handle()), true);
}

// Reads the answer from the scene, through the effect's current parent, so it reflects what
// DelayActiveEffect has really done rather than what was requested.
const WorldmapNodeView* WorldmapRegionView::EffectNode() const {
    const platform::engine::SceneObject* effect = fx.Get();
    if (effect == nullptr || !effect->ActiveSelf() || effect->Parent() == nullptr) return nullptr;
    return effect->Parent()->GetComponent<WorldmapNodeView>();
}

// The reminder needs three things at once: a death-penalty difficulty, the penalty enabled for it
// by configuration, and at least one death location of the hero. Each failing case hides it
// explicitly, since the view is reused and may still show it from the last map.
void WorldmapRegionView::UpdateHellModeReminder() {
    if (!IsDeathPenaltyDifficulty(difficulty)) {
        SetShown(hellModeReminder, false);
        return;
    }
    platform::inject::Context* context = RegisteredContext();
    const auto remote = context ? context->Injection().TryGet<platform::cloud::RemoteConfig>() : nullptr;
    if (!config::FirebaseRemoteConfigUtils::IsDeathPenaltyEnabled(remote.get(), difficulty)) {
        core::DLog::Log("Death penalty disabled!!!!!!", "cyan");
        SetShown(hellModeReminder, false);
        return;
    }
    userdata::MainCharacterData* hero = services.Hero();
    // The count covers all of the hero's death locations, not just those on the map shown.
    SetShown(hellModeReminder, hero != nullptr && hero->GetHellModeData().GetNumberOfDeathLocations() > 0);
}

// Links are resolved before the buttons are wired, and services are fetched before the resource
// bar and the hide listener, which both need the binder.
void WorldmapPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    InitResources();
    OnClick(btn_left, [this] { MoveLeft(); });
    OnClick(btn_right, [this] { MoveRight(); });
    OnClick(btn_quickplay, [this] { GoToHighestDungeon(); });
    OnClick(btn_equipment, [this] { services.Dispatch<dungeon::ShowEquipmentPopupSignal>(); });
    OnClick(btn_skill, [this] { services.Dispatch<dungeon::ShowSkillTreePopupSignal>(); });
    OnClick(btn_rune, [this] { services.Dispatch<ShowChestPopupSignal>(); });
    OnClick(btn_mastery, [this] { services.Dispatch<dungeon::ShowMasteryPopupSignal>(); });
    if (const auto popups = services.binder ? services.binder->TryGet<ui::PopupManager>() : nullptr)
        hideListener = popups->ListenOnHidePopup(
            [this](dungeon::BasePopup& popup, bool showAnotherPopup) { OnHidePopup(popup, showAnotherPopup); });
}

// The hide listener captures this popup's raw pointer, so it has to be taken off before the popup
// is gone; otherwise a later hide notice would call into a destroyed object.
void WorldmapPopup::OnPopupDestroy() {
    if (const auto popups = services.binder ? services.binder->TryGet<ui::PopupManager>() : nullptr)
        popups->UnListenOnHidePopup(hideListener);
}

void WorldmapPopup::InitResources() {
    if (services.binder == nullptr) return;
    userResourcesView = ui::InstantiateUserResourcesView(
        *services.binder,
        ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                              [this] { BackPopup(nullptr); },
                                              av::LocalizationText::GetString(kTitleKey, true)));
}

// The tutorial step waits for the notice check and runs from its callback. Without a notice
// manager nothing would call back, so it is started directly.
void WorldmapPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    if (services.binder == nullptr) return;
    if (const auto sounds = services.binder->TryGet<av::SoundManager>()) sounds->playMusic(av::MusicScene::WORLDMAP, 0.0f);
    if (const auto notices = services.binder->TryGet<ui::PopupNotifyManager>())
        notices->Check(kNoticeScene, [this] { ShowWorldMapTutorial(); });
    else
        ShowWorldMapTutorial();
}

void WorldmapPopup::ShowWorldMapTutorial() {
    if (const auto tutorial = services.binder ? services.binder->TryGet<dungeon::TutorialManager>() : nullptr)
        tutorial->Dispatch(dungeon::TutorialKey::SHOW_WORLD_MAP);
}

void WorldmapPopup::OnHidePopup(dungeon::BasePopup& popup, bool showAnotherPopup) {
    // Ignores notices while the map is inactive, the map's own closing, and a popup that is about
    // to be replaced by another. Only a return to the map itself should trigger the tutorial
    // again.
    if (!Owner().ActiveInHierarchy() || &popup == this || showAnotherPopup) return;
    const auto popups = services.binder ? services.binder->TryGet<ui::PopupManager>() : nullptr;
    // Another popup may still lie over the map after one closes; the tutorial then waits for a
    // later notice.
    if (popups && !popups->IsLastestPopup(*this)) return;
    ShowWorldMapTutorial();
}

WorldmapRegionView* WorldmapPopup::RegionView() const { return ComponentOf<WorldmapRegionView>(regionView); }

CurrentDifficultyView* WorldmapPopup::DifficultyView() const {
    return ComponentOf<CurrentDifficultyView>(currentDifficultyView);
}

// Activates the popup before looking up the target, so an unknown node logs an error and leaves
// the popup open with whatever it showed before. The info popup is requested only after the map
// under it has been updated.
void WorldmapPopup::Show(const ShowWorldmapParameter& shown) {
    Owner().SetActive(true);
    parameter = shown;
    const auto dungeons = services.Dungeons();
    const config::Dungeon* node = dungeons ? dungeons->GetDungeonInfo(shown.GetNodeTarget()) : nullptr;
    if (node == nullptr) {
        core::DLog::LogError(fmt::format("The world map has no node {0} to open on", shown.GetNodeTarget()));
        return;
    }
    UpdateData(node->mapId, node->GetDifficulty());
    if (shown.ShowInfo()) services.Dispatch<dungeon::ShowNodeInfoPopupSignal>(node->id, true);
}

// An unknown map id returns before anything changes, so the shown map and the stored pair stay in
// step. MoveLeft and MoveRight rely on this: from map 1, MoveLeft asks for map 0, and if no such
// map is configured, map 1 stays.
void WorldmapPopup::UpdateData(int32_t mapId, config::ScenarioDifficulty scenarioDifficulty) {
    const auto dungeons = services.Dungeons();
    const config::MapInfo* map = dungeons ? dungeons->GetMapInfo(mapId) : nullptr;
    if (map == nullptr) {
        core::DLog::LogError(fmt::format("The world map has no map {0}", mapId));
        return;
    }
    if (WorldmapRegionView* region = RegionView()) region->Show(*map, scenarioDifficulty);
    if (auto* chests = ComponentOf<StarChestProgressContainer>(starChestProgress)) chests->Show(*map, scenarioDifficulty);
    currentMapId = mapId;
    if (CurrentDifficultyView* selector = DifficultyView()) selector->Init(scenarioDifficulty);
    curDifficulty = scenarioDifficulty;
    // Dereferencing dungeons is valid here because a non-null map can only have come from it.
    SetShown(btn_left, config::WorldMapUtils::CanMovePreviousRegion(mapId, curDifficulty, *dungeons));
    SetShown(btn_right, config::WorldMapUtils::CanMoveNextRegion(mapId, curDifficulty, *dungeons));
    const auto features = services.binder ? services.binder->TryGet<dungeon::FeatureUnlocks>() : nullptr;
    SetShown(btn_mastery, features && features->IsUnlockFeature(helpers::FeatureName::Mastery));
    // Runs after the mastery button is shown or hidden, so the layout works with its final
    // visibility.
    platform::ui::parts::RelayoutTableAbove(btn_mastery);
}

// Opens the map holding the highest playable node of the new difficulty, which need not be the map
// now shown. curDifficulty changes only inside UpdateData, so on failure it still names the
// difficulty on screen.
void WorldmapPopup::ChangeDifficulty(config::ScenarioDifficulty difficulty) {
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    if (!dungeons || worldMap == nullptr) return;
    const userdata::NodeProgress* node = config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *dungeons, difficulty);
    const config::Dungeon* dungeon = node ? dungeons->GetDungeonInfo(node->nodeId) : nullptr;
    if (dungeon != nullptr) {
        UpdateData(dungeon->mapId, difficulty);
    } else if (CurrentDifficultyView* selector = DifficultyView()) {
        // The selector goes back to the difficulty still shown.
        selector->Init(curDifficulty);
    }
}

// Repaints the same map and difficulty from current data, so progress made while the map was
// covered appears.
void WorldmapPopup::ReShow() {
    Owner().SetActive(true);
    UpdateData(currentMapId, curDifficulty);
}

void WorldmapPopup::GoToHighestDungeon() {
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    if (!dungeons || worldMap == nullptr) return;
    // Passes -1 as the current dungeon when there is no play state.
    const int32_t current = services.playState ? services.playState->GetCurrentAdventureDungeonEnter() : -1;
    Show(ShowWorldmapParameter(config::ShowWorldMapType::HighestNode, true, 0, false, *worldMap, *dungeons, current));
}

// Either signal may be absent from the binder; its pointer is then null and its listener is simply
// not added.
void WorldMapPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    reshow = binder.TryGet<ReshowWorldMapSignal>();
    changeDifficulty = binder.TryGet<ChangeScenarioDifficultySignal>();
}

void WorldMapPopupMediator::OnRegister() {
    // The listeners hold a raw view pointer, so OnRemove must run before the view is destroyed.
    WorldmapPopup* view = &GetView();
    if (reshow) reshowHeard = reshow->AddListener([view] { view->ReShow(); });
    if (changeDifficulty)
        changeHeard = changeDifficulty->AddListener(
            [view](config::ScenarioDifficulty difficulty) { view->ChangeDifficulty(difficulty); });
}

// Clearing the handles makes a second call harmless, which matters because the destructor calls
// this again after a normal removal.
void WorldMapPopupMediator::OnRemove() {
    if (reshow && reshowHeard) reshow->RemoveListener(reshowHeard);
    if (changeDifficulty && changeHeard) changeDifficulty->RemoveListener(changeHeard);
    reshowHeard = {};
    changeHeard = {};
}

}  // namespace features
