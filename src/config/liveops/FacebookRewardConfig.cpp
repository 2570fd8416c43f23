/*
 * Maps the five social action tables and then picks the rows that count: the first row of like,
 * invite, joinUs and login, and all share rows sorted by times. The picks are pointers into this
 * object's own maps, and the getters read only them. OnMapValue must therefore run after the maps
 * are filled, and again after a change to them.
 */
#include "config/liveops/FacebookRewardConfig.h"

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/enums/EnumText.h"
#include "config/registry/MakeTableType.h"

namespace config {
namespace {

// The fields common to the five rows. The list is returned by value so that the invite and share
// rows can chain one more field to it.
template <class Row>
FieldTable<Row> SocialRewardFields(const char* rowName) {
    return FieldTable<Row>(rowName).Field("rewardType", &Row::rewardType).Field("value", &Row::value);
}

// The action's row: the first in text order, or null.
template <class Row>
const Row* ChosenSocialRow(const OrderedMap<Row>& rows) {
    return rows.Empty() ? nullptr : &rows.begin()->second;
}

}  // namespace

userdata::ItemType AbsFacebookRewardInfo::GetItemType() const {
    return TryParseEnum<userdata::ItemType>(rewardType).value_or(userdata::ItemType::Invalid);
}

// The kind is resolved first, so a text that names no member arrives as Invalid.
userdata::ItemInfo AbsFacebookRewardInfo::GetItemInfo() const { return ParseItemInfo2(GetItemType(), value, 1); }

const FieldTable<FacebookLikeRewardInfo>& FacebookLikeRewardInfo::JsonFields() {
    static const auto fields = SocialRewardFields<FacebookLikeRewardInfo>("FacebookLikeRewardInfo");
    return fields;
}

const FieldTable<FacebookJoinUsRewardInfo>& FacebookJoinUsRewardInfo::JsonFields() {
    static const auto fields = SocialRewardFields<FacebookJoinUsRewardInfo>("FacebookJoinUsRewardInfo");
    return fields;
}

const FieldTable<FacebookLoginRewardInfo>& FacebookLoginRewardInfo::JsonFields() {
    static const auto fields = SocialRewardFields<FacebookLoginRewardInfo>("FacebookLoginRewardInfo");
    return fields;
}

const FieldTable<FacebookInviteRewardInfo>& FacebookInviteRewardInfo::JsonFields() {
    using S = FacebookInviteRewardInfo;
    static const auto fields = SocialRewardFields<S>("FacebookInviteRewardInfo").Field("maxInvite", &S::maxInvite);
    return fields;
}

const FieldTable<FacebookShareRewardInfo>& FacebookShareRewardInfo::JsonFields() {
    using S = FacebookShareRewardInfo;
    static const auto fields = SocialRewardFields<S>("FacebookShareRewardInfo").Field("times", &S::times);
    return fields;
}

FacebookRewardConfig::FacebookRewardConfig() = default;
FacebookRewardConfig::~FacebookRewardConfig() = default;

const TableType& FacebookRewardConfig::Type() {
    static const TableType type = MakeTableType<FacebookRewardConfig>("FacebookRewardConfig");
    return type;
}

const FieldTable<FacebookRewardConfig>& FacebookRewardConfig::JsonFields() {
    using S = FacebookRewardConfig;
    static const auto fields = FieldTable<S>("FacebookRewardConfig")
                                   .Field("like", &S::like)
                                   .Field("invite", &S::invite)
                                   .Field("share", &S::share)
                                   .Field("joinUs", &S::joinUs)
                                   .Field("login", &S::login);
    return fields;
}

void FacebookRewardConfig::OnMapValue(const std::string&) {
    // Points into the map without owning the row. A copied config would point at the rows of its
    // source, which the deleted copy operations prevent.
    facebookLikeRewardInfo = ChosenSocialRow(like);
    facebookInviteRewardInfo = ChosenSocialRow(invite);
    facebookJoinUsRewardInfo = ChosenSocialRow(joinUs);
    facebookLoginRewardInfo = ChosenSocialRow(login);
    // Without this, a second run would append to the old list and keep pointers to earlier rows.
    facebookShareRewardInfos.clear();
    for (const auto& [key, row] : share) facebookShareRewardInfos.push_back(&row);
    // GetShareRewardInfo needs this ascending order, both for its upper limit and for its search.
    std::stable_sort(facebookShareRewardInfos.begin(), facebookShareRewardInfos.end(),
                     [](const auto* a, const auto* b) { return a->times < b->times; });
}

const FacebookShareRewardInfo* FacebookRewardConfig::GetShareRewardInfo(int32_t shareCount) const {
    // The emptiness test must come first, as back() needs an element. The last row holds the
    // greatest times, so it answers only a count equal to its own: with times 1, 3 and 10, a count
    // of 11 gives null.
    if (facebookShareRewardInfos.empty() || facebookShareRewardInfos.back()->times < shareCount) return nullptr;
    // Going down from the greatest times, the first row not above the count is the band: with 1, 3
    // and 10, a count of 5 gives the row of 3. Among equal times, the last in text order wins.
    for (auto row = facebookShareRewardInfos.rbegin(); row != facebookShareRewardInfos.rend(); ++row) {
        if ((*row)->times <= shareCount) return *row;
    }
    // Reached when the count is below the smallest times, such as 0 with a first row of 1.
    return nullptr;
}

}  // namespace config
