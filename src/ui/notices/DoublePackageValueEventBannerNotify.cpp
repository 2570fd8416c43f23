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
    ShowBannerParameter banner =
        sources.doublePackageValueEventBanner ? sources.doublePackageValueEventBanner() : ShowBannerParameter{};
    banner.onClickBanner = onContinue;
    banner.onCloseBannmer = onContinue;
    OpenNoticePopup<ShowBannerPopupSignal>(sources.signals, std::move(banner), onContinue);
}

void DoublePackageValueEventBannerNotify::OnShow() {
    RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_DOUBLE_PACKAGE_VALUE_EVENT_BANNER);
}

}  // namespace ui
