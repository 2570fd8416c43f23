/*
 * Runs the win screen as a sequence: the stars play first, and only then do the hero's info, the
 * rewards, the buttons and perhaps the bonus offers appear. The sections are separate components
 * found through handles, and each may be absent, so every use tests for it. They work from one
 * shared win parameter, which also takes in equipment gained from a video. Navigation is left to
 * the services.
 */
#include "dungeon/ui/win/DungeonWinPopup.h"

#include <utility>

#include "core/routines/RoutineRunner.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ui/win/DungeonWinBonusRewardContainer.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/DungeonWinStarContainer.h"
#include "dungeon/ui/win/DungeonWinUserInfoContainer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

using platform::ui::parts::ComponentOf;

// Takes the signal rather than the popup, so it does not depend on the popup still being there a
// frame later.
core::Routine RaiseNextFrame(ShowMainScenePopupSignal* signal) {
    co_await core::WaitFrames{1};
    signal->Dispatch();
}

}  // namespace

void DungeonWinPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // The sections need their services before Show reaches them, so they are set up here, once the
    // links are resolved.
    if (auto* stars = ComponentOf<dungeon::DungeonWinStarContainer>(StarContainer)) stars->Init(services);
    if (auto* info = ComponentOf<dungeon::DungeonWinUserInfoContainer>(UserInfoContainer)) info->Init(services);
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer)) rewards->Init(services);
    if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer))
        bonus->Init(services);
    platform::ui::parts::OnClick(btn_lobby, [this] { BackLobby(); });
    platform::ui::parts::OnClick(btn_inventory, [this] { OpenInventory(); });
    platform::ui::parts::OnClick(btn_skill, [this] { OpenSkill(); });
    platform::ui::parts::OnClick(btn_mastery, [this] { OpenMastery(); });
    platform::engine::SceneObject* parent = rightBottomButtonContainer.Get();
    // The battle mode supplies its own buttons for the corner, which SetActiveButton later
    // switches along with the popup's.
    if (services.battleModeLogic && parent)
        services.battleModeLogic->GetDungeonInterfaceLogic().InstantiateButtonInWinPopup(*parent);
}

void DungeonWinPopup::Show(std::shared_ptr<DungeonWinParameter> parameter) {
    Open();
    // Stored before the stars start, because OnStarsDone reads it and may run straight away.
    winParameter = std::move(parameter);
    if (auto* info = ComponentOf<dungeon::DungeonWinUserInfoContainer>(UserInfoContainer)) info->Hide();
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer)) rewards->Hide();
    if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer)) bonus->Hide();
    SetActiveButton(false);
    // The star section calls back when it is done. Without one the next stage starts directly;
    // otherwise the popup would stay without buttons.
    if (auto* stars = ComponentOf<dungeon::DungeonWinStarContainer>(StarContainer))
        stars->Show(winParameter, [this] { OnStarsDone(); });
    else
        OnStarsDone();
}

void DungeonWinPopup::OnStarsDone() {
    if (auto* info = ComponentOf<dungeon::DungeonWinUserInfoContainer>(UserInfoContainer)) info->Show(winParameter);
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer); rewards && winParameter)
        rewards->Show(*winParameter, false);
    SetActiveButton(true);
    // Comes before the tutorial test below, so a tutorial begun by this dispatch already holds the
    // bonus offers back.
    RunNoticesThenTutorial();
    const bool offered = services.battleModeLogic &&
                         services.battleModeLogic->GetDungeonInterfaceLogic().IsEnableWatchAdsToDoubleReward();
    const bool inWinTutorial = services.tutorial &&
                               (services.tutorial->IsInTutorialWithKey(TutorialKey::DUNGEON_WIN_ENABLE_BUTTON) ||
                                services.tutorial->IsInTutorialWithKey(TutorialKey::SHOW_DUNGEON_WIN_POPUP));
    // The offers need a battle mode that allows them and neither of the two win tutorials running;
    // otherwise the section stays hidden as Show left it.
    if (offered && !inWinTutorial)
        if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer))
            bonus->Show(winParameter);
}

