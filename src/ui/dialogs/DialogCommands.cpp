/*
 * Carries out the requests to show or hide the small dialogs. A show command names its popup's
 * template through GetAssetPath, and its Execute typically fetches the popup with GetInstance and
 * passes the request's parameter to Show. The auto-save command differs: it dispatches a signal
 * and touches no popup. The two hide commands look their popup up in the binder and do nothing
 * when there is none.
 */
#include "ui/dialogs/DialogCommands.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/EventNoticePopups.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/dialogs/TooltipPopup.h"
#include "ui/dialogs/WaitingResponsePopup.h"

namespace ui {

std::string_view ShowConfirmPopupCmd::GetAssetPath() const { return ConfirmPopup::kTemplatePath; }
void ShowConfirmPopupCmd::Execute(ShowConfirmPopupParameter parameter) {
    // The parameter arrives by value and is moved on, so what it holds is handed to the popup
    // without a second copy. It must not be read after this call; the other commands that move
    // their parameter follow the same rule.
    GetInstance<ConfirmPopup>().Show(std::move(parameter));
}

std::string_view ShowConfirmWithSoulPopupCmd::GetAssetPath() const { return ConfirmWithSoulPopup::kTemplatePath; }
void ShowConfirmWithSoulPopupCmd::Execute(ShowConfirmWithSoulPopupParameter parameter) {
    GetInstance<ConfirmWithSoulPopup>().Show(std::move(parameter));
}

std::string_view ShowConfirmWithTitlePopupCmd::GetAssetPath() const { return ConfirmWithTitlePopup::kTemplatePath; }
void ShowConfirmWithTitlePopupCmd::Execute(ShowConfirmWithTitlePopupParameter parameter) {
    GetInstance<ConfirmWithTitlePopup>().Show(std::move(parameter));
}

std::string_view ShowErrorPopupCmd::GetAssetPath() const { return ErrorPopup::kTemplatePath; }
void ShowErrorPopupCmd::Execute(services::ShowErrorPopupParameter parameter) { GetInstance<ErrorPopup>().Show(std::move(parameter)); }

std::string_view ShowTooltipPopupCmd::GetAssetPath() const { return TooltipPopup::kTemplatePath; }
void ShowTooltipPopupCmd::Execute(ShowTooltipParameter parameter) { GetInstance<TooltipPopup>().Show(std::move(parameter)); }

std::string_view ShowWaitingResponsePopupCmd::GetAssetPath() const { return WaitingResponsePopup::kTemplatePath; }
void ShowWaitingResponsePopupCmd::Execute(bool instance, float minTimeToShow) {
    GetInstance<WaitingResponsePopup>().Show(instance, minTimeToShow);
}

std::string_view ShowBlockInputPopupCmd::GetAssetPath() const { return BlockInputPopup::kTemplatePath; }
void ShowBlockInputPopupCmd::Execute() { GetInstance<BlockInputPopup>().Show(); }

std::string_view ShowBlackMaskPopupCmd::GetAssetPath() const { return BlackMaskPopup::kTemplatePath; }
void ShowBlackMaskPopupCmd::Execute(ShowBlackMaskParameter parameter) {
    GetInstance<BlackMaskPopup>().Show(std::move(parameter));
}

// Looks the event window up once, when the command is made. A window bound later is not seen by
// this command, which then keeps to the plain template.
ShowBackgroundPopupCmd::ShowBackgroundPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), events(binder.TryGet<BackgroundEventWindow>()) {}
std::string_view ShowBackgroundPopupCmd::GetAssetPath() const {
    // Worked out at the time of the call and not stored, so the answer follows the event: the
    // invasion template while it is available, the plain one before and after.
    return events && events->IsDemonInvasionAvailable() ? BackgroundPopup::kDemonInvasionTemplatePath
                                                        : BackgroundPopup::kTemplatePath;
}
void ShowBackgroundPopupCmd::Execute(std::string bgPath) { GetInstance<BackgroundPopup>().Show(bgPath); }

std::string_view ShowBannerPopupCmd::GetAssetPath() const { return BannerPopup::kTemplatePath; }
void ShowBannerPopupCmd::Execute(ShowBannerParameter parameter) { GetInstance<BannerPopup>().Show(std::move(parameter)); }

ShowAutoSaveNotifyPopupCmd::ShowAutoSaveNotifyPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), onSaveToCloudSuccessSignal(binder.TryGet<features::OnSaveToCloudSuccessSignal>()) {}
std::string_view ShowAutoSaveNotifyPopupCmd::GetAssetPath() const { return AutoSaveNotifyPopup::kTemplatePath; }
void ShowAutoSaveNotifyPopupCmd::Execute() {
    const auto& scene = app::PlayState()->GetCurrentScene();
    // Without a current scene, or with an empty name, there is nothing to compare with the list,
    // so no notice is given.
    if (!scene || scene->empty()) return;
    // Whole names are compared: "Dungeon" silences the scene of exactly that name, not one whose
    // name merely begins with it.
    if (std::find(std::begin(kScenesWithoutNotice), std::end(kScenesWithoutNotice), *scene) !=
        std::end(kScenesWithoutNotice))
        return;
    // GetInstance is not called here, which is why the popup is never made by this command. When
    // the signal was not bound as the command was made, the request ends silently.
    if (onSaveToCloudSuccessSignal) onSaveToCloudSuccessSignal->Dispatch();
}

void HideBlockInputPopupCmd::Execute() {
    // Uses ShellPopup and not GetInstance, so that a request to hide does not first create the
    // blocker. A null result means there is nothing to close.
    if (BlockInputPopup* popup = ShellPopup<BlockInputPopup>(binder)) popup->Hide();
}

void HideBlackMaskPopupCmd::Execute() {
    if (BlackMaskPopup* popup = ShellPopup<BlackMaskPopup>(binder)) popup->Hide();
}

}  // namespace ui
