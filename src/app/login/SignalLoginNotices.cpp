#include "app/login/SignalLoginNotices.h"

#include "av/localization/LocalizationText.h"
#include "features/shell/ShellNotBuilt.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {

SignalLoginNotices::SignalLoginNotices(const platform::inject::InjectionBinder& binder) : binder_(binder) {}

void SignalLoginNotices::ShowSignedInAnotherDevice() {
    const auto popup = binder_.TryGet<ui::ShowErrorPopupSignal>();
    if (!popup) return;
    const auto titleScene = binder_.TryGet<features::LoadTitleSceneSignal>();
    popup->Dispatch(ui::ShowErrorPopupParameter{av::LocalizationText::GetString(kSignedInAnotherDeviceKey, true),
                                                av::LocalizationText::GetString(kReloginKey, true),
                                                [titleScene] {
                                                    if (titleScene) titleScene->Dispatch();
                                                },
                                                true});
}

void SignalLoginNotices::ShowAutoSaveNotice() {
    if (const auto notice = binder_.TryGet<ui::ShowAutoSaveNotifyPopupSignal>()) notice->Dispatch();
}

}  // namespace app
