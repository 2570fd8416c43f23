/*
 * Runs the tower screen: builds the column of floor views when the popup wakes, then keeps the
 * selected floor, the scroll position and the start panel in step. The show command calls Show,
 * which picks a floor through CurrentFloor, passes it to SelectFloor and so to UpdateData, and
 * scrolls to it at the end of the frame. A tap on a floor enters the same path at SelectFloor. The
 * popup's methods share floorSelected and the list of floor views. The unlock notice and the
 * badges at the end work apart from the popup, from flags in the hero's progress and the
 * preferences.
 */
#include "features/tower/BloodyTowerPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/tower/BloodyTowerUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/tower/BloodyTowerViews.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/ShowOverMainScene.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "services/state/GameStaticData.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;

// The routine goes on after Show has returned, so it keeps a handle and looks the popup up again
// after the wait. If the object or its component is gone by then, nothing happens.
core::Routine ScrollAtEndOfFrame(platform::engine::ObjectHandle popup) {
    co_await core::WaitEndOfFrame{};
    if (platform::engine::SceneObject* object = popup.Get())
        if (auto* tower = object->GetComponent<BloodyTowerPopup>()) tower->MoveFloorToCurrent();
}

}  // namespace

void BloodyTowerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    SetText(lb_title, av::LocalizationText::GetString("BLOODY_TOWER_POPUP_TITLE", true));
    OnClick(btn_back, [this] { BackPopup(nullptr); });
    OnClick(btn_equipment, [this] { services.Dispatch<dungeon::ShowEquipmentPopupSignal>(); });
    OnClick(btn_skill, [this] { services.Dispatch<dungeon::ShowSkillTreePopupSignal>(); });
    OnClick(btn_chest, [this] { services.Dispatch<ShowChestPopupSignal>(); });
    OnClick(btn_mastery, [this] { services.Dispatch<dungeon::ShowMasteryPopupSignal>(); });
    if (auto* bar = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(ScrollBar))
        bar->onChange.Add([this](float value) { OnScroll(value); });
    BuildFloors();
}

// Meant to run once, from OnPopupAwake: each run appends to bloodyTowerFloorViews, so a second one
// would duplicate the floors. Without a tower config the playable count is 0 and the column holds
// a single view.
void BloodyTowerPopup::BuildFloors() {
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* column = table.Get();
    if (context == nullptr || column == nullptr) return;
    const platform::inject::InjectionBinder& binder = context->Injection();
    // A part that throws leaves the floors made so far in the list and the start container null,
    // which is why UpdateData checks that pointer.
    try {
        // Floor 1 at the bottom: each floor is drawn one step above the one
        // below it, and the one past the playable floors comes soon.
        const int32_t floors = HighestFloorPlayable() + 1;
        for (int32_t floor = 1; floor <= floors; ++floor) {
            auto& view = InstantiateViewUnder<BloodyTowerFloorView>(binder, kFloorTemplatePath, *column);
            view.Owner().SetName(FloorViewName(floor));
            // Floor numbers start at 1 while positions start at 0: floor 3 stands at 2 * 110 =
            // 220. OnScroll undoes this offset, so the two must use the same spacing.
            view.Owner().GetTransform().SetLocalPosition({0.0f, kFloorSpacing * static_cast<float>(floor - 1), 0.0f});
            view.Init(floor, [this](int32_t selected) { SelectFloor(selected); });
            bloodyTowerFloorViews.push_back(&view);
        }
        if (platform::engine::SceneObject* holder = wg_start.Get())
            bloodyTowerStartContainer =
                &InstantiateViewUnder<BloodyTowerStartContainer>(binder, BloodyTowerStartContainer::kTemplatePath, *holder);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The tower screen lacks its parts: {0}", failure.what()));
    }
}

void BloodyTowerPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    if (platform::inject::Context* context = RegisteredContext())
        if (const auto tutorial = context->Injection().TryGet<dungeon::TutorialManager>())
            tutorial->Dispatch(dungeon::TutorialKey::SHOW_BLOODY_TOWER);
}

std::string BloodyTowerPopup::FloorViewName(int32_t floor) { return fmt::format("Floor{0}", floor); }

