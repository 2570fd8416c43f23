#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/online/crosspromotion/CrossPromotion.h"
#include "services/online/crosspromotion/CrossPromotionRecords.h"
#include "userdata/records/ItemInfo.h"
#include "services/startup/StartUpSignals.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}

namespace features {

enum class CrossPromotionAction { Open = 0, InstallApp = 1, ClaimReward = 2, Close = 3 };

struct CrossPromotionMetricSignal : core::Signal<CrossPromotionAction, crosspromotion::CrossPromotionItemConfig> {};

// The start-up's step that hooks the game to the cross-promotion: its errors
// show the error popup, its rewards (souls or crystals) are granted without
// a popup, and its openings, closings and interactions become analytics.
class InitCrossPromotionCmd final : public platform::inject::Command<> {
public:
    struct Services {
        std::shared_ptr<services::ShowErrorPopupSignal> showError;
        std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
        std::shared_ptr<CrossPromotionMetricSignal> metric;
    };

    explicit InitCrossPromotionCmd(Services services) : services_(std::move(services)) {}
    explicit InitCrossPromotionCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

    // What a promotion pays: souls or crystals of that value, quantity 1;
    // none for any other type.
    static std::optional<userdata::ItemInfo> RewardOf(const std::string& type, int32_t value);
    // The error popup of a failure: a configuration's with its text and OK,
    // no connection's with "NO_INTERNET" and Retry; none for another kind.
    static std::optional<services::ShowErrorPopupParameter> ErrorPopupOf(crosspromotion::Error error, std::string message);

private:
    Services services_;
};

// The analytics event of a cross-promotion action; a close sends nothing.
class CrossPromotionMetricCmd final
    : public platform::inject::Command<CrossPromotionAction, crosspromotion::CrossPromotionItemConfig> {
public:
    explicit CrossPromotionMetricCmd(std::shared_ptr<services::Metric> metric) : metric_(std::move(metric)) {}
    explicit CrossPromotionMetricCmd(const platform::inject::InjectionBinder& binder);

    void Execute(CrossPromotionAction Action, crosspromotion::CrossPromotionItemConfig config) override;

private:
    std::shared_ptr<services::Metric> metric_;
};

// The hub's cross-promotion button: the page at the game's address; without
// one, nothing opens.
class ShowCrossPromotionCmd final : public platform::inject::Command<std::string> {
public:
    explicit ShowCrossPromotionCmd(const platform::inject::InjectionBinder&) {}

    void Execute(std::string domain) override;
};

}  // namespace features