// The game queues no scene-entry notices for the win screen yet, so the
// tutorial hears of the popup at once.
void DungeonWinPopup::RunNoticesThenTutorial() {
    if (services.tutorial) services.tutorial->Dispatch(TutorialKey::SHOW_DUNGEON_WIN_POPUP);
}

bool DungeonWinPopup::IsMasteryUnlocked() const {
    return services.features != nullptr && services.features->IsUnlockFeature(helpers::FeatureName::Mastery);
}

void DungeonWinPopup::SetActiveButton(bool active) {
    platform::ui::parts::SetShown(btn_lobby, active);
    platform::ui::parts::SetShown(btn_inventory, active);
    platform::ui::parts::SetShown(btn_skill, active);
    // Mastery depends on its unlock as well, which is asked anew on each call. The table is laid
    // out after the visibility changes so that a hidden button leaves no gap.
    platform::ui::parts::SetShown(btn_mastery, active && IsMasteryUnlocked());
    platform::ui::parts::RelayoutTableAbove(btn_mastery);
    if (services.battleModeLogic) services.battleModeLogic->GetDungeonInterfaceLogic().SetActiveButtonInWinPopup(active);
}

void DungeonWinPopup::BackLobby() {
    // The flag is shared with ClickBtnLobby and is not reset in either, so repeated taps leave
    // only once, whichever of the two ran first.
    if (isClickBtnLobby) return;
    isClickBtnLobby = true;
    services.BackToHub();
}

void DungeonWinPopup::ClickBtnLobby() {
    if (isClickBtnLobby) return;
    // Copied to locals because the callback runs after the scene change, when this popup may be
    // gone; it must not capture this.
    ShowMainScenePopupSignal* hub = services.showMainScenePopup;
    core::RoutineRunner* routines = services.routines;
    services.LoadMainSceneThen([hub, routines] {
        if (hub == nullptr) return;
        // With a runner the hub popup is raised one frame after the load; without one it is raised
        // at once.
        if (routines)
            routines->StartRoutine(RaiseNextFrame(hub), false);
        else
            hub->Dispatch();
    });
    isClickBtnLobby = true;
}

void DungeonWinPopup::OpenSkill() { services.OpenSkillTree(); }

void DungeonWinPopup::OpenInventory() { services.OpenEquipment(); }

void DungeonWinPopup::OpenMastery() { services.OpenMastery(); }

void DungeonWinPopup::AddBonusExpFromWatchVod(int32_t exp) {
    if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer))
        bonus->HideButton(BonusItemType::Exp);
    // Once the experience has been added, the callback tells the tutorial of the popup again; the
    // soul bonus has no such step.
    if (auto* info = ComponentOf<dungeon::DungeonWinUserInfoContainer>(UserInfoContainer))
        info->AddBonusExp(exp, [this] { RunNoticesThenTutorial(); });
}

void DungeonWinPopup::AddBonusSoulFromWatchVod(int32_t soul) {
    if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer))
        bonus->HideButton(BonusItemType::Soul);
    if (auto* info = ComponentOf<dungeon::DungeonWinUserInfoContainer>(UserInfoContainer)) info->AddBonusSoul(soul);
}

void DungeonWinPopup::AddEquipmentFromWatchVod(const userdata::EquipmentConfigId& afterRandom) {
    // The offer goes first, so it disappears even when there is no win parameter to add the piece
    // to.
    if (auto* bonus = ComponentOf<dungeon::DungeonWinBonusRewardContainer>(DungeonWinBonusRewardContainer))
        bonus->HideButton(BonusItemType::Item);
    if (!winParameter) return;
    // A run may have ended without a reward list, so one is made before the piece is added.
    if (!winParameter->rewards) winParameter->rewards = std::make_shared<RewardList>();
    userdata::ItemInfo piece;
    piece.type = userdata::ItemType::Equipment;
    // The entry gets its own copy, as afterRandom belongs to the caller.
    piece.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(afterRandom);
    piece.quantity = 1;
    winParameter->rewards->push_back(std::move(piece));
    // The section is given the whole list again, not just the new piece: after a run with 3
    // rewards it now receives 4.
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer))
        rewards->Show(*winParameter, true);
}

void DungeonWinPopup::HideAllButtonAndOnlyShowLobby() { platform::ui::parts::SetShown(btn_lobby, true); }

}  // namespace dungeon