// Gives 0 without a tower config. Callers that need the length of the column add one for the extra
// floor, which also keeps the division in MoveFloorToCurrent away from zero in that case.
int32_t BloodyTowerPopup::HighestFloorPlayable() const {
    const auto tower = services.Tower();
    return tower ? config::BloodyTowerUtils::GetHighestFloorPlayable(*tower) : 0;
}

BloodyTowerFloorView* BloodyTowerPopup::FloorView(int32_t floor) const {
    for (BloodyTowerFloorView* view : bloodyTowerFloorViews)
        if (view->floor == floor) return view;
    return nullptr;
}

void BloodyTowerPopup::Show() {
    Owner().SetActive(true);
    // The floor has to be selected before the scroll routine runs, because MoveFloorToCurrent
    // works from floorSelected.
    SelectFloor(CurrentFloor());
    core::KRELCoroutiner::StartCoroutine(ScrollAtEndOfFrame(Owner().Handle()), true);
}

// Handles two kinds of number: newFloorUnlock and the hero's highest floor are floor numbers,
// while id is the id of a config row. Floor numbers are turned into row ids first, and the last
// step turns the id back into a floor. Floor 1 is the answer whenever a lookup fails.
int32_t BloodyTowerPopup::CurrentFloor() {
    const auto tower = services.Tower();
    auto* playState = dynamic_cast<app::GameStaticData*>(services.playState.get());
    if (!tower || playState == nullptr) return 1;
    int32_t id = playState->GetCurrentBloodyDungeonEnter();
    if (playState->newFloorUnlock > 0) {
        if (const config::BloodyTowerFloorInfo* row = services.TowerFloor(playState->newFloorUnlock)) id = row->id;
        // Cleared even if no row matched, so an unlock steers the screen once at most. The early
        // return above leaves it pending when the config or the play state is missing.
        playState->newFloorUnlock = 0;
    }
    // An id below 1 means no floor has been chosen yet. If the hero's highest unlocked floor lies
    // beyond the playable ones, id is left as it is and the lookup at the end decides.
    if (id < 1) {
        userdata::MainCharacterData* hero = services.Hero();
        const int32_t highest = hero ? config::BloodyTowerUtils::GetHighestFloorUnlocked(hero->GetBloodyTowerProgressData()) : 0;
        if (highest <= HighestFloorPlayable())
            if (const config::BloodyTowerFloorInfo* row = services.TowerFloor(highest)) id = row->id;
    }
    const config::BloodyTowerFloorInfo* found = nullptr;
    return tower->FindFloorById(id, found) && found != nullptr ? found->floor : 1;
}

void BloodyTowerPopup::SelectFloor(int32_t floor) {
    floorSelected = floor;
    const auto tower = services.Tower();
    // The play state receives the row's id, not the floor number. A floor without a row leaves the
    // play state unchanged, although floorSelected has already moved.
    if (auto* playState = dynamic_cast<app::GameStaticData*>(services.playState.get()); playState && tower)
        if (const config::BloodyTowerFloorInfo* row = services.TowerFloor(floor)) playState->SetCurrentBloodyDungeon(row->id);
    UpdateData();
}

void BloodyTowerPopup::UpdateData() {
    userdata::MainCharacterData* hero = services.Hero();
    const int32_t highest = HighestFloorPlayable();
    for (BloodyTowerFloorView* view : bloodyTowerFloorViews) {
        const userdata::BloodyTowerFloorData* record =
            hero ? hero->GetBloodyTowerProgressData().GetBloodyTowerFloorData(view->floor) : nullptr;
        // Both conditions count: with 9 playable floors, view 10 shows as unavailable even if the
        // hero has a record for it, and so does a playable floor without a record.
        if (view->floor <= highest && record != nullptr) {
            const userdata::FloorStatus status = record->GetFloorStatus();
            view->Show(status, status != userdata::FloorStatus::Locked && view->floor == floorSelected);
        } else {
            view->Show(userdata::FloorStatus::UnAvailable, false);
        }
    }
    // The selection frame moves to the selected floor.
    selectionFloor = 0;
    for (BloodyTowerFloorView* view : bloodyTowerFloorViews) {
        const bool selected = view->floor == floorSelected;
        platform::ui::parts::SetShown(view->wgSelect, selected);
        if (selected) selectionFloor = view->floor;
    }
    if (bloodyTowerStartContainer) bloodyTowerStartContainer->Show(floorSelected);
}

