/*
 * Turns a hero into a reduced JSON snapshot for the cloud database and turns a stored snapshot
 * back into a hero. Save finds the database, checks the id, builds the snapshot and writes it;
 * Read resolves the location, fetches the text and passes it to Rebuild, which undoes Snapshot's
 * steps in reverse order. The storages derived from the base change the paths, the id, the removed
 * fields or the last edit of the JSON through virtual methods and keep the same flow. Failures
 * found before the database is asked are answered on the next frame, so the callback does not run
 * inside the call.
 */
#include "features/arena/api/MainCharacterDataStorage.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/api/StatusCode.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/Appender.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CompressOperations.h"
#include "userdata/cloud/UserDataDecompressOperation.h"

namespace features {
namespace {

using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;
using platform::cloud::TaskStatus;

// These are matched against the top-level keys of the written JSON, so a field whose key changes
// has to change here too, or it is stored again.
const std::vector<std::string> kArenaFieldNamesToRemove = {
    "dailyLoginDatas", "dailyQuestData", "dungeonWatchVodData", "featureUnlocked", "firstTopUpBoughtData",
    "hellModeData", "highestValueData", "levelUpPackageBoughtData", "newSubscribePackageBoughtDatas", "piggyBankData",
    "shopVendorData", "subscribePackageBoughtDatas", "tutorialData", "videoPoint",
};

// Contains every name of the arena list plus further ones, such as "soul" and "stamina". The lists
// are separate: a name added above is not removed from raid snapshots until it is added here.
// Removing "timeCreateCharacter" does not touch the id, which Save takes from the hero itself.
const std::vector<std::string> kRaidFieldNamesToRemove = {
    "achievementData", "bloodyTowerProgressData", "crystal", "dailyLoginDatas", "dailyQuestData", "dungeonWatchVodData",
    "featureUnlocked", "firstTopUpBoughtData", "hellModeData", "highestValueData", "levelUpPackageBoughtData",
    "newSubscribePackageBoughtDatas", "piggyBankData", "shopVendorData", "soul", "stamina", "subscribePackageBoughtDatas",
    "timeCreateCharacter", "tutorialData", "videoPoint", "worldMapData", "duelArenaData", "firstAnniversaryQuestData",
    "firstAnniversaryLoginData",
};

}  // namespace

std::string MainCharacterDataStorage::OutcomeMessage(const TaskResult& result) {
    switch (result.status) {
        case TaskStatus::Completed: return "";
        case TaskStatus::Cancelled: return "Canceled";
        case TaskStatus::Faulted:
            // The two line breaks are written even when the inner texts are empty, so a fault "X"
            // alone gives "Faulted, exception: X" followed by two line breaks.
            return fmt::format("Faulted, exception: {0}\n{1}\n{2}", result.fault, result.innerFault, result.innerFaultStack);
        case TaskStatus::NotCompleted: break;
    }
    return "Incompleted";
}

std::string MainCharacterDataStorage::GetCharacterId(const userdata::MainCharacterData& mcd) { return CharacterId::Of(mcd).Obtain(); }

std::string MainCharacterDataStorage::GetRefToCharacterData(const std::string& characterId) const {
    return fmt::format("{0}/{1}", kPlayerPath, characterId);
}

// No separator is put in here, unlike in GetRefToCharacterData, so the path constant must end with
// its own.
std::string MainCharacterDataStorage::GetRefToBot(const std::string& characterId) const { return std::string(kBotPath) + characterId; }

const std::vector<std::string>& MainCharacterDataStorage::GetFieldNamesToRemove() const { return kArenaFieldNamesToRemove; }

// Leaves the JSON as it is; a derived storage can edit it here, after the fields are removed and
// before the text is made.
void MainCharacterDataStorage::ProcessJsonObj(platform::json::Json&) const {}

std::string MainCharacterDataStorage::Snapshot(const userdata::MainCharacterData& mcd) const {
    // The steps below overwrite, compress and rename in place, so they work on a deep copy and the
    // hero in play stays as it was.
    userdata::MainCharacterData copy = platform::json::DeepClone(mcd);
    if (services_.level) copy.level = services_.level(copy);
    // Runs after the level is set, so the power service sees the copy with its new level.
    if (services_.power) copy.power = services_.power(copy);
    if (services_.remoteConfig) userdata::cloud::MainCharacterDataCompressOperation(*services_.remoteConfig).Compress(copy);
    // Comes after the compression; Rebuild relies on this order and takes the postfixes off first.
    userdata::cloud::Appender().AppendPostfixToDictionaryKeys(&copy);
    // The text is parsed again to get a tree from which single keys can be erased.
    platform::json::Json object = platform::json::Parse(platform::json::Write(copy, platform::json::WriteOptions{.typeHinting = true}));
    for (const std::string& name : GetFieldNamesToRemove()) object.erase(name);
    ProcessJsonObj(object);
    return platform::json::Dump(object);
}

void MainCharacterDataStorage::Save(const userdata::MainCharacterData& mcd, SaveCallback callback) {
    platform::cloud::Database* database = ArenaDatabase::Of(services_.database);
    if (database == nullptr) {
        core::DLog::LogError("The cloud database is not available: the hero's snapshot cannot be saved");
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable); });
        return;
    }
    const std::string characterId = GetCharacterId(mcd);
    // The id becomes part of the record's path, and CharacterId::Of escapes the name but not the
    // device id, so the finished text is checked before use.
    if (!CharacterId::IsValidId(characterId)) {
        core::DLog::LogError(fmt::format("The snapshot of '{0}' has no valid character id", CharacterId::LogName(characterId)));
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, kInvalidCharacterIdMessage); });
        return;
    }
    std::string snapshot;
    // An exception while the snapshot is built becomes a failed answer. Its text is copied into
    // the lambda, because the exception is gone by the next frame.
    try {
        snapshot = Snapshot(mcd);
    } catch (const std::exception& error) {
        const std::string why = fmt::format("Exception: {0}", error.what());
        ArenaDatabase::AnswerNextFrame([callback, why] { callback(false, why); });
        return;
    }
    // The first character of the path is cut off, so each override of GetRefToCharacterData must
    // return a path with a leading "/" to lose.
    database->SetRawJsonValue(GetRefToCharacterData(characterId).substr(1), std::move(snapshot),
                              [callback = std::move(callback)](TaskResult result) {
                                  callback(result.Completed(), OutcomeMessage(result));
                              });
}

