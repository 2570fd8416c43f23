/*
 * Checks how a hero's reduced copy is written to the database and read back, and how its record id
 * is built from device, name and creation time. The storages run against an in-memory database
 * whose values, write faults and pending answers the tests control, with fixed functions supplying
 * level and power. A test starts a save or a read and then delivers its answer with a flush, a
 * tick or both. Stored text is checked on reading, and a failed read gives a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "features/arena/api/CharacterId.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"
#include "support/features/ArenaCloudFixture.h"
#include "support/features/FakeArenaDatabase.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::BotCharacterDataStorage;
using features::CharacterId;
using features::MainCharacterDataStorage;

// The default hero has the id dev1_Ann_77, which the database paths in the tests spell out.
userdata::MainCharacterData Hero(const std::string& name = "Ann") {
    userdata::MainCharacterData hero;
    hero.SetDeviceId("dev1");
    hero.SetDisplayName(name);
    hero.SetTimeCreateCharacter(77);
    return hero;
}

class Snapshots : public test_support::ArenaCloudFixture {
protected:
    // The database function captures the fixture, so a storage built from these services must not
    // outlive the test. Level 12 and power 3400 are fixed here and do not come from the hero,
    // which makes them easy to recognise in a stored copy.
    features::SnapshotServices Services() {
        features::SnapshotServices services;
        services.database = [this] { return &database; };
        services.level = [](const userdata::MainCharacterData&) { return 12; };
        services.power = [](userdata::MainCharacterData&) -> int64_t { return 3400; };
        return services;
    }

    struct Read {
        bool success = false;
        std::string message;
        std::shared_ptr<userdata::MainCharacterData> hero;
    };
    // Both steps are needed: some failures are answered on a tick without the database, while a
    // real read is answered by the flush. An empty result means that no callback ran. The callback
    // writes to a local variable, so the answer has to arrive before the return.
    std::optional<Read> ReadBack(MainCharacterDataStorage& storage, const std::string& id) {
        std::optional<Read> read;
        storage.Read(id, [&](bool success, const std::string& message, std::shared_ptr<userdata::MainCharacterData> hero) {
            read = Read{success, message, std::move(hero)};
        });
        Tick();
        database.Flush();
        return read;
    }

    test_support::FakeArenaDatabase database;
};

TEST(ArenaCharacterId, BuildsAndParses) {
    EXPECT_EQ(CharacterId("d", "Ann", 77).Obtain(), "d_Ann_77");
    const CharacterId parsed("d_Ann_77");
    EXPECT_EQ(parsed.deviceId, "d");
    EXPECT_EQ(parsed.characterName, "Ann");
    EXPECT_EQ(parsed.characterCreationTime, 77);
    // An id is split at its underscores, and the third part is read as the creation time. With an
    // underscore in the name, d_Ann_Lee_77 yields Lee in that place, which the encoding done by
    // CharacterId::Of avoids.
    const struct {
        const char* raw;
        const char* error;
    } bad[] = {
        {"d_Ann", "Incorrect format of raw character id: 'd_Ann'"},
        {"d_Ann_x", "Incorrect char creation time: 'x'"},
        {"d_Ann_Lee_77", "Incorrect char creation time: 'Lee'"},
    };
    for (const auto& c : bad) {
        try {
            CharacterId id(c.raw);
            // Reached only if the constructor accepted the id.
            ADD_FAILURE() << c.raw;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    CharacterId::SetDeviceUniqueId("this-device");
    EXPECT_EQ(CharacterId("Ann", 5).Obtain(), "this-device_Ann_5");
    // The device id is static, so it is cleared before later tests can pick it up.
    CharacterId::SetDeviceUniqueId("");
    // Names saved before the name rule keep an id that a record key can hold.
    EXPECT_EQ(CharacterId::Of(Hero("Ann_Lee.2")).Obtain(), "dev1_Ann%5FLee%2E2_77");
    EXPECT_TRUE(CharacterId::IsValidId(CharacterId::Of(Hero("A/b#c$[d]%")).Obtain()));
    EXPECT_EQ(BotCharacterDataStorage::BotId("Knight", 3).Obtain(), "Bot_Knight_3");
}

TEST_F(Snapshots, SaveWritesTheReducedCopyUnderTheId) {
    MainCharacterDataStorage storage(Services());
    std::optional<std::pair<bool, std::string>> saved;
    storage.Save(Hero(), [&](bool success, const std::string& message) { saved = {success, message}; });
    database.Flush();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->first) << saved->second;
    const std::string path = "arena/usersData/mainCharactersData/dev1_Ann_77";
    // Checked before the lookup below, because operator[] would add an empty record for a missing
    // path.
    ASSERT_TRUE(database.values.count(path));
    const auto snapshot = platform::json::Parse(database.values[path]);
    EXPECT_EQ(snapshot["level"], 12);
    EXPECT_EQ(snapshot["power"], 3400);
    EXPECT_EQ(snapshot["displayName"], "Ann");
    for (const char* removed : {"dailyLoginDatas", "dailyQuestData", "dungeonWatchVodData", "featureUnlocked", "firstTopUpBoughtData",
                                "hellModeData", "highestValueData", "levelUpPackageBoughtData", "newSubscribePackageBoughtDatas",
                                "piggyBankData", "shopVendorData", "subscribePackageBoughtDatas", "tutorialData", "videoPoint"})
        EXPECT_FALSE(snapshot.contains(removed)) << removed;
    // The plain storage writes no timestamp, unlike the timestamp and raid storages.
    EXPECT_FALSE(snapshot.contains("ts"));

    auto read = ReadBack(storage, "dev1_Ann_77");
    ASSERT_TRUE(read && read->success) << (read ? read->message : "no answer");
    EXPECT_EQ(read->hero->GetDisplayName(), "Ann");
    // The level computed by the service at save time is what a reader finds in the hero's own
    // field.
    EXPECT_EQ(read->hero->level, 12);
}

TEST_F(Snapshots, TimestampsBotsAndTheRaid) {
    features::TimestampMainCharacterDataStorage stamped(Services());
    stamped.Save(Hero(), [](bool, const std::string&) {});
    database.Flush();
    // This object is the Firebase Realtime Database placeholder that the server replaces with its
    // own time. The in-memory database keeps it as written.
    EXPECT_EQ(platform::json::Parse(database.values["arena/usersData/mainCharactersData/dev1_Ann_77"])["ts"],
              platform::json::Json({{".sv", "timestamp"}}));
    test_support::LogCapture log;
    // The clash is found regardless of case: an object that holds TS gets no ts beside it, and an
    // error is logged instead.
    platform::json::Json holding = {{"TS", 1}};
    stamped.ProcessJsonObj(holding);
    EXPECT_FALSE(holding.contains("ts"));
    EXPECT_EQ(log.CountErrors("already contains field named 'ts'"), 1);

    // A bot's copy goes under the id given to the storage, not under one built from the hero, and
    // into the configuration branch instead of the players' branch.
    BotCharacterDataStorage bot(BotCharacterDataStorage::BotId("Knight", 3), Services());
    bot.Save(Hero(), [](bool, const std::string&) {});
    database.Flush();
    EXPECT_TRUE(database.values.count("arena/config/bots/mainCharactersData/Bot_Knight_3"));
    auto read = ReadBack(stamped, "Bot_Knight_3");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->success) << "a Bot id is read from the bot copies, without parsing";

    features::RaidMainCharacterDataStorage raid(Services());
    raid.Save(Hero(), [](bool, const std::string&) {});
    database.Flush();
    // The raid has a branch of its own and also drops the duel data and the creation time. The
    // creation time still appears in the record's id.
    const auto raidSnapshot = platform::json::Parse(database.values["raid/usersData/mainCharactersData/dev1_Ann_77"]);
    EXPECT_FALSE(raidSnapshot.contains("duelArenaData"));
    EXPECT_FALSE(raidSnapshot.contains("timeCreateCharacter"));
    EXPECT_TRUE(raidSnapshot.contains("ts"));
}

TEST_F(Snapshots, OtherPlayersSnapshotsAreOutsideInput) {
    MainCharacterDataStorage storage(Services());
    storage.Save(Hero(), [](bool, const std::string&) {});
    database.Flush();
    const std::string good = database.values["arena/usersData/mainCharactersData/dev1_Ann_77"];
    // A valid snapshot with one section replaced, so the type hint is the only thing that can make
    // it fail.
    auto hinted = platform::json::Parse(good);
    hinted["worldMapData"] = {{"__type__", "Some.Other.Class, elsewhere"}, {"__value__", platform::json::Json::object()}};
    // Each text is refused for a different reason, yet the reader gets the same message and no
    // hero. The letters of the large case alone take up 5 MiB, and the deep case nests 70 arrays.
    const struct {
        const char* name;
        std::string stored;
    } cases[] = {
        {"not JSON", "{"},
        {"wrong type", R"({"level":"twelve"})"},
        {"unknown type hint", hinted.dump()},
        {"too large", R"({"displayName":")" + std::string(5 * 1024 * 1024, 'x') + "\"}"},
        {"too deep", std::string(70, '[') + std::string(70, ']')},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        database.values["arena/usersData/mainCharactersData/dev2_Bo_5"] = c.stored;
        auto read = ReadBack(storage, "dev2_Bo_5");
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_FALSE(read->success) << c.name;
        EXPECT_EQ(read->message, "Invalid snapshot") << c.name;
        EXPECT_EQ(read->hero, nullptr) << c.name;
        EXPECT_EQ(log.CountErrors("'Bo'"), 1) << c.name << ": the log names the player by name only";
    }

    auto services = Services();
    // The check runs on a hero that could be read and may still refuse it. Its own text stays out
    // of the message given to the caller.
    services.check = [](userdata::MainCharacterData&) -> std::optional<std::string> { return "equipment 99 is unknown"; };
    MainCharacterDataStorage checked(services);
    database.values["arena/usersData/mainCharactersData/dev2_Bo_5"] = good;
    auto refused = ReadBack(checked, "dev2_Bo_5");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, "Invalid snapshot");
}

TEST_F(Snapshots, FailuresOfIdsReadsAndTheDatabase) {
    MainCharacterDataStorage storage(Services());
    // The first two ids fail while they are parsed. The third has three proper parts, but a dot
    // cannot be part of a record key. The fourth is a valid id without a record.
    const struct {
        const char* id;
        const char* message;
    } cases[] = {
        {"dev2_Bo", "Incorrect format of raw character id: 'dev2_Bo'"},
        {"dev2_Bo_x", "Incorrect char creation time: 'x'"},
        {"dev2_B.o_5", "Invalid character id"},
        {"dev9_Nobody_1", "Not existed"},
    };
    for (const auto& c : cases) {
        auto read = ReadBack(storage, c.id);
        ASSERT_TRUE(read.has_value()) << c.id;
        EXPECT_FALSE(read->success) << c.id;
        EXPECT_EQ(read->message, c.message) << c.id;
    }

    // The fault is set by path, so it hits this hero's record. The database's text reaches the
    // caller inside a longer message, with two line breaks at its end.
    database.writeFaults["arena/usersData/mainCharactersData/dev1_Ann_77"] = "Permission denied";
    std::optional<std::string> message;
    storage.Save(Hero(), [&](bool, const std::string& text) { message = text; });
    database.Flush();
    EXPECT_EQ(message, "Faulted, exception: Permission denied\n\n");

    auto offline = Services();
    // A null database turns into a failure that is delivered on the next tick, after Save has
    // returned.
    offline.database = []() -> platform::cloud::Database* { return nullptr; };
    MainCharacterDataStorage unavailable(offline);
    test_support::LogCapture log;
    message.reset();
    unavailable.Save(Hero(), [&](bool, const std::string& text) { message = text; });
    EXPECT_FALSE(message.has_value()) << "nothing answers inside the call";
    Tick();
    EXPECT_EQ(message, "Database not available");
    auto read = ReadBack(unavailable, "dev1_Ann_77");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->message, "Database not available");
}

}  // namespace GAME_FILE_LOCAL
