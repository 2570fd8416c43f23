#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"

// Small records of the social network, advertising and notification
// services.
namespace userdata {

// One hero's social-network rewards.
struct FacebookRewardData {
    bool hasLike = false;
    std::vector<std::string> facebookIdInvited;
    bool hasJoinGroup = false;
    int32_t lastTimeShare = 0;
    int32_t todayShareCount = 0;
    bool hasLoginFacebook = false;

    static const platform::json::FieldTable<FacebookRewardData>& JsonFields();
};

// The account's country as detected for interstitial advertising.
struct InterstitialData {
    std::string country;
    std::string countryCode;

    static const platform::json::FieldTable<InterstitialData>& JsonFields();
};

// The ids of the local reminders scheduled at the last pause or quit.
struct NotificationData {
    int32_t idCounter = 0;
    std::vector<int32_t> idsOfNotificationInUsed;

    static const platform::json::FieldTable<NotificationData>& JsonFields();
};

}  // namespace userdata
