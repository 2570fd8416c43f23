/*
 * Hashes the ids of invited friends before they are stored and lists the JSON fields of three
 * small service records. Each field table is a function-local static, built on the first call and
 * shared by later ones.
 */
#include "userdata/records/OnlineServiceRecords.h"

#include <fmt/format.h>

#include "platform/engine/resources/BundleArchive.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

// For salt "s" and id "42" the hashed text is "s:42". The same salt and id give the same entry
// each time, so changing the salt or the separator would make new entries impossible to match with
// stored ones.
void FacebookRewardData::AddUserInvited(const std::vector<std::string>& faebookId, const std::string& salt) {
    for (const std::string& id : faebookId) {
        std::string hex;
        // Two digits per byte keep leading zeros: byte 10 becomes "0a", not "a", so every SHA-256
        // entry is 64 lowercase characters long.
        for (const uint8_t byte : platform::engine::Sha256(salt + ":" + id)) hex += fmt::format("{0:02x}", byte);
        facebookIdInvited.push_back(std::move(hex));
    }
}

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
