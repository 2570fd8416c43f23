#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"

// Small records of the social network, advertising and notification
// services.
namespace userdata {

// One hero's social-network rewards. The friends invited are kept as
// salted hashes of their ids, never the ids themselves: counting them is
// all the rewards need.
struct FacebookRewardData {
    bool hasLike = false;
    std::vector<std::string> facebookIdInvited;
    bool hasJoinGroup = false;
    int32_t lastTimeShare = 0;
    int32_t todayShareCount = 0;
    bool hasLoginFacebook = false;

    static const platform::json::FieldTable<FacebookRewardData>& JsonFields();

    bool HasLike() const { return hasLike; }
    bool HasJoin() const { return hasJoinGroup; }
    bool HasLoginFacebook() const { return hasLoginFacebook; }
    void SetLiked() { hasLike = true; }
    void SetJoinGroup() { hasJoinGroup = true; }
    void SetLoginFacebook() { hasLoginFacebook = true; }
    int32_t GetNumOfUserInvited() const { return static_cast<int32_t>(facebookIdInvited.size()); }
    // Appends every id given, repeats kept, each as the hash of `salt` and
    // the id.
    void AddUserInvited(const std::vector<std::string>& faebookId, const std::string& salt);
    void ShareSuccess(int32_t timeInSecond) {
        lastTimeShare = timeInSecond;
        ++todayShareCount;
    }
    int32_t GetToDayShareCount() const { return todayShareCount; }
    int32_t GetLastTimeShare() const { return lastTimeShare; }
    void ResetTodayShareCount() { todayShareCount = 0; }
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
