#include "ui/notices/UnregisteredNotices.h"

#include "features/shop/ShopNotBuilt.h"
#include "features/uishell/UiShellNotBuilt.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "ui/notices/StandInNoticePopup.h"

namespace ui {

bool FlashSaleEventNotify::IsNotify(const std::string&) {
    return sources.flashSaleNextTimeAppear && helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::FlashSaleEvent) &&
           helpers::TimeUtils::CurrentTimeInSecond() >= sources.flashSaleNextTimeAppear();
}

void FlashSaleEventNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    OpenStandInAndContinue<features::ShowFlashSaleEventPopupSignal>(sources.signals, "ShowFlashSaleEventPopupSignal",
                                                                    onContinue);
}

bool XmasEventBannerNotify::IsNotify(const std::string&) {
    if (!sources.winterLoginWindow) return false;
    const auto [start, end] = sources.winterLoginWindow();
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    if (now < start || now > end) return false;
    return IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_XMAST_EVENT_BANNER);
}

void XmasEventBannerNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The banner ("XMAST_EVENT_TITLE" over "GUITextures/Shop/banner_xmasEvent")
    // comes with the common dialogs.
    OpenStandInAndContinue<features::ShowBannerPopupSignal>(sources.signals, "ShowBannerPopupSignal", onContinue);
}

void XmasEventBannerNotify::OnShow() {
    RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_XMAST_EVENT_BANNER);
}

}  // namespace ui
