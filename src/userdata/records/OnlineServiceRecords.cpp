#include "userdata/records/OnlineServiceRecords.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<FacebookRewardData>& FacebookRewardData::JsonFields() {
    static const auto table = FieldTable<FacebookRewardData>("FacebookRewardData")
                                  .Field("hasLike", &FacebookRewardData::hasLike)
                                  .Field("facebookIdInvited", &FacebookRewardData::facebookIdInvited)
                                  .Field("hasJoinGroup", &FacebookRewardData::hasJoinGroup)
                                  .Field("lastTimeShare", &FacebookRewardData::lastTimeShare)
                                  .Field("todayShareCount", &FacebookRewardData::todayShareCount)
                                  .Field("hasLoginFacebook", &FacebookRewardData::hasLoginFacebook);
    return table;
}

const FieldTable<InterstitialData>& InterstitialData::JsonFields() {
    static const auto table = FieldTable<InterstitialData>("InterstitialData")
                                  .Field("country", &InterstitialData::country)
                                  .Field("countryCode", &InterstitialData::countryCode);
    return table;
}

const FieldTable<NotificationData>& NotificationData::JsonFields() {
    static const auto table = FieldTable<NotificationData>("NotificationData")
                                  .Field("idCounter", &NotificationData::idCounter)
                                  .Field("idsOfNotificationInUsed", &NotificationData::idsOfNotificationInUsed);
    return table;
}

}  // namespace userdata
