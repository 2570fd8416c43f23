#include "ui/notices/DoublePackageValueEventBannerNotify.h"

#include "features/uishell/UiShellNotBuilt.h"
#include "helpers/PlayerPrefsX.h"
#include "ui/notices/StandInNoticePopup.h"

namespace ui {

bool DoublePackageValueEventBannerNotify::IsNotify(const std::string&) {
    if (!sources.doublePackageValueEventOn || !sources.doublePackageValueEventOn()) return false;
    return IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER);
}

void DoublePackageValueEventBannerNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The event's banner (its click and close calling onContinue) comes with
    // the shop's events.
    OpenStandInAndContinue<features::ShowBannerPopupSignal>(sources.signals, "ShowBannerPopupSignal", onContinue);
}

void DoublePackageValueEventBannerNotify::OnShow() {
    RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER);
}

}  // namespace ui