int32_t BloodyTowerPopup::SelectionFloor() const { return selectionFloor; }

// Floor f of n gives 1 - f / n, where n includes the extra top floor. With n = 10, floor 1 gives
// 0.9, floor 3 gives 0.7 and floor 10 gives 0.
void BloodyTowerPopup::MoveFloorToCurrent() {
    const int32_t floors = HighestFloorPlayable() + 1;
    const float value = 1.0f - static_cast<float>(floorSelected) / static_cast<float>(floors);
    if (auto* bar = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(ScrollBar)) bar->SetValue(value);
    // Called directly as well, so the column moves even when the popup has no scroll bar component
    // to report the change.
    OnScroll(value);
}

void BloodyTowerPopup::OnScroll(float value) {
    scrollValue = value;
    if (auto* background = platform::ui::parts::ComponentOf<platform::ui::ScrollBar>(bgScrollBar)) background->SetValue(value);
    const float floors = static_cast<float>(HighestFloorPlayable() + 1);
    // Reverses the formula in MoveFloorToCurrent: with 10 floors, 0.7 becomes 0.3 * 10 - 1 = 2
    // floors below, and the column drops by 220, exactly the height at which floor 3 was placed.
    // Values above 0.9 would give a negative count; the clamp keeps the column from rising above
    // its starting height.
    const float floorsBelow = std::max(0.0f, (1.0f - value) * floors - 1.0f);
    if (platform::engine::SceneObject* column = table.Get()) {
        const platform::engine::Vector3 at = column->GetTransform().LocalPosition();
        column->GetTransform().SetLocalPosition({at.x, -kFloorSpacing * floorsBelow, at.z});
    }
}

// The binder is kept by reference, so it has to outlive the command.
ShowBloodyTowerPopupCmd::ShowBloodyTowerPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

std::string_view ShowBloodyTowerPopupCmd::GetAssetPath() const { return BloodyTowerPopup::kTemplatePath; }

void ShowBloodyTowerPopupCmd::Execute() {
    // The badge flag is cleared inside the callback, just before the popup is shown, so the badge
    // stays on if the callback is never run.
    ShowOverMainScene(*this, binder, false, "tower", [this] {
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, false);
        GetInstance<BloodyTowerPopup>().Show();
    });
}

bool UnlockBloodyTowerNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    if (hero == nullptr) return false;
    const userdata::BloodyTowerProgressData& progress = hero->GetBloodyTowerProgressData();
    // Needs both flags: the tower is unlocked and the hero has not been told yet. OnShow sets the
    // second one, which ends the notice for that hero.
    return progress.hasUnlock && !progress.hasNotifyUnlock;
}

void UnlockBloodyTowerNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    const auto notice = sources.signals ? sources.signals->TryGet<ui::ShowNotifyUnlockNewFeatureSignal>() : nullptr;
    if (!notice) {
        // With no signal to show the notice, the continuation has to run here, or whatever waits
        // for it would stall. Otherwise it moves into the notice's parameter, and this method no
        // longer calls it.
        if (onContinue) onContinue();
        return;
    }
    notice->Dispatch(ui::ShowNotifyUnlockNewFeatureParameter{
        std::move(onContinue), kIcon, av::LocalizationText::GetString("BLOODY_TOWER_POPUP_TITLE", true)});
}

void UnlockBloodyTowerNotify::OnShow() {
    if (userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr)
        hero->GetBloodyTowerProgressData().hasNotifyUnlock = true;
}

bool ChallengeMapButtonBloodyTowerNotify::IsNotify() {
    return ui::PreferenceFlagIsSet(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, false);
}

bool MainSceneButtonChallengeNotify::IsNotify() {
    return ui::PreferenceFlagIsSet(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, false);
}

}  // namespace features
