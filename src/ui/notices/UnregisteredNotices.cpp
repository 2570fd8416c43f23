#include "ui/notices/UnregisteredNotices.h"

#include "av/localization/LocalizationText.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/notices/StandInNoticePopup.h"

namespace ui {

bool FlashSaleEventNotify::IsNotify(const std::string&) {
    // The source is tested first because calling an empty std::function throws. A sale applies
    // from the very second it is due.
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
    // Both ends belong to the window: with 100 to 200, a time of 200 passes and 201 does not.
    if (now < start || now > end) return false;
    return IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_XMAST_EVENT_BANNER);
}

void XmasEventBannerNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    ShowBannerParameter banner;
    banner.title = av::LocalizationText::GetString("XMAST_EVENT_TITLE", true);
    banner.Texture = "GUITextures/Shop/banner_xmasEvent";
    // Clicking and closing both continue the sequence, so it moves on whichever way the player
    // leaves the banner.
    banner.onClickBanner = onContinue;
    banner.onCloseBannmer = onContinue;
    OpenNoticePopup<ShowBannerPopupSignal>(sources.signals, std::move(banner), onContinue);
}

void XmasEventBannerNotify::OnShow() {
    // Writes the key that IsNotify reads; with another key the banner would return at every check
    // inside the window.
    RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_XMAST_EVENT_BANNER);
}

}  // namespace ui
