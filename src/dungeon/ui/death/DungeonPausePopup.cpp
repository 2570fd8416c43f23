/*
 * Connects the pause screen's buttons to the battle through the services looked up when the popup
 * wakes. Continue lifts the pause and then hides the screen, while the exit and settings paths
 * hide it first and may hand another popup a callback that brings it back.
 */
#include "dungeon/ui/death/DungeonPausePopup.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void DungeonPausePopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        services = DeathScreenServices::Of(context->Injection());
    platform::ui::parts::OnClick(btn_continue, [this] { Continue(); });
    platform::ui::parts::OnClick(btn_exit, [this] { Exit(); });
    platform::ui::parts::OnClick(btn_setting, [this] { Setting(); });
}

void DungeonPausePopup::Continue() {
    services.Play(av::UISfx::HIDE_POPUP);
    // False lifts the pause. Exit and Setting do not send it, so hiding the screen does not by
    // itself restart the battle.
    if (services.pauseDungeonTime) services.pauseDungeonTime->Dispatch(false);
    Hide();
}

void DungeonPausePopup::Exit() {
    Hide();
    services.Play(av::UISfx::HIDE_POPUP);
    if (services.battleModeLogic == nullptr) return;
    IBattleInterfaceLogic& screens = services.battleModeLogic->GetDungeonInterfaceLogic();
    if (!screens.WarningWhenClickExitInPopupPause() || services.confirm == nullptr) {
        LeaveBattle();
        return;
    }
    // The screen is already hidden here, so No has to reopen it through Show. Both callbacks
    // capture this popup, which must outlive the confirmation.
    services.confirm->Dispatch(ShowConfirmPopupParameter{
        av::LocalizationText::DUNGEON_GIVE_UP_CONFIRM(), av::LocalizationText::BTN_NO(),
        av::LocalizationText::BTN_YES(), [this] { Show(); }, [this] { LeaveBattle(); }, false, true});
}

void DungeonPausePopup::LeaveBattle() {
    if (services.battleModeLogic) services.battleModeLogic->GetDungeonInterfaceLogic().DungeonPausePopupExit();
}

void DungeonPausePopup::Setting() {
    Hide();
    if (services.showSettingPopup == nullptr) {
        Show();
        return;
    }
    // Closing the settings reactivates the object directly instead of going through Show as the
    // fallback above does.
    services.showSettingPopup->Dispatch([this] { Owner().SetActive(true); });
}

}  // namespace dungeon
