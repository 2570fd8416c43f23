#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/raidboss/RaidCloudRecords.h"

namespace config {
class GameConfigConstant;
}
namespace platform::cloud {
class CloudService;
}

// The raid's own realtime-database instance: its hero snapshots and bot
// copies, the seasonal reward flags, the global kill counts and the claimed
// global milestones. Season ids come from the season-data function, asked
// afresh by every operation; every answer arrives on the game thread, and an
// unavailable database answers "Database not available".
namespace features::raid {

class HttpEndPoints;

class RaidDatabase {
public:
    // The instance at the address; null while the cloud is not there or
    // serves no instance at it (logged once asked).
    static DatabaseSource Obtain(std::function<platform::cloud::CloudService*()> cloud, std::string databaseUrl);
    // The instance at the configuration's "firebaseDatabaseUrlOfRaid".
    static DatabaseSource Obtain(std::function<platform::cloud::CloudService*()> cloud, const config::GameConfigConstant& gcc);
};

// A raid bot copy, saved under the bot's id in the raid's bot path.
class RaidBotCharacterDataStorage final : public RaidMainCharacterDataStorage {
public:
    using BotId = BotCharacterDataStorage::BotId;

    RaidBotCharacterDataStorage(BotId botId, SnapshotServices services)
        : RaidMainCharacterDataStorage(std::move(services)), botId(std::move(botId)) {}

    std::string GetCharacterId(const userdata::MainCharacterData& mcd) override;
    std::string GetRefToCharacterData(const std::string& characterId) const override;

    BotId botId;
};

// A raid bot's ranking progress, written raw at
// "/raid/config/bots/ranking/progresses/{difficulty}/{bot}".
class RaidBotProgressStorage {
public:
    explicit RaidBotProgressStorage(DatabaseSource database) : database_(std::move(database)) {}
    // On success the message is the character id followed by ".json".
    void Save(RaidDifficulty di, const std::string& botId, std::string json, const std::string& charId,
              MainCharacterDataStorage::SaveCallback callback) const;

private:
    DatabaseSource database_;
};

// The seasonal reward flag of the previous season:
// "raid/seasons/{season}/{difficulty}/usersWhoClaimRewardStatus/{user}".
class EndSeasonReward {
public:
    enum class Status { Unknown = 0, AlreadyClaimed = 1, YetToBeClaimed = 2 };
    using StatusCallback = std::function<void(bool success, const std::string& message, Status status)>;
    using ClaimCallback = std::function<void(bool success, const std::string& message)>;

    EndSeasonReward(DatabaseSource database, std::shared_ptr<const HttpEndPoints> endPoints)
        : database_(std::move(database)), endPoints_(std::move(endPoints)) {}

    void ReadStatus(RaidDifficulty di, const std::string& uid, StatusCallback callback) const;
    void ReadStatus(int32_t seasonId, RaidDifficulty di, const std::string& uid, StatusCallback callback) const;
    void Claim(RaidDifficulty di, const std::string& uid, ClaimCallback callback) const;
    void Claim(int32_t seasonId, RaidDifficulty di, const std::string& uid, ClaimCallback callback) const;

    static std::string PathOf(int32_t seasonId, RaidDifficulty di, const std::string& uid);

private:
    DatabaseSource database_;
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

// The bosses all players killed in a season and difficulty:
// "raid/seasons/{season}/{difficulty}/globalProgress/bk", written by the
// cloud's functions only.
class GlobalProgress {
public:
    using KillCallback = std::function<void(bool success, const std::string& message, int32_t kills)>;

    GlobalProgress(DatabaseSource database, std::shared_ptr<const HttpEndPoints> endPoints)
        : database_(std::move(database)), endPoints_(std::move(endPoints)) {}

    void ReadCurrentSeasonKill(RaidDifficulty difficulty, KillCallback callback) const;
    void ReadPreviousSeasonKill(RaidDifficulty difficulty, KillCallback callback) const;
    void ReadKill(int32_t seasonId, RaidDifficulty difficulty, KillCallback callback) const;

    static std::string PathOf(int32_t seasonId, RaidDifficulty difficulty);

private:
    DatabaseSource database_;
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

// The global milestones a user claimed, in claim order.
struct GlobalRewardStatus {
    GlobalRewardStatus() = default;
    // The ids held in the stored text; an empty text holds none.
    GlobalRewardStatus(bool isAvailable, const std::string& progressRaw)
        : isAvailable(isAvailable), progress(ReadProgressData(progressRaw)) {}
    GlobalRewardStatus(bool isAvailable, std::vector<int32_t> progress) : isAvailable(isAvailable), progress(std::move(progress)) {}

    // The pieces between "," that read as 32-bit integers, once spaces and
    // double quotes are gone; the others are skipped.
    static std::vector<int32_t> ReadProgressData(std::string_view raw);

    bool isAvailable = false;
    std::vector<int32_t> progress;
};

// The claimed milestones of the current season:
// "raid/seasons/{season}/{difficulty}/usersClaimGlobalRewardStatus/{user}",
// one JSON text of ids joined by ",". A claim reads the list, then replaces
// it with the id appended.
class GlobalReward {
public:
    using StatusCallback = std::function<void(bool success, const std::string& message, const GlobalRewardStatus& status)>;

    GlobalReward(DatabaseSource database, std::shared_ptr<const HttpEndPoints> endPoints)
        : database_(std::move(database)), endPoints_(std::move(endPoints)) {}

    void ReadStatus(RaidDifficulty difficulty, const std::string& uid, StatusCallback callback) const;
    void ReadStatus(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid, StatusCallback callback) const;
    void Claim(RaidDifficulty difficulty, const std::string& uid, int32_t rewardId, StatusCallback callback) const;
    void Claim(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid, std::vector<int32_t> rewardIds,
               StatusCallback callback) const;

    // The ids in decimal joined by ","; empty for none.
    static std::string ConvertToRawData(const std::vector<int32_t>& rewardIds);
    static std::string PathOf(int32_t seasonId, RaidDifficulty difficulty, const std::string& uid);

private:
    DatabaseSource database_;
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

}  // namespace features::raid
