#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A reward of a social-network action; the base of the five action rows.
struct AbsFacebookRewardInfo {
    // An ItemType member name.
    std::string rewardType;
    // The configuration id or amount granted.
    int32_t value = 0;

    // Invalid, without a log line, for a text that names no member.
    userdata::ItemType GetItemType() const;
    // Of GetItemType(), value `value`, quantity 1.
    userdata::ItemInfo GetItemInfo() const;
};

struct FacebookLikeRewardInfo : AbsFacebookRewardInfo {
    static const FieldTable<FacebookLikeRewardInfo>& JsonFields();
};

struct FacebookJoinUsRewardInfo : AbsFacebookRewardInfo {
    static const FieldTable<FacebookJoinUsRewardInfo>& JsonFields();
};

struct FacebookLoginRewardInfo : AbsFacebookRewardInfo {
    static const FieldTable<FacebookLoginRewardInfo>& JsonFields();
};

// The reward per newly invited friend, up to `maxInvite` friends over all
// of the player's invitations.
struct FacebookInviteRewardInfo : AbsFacebookRewardInfo {
    int32_t maxInvite = 0;

    static const FieldTable<FacebookInviteRewardInfo>& JsonFields();
};

// The reward of a share from the `times`-th share of the day on; a row of
// `times` MAX closes the last band.
struct FacebookShareRewardInfo : AbsFacebookRewardInfo {
    static constexpr int32_t MAX = 9999999;

    int32_t times = 0;

    static const FieldTable<FacebookShareRewardInfo>& JsonFields();
};

// The rewards of liking the page, joining the group, logging in with the
// social network, inviting friends and sharing.
class FacebookRewardConfig : public IConfig {
public:
    // Only the first entry of each counts, except for `share`.
    OrderedMap<FacebookLikeRewardInfo> like;
    OrderedMap<FacebookInviteRewardInfo> invite;
    OrderedMap<FacebookShareRewardInfo> share;
    OrderedMap<FacebookJoinUsRewardInfo> joinUs;
    OrderedMap<FacebookLoginRewardInfo> login;

    FacebookRewardConfig();
    ~FacebookRewardConfig() override;
    FacebookRewardConfig(const FacebookRewardConfig&) = delete;
    FacebookRewardConfig& operator=(const FacebookRewardConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<FacebookRewardConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The first row of each, or null.
    const FacebookLikeRewardInfo* GetFacebookLikeRewardInfo() const { return facebookLikeRewardInfo; }
    const FacebookInviteRewardInfo* GetFacebookInviteRewardInfo() const { return facebookInviteRewardInfo; }
    const FacebookJoinUsRewardInfo* GetFacebookJoinUsRewardInfo() const { return facebookJoinUsRewardInfo; }
    const FacebookLoginRewardInfo* GetFacebookLoginRewardInfo() const { return facebookLoginRewardInfo; }
    // Every share row by times (stable).
    const std::vector<const FacebookShareRewardInfo*>& GetListFacebookShareRewardInfos() const {
        return facebookShareRewardInfos;
    }
    // The band of that day's share count: the row of the greatest times at
    // most `shareCount`; null below the first band or above the last row.
    const FacebookShareRewardInfo* GetShareRewardInfo(int32_t shareCount) const;

private:
    const FacebookLikeRewardInfo* facebookLikeRewardInfo = nullptr;
    const FacebookInviteRewardInfo* facebookInviteRewardInfo = nullptr;
    const FacebookJoinUsRewardInfo* facebookJoinUsRewardInfo = nullptr;
    const FacebookLoginRewardInfo* facebookLoginRewardInfo = nullptr;
    std::vector<const FacebookShareRewardInfo*> facebookShareRewardInfos;
};

}  // namespace config
