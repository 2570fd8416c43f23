/*
 * Checks the raid operations that read and write database records directly: reward flags, kill
 * counts, milestone lists and bot progress. Those that work on the current or previous season
 * first ask the season-data function for its id, build the record's path from it, and only then
 * touch the database. Tests of these therefore queue a season reply with SeasonIs, start the
 * operation, and call Settle to deliver both stages. Operations given a season id, or needing
 * none, skip the season reply. The fake database keeps its contents for the length of a test, so
 * table-driven tests either clear it or build on the previous row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "support/core/LogCapture.h"
#include "support/features/ArenaCloudFixture.h"
#include "support/features/FakeArenaDatabase.h"

namespace GAME_FILE_LOCAL {

using namespace features::raid;
using userdata::RaidDifficulty;

constexpr const char* kUser = "dev1_Ann_77";

// Doubled braces are fmt's escape for literal ones. SeasonReply(7, 6) gives a result of
// {"int_currentSeasonId":7,"int_previousSeasonId":6} inside a successful envelope.
std::string SeasonReply(int32_t seasonId, int32_t previousSeasonId) {
    return fmt::format(R"({{"statusCode":1,"message":"ok","result":{{"int_currentSeasonId":{0},"int_previousSeasonId":{1}}}}})",
                       seasonId, previousSeasonId);
}

// Filled by the lambdas of the tests; times shows whether an answer came exactly once.
struct Heard {
    int times = 0;
    bool success = false;
    std::string message;
};

// The raid's database on a fake instance, its season ids from a scripted
// season-data function.
class RaidDatabaseOperations : public test_support::ArenaCloudFixture {
protected:
    std::shared_ptr<const HttpEndPoints> endPoints = std::make_shared<LocalHttpEndpoints>("local://cloud", "p", "r");
    test_support::FakeArenaDatabase database;
    // Hands out a plain pointer to the fixture's own database, so the source must not be used
    // after the fixture is gone.
    features::DatabaseSource source = [this] { return &database; };

    // The season-data function's answer to the next operation.
    void SeasonIs(int32_t seasonId = 7, int32_t previousSeasonId = 6) { http.Script({200, SeasonReply(seasonId, previousSeasonId)}); }
    // The season-data answer, then every database answer.
    void Settle() {
        // The order matters: an operation cannot address its record before the season id has
        // arrived, so flushing first would find no request to answer.
        Tick(2);
        database.Flush();
    }
};

TEST_F(RaidDatabaseOperations, SeasonalFlag) {
    // Season 6 is the previous season that SeasonIs reports by default, and Hell appears in the
    // path as 3.
    const std::string path = EndSeasonReward::PathOf(6, RaidDifficulty::Hell, kUser);
    EXPECT_EQ(path, "raid/seasons/6/3/usersWhoClaimRewardStatus/dev1_Ann_77");
    using Status = EndSeasonReward::Status;
    // Only a bare JSON true counts as claimed; the quoted text "true" does not, so that reward can
    // still be claimed. An absent flag is claimable too, with a message of its own. A failed read
    // gives Unknown and blocks the claim, so that an unreadable flag is never taken for an
    // unclaimed one.
    const struct {
        std::optional<std::string> stored;
        bool readFault;
        bool statusSuccess;
        std::string statusMessage;
        Status status;
        bool claimed;
        std::string claimMessage;
    } cases[] = {
        {std::nullopt, false, true, "Status yet to be touched", Status::YetToBeClaimed, true, "Success"},
        {"true", false, true, "Status is claimed", Status::AlreadyClaimed, false, "Already claimed"},
        {"false", false, true, "Status is yet to be claimed", Status::YetToBeClaimed, true, "Success"},
        {"\"true\"", false, true, "Status is yet to be claimed", Status::YetToBeClaimed, true, "Success"},
        {std::nullopt, true, false, "Unknown error", Status::Unknown, false, "Cannot read status"},
    };
    for (const auto& c : cases) {
        const std::string label = c.stored.value_or(c.readFault ? "fault" : "absent");
        // All rows share one database. Leftover values or faults would change the next row's
        // answer, and leftover writes would break its check that a refused claim writes nothing.
        database.values.clear();
        database.readFaults.clear();
        database.writes.clear();
        if (c.stored) database.values[path] = *c.stored;
        if (c.readFault) database.readFaults[path] = "boom";
        Heard status;
        // Empty until the callback runs, so a missing answer cannot pass for one of the statuses.
        std::optional<Status> read;
        SeasonIs();
        EndSeasonReward(source, endPoints).ReadStatus(RaidDifficulty::Hell, kUser, [&](bool ok, const std::string& text, Status s) {
            ++status.times;
            status.success = ok;
            status.message = text;
            read = s;
        });
        Settle();
        EXPECT_EQ(status.times, 1) << label;
        EXPECT_EQ(status.success, c.statusSuccess) << label;
        EXPECT_EQ(status.message, c.statusMessage) << label;
        EXPECT_EQ(read, c.status) << label;

        Heard claim;
        // Each operation makes its own season request, so the claim needs a second scripted reply.
        // It runs on the record as ReadStatus left it.
        SeasonIs();
        EndSeasonReward(source, endPoints).Claim(RaidDifficulty::Hell, kUser, [&](bool ok, const std::string& text) {
            ++claim.times;
            claim.success = ok;
            claim.message = text;
        });
        Settle();
        EXPECT_EQ(claim.times, 1) << label;
        EXPECT_EQ(claim.success, c.claimed) << label;
        EXPECT_EQ(claim.message, c.claimMessage) << label;
        // A successful claim leaves a bare true behind. A refused one must make no write at all,
        // not even one that would store the same value.
        if (c.claimed) EXPECT_EQ(database.values[path], "true") << label;
        else EXPECT_TRUE(database.writes.empty()) << label;
    }
}

TEST_F(RaidDatabaseOperations, NoPreviousSeason) {
    std::vector<std::string> messages;
    // A previous id of -1 means there is none, as in the very first season, whose id is 0. The
    // three operations must then stop with the same message before reading or writing a record.
    SeasonIs(0, -1);
    EndSeasonReward(source, endPoints).ReadStatus(RaidDifficulty::Normal, kUser, [&](bool ok, const std::string& text, auto) {
        EXPECT_FALSE(ok);
        messages.push_back(text);
    });
    Settle();
    SeasonIs(0, -1);
    EndSeasonReward(source, endPoints).Claim(RaidDifficulty::Normal, kUser, [&](bool ok, const std::string& text) {
        EXPECT_FALSE(ok);
        messages.push_back(text);
    });
    Settle();
    SeasonIs(0, -1);
    GlobalProgress(source, endPoints).ReadPreviousSeasonKill(RaidDifficulty::Normal, [&](bool ok, const std::string& text, int32_t kills) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(kills, 0);
        messages.push_back(text);
    });
    Settle();
    EXPECT_EQ(messages, std::vector<std::string>(3, "Previous season not exist"));
    EXPECT_TRUE(database.writes.empty());
}

TEST_F(RaidDatabaseOperations, GlobalKillCount) {
    const std::string path = GlobalProgress::PathOf(7, RaidDifficulty::Normal);
    EXPECT_EQ(path, "raid/seasons/7/1/globalProgress/bk");
    // The count must be a bare whole number within 32 bits: quoted text, a fraction and 2147483648
    // are errors that report 0 kills. An absent record also reports 0 but is a success, since
    // nobody has killed the boss yet; only the flag and message tell the two apart.
    const struct {
        std::optional<std::string> stored;
        bool success;
        std::string message;
        int32_t kills;
    } cases[] = {
        {"12", true, "Success", 12},
        {"\"12\"", false, "Error data", 0},
        {"12.5", false, "Error data", 0},
        {"2147483648", false, "Error data", 0},
        {std::nullopt, true, "Not kill yet", 0},
    };
    for (const auto& c : cases) {
        database.values.clear();
        if (c.stored) database.values[path] = *c.stored;
        Heard heard;
        // Starts at -1 because 0 is an expected answer and would hide a callback that never ran.
        int32_t kills = -1;
        SeasonIs();
        GlobalProgress(source, endPoints).ReadCurrentSeasonKill(RaidDifficulty::Normal, [&](bool ok, const std::string& text, int32_t read) {
            ++heard.times;
            heard.success = ok;
            heard.message = text;
            kills = read;
        });
        Settle();
        const std::string label = c.stored.value_or("absent");
        EXPECT_EQ(heard.times, 1) << label;
        EXPECT_EQ(heard.success, c.success) << label;
        EXPECT_EQ(heard.message, c.message) << label;
        EXPECT_EQ(kills, c.kills) << label;
    }
}

TEST_F(RaidDatabaseOperations, MilestoneClaimsAppendInClaimOrder) {
    const std::string path = GlobalReward::PathOf(7, RaidDifficulty::Hard, kUser);
    EXPECT_EQ(path, "raid/seasons/7/2/usersClaimGlobalRewardStatus/dev1_Ann_77");
    // The rows build on each other, so their order matters and nothing is cleared between them.
    // Claiming 2 stores "2"; claiming 1 appends it, giving "2,1" and not a sorted list; claiming 2
    // again is refused and leaves the text unchanged. The stored value is a JSON string, quotes
    // included.
    const struct {
        int32_t id;
        bool success;
        std::string message;
        std::string stored;
    } claims[] = {
        {2, true, "Success", "\"2\""},
        {1, true, "Success", "\"2,1\""},
        {2, false, "Already claimed", "\"2,1\""},
    };
    for (const auto& c : claims) {
        Heard heard;
        GlobalRewardStatus answered;
        SeasonIs();
        GlobalReward(source, endPoints).Claim(RaidDifficulty::Hard, kUser, c.id, [&](bool ok, const std::string& text, const GlobalRewardStatus& status) {
            ++heard.times;
            heard.success = ok;
            heard.message = text;
            answered = status;
        });
        Settle();
        EXPECT_EQ(heard.times, 1) << c.id;
        EXPECT_EQ(heard.success, c.success) << c.id;
        EXPECT_EQ(heard.message, c.message) << c.id;
        // The status handed to the callback is marked available only when the claim went through.
        EXPECT_EQ(answered.isAvailable, c.success) << c.id;
        EXPECT_EQ(database.values[path], c.stored) << c.id;
    }
    // Id 9 is not in the list, so the refusal can only come from the failed read. Carrying on with
    // an empty list would overwrite the claims already stored.
    database.readFaults[path] = "boom";
    std::string message;
    SeasonIs();
    GlobalReward(source, endPoints).Claim(RaidDifficulty::Hard, kUser, 9, [&](bool, const std::string& text, auto&) { message = text; });
    Settle();
    EXPECT_EQ(message, "Cannot read status");
}

TEST(GlobalRewardStatusText, KeepsTheIdsItHolds) {
    // The reader takes text with or without the JSON quotes, trims spaces, and drops pieces that
    // are no 32-bit integer while keeping the rest: "1,x,,3" gives 1 and 3, and 99999999999 is
    // dropped beside the 7. Negative ids are kept.
    const struct {
        const char* raw;
        std::vector<int32_t> ids;
    } cases[] = {
        {"", {}},
        {"\"1,2,5\"", {1, 2, 5}},
        {"1, 2 ,5", {1, 2, 5}},
        {"\"1,x,,3\"", {1, 3}},
        {"7,99999999999", {7}},
        {"-4", {-4}},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalRewardStatus::ReadProgressData(c.raw), c.ids) << c.raw;
    // The way back joins with bare commas and adds neither spaces nor quotes; an empty list
    // becomes empty text.
    EXPECT_EQ(GlobalReward::ConvertToRawData({}), "");
    EXPECT_EQ(GlobalReward::ConvertToRawData({1, 2, 5}), "1,2,5");
}

TEST_F(RaidDatabaseOperations, UnavailableDatabaseAndBadIdsAnswerAFrameLater) {
    features::DatabaseSource none = [] { return nullptr; };
    std::vector<std::string> messages;
    // This overload takes the season id, here 6, from the caller, so no season reply is queued.
    EndSeasonReward(none, endPoints).ReadStatus(6, RaidDifficulty::Normal, kUser, [&](bool, const std::string& text, auto) { messages.push_back(text); });
    // The database is available here, so the dot in the id is the sole cause of the refusal.
    GlobalReward(source, endPoints).ReadStatus(6, RaidDifficulty::Normal, "dev1_A.n_77", [&](bool, const std::string& text, auto&) {
        messages.push_back(text);
    });
    RaidBotProgressStorage(none).Save(RaidDifficulty::Normal, "Bot_Knight_1", "{}", "c", [&](bool, const std::string& text) { messages.push_back(text); });
    // Even failures known at once are put off to the next tick, so a caller never gets its
    // callback while still inside the call. The answers then come in the order the calls were
    // made.
    EXPECT_TRUE(messages.empty());
    Tick();
    EXPECT_EQ(messages, (std::vector<std::string>{"Database not available", "Invalid character id", "Database not available"}));
}

TEST_F(RaidDatabaseOperations, BotProgressAnswersWithTheCharacterFile) {
    std::string message;
    RaidBotProgressStorage(source).Save(RaidDifficulty::Insane, "Bot_Knight_2", R"({"bk":3})", "Knight", [&](bool ok, const std::string& text) {
        EXPECT_TRUE(ok);
        message = text;
    });
    // Bot progress lies outside the seasons, so there is no season request to tick for and
    // flushing the database is enough.
    database.Flush();
    // On success the message carries a file name, the last argument plus ".json", rather than
    // "Success".
    EXPECT_EQ(message, "Knight.json");
    EXPECT_EQ(database.values["raid/config/bots/ranking/progresses/4/Bot_Knight_2"], R"({"bk":3})");
}

}  // namespace GAME_FILE_LOCAL
