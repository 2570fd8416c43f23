/*
 * Tests the arena duel records at three levels: the limits of the in-memory store, the bytes that
 * wrap its text in a file, and the cache that loads and saves that file. Changes made through the
 * cache reach the file without a separate save call, and a new cache over the same folder stands
 * for a restart of the game. A file that cannot be used is renamed, logged and replaced by empty
 * records. RecordFolder supplies the temporary folder, the manual clock and the services for the
 * file tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaRecordFile.h"
#include "features/arena/RecordCacheData.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ArenaLeaderboardRowData;
using features::ArenaRecordFile;
using features::RecordCacheData;

// Fills in the user id alone, which is enough because the store tests compare rows by that id.
ArenaLeaderboardRowData Row(const std::string& userId) {
    ArenaLeaderboardRowData row;
    row.userId = userId;
    return row;
}

// Keeps the order of the rows, so a comparison checks newest first as well as which rows were
// kept.
std::vector<std::string> UserIds(const std::vector<ArenaLeaderboardRowData>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.userId);
    return ids;
}

// The store keeps five duels a hero, newest first, and four heroes; asking
// for a hero without records stores nothing.
TEST(ArenaRecordCache, KeepsFiveDuelsOfFourHeroes) {
    RecordCacheData records;
    // Six duels for five places: o6 ends up in front and o1, the oldest, drops out.
    for (const char* opponent : {"o1", "o2", "o3", "o4", "o5", "o6"}) records.AddRecord("hero1", Row(opponent));
    EXPECT_EQ(UserIds(records.GetRecord("hero1")), (std::vector<std::string>{"o6", "o5", "o4", "o3", "o2"}));

    EXPECT_TRUE(records.GetRecord("nobody").empty());
    // Reading must not insert an empty entry, as operator[] on a map would. Such an entry would
    // use up one of the four places for heroes.
    EXPECT_FALSE(records.recordDict.contains("nobody"));

    for (const char* hero : {"hero2", "hero3", "hero4"}) records.AddRecord(hero, Row("x"));
    // The store is full with four heroes, but hero1 is already among them, so no place is needed
    // and nothing is dropped.
    records.AddRecord("hero1", Row("o7"));
    EXPECT_EQ(records.recordDict.size(), 4u) << "a known hero's duel drops nobody";
    // A fifth hero does not push out just the oldest one: the whole store is emptied first, which
    // leaves hero5 alone.
    records.AddRecord("hero5", Row("y"));
    EXPECT_EQ(records.recordDict.size(), 1u) << "a fifth hero drops the other four";
    EXPECT_EQ(UserIds(records.GetRecord("hero5")), (std::vector<std::string>{"y"}));
}

// A running duel is held until it is removed or the hero's records reset.
TEST(ArenaRecordCache, HoldsTheRunningDuelUntilRemovedOrReset) {
    RecordCacheData records;
    EXPECT_EQ(records.GetLastArenaOpponentInfo("hero1"), nullptr);
    // Removing returns whether there was something to remove, so it gives false here and again
    // after the duel has been taken out.
    EXPECT_FALSE(records.RemoveOpponentInfo("hero1"));
    features::LastArenaOpponentInfo info;
    info.ArenaOpponentInfo.opponentId = "d_Bea_5";
    info.duelId = "duel-1";
    records.AddOpponentInfo("hero1", info);
    // A finished duel goes into the list without touching the running one, which stays until it is
    // removed by name of the hero.
    records.AddRecord("hero1", Row("d_Bea_4"));
    ASSERT_NE(records.GetLastArenaOpponentInfo("hero1"), nullptr);
    EXPECT_EQ(records.GetLastArenaOpponentInfo("hero1")->duelId, "duel-1");
    EXPECT_EQ(records.GetLastArenaOpponentInfo("hero2"), nullptr);
    EXPECT_TRUE(records.RemoveOpponentInfo("hero1"));
    EXPECT_EQ(records.GetLastArenaOpponentInfo("hero1"), nullptr);
    EXPECT_FALSE(records.RemoveOpponentInfo("hero1"));

    records.AddOpponentInfo("hero1", info);
    // One reset clears both the running duel and the list of finished ones for this hero.
    records.ResetRecord("hero1");
    EXPECT_EQ(records.GetLastArenaOpponentInfo("hero1"), nullptr);
    EXPECT_TRUE(records.GetRecord("hero1").empty());
}

// The file's bytes: the header record, the string record with its length in
// groups of seven bits (lowest first), the text, the end record.
TEST(ArenaRecordFileBytes, WrapTheTextAsOneStringObject) {
    // The length 17 is passed explicitly, because the text holds zero bytes and would otherwise
    // end at the first of them.
    const std::string header("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    const std::string stringRecord("\x06\x01\x00\x00\x00", 5);
    // The literals are split because a hex escape takes in every hex digit that follows, so
    // "\x02ab" would be read as one escape.
    EXPECT_EQ(ArenaRecordFile::Wrap("ab"), header + stringRecord + "\x02" "ab" "\x0B");
    const std::string long200(200, 'z');
    // 200 is 1 * 128 + 72. The low seven bits come first with the high bit set, as more follows:
    // 72 + 128 = 0xC8, then 0x01.
    EXPECT_EQ(ArenaRecordFile::Wrap(long200), header + stringRecord + "\xC8\x01" + long200 + "\x0B");
    const std::string long16384(16384, 'z');
    // Offset 22 is where the length starts, after 17 header bytes and 5 of the string record.
    // 16384 is 128 * 128, so two groups are zero and the third is 1: three bytes.
    EXPECT_EQ(ArenaRecordFile::Wrap(long16384).substr(22, 3), std::string("\x80\x80\x01", 3));

    // The sizes 0, 2, 200 and 16384 cover an empty text and lengths of one, two and three bytes on
    // the way back.
    for (const std::string& text : {std::string(), std::string("{}"), long200, long16384}) {
        std::string why;
        EXPECT_EQ(ArenaRecordFile::Unwrap(ArenaRecordFile::Wrap(text), why), text) << text.size() << ": " << why;
    }
}

// A stream that is not exactly one string object is refused.
TEST(ArenaRecordFileBytes, RefuseADamagedStream) {
    // The text is 7 bytes long, so the byte at offset 22 is 7. The variants below each change one
    // thing in this good stream.
    const std::string good = ArenaRecordFile::Wrap("{\"a\":1}");
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string otherHeader = good;
    otherHeader[1] = 2;
    std::string longerPrefix = good;
    // Claims 127 bytes where only the 7 of the text and the end record follow.
    longerPrefix[22] = 0x7F;
    std::string shorterPrefix = good;
    // Claims 3 bytes, so the fourth text byte stands where the end record is expected.
    shorterPrefix[22] = 0x03;
    std::string noEnd = good;
    noEnd.back() = 0x0C;
    const Case cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 10)},
        {"another header", otherHeader},
        {"no string record", good.substr(0, 17) + std::string("\x07\x01\x00\x00\x00\x00\x0B", 7)},
        {"a length past the file", longerPrefix},
        {"bytes after the string", shorterPrefix},
        {"a prefix never ending", good.substr(0, 22) + std::string(6, '\x80')},
        {"no end record", noEnd},
        {"cut before the end", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
    };
    for (const Case& c : cases) {
        std::string why;
        // A refusal is an empty optional with a reason in why. Both are checked, since an empty
        // text is a valid result and cannot stand for failure.
        EXPECT_EQ(ArenaRecordFile::Unwrap(c.bytes, why), std::nullopt) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// A folder on disk with what a cache needs to use it. The order of the members matters: folder
// opens the path of temp, and time is built on clock.
struct RecordFolder {
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    features::SnapshotServices services;

    // Each call builds a new file object and a new cache over the same folder, so a second call
    // acts as a later run of the game. Services have to be set before the call, as they are handed
    // over here.
    std::unique_ptr<features::ArenaLeaderBoardCacheData> Cache(const std::string& hero) {
        features::ArenaLeaderBoardCacheData::RecordSetup setup;
        setup.file = std::make_shared<ArenaRecordFile>(*folder, services);
        // Captures the hero by value, because the cache calls this after the parameter has gone
        // out of scope.
        setup.userId = [hero] { return hero; };
        return std::make_unique<features::ArenaLeaderBoardCacheData>(time, nullptr, std::move(setup));
    }
    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            if (entry.path().filename().string().starts_with("arena.data.corrupt-")) names.push_back(entry.path().filename().string());
        return names;
    }
};

std::shared_ptr<userdata::MainCharacterData> Hero(const std::string& name, int32_t level, int32_t groupId) {
    auto hero = std::make_shared<userdata::MainCharacterData>();
    hero->displayName = name;
    hero->level = level;
    hero->groupId = groupId;
    return hero;
}

// A duel with its replay, and a running duel, come back from the file in a
// later run; the records follow the selected hero.
TEST(ArenaRecordFileStore, RecordsAndTheRunningDuelSurviveARestart) {
    RecordFolder place;
    {
        // Lives in its own block, so it is destroyed before the next cache is made and the values
        // read later can only come from the file.
        auto cache = place.Cache("hero1");
        EXPECT_TRUE(cache->GetRowDatas(features::ArenaPreparationTabType::RECORD).empty());
        features::ArenaOpponentInfo opponent{"d_Bea_5", Hero("Bea", 12, 3), {}, 42};
        opponent.UserSeasonProgress.s = 17;
        features::ArenaReplayData replay;
        battle::InputData input;
        input.frame = 30;
        input.actionType = 2;
        // A JSON text inside the JSON file, so its quotes have to be escaped on writing and
        // restored on reading.
        input.parameter = R"({"role":"m"})";
        replay.inputs["m"] = {input};
        replay.mainCharacterData = Hero("Me", 10, 1);
        // The replay and the opponent share one hero object in memory. After the reload both
        // places are checked for a hero of their own.
        replay.opponentData = opponent.MainCharacterData;
        replay.arenaResultData.TierAfter = userdata::ArenaTier::SILVER;
        replay.arenaResultData.starChanged = 2;
        replay.randomSeed = 1234;
        cache->AddRecord(true, opponent, replay);
        // A default opponent names nobody, so this call must add no row: the reload below finds
        // one, not two.
        cache->AddRecord(false, features::ArenaOpponentInfo{}, std::nullopt);
        cache->SetOpponentInfo(opponent, "duel-9");
    }
    EXPECT_TRUE(place.folder->Exists(ArenaRecordFile::kFileName));
    auto cache = place.Cache("hero1");
    const auto rows = cache->GetRowDatas(features::ArenaPreparationTabType::RECORD);
    ASSERT_EQ(rows.size(), 1u) << "a duel without an opponent is not recorded";
    const ArenaLeaderboardRowData& row = rows.front();
    EXPECT_EQ(row.userId, "d_Bea_5");
    EXPECT_EQ(row.displayName, "Bea");
    EXPECT_EQ(row.level, 12);
    // The row takes its character id from the hero's groupId, 3, while rank and stars come from
    // the opponent's 42 and 17.
    EXPECT_EQ(row.characterId, 3);
    EXPECT_EQ(row.rank, 42);
    EXPECT_EQ(row.stars, 17);
    EXPECT_TRUE(row.isWin);
    ASSERT_TRUE(row.ArenaReplayData);
    EXPECT_EQ(row.ArenaReplayData->randomSeed, 1234);
    ASSERT_EQ(row.ArenaReplayData->inputs.at("m").size(), 1u);
    EXPECT_EQ(row.ArenaReplayData->inputs.at("m")[0].frame, 30);
    EXPECT_EQ(row.ArenaReplayData->inputs.at("m")[0].parameter, R"({"role":"m"})");
    ASSERT_NE(row.ArenaReplayData->mainCharacterData, nullptr);
    EXPECT_EQ(row.ArenaReplayData->mainCharacterData->displayName, "Me");
    ASSERT_NE(row.ArenaReplayData->opponentData, nullptr);
    EXPECT_EQ(row.ArenaReplayData->opponentData->displayName, "Bea");
    EXPECT_EQ(row.ArenaReplayData->arenaResultData.TierAfter, userdata::ArenaTier::SILVER);
    EXPECT_EQ(row.ArenaReplayData->arenaResultData.starChanged, 2);
    ASSERT_NE(cache->GetLastOpponentInfo(), nullptr);
    EXPECT_EQ(cache->GetLastOpponentInfo()->duelId, "duel-9");
    EXPECT_EQ(cache->GetLastOpponentInfo()->ArenaOpponentInfo.UserSeasonProgress.s, 17);
    ASSERT_NE(cache->GetLastOpponentInfo()->ArenaOpponentInfo.MainCharacterData, nullptr);

    // Another hero sees no rows from the same file, so records are looked up by the selected hero.
    EXPECT_TRUE(place.Cache("hero2")->GetRowDatas(features::ArenaPreparationTabType::RECORD).empty());
    cache->RemoveLastOpponent();
    // A new cache no longer finds the duel, which shows that the removal was written to the file
    // and not just made in memory.
    EXPECT_EQ(place.Cache("hero1")->GetLastOpponentInfo(), nullptr);
}

// A file the game cannot use is kept aside and the records start empty;
// the next change writes a good file.
TEST(ArenaRecordFileStore, ADamagedFileIsKeptAsideAndReplaced) {
    // Wraps the text correctly, so those cases get past the byte checks and fail on what the text
    // says.
    const auto recordWith = [](const std::string& text) { return ArenaRecordFile::Wrap(text); };
    // A readable file with one running duel for hero h. It is used twice: refused with a failing
    // hero check, and accepted at the end without one.
    const std::string heroText = R"({"recordDict":{},"lastOpponentInfos":{"h":{"duelId":"d","ArenaOpponentInfo":)"
                                 R"({"opponentId":"o","rank":1,"UserSeasonProgress":{},"MainCharacterData":{"displayName":"Bea"}}}}})";
    struct Case {
        const char* name;
        std::string bytes;
        bool refuseHeroes;
    };
    const Case cases[] = {
        {"not a stream", "{\"recordDict\":{}}", false},
        {"not JSON inside", recordWith("{recordDict"), false},
        {"a list of records that is not a list", recordWith(R"({"recordDict":{"h":{}},"lastOpponentInfos":{}})"), false},
        {"a record missing a member", recordWith(R"({"recordDict":{"h":[{"userId":"o"}]},"lastOpponentInfos":{}})"), false},
        {"six records of a hero",
         recordWith(R"({"recordDict":{"h":[{},{},{},{},{},{}]},"lastOpponentInfos":{}})"), false},
        {"an opponent the checks refuse", recordWith(heroText), true},
        {"larger than the limit", std::string(ArenaRecordFile::kMaxFileBytes + 1, 'x'), false},
    };
    for (const Case& c : cases) {
        // A new log and a new folder for each case, so the count of set-aside copies starts from
        // zero.
        test_support::LogCapture log;
        RecordFolder place;
        // The check answers with a reason to refuse a hero. It has to be in place before the cache
        // is built, which takes the services along.
        if (c.refuseHeroes)
            place.services.check = [](userdata::MainCharacterData&) -> std::optional<std::string> { return "unknown hero group"; };
        place.temp.Write(ArenaRecordFile::kFileName, c.bytes);
        auto cache = place.Cache("h");
        EXPECT_TRUE(cache->Records().recordDict.empty()) << c.name;
        EXPECT_TRUE(cache->Records().lastOpponentInfos.empty()) << c.name;
        EXPECT_EQ(place.CorruptCopies().size(), 1u) << c.name;
        // The bad file was moved, not copied, so its old name is free for the next write.
        EXPECT_FALSE(place.folder->Exists(ArenaRecordFile::kFileName)) << c.name;
        EXPECT_FALSE(log.Errors().empty()) << c.name;
        // There is nothing to reset for h, yet the call counts as a change and writes a new file.
        cache->ResetRecord("h");
        EXPECT_TRUE(place.folder->Exists(ArenaRecordFile::kFileName)) << c.name;
        EXPECT_EQ(place.CorruptCopies().size(), 1u) << c.name << ": the new file is read";
    }
    // The opponent refused above reads when the checks pass it.
    RecordFolder place;
    // The same bytes as in the refused case but with no check set, so the refusal came from the
    // check and not from the text.
    place.temp.Write(ArenaRecordFile::kFileName, ArenaRecordFile::Wrap(heroText));
    ASSERT_NE(place.Cache("h")->GetLastOpponentInfo(), nullptr);
    EXPECT_TRUE(place.CorruptCopies().empty());
}

}  // namespace GAME_FILE_LOCAL
