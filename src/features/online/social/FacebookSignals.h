#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/liveops/FacebookRewardConfig.h"
#include "core/signals/Signal.h"
#include "userdata/records/ItemInfo.h"

// The social network's reward requests, which the community panels make once
// the network reports the action done, and the news that a reward was
// granted, which refreshes the panel.
namespace features {

struct SendLikeFacebookSignal : core::Signal<std::shared_ptr<const userdata::ItemInfo>> {};
struct SendInvitedFacebookSignal : core::Signal<config::FacebookInviteRewardInfo, std::vector<std::string>> {};
struct SendJoinFacebookSignal : core::Signal<std::shared_ptr<const userdata::ItemInfo>> {};
struct ShareFacebookSuccessSIgnal : core::Signal<> {};

struct OnLikedFacebookSuccessSignal : core::Signal<> {};
struct OnInviteFacebookSuccessSignal : core::Signal<> {};
struct OnJoinFacebookSuccessSignal : core::Signal<> {};
struct OnShareFacebookSuccessSignal : core::Signal<> {};

}  // namespace features
