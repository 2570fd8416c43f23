#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/CharacterId.h"
#include "platform/json/JsonFwd.h"

namespace platform::cloud {
class RemoteConfig;
struct TaskResult;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// What a snapshot needs of the rest of the game: the hero's level and power
// (written into the copy), the remote switches of section compression, and
// the check of a snapshot read from the cloud.
struct SnapshotServices {
    DatabaseSource database;
    std::function<int32_t(const userdata::MainCharacterData&)> level;
    std::function<int64_t(userdata::MainCharacterData&)> power;
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
    // Why another player's hero cannot be used (an id its tables do not
    // know, a stat that is not finite); none when it can.
    std::function<std::optional<std::string>(userdata::MainCharacterData&)> check;
};

// The hero snapshots other players meet, in the arena's paths of the default
// database: the player's reduced copy uploaded under its character id, and
// copies read back by id ("Bot..." ids from the bot copies). Every answer
// arrives on the game thread, a frame later at the earliest; an unavailable
// database answers "Database not available".
class MainCharacterDataStorage {
public:
    using SaveCallback = std::function<void(bool success, const std::string& message)>;
    using ReadCallback =
        std::function<void(bool success, const std::string& message, std::shared_ptr<userdata::MainCharacterData> hero)>;

    static constexpr std::string_view kPlayerPath = "/arena/usersData/mainCharactersData";
    static constexpr std::string_view kBotPath = "/arena/config/bots/mainCharactersData/";
    // The largest snapshot read; a larger one is refused unread.
    static constexpr std::size_t kMaxSnapshotBytes = 4 * 1024 * 1024;
    static constexpr const char* kInvalidSnapshot = "Invalid snapshot";

    MainCharacterDataStorage() = default;
    explicit MainCharacterDataStorage(SnapshotServices services) : services_(std::move(services)) {}
    virtual ~MainCharacterDataStorage() = default;

    virtual void Save(const userdata::MainCharacterData& mcd, SaveCallback callback);
    virtual void Read(const std::string& characterId, ReadCallback callback);

    // The slots the variants override.
    virtual std::string GetCharacterId(const userdata::MainCharacterData& mcd);
    virtual std::string GetRefToCharacterData(const std::string& characterId) const;
    virtual std::string GetRefToBot(const std::string& characterId) const;
    virtual const std::vector<std::string>& GetFieldNamesToRemove() const;
    virtual void ProcessJsonObj(platform::json::Json& obj) const;

    // How a write or read that did not complete is reported: "Canceled", the
    // fault with its inner fault, or "Incompleted"; empty once completed.
    static std::string OutcomeMessage(const platform::cloud::TaskResult& result);

    // The snapshot text of a hero, by the save's steps; throws on a record
    // that cannot be written.
    std::string Snapshot(const userdata::MainCharacterData& mcd) const;

    // A snapshot text as a hero, or why not.
    static std::shared_ptr<userdata::MainCharacterData> Rebuild(const SnapshotServices& services, const std::string& rawJson,
                                                                std::string& why);
    const SnapshotServices& Services() const { return services_; }

private:

    SnapshotServices services_;
};

// The variant that stamps the snapshot with the database's time of the
// write under "ts", as the raid's copies are.
class TimestampMainCharacterDataStorage : public MainCharacterDataStorage {
public:
    using MainCharacterDataStorage::MainCharacterDataStorage;
    void ProcessJsonObj(platform::json::Json& obj) const override;
};

// A bot copy: saved under the bot's id in the bot path.
class BotCharacterDataStorage final : public MainCharacterDataStorage {
public:
    // "Bot_{name}_{count}", created at time 0.
    class BotId final : public CharacterId {
    public:
        BotId(std::string characterName, int32_t count) : CharacterId("Bot", std::move(characterName), 0), count(count) {}
        std::string Obtain() override;
        int32_t count;
    };

    BotCharacterDataStorage(BotId botId, SnapshotServices services)
        : MainCharacterDataStorage(std::move(services)), botId(std::move(botId)) {}

    std::string GetCharacterId(const userdata::MainCharacterData& mcd) override;
    std::string GetRefToCharacterData(const std::string& characterId) const override;

    BotId botId;
};

// A bot's progress record, written raw at "/arena/config/bots/progress/{bot}".
class BotProgressStorage {
public:
    explicit BotProgressStorage(DatabaseSource database) : database_(std::move(database)) {}
    void Save(const std::string& botId, std::string json, MainCharacterDataStorage::SaveCallback callback) const;

private:
    DatabaseSource database_;
};

// The raid's snapshots: the raid instance's paths, a longer list of removed
// keys and the write time under "ts".
class RaidMainCharacterDataStorage : public TimestampMainCharacterDataStorage {
public:
    static constexpr std::string_view path_to_main_character_data = "/raid/usersData/mainCharactersData/";
    static constexpr std::string_view path_to_bot = "/raid/config/bots/mainCharactersData/";

    using TimestampMainCharacterDataStorage::TimestampMainCharacterDataStorage;
    std::string GetRefToCharacterData(const std::string& characterId) const override;
    std::string GetRefToBot(const std::string& characterId) const override;
    const std::vector<std::string>& GetFieldNamesToRemove() const override;
};

}  // namespace features
