/*
 * Reads and writes the raid's seasonal reward flags, kill counts, claimed milestones and bot
 * progress as small JSON values at fixed database paths. Reward and kill operations called without
 * a season id first ask the season-data function, then pass the id to the overload or helper that
 * touches the database. A failure at any step ends the chain with one false answer and a message.
 * The database source is asked again for each access rather than its result being kept, and the
 * waiting lambdas hold copies of the object, so the caller's own may be gone before the answer
 * comes.
 */
#include "features/raidboss/api/RaidDatabase.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "config/constants/GameConfigConstant.h"
#include "core/DLog.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/arena/api/StatusCode.h"
#include "features/raidboss/api/RaidCalls.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"

namespace features::raid {

using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;

namespace raid_database {

constexpr const char* kPreviousSeasonNotExist = "Previous season not exist";
constexpr const char* kUnknownError = "Unknown error";

// The number becomes a path segment, so changing an enumerator's value would point reads and
// writes at other stored data.
int32_t DifficultyNumber(RaidDifficulty difficulty) { return static_cast<int32_t>(difficulty); }

// The database of the source, or null after answering through `refuse`
// (one frame later) when there is none or the user id cannot name a record.
platform::cloud::Database* Usable(const DatabaseSource& source, const std::string& uid, std::function<void(const char*)> refuse) {
    // The database is checked before the id, so when both are unusable the message is the database
    // one. A caller that gets null must simply return: the refusal is already on its way, and
    // answering again would call the callback twice.
    platform::cloud::Database* database = ArenaDatabase::Of(source);
    const char* why = database == nullptr ? ArenaDatabase::kNotAvailable
                      : !CharacterId::IsValidId(uid) ? kInvalidCharacterIdMessage
                                                     : nullptr;
    if (why == nullptr) return database;
    // Only the pointer to the message is captured, so the text must still exist one frame later,
    // as a constant does.
    ArenaDatabase::AnswerNextFrame([refuse = std::move(refuse), why] { refuse(why); });
    return nullptr;
}

// Runs the season-data function and hands its result on; a failure is
// answered through `failed` with the function's message.
void WithSeasonData(const std::shared_ptr<const HttpEndPoints>& endPoints, std::function<void(const GetSeasonDataResult&)> then,
                    std::function<void(const std::string&)> failed) {
    // The result pointer is dereferenced only on success. The continuations receive a reference,
    // so they copy out the season id they need for later steps.
    GetSeasonData(endPoints).Get([then = std::move(then), failed = std::move(failed)](
                                     bool success, StatusCode, const std::string& message, const GetSeasonDataResult* season) {
        if (success) then(*season);
        else failed(message);
    });
}

}  // namespace raid_database

using namespace raid_database;

// The service is looked up each time the source is called, so a source built before the cloud is
// ready starts working once it is. An empty function counts as no service.
DatabaseSource RaidDatabase::Obtain(std::function<platform::cloud::CloudService*()> cloud, std::string databaseUrl) {
    return [cloud = std::move(cloud), url = std::move(databaseUrl)]() -> platform::cloud::Database* {
        platform::cloud::CloudService* service = cloud ? cloud() : nullptr;
        if (service == nullptr) return nullptr;
        try {
            // The pointer is borrowed from the service; users of the source must not delete it.
            return &service->Database(url);
        } catch (const std::exception& error) {
            // A throw becomes null here, so callers have a single unavailable case to handle.
            core::DLog::LogException(error);
            return nullptr;
        }
    };
}

// The address is copied out of the configuration now; later changes to it do not reach a source
// already made.
DatabaseSource RaidDatabase::Obtain(std::function<platform::cloud::CloudService*()> cloud, const config::GameConfigConstant& gcc) {
    return Obtain(std::move(cloud), gcc.config ? gcc.config->firebaseDatabaseUrlOfRaid : std::string());
}

// The character data is ignored: the id comes from the bot id holder, so the copy is filed under
// the bot and not under the character it was taken from.
std::string RaidBotCharacterDataStorage::GetCharacterId(const userdata::MainCharacterData&) { return botId.Obtain(); }

std::string RaidBotCharacterDataStorage::GetRefToCharacterData(const std::string& characterId) const { return GetRefToBot(characterId); }

// The bot id passes the same check as a user id because it too becomes a path segment. The
// character id is not checked, as it appears only in the success message. For difficulty value 1
// and bot "b7" the path ends in "progresses/1/b7".
void RaidBotProgressStorage::Save(RaidDifficulty di, const std::string& botId, std::string json, const std::string& charId,
                                  MainCharacterDataStorage::SaveCallback callback) const {
    platform::cloud::Database* database = Usable(database_, botId, [callback](const char* why) { callback(false, why); });
    if (database == nullptr) return;
    database->SetRawJsonValue(fmt::format("raid/config/bots/ranking/progresses/{0}/{1}", DifficultyNumber(di), botId), std::move(json),
                              [callback, charId](TaskResult result) {
                                  if (result.Completed()) callback(true, charId + ".json");
                                  else callback(false, MainCharacterDataStorage::OutcomeMessage(result));
                              });
}

// Season 12, difficulty value 2 and user "u1" give
// "raid/seasons/12/2/usersWhoClaimRewardStatus/u1". The id is inserted as it stands, so it must
// have been checked before.
std::string EndSeasonReward::PathOf(int32_t seasonId, RaidDifficulty di, const std::string& uid) {
    return fmt::format("raid/seasons/{0}/{1}/usersWhoClaimRewardStatus/{2}", seasonId, DifficultyNumber(di), uid);
}

void EndSeasonReward::ReadStatus(RaidDifficulty di, const std::string& uid, StatusCallback callback) const {
    WithSeasonData(
        endPoints_,
        [self = *this, di, uid, callback](const GetSeasonDataResult& season) {
            if (!season.IsPreviousSeasonExisted()) callback(false, kPreviousSeasonNotExist, Status::Unknown);
            else self.ReadStatus(season.previousSeasonId, di, uid, callback);
        },
        [callback](const std::string& message) { callback(false, message, Status::Unknown); });
}

void EndSeasonReward::ReadStatus(int32_t seasonId, RaidDifficulty di, const std::string& uid, StatusCallback callback) const {
    platform::cloud::Database* database = Usable(database_, uid, [callback](const char* why) { callback(false, why, Status::Unknown); });
    if (database == nullptr) return;
    // The task result is tested before the snapshot is looked at. A missing node and a stored
    // value other than the bare JSON true both mean the reward can still be claimed; only the
    // messages differ.
    database->GetValue(PathOf(seasonId, di, uid), [callback](TaskResult result, DataSnapshot snapshot) {
        if (!result.Completed()) callback(false, kUnknownError, Status::Unknown);
        else if (!snapshot.Exists()) callback(true, "Status yet to be touched", Status::YetToBeClaimed);
        else if (snapshot.GetRawJsonValue() == "true") callback(true, "Status is claimed", Status::AlreadyClaimed);
        else callback(true, "Status is yet to be claimed", Status::YetToBeClaimed);
    });
}

void EndSeasonReward::Claim(RaidDifficulty di, const std::string& uid, ClaimCallback callback) const {
    WithSeasonData(
        endPoints_,
        [self = *this, di, uid, callback](const GetSeasonDataResult& season) {
            if (!season.IsPreviousSeasonExisted()) callback(false, kPreviousSeasonNotExist);
            else self.Claim(season.previousSeasonId, di, uid, callback);
        },
        [callback](const std::string& message) { callback(false, message); });
}

// The write happens only after a successful read that shows no claim. A failed read's own message,
// such as the one for an invalid id, is replaced by "Cannot read status".
void EndSeasonReward::Claim(int32_t seasonId, RaidDifficulty di, const std::string& uid, ClaimCallback callback) const {
    ReadStatus(seasonId, di, uid, [self = *this, seasonId, di, uid, callback](bool success, const std::string&, Status status) {
        if (!success) {
            callback(false, "Cannot read status");
            return;
        }
        if (status == Status::AlreadyClaimed) {
            callback(false, "Already claimed");
            return;
        }
        // Only YetToBeClaimed may go on to the write; a status added to the enum later would stop
        // here.
        if (status != Status::YetToBeClaimed) {
            callback(false, "Unknown status");
            return;
        }
        // The source is asked again because the cloud may have gone away during the read. The id
        // needs no second check, since ReadStatus succeeded with it, and the answer can be given
        // directly because this already runs inside the read's answer.
        platform::cloud::Database* database = ArenaDatabase::Of(self.database_);
        if (database == nullptr) {
            callback(false, ArenaDatabase::kNotAvailable);
            return;
        }
        // The flag is written once: a second device's claim is refused by the
        // database, and reported as a failure rather than a success.
        database->SetRawJsonValue(PathOf(seasonId, di, uid), "true", [callback](TaskResult result) {
            if (result.Completed()) callback(true, "Success");
            else callback(false, kUnknownError);
        });
    });
}

std::string GlobalProgress::PathOf(int32_t seasonId, RaidDifficulty difficulty) {
    return fmt::format("raid/seasons/{0}/{1}/globalProgress/bk", seasonId, DifficultyNumber(difficulty));
}

// The current season's id is used as it comes; only the previous season needs an existence check.
void GlobalProgress::ReadCurrentSeasonKill(RaidDifficulty difficulty, KillCallback callback) const {
    WithSeasonData(
        endPoints_, [self = *this, difficulty, callback](const GetSeasonDataResult& season) { self.ReadKill(season.seasonId, difficulty, callback); },
        [callback](const std::string& message) { callback(false, message, 0); });
}

void GlobalProgress::ReadPreviousSeasonKill(RaidDifficulty difficulty, KillCallback callback) const {
    WithSeasonData(
        endPoints_,
        [self = *this, difficulty, callback](const GetSeasonDataResult& season) {
            if (!season.IsPreviousSeasonExisted()) callback(false, kPreviousSeasonNotExist, 0);
            else self.ReadKill(season.previousSeasonId, difficulty, callback);
        },
        [callback](const std::string& message) { callback(false, message, 0); });
}

// No user id is part of this path, so only the database is checked. The refusal still waits a
// frame, as in Usable, so the callback does not run inside the caller's own call.
void GlobalProgress::ReadKill(int32_t seasonId, RaidDifficulty difficulty, KillCallback callback) const {
    platform::cloud::Database* database = ArenaDatabase::Of(database_);
    if (database == nullptr) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable, 0); });
        return;
    }
    database->GetValue(PathOf(seasonId, difficulty), [callback](TaskResult result, DataSnapshot snapshot) {
        if (!result.Completed()) {
            callback(false, kUnknownError, 0);
            return;
        }
        // A missing node is a valid answer of zero kills, not a failure.
        if (!snapshot.Exists()) {
            callback(true, "Not kill yet", 0);
            return;
        }
        const std::string raw = snapshot.GetRawJsonValue();
        int32_t kills = 0;
        // The whole text must be one 32-bit integer: "42" gives 42, while "42.0", a quoted "42" or
        // 3000000000 gives "Error data". The returned end points into raw, which is why the text
        // is held in a local.
        const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), kills);
        if (error == std::errc() && end == raw.data() + raw.size()) callback(true, "Success", kills);
        else callback(false, "Error data", 0);
    });
}

