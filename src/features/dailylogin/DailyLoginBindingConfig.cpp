/*
 * Connects the login calendar and the video rows to the injection framework and decides when the
 * calendar opens by itself. For the automatic opening, IsNotify gives the condition, Process opens
 * the screen and OnShow stores the time that makes IsNotify refuse for the rest of the day.
 */
#include "features/dailylogin/DailyLoginBindingConfig.h"

#include "features/dailylogin/DailyLoginCommands.h"
#include "features/dailylogin/DailyLoginPopup.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "features/dailylogin/DailyRewardPopup.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "ui/notices/StandInNoticePopup.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace dailylogin {

void DailyLoginBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder,
                                          platform::inject::MediationBinder& mediationBinder) {
    // The success signals must be singletons: the claim command that dispatches one and the screen
    // that listens have to get the same object, or the screen would not hear of the claim.
    injectionBinder.Bind<OnClaimDailyLoginRewardSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnClaimDailyLoginBonusRewardSuccessSignal>().ToSingleton();
    commandBinder.Bind<ui::ShowDailyLoginPopupSignal>().To<ShowDailyLoginPopupCmd>();
    commandBinder.Bind<ClaimDailyLoginRewardSignal>().To<ClaimDailyLoginRewardCmd>();
    commandBinder.Bind<ClaimDailyLoginBonusRewardSignal>().To<ClaimDailyLoginBonusRewardCmd>();
    mediationBinder.Bind<DailyLoginPopup, DailyLoginPopupMediator>();
}

void DailyRewardBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                           platform::inject::CommandBinder& commandBinder,
                                           platform::inject::MediationBinder& mediationBinder) {
    injectionBinder.Bind<OnClaimDailyRewardSuccessSignal>().ToSingleton();
    commandBinder.Bind<ui::ShowDailyRewardPopupSignal>().To<ShowDailyRewardPopupCmd>();
    commandBinder.Bind<ClaimDailyRewardSignal>().To<ClaimDailyRewardCmd>();
    mediationBinder.Bind<DailyRewardPopup, DailyRewardPopupMediator>();
}

void DailyLoginAutoNotify::Process(std::function<void()> onContinue, std::function<void()> onBreak) {
    // onContinue is handed over twice: inside the parameter, beside onBreak, for the screen, and
    // again as an argument of the opening helper itself.
    ui::OpenNoticePopup<ui::ShowDailyLoginPopupSignal>(sources.signals, ui::ShowPopupNotifyParameter{onContinue, onBreak},
                                                       onContinue);
}

// The scene name plays no part in the answer. The stored time is checked first, so the unlock is
// asked only while today's opening is still due.
bool DailyLoginAutoNotify::IsNotify(const std::string&) {
    if (DailyLoginUtils::TodayHasShowPopup(helpers::TimeUtils::CurrentTimeInSecond())) return false;
    return helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::DailyLogin);
}

// Stores the time of the showing, not of a claim, so a player who closes the calendar without
// claiming is not shown it automatically again that day.
void DailyLoginAutoNotify::OnShow() { DailyLoginUtils::SaveCurrentTimeShowDailyLoginPopup(helpers::TimeUtils::CurrentTimeInSecond()); }

}  // namespace dailylogin
