/*
 * Turns two login notices into signal dispatches, using shared signals taken once at construction,
 * so a signal bound later is not noticed.
 */
#include "app/login/SignalLoginNotices.h"

#include "av/localization/LocalizationText.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {

SignalLoginNotices::SignalLoginNotices(const platform::inject::InjectionBinder& binder)
    : showErrorPopup_(binder.TryGet<services::ShowErrorPopupSignal>()),
      loadTitleScene_(binder.TryGet<app::LoadTitleSceneSignal>()),
      showAutoSaveNotice_(binder.TryGet<ui::ShowAutoSaveNotifyPopupSignal>()) {}

void SignalLoginNotices::ShowSignedInAnotherDevice() {
    // Without the error popup signal the whole notice is dropped, title-scene button included.
    if (!showErrorPopup_) return;
    showErrorPopup_->Dispatch(services::ShowErrorPopupParameter{av::LocalizationText::GetString(kSignedInAnotherDeviceKey, true),
                                                av::LocalizationText::GetString(kReloginKey, true),
                                                [titleScene = loadTitleScene_] {
                                                    // Owns a share of the signal, so the button works
                                                    // after this object is gone; a null signal makes the
                                                    // press do nothing.
                                                    if (titleScene) titleScene->Dispatch();
                                                },
                                                true});
}

void SignalLoginNotices::ShowAutoSaveNotice() {
    if (showAutoSaveNotice_) showAutoSaveNotice_->Dispatch();
}

}  // namespace app
