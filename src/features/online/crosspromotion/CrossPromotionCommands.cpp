/*
 * Connects the cross-promotion module's static listeners to the game's signals, turns the
 * resulting actions into analytics events and opens the promotion page. The set-up command
 * registers listeners that outlast its own run, so they hold shared pointers of their own.
 * Openings, closings and interactions travel as a signal with an action and an item, and the
 * metric command takes the same pair to pick the event. Each service may be null and is checked
 * before use.
 */
#include "features/online/crosspromotion/CrossPromotionCommands.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/crosspromotion/CrossPromotionEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/RewardReason.h"

namespace features {

using crosspromotion::CrossPromotion;
using crosspromotion::CrossPromotionItemConfig;

InitCrossPromotionCmd::InitCrossPromotionCmd(const platform::inject::InjectionBinder& binder)
    : InitCrossPromotionCmd(Services{binder.TryGet<services::ShowErrorPopupSignal>(), binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                                     binder.TryGet<CrossPromotionMetricSignal>()}) {}

// The type must match exactly, case included: "Soul" with 50 gives a soul item of value 50, while
// "soul" gives nothing and the claim listener then grants nothing.
std::optional<userdata::ItemInfo> InitCrossPromotionCmd::RewardOf(const std::string& type, int32_t value) {
    if (type == "Soul") return userdata::ItemInfo(userdata::ItemType::Soul, value, 1);
    if (type == "Crystal") return userdata::ItemInfo(userdata::ItemType::Crystal, value, 1);
    return std::nullopt;
}

// Only the configuration failure uses `message`; the connection failure brings its own localized
// text. The return after the switch covers a value outside the two cases, for which the listener
// shows no popup.
std::optional<services::ShowErrorPopupParameter> InitCrossPromotionCmd::ErrorPopupOf(crosspromotion::Error error,
                                                                                    std::string message) {
    switch (error) {
        case crosspromotion::Error::LoadConfig:
            return services::ShowErrorPopupParameter{std::move(message), av::LocalizationText::BTN_OK(), {}};
        case crosspromotion::Error::NoInternet:
            return services::ShowErrorPopupParameter{av::LocalizationText::GetString("NO_INTERNET", true),
                                                     av::LocalizationText::BTN_RETRY(), {}};
    }
    return std::nullopt;
}

void InitCrossPromotionCmd::Execute() {
    // A second run of the start-up hooks the game again, not twice.
    CrossPromotion::Reset();
    // The listeners capture this local copy rather than `this`, because they are called after
    // Execute has returned, when the command itself may be gone.
    const Services services = services_;
    CrossPromotion::ListenError([services](crosspromotion::Error error, std::string message) {
        auto popup = ErrorPopupOf(error, std::move(message));
        if (popup && services.showError) services.showError->Dispatch(std::move(*popup));
    });
    CrossPromotion::ListenClaimReward([services](std::string type, int32_t value) {
        auto item = RewardOf(type, value);
        if (!item || !services.addReward) return;
        services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<const userdata::ItemInfo>(std::move(*item))}, [] {},
            false, std::string(), userdata::RewardReason::CrossPromotion));
    });
    const auto metric = services.metric;
    CrossPromotion::ListenOnCloseAction([metric] {
        // A closing concerns no single item, so a default one fills the payload. The metric
        // command reads the item only for installs and claims; the same holds for an opening.
        if (metric) metric->Dispatch(CrossPromotionAction::Close, CrossPromotionItemConfig());
    });
    CrossPromotion::ListenOnOpenAction([metric] {
        if (metric) metric->Dispatch(CrossPromotionAction::Open, CrossPromotionItemConfig());
    });
    CrossPromotion::ListenInteractAction([metric](crosspromotion::Interact interact, const CrossPromotionItemConfig& item) {
        if (!metric) return;
        // Every interaction other than a claim is reported as an install.
        metric->Dispatch(interact == crosspromotion::Interact::ClaimReward ? CrossPromotionAction::ClaimReward
                                                                           : CrossPromotionAction::InstallApp,
                         item);
    });
}

namespace {

// A promoted item configured without a link has none to report.
std::optional<std::string> PromotedLink(const CrossPromotionItemConfig& item) {
    if (item.GetLink().empty()) return std::nullopt;
    return item.GetLink();
}

}  // namespace

CrossPromotionMetricCmd::CrossPromotionMetricCmd(const platform::inject::InjectionBinder& binder)
    : CrossPromotionMetricCmd(binder.TryGet<services::Metric>()) {}

void CrossPromotionMetricCmd::Execute(CrossPromotionAction Action, CrossPromotionItemConfig config) {
    if (!metric_) return;
    // An exception from building or sending an event is logged and ends here, so that failing
    // analytics does not break off the dispatch that ran this command.
    try {
        switch (Action) {
            // The `services::` qualifier is needed: the plain name in this file means the
            // promotion module, not its analytics events.
            case CrossPromotionAction::Open: services::CrossPromotion::Open().Send(metric_->GetSender()); break;
            case CrossPromotionAction::InstallApp:
                services::CrossPromotion::Interact(config.name, config.rewardType, config.reward, PromotedLink(config))
                    .Send(metric_->GetSender());
                break;
            case CrossPromotionAction::ClaimReward:
                services::CrossPromotion::Receive(config.name, config.rewardType, config.reward, PromotedLink(config))
                    .Send(metric_->GetSender());
                break;
            case CrossPromotionAction::Close: break;
        }
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

void ShowCrossPromotionCmd::Execute(std::string domain) {
    if (domain.empty()) {
        core::DLog::Log("The cross-promotion has no address: nothing opens");
        return;
    }
    CrossPromotion::Show(std::move(domain));
}

}  // namespace features
