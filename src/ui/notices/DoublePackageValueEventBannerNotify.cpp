#include "ui/notices/DoublePackageValueEventBannerNotify.h"

#include "helpers/PlayerPrefsX.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/notices/StandInNoticePopup.h"

namespace ui {

bool DoublePackageValueEventBannerNotify::IsNotify(const std::string&) {
    if (!sources.doublePackageValueEventOn || !sources.doublePackageValueEventOn()) return false;
    return IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER);
}

void DoublePackageValueEventBannerNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The event's own banner texts come with the shop's events; until then
    // the banner shows without them.
    ShowBannerParameter banner;
    banner.onClickBanner = onContinue;
    banner.onCloseBannmer = onContinue;
    OpenNoticePopup<ShowBannerPopupSignal>(sources.signals, std::move(banner), onContinue);
}

void DoublePackageValueEventBannerNotify::OnShow() {
    RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER);
}

}  // namespace ui