// Returns null and fills the reason on every refusal, exceptions included, so callers need only
// test the pointer.
std::shared_ptr<userdata::MainCharacterData> MainCharacterDataStorage::Rebuild(const SnapshotServices& services,
                                                                              const std::string& rawJson, std::string& why) {
    // Measured before parsing, so an oversized text costs no parse; a text of exactly the limit is
    // still read.
    if (rawJson.size() > kMaxSnapshotBytes) {
        why = fmt::format("{0} bytes, above the limit of {1}", rawJson.size(), kMaxSnapshotBytes);
        return nullptr;
    }
    try {
        auto read = platform::json::Read<userdata::MainCharacterData>(rawJson);
        if (!read.Ok()) {
            why = read.ErrorMessage();
            return nullptr;
        }
        auto hero = std::make_shared<userdata::MainCharacterData>(std::move(read).Value());
        // The reverse of Snapshot: the postfixes go first, then the data is decompressed.
        userdata::cloud::CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(hero.get());
        userdata::cloud::UserDataDecompressOperation::DecompressCharacter(*hero);
        // The check comes last because it needs the restored hero; a text it returns is the reason
        // for the refusal.
        if (services.check) {
            if (auto refused = services.check(*hero)) {
                why = std::move(*refused);
                return nullptr;
            }
        }
        return hero;
    } catch (const std::exception& error) {
        why = error.what();
        return nullptr;
    }
}

