#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/online/social/FacebookSignals.h"
#include "platform/inject/Command.h"
#include "userdata/RewardReason.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ConfigManager;
}
namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// What the social reward commands share: the hero whose record they change,
// the grant with its reward popup, the tooltip of a refusal, and the time
// of a share. Each reward goes to disk with the hero's next save.
struct FacebookRewardServices {
    static constexpr const char* kReceivedKey = "YOU_RECEIVED_THIS_REWARD";
    static constexpr const char* kLimitKey = "YOU_HAVE_REACHED_LIMIT";

    std::function<userdata::MainCharacterData*()> hero;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
    // Whole seconds since 1970 UTC of the game's clock.
    std::function<int32_t()> nowSeconds;

    static FacebookRewardServices From(const platform::inject::InjectionBinder& binder);

    void Grant(userdata::ItemInfo item, userdata::RewardReason reason) const;
    void Tooltip(const char* key) const;
};

// Liking the page: granted once; a repeat is ignored in silence.
class SendLikeFacebookCmd final : public platform::inject::Command<std::shared_ptr<const userdata::ItemInfo>> {
public:
    SendLikeFacebookCmd(FacebookRewardServices services, std::shared_ptr<OnLikedFacebookSuccessSignal> done)
        : services_(std::move(services)), done_(std::move(done)) {}
    explicit SendLikeFacebookCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const userdata::ItemInfo> reward) override;

private:
    FacebookRewardServices services_;
    std::shared_ptr<OnLikedFacebookSuccessSignal> done_;
};

// Joining the group: granted once; a repeat shows "YOU_RECEIVED_THIS_REWARD".
class SendJoinFacebookCmd final : public platform::inject::Command<std::shared_ptr<const userdata::ItemInfo>> {
public:
    SendJoinFacebookCmd(FacebookRewardServices services, std::shared_ptr<OnJoinFacebookSuccessSignal> done)
        : services_(std::move(services)), done_(std::move(done)) {}
    explicit SendJoinFacebookCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const userdata::ItemInfo> reward) override;

private:
    FacebookRewardServices services_;
    std::shared_ptr<OnJoinFacebookSuccessSignal> done_;
};

// Inviting friends: the reward times the friends still within `maxInvite`
// over all the hero's invitations; every friend invited is counted, and an
// invitation beyond the limit shows "YOU_HAVE_REACHED_LIMIT".
class SendInviteFacebookCmd final
    : public platform::inject::Command<config::FacebookInviteRewardInfo, std::vector<std::string>> {
public:
    SendInviteFacebookCmd(FacebookRewardServices services, std::shared_ptr<OnInviteFacebookSuccessSignal> done)
        : services_(std::move(services)), done_(std::move(done)) {}
    explicit SendInviteFacebookCmd(const platform::inject::InjectionBinder& binder);

    void Execute(config::FacebookInviteRewardInfo RewardInfo, std::vector<std::string> id) override;

private:
    FacebookRewardServices services_;
    std::shared_ptr<OnInviteFacebookSuccessSignal> done_;
};

// A share: the reward of the share tier its count reaches, counted with its
// time; beyond the tiers "YOU_HAVE_REACHED_LIMIT" and nothing counted. Then
// the share event, whose failure is logged and leaves the reward granted.
class ShareFacebookSuccessCmd final : public platform::inject::Command<> {
public:
    ShareFacebookSuccessCmd(FacebookRewardServices services, std::shared_ptr<OnShareFacebookSuccessSignal> done,
                            std::shared_ptr<services::Metric> metric, std::shared_ptr<config::ConfigManager> configManager)
        : services_(std::move(services)), done_(std::move(done)), metric_(std::move(metric)), configManager_(std::move(configManager)) {}
    explicit ShareFacebookSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    FacebookRewardServices services_;
    std::shared_ptr<OnShareFacebookSuccessSignal> done_;
    std::shared_ptr<services::Metric> metric_;
    std::shared_ptr<config::ConfigManager> configManager_;
};

}  // namespace features
