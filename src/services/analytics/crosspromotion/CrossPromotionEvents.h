#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/MetricNames.h"

namespace services {

class Sender;

// The cross-promotion page's events, first generation only, sent by the
// cross-promotion's metric command itself.
namespace CrossPromotion {

// "CrossPromotion.Open", without parameters.
class Open {
public:
    void Send(Sender& sender) const;
};

// The player followed a promoted item: "CrossPromotion.Interact" with
// "name", "rewardType", "rewardValue" and "url". An item without a link
// sends an absent "url", which the hosted service refuses: the event then
// reaches no destination and the caller's guard logs why.
class Interact {
public:
    Interact(std::string name, std::string rewardType, int32_t rewardValue, std::optional<std::string> url)
        : name(std::move(name)), rewardType(std::move(rewardType)), rewardValue(rewardValue), url(std::move(url)) {}
    virtual ~Interact() = default;

    virtual services::MetricName MetricName() const { return services::MetricName::CrossPromotionInteract; }
    void Send(Sender& sender) const;

private:
    std::string name;
    std::string rewardType;
    int32_t rewardValue;
    std::optional<std::string> url;
};

// A promotion's reward received: the same parameters under
// "CrossPromotion.Receive".
class Receive final : public Interact {
public:
    using Interact::Interact;
    services::MetricName MetricName() const override { return services::MetricName::CrossPromotionReceive; }
};

}  // namespace CrossPromotion

}  // namespace services