// The text 3, 7,x,,12 in quotes is first cleaned to 3,7,x,,12 and yields 3, 7 and 12. Order and
// duplicates are kept. Spaces go even inside a piece, so "1 2" reads as 12.
std::vector<int32_t> GlobalRewardStatus::ReadProgressData(std::string_view raw) {
    std::string cleaned;
    std::copy_if(raw.begin(), raw.end(), std::back_inserter(cleaned), [](char c) { return c != ' ' && c != '"'; });
    std::vector<int32_t> ids;
    std::size_t start = 0;
    // Start moves past each comma, so it can equal the size after a trailing comma or for an empty
    // text; that pass sees an empty piece, adds nothing, and the loop ends.
    while (start <= cleaned.size()) {
        std::size_t end = cleaned.find(',', start);
        if (end == std::string::npos) end = cleaned.size();
        int32_t id = 0;
        const char* first = cleaned.data() + start;
        const char* last = cleaned.data() + end;
        const auto [stop, error] = std::from_chars(first, last, id);
        // Requiring the parse to stop at the piece's end rejects "7a"; a number too large for 32
        // bits fails through the error code.
        if (first != last && error == std::errc() && stop == last) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

// ReadProgressData reverses this: 3, 7 and 12 become "3,7,12" and come back in the same order.
std::string GlobalReward::ConvertToRawData(const std::vector<int32_t>& rewardIds) { return fmt::format("{}", fmt::join(rewardIds, ",")); }

std::string GlobalReward::PathOf(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid) {
    return fmt::format("raid/seasons/{0}/{1}/usersClaimGlobalRewardStatus/{2}", seasonId, DifficultyNumber(difficulty), uid);
}

// Milestones belong to the running season, unlike EndSeasonReward, which works on the previous
// one.
void GlobalReward::ReadStatus(RaidDifficulty difficulty, const std::string& uid, StatusCallback callback) const {
    WithSeasonData(
        endPoints_,
        [self = *this, difficulty, uid, callback](const GetSeasonDataResult& season) {
            self.ReadStatus(season.seasonId, difficulty, uid, callback);
        },
        [callback](const std::string& message) { callback(false, message, GlobalRewardStatus()); });
}

void GlobalReward::ReadStatus(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid, StatusCallback callback) const {
    platform::cloud::Database* database =
        Usable(database_, uid, [callback](const char* why) { callback(false, why, GlobalRewardStatus()); });
    if (database == nullptr) return;
    // A user with no node gets an available, empty status, while a failure gives an unavailable
    // one, so isAvailable tells "nothing claimed" from "not known". The raw value still carries
    // its JSON quotes, which the parsing strips.
    database->GetValue(PathOf(seasonId, difficulty, uid), [callback](TaskResult result, DataSnapshot snapshot) {
        if (!result.Completed()) callback(false, kUnknownError, GlobalRewardStatus());
        else if (!snapshot.Exists()) callback(true, "Status yet to be touched", GlobalRewardStatus(true, std::vector<int32_t>()));
        else callback(true, "Status is yet to be claimed", GlobalRewardStatus(true, snapshot.GetRawJsonValue()));
    });
}

void GlobalReward::Claim(RaidDifficulty difficulty, const std::string& uid, int32_t rewardId, StatusCallback callback) const {
    WithSeasonData(
        endPoints_,
        [self = *this, difficulty, uid, rewardId, callback](const GetSeasonDataResult& season) {
            // One id serves both the read and the write, so the list goes back to the season it
            // was read from even if the season changes in between.
            const int32_t seasonId = season.seasonId;
            self.ReadStatus(seasonId, difficulty, uid,
                            [self, seasonId, difficulty, uid, rewardId, callback](bool success, const std::string&,
                                                                                 const GlobalRewardStatus& status) {
                                if (!success) {
                                    callback(false, "Cannot read status", GlobalRewardStatus());
                                    return;
                                }
                                const auto& claimed = status.progress;
                                // The duplicate check is made here only; the overload below writes
                                // whatever list it is given. This refusal carries a default
                                // status, so the existing claims are not handed back with it.
                                if (std::find(claimed.begin(), claimed.end(), rewardId) != claimed.end()) {
                                    callback(false, "Already claimed", GlobalRewardStatus());
                                    return;
                                }
                                // The status is const, so the new list is built on a copy: with 3
                                // and 7 stored, claiming 12 writes 3, 7, 12.
                                std::vector<int32_t> ids = claimed;
                                ids.push_back(rewardId);
                                self.Claim(seasonId, difficulty, uid, std::move(ids), callback);
                            });
        },
        [callback](const std::string& message) { callback(false, message, GlobalRewardStatus()); });
}

// The given list replaces the stored one, so it must hold the earlier claims as well as the new
// id.
void GlobalReward::Claim(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid, std::vector<int32_t> rewardIds,
                         StatusCallback callback) const {
    platform::cloud::Database* database =
        Usable(database_, uid, [callback](const char* why) { callback(false, why, GlobalRewardStatus()); });
    if (database == nullptr) return;
    // The database takes raw JSON, and a bare 3,7 is not a JSON value. Dumping it as a string adds
    // the quotes; an empty list becomes an empty JSON string.
    const std::string raw = platform::json::Json(ConvertToRawData(rewardIds)).dump();
    // The list is captured so that success can report what was written without another read.
    database->SetRawJsonValue(PathOf(seasonId, difficulty, uid), raw, [callback, rewardIds](TaskResult result) {
        if (result.Completed()) callback(true, "Success", GlobalRewardStatus(true, rewardIds));
        else callback(false, kUnknownError, GlobalRewardStatus());
    });
}

}  // namespace features::raid