void MainCharacterDataStorage::Read(const std::string& characterId, ReadCallback callback) {
    platform::cloud::Database* database = ArenaDatabase::Of(services_.database);
    if (database == nullptr) {
        core::DLog::LogError("The cloud database is not available: no hero snapshot can be read");
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable, nullptr); });
        return;
    }
    std::string location;
    // Only the start of the id is compared, so "Bot_Ann_3" goes to the bot path without being
    // parsed as a CharacterId.
    if (characterId.rfind("Bot", 0) == 0) {
        location = GetRefToBot(characterId);
    } else {
        try {
            // Parsing and writing the id again puts the number in its plain form: "dev_Ann_007" is
            // looked up as "dev_Ann_7". The constructor's own message reaches the caller when the
            // id cannot be parsed.
            location = GetRefToCharacterData(CharacterId(characterId).Obtain());
        } catch (const std::invalid_argument& error) {
            const std::string why = error.what();
            ArenaDatabase::AnswerNextFrame([callback, why] { callback(false, why, nullptr); });
            return;
        }
    }
    // Tests the text as it was given, for bots too. It refuses what the parse above lets through,
    // such as a fourth part or an empty device id.
    if (!CharacterId::IsValidId(characterId)) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, kInvalidCharacterIdMessage, nullptr); });
        return;
    }
    // The lambda holds copies of the services and the loggable name instead of this, so the answer
    // does not depend on the storage still existing.
    database->GetValue(location.substr(1), [services = services_, callback, name = CharacterId::LogName(characterId)](TaskResult result,
                                                                                                     DataSnapshot snapshot) {
        if (!result.Completed()) {
            callback(false, OutcomeMessage(result), nullptr);
            return;
        }
        // A completed read without a record is still a failure for the caller, with its own
        // message.
        if (!snapshot.Exists()) {
            callback(false, "Not existed", nullptr);
            return;
        }
        std::string why;
        auto hero = Rebuild(services, snapshot.GetRawJsonValue(), why);
        if (!hero) {
            // The exact reason goes to the log only; the caller gets one fixed message for every
            // refused snapshot.
            core::DLog::LogError(fmt::format("The snapshot of '{0}' is refused: {1}", name, why));
            callback(false, kInvalidSnapshot, nullptr);
            return;
        }
        callback(true, "", std::move(hero));
    });
}

void TimestampMainCharacterDataStorage::ProcessJsonObj(platform::json::Json& obj) const {
    for (const auto& [key, value] : obj.items()) {
        std::string lowered = key;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
        // The comparison ignores case, so "TS" or "Ts" also blocks the stamp and keeps its value.
        if (lowered == "ts") {
            core::DLog::LogError(
                "TimestampMainCharacterDataStorage: MainCharacterData obj already contains field named 'ts'. Skip adding "
                "timestamp to this obj");
            return;
        }
    }
    // A placeholder that the realtime database replaces with the server's time at the write, so
    // the device's clock plays no part.
    obj["ts"] = platform::json::Json{{".sv", "timestamp"}};
}

// With the name "Ann" and the count 3 this gives "Bot_Ann_3", which has the three parts of a valid
// id and the start Read looks for. The name is not escaped, so one with "_" makes a fourth part
// and Save refuses it.
std::string BotCharacterDataStorage::BotId::Obtain() { return fmt::format("Bot_{0}_{1}", characterName, count); }

// The hero is ignored: the record is named by the storage's botId, whichever hero is saved.
std::string BotCharacterDataStorage::GetCharacterId(const userdata::MainCharacterData&) { return botId.Obtain(); }

// Sends the inherited Save to the bot path, the same one Read uses for ids starting with "Bot".
std::string BotCharacterDataStorage::GetRefToCharacterData(const std::string& characterId) const { return GetRefToBot(characterId); }

void BotProgressStorage::Save(const std::string& botId, std::string json, MainCharacterDataStorage::SaveCallback callback) const {
    platform::cloud::Database* database = ArenaDatabase::Of(database_);
    if (database == nullptr) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable); });
        return;
    }
    if (!CharacterId::IsValidId(botId)) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, kInvalidCharacterIdMessage); });
        return;
    }
    // The JSON is passed on as given, without a parse or a size check. This path has no leading
    // slash, so nothing is cut off it.
    database->SetRawJsonValue("arena/config/bots/progress/" + botId, std::move(json),
                              [callback](TaskResult result) { callback(result.Completed(), MainCharacterDataStorage::OutcomeMessage(result)); });
}

// The inherited Save and Read reach the raid's records through this override. The id is appended
// directly, so the constant must end with its separator.
std::string RaidMainCharacterDataStorage::GetRefToCharacterData(const std::string& characterId) const {
    return std::string(path_to_main_character_data) + characterId;
}

std::string RaidMainCharacterDataStorage::GetRefToBot(const std::string& characterId) const { return std::string(path_to_bot) + characterId; }

const std::vector<std::string>& RaidMainCharacterDataStorage::GetFieldNamesToRemove() const { return kRaidFieldNamesToRemove; }

}  // namespace features
