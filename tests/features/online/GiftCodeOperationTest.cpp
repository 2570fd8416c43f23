/*
 * Redeems and imports gift codes and compares both the answers and the records left behind. A code
 * has a record under giftCodeConfig and a use count under giftCodeUsage, and a redemption adds
 * flags there, under giftCodeUser and, for a code in a group, under giftCodeUserGroup. Most tests
 * use a local cloud that is reopened as operator or player over the same folder and has to be
 * settled before results are read. The test of the joining checks uses a hand-answered database
 * instead, to control the order and the threads of the answers.
 */
#include "features/online/GiftCodeOperation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/Database.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace features {
namespace GAME_FILE_LOCAL {

using platform::cloud::CloudService;
using platform::cloud::LocalAuth;
using platform::cloud::TaskResult;

// In seconds. The expiry cases sit right around it: kNow is still valid and kNow - 1 has expired.
constexpr int64_t kNow = 1780000000;
// Has the name_device form that GiftCodeOperation::UserId builds.
constexpr const char* kPlayer = "Hero_device1";

// What one redemption answered. The number of calls is kept so that a missing or repeated answer
// shows up, which the last answer alone would hide.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::string code;
    std::vector<GiftCodeReward> rewards;
    std::string error;
};

// The default reward is one grant of 500 souls. Group -1 puts the code in no group, while 0 is
// already a real group.
GiftCode Code(std::string code, int32_t group, int32_t usageCount, int64_t expiry,
              std::vector<GiftCodeReward> rewards = {{"Soul", -1, 500}}) {
    return GiftCode{std::move(code), group, usageCount, expiry, std::move(rewards)};
}

// The local cloud in a fresh folder: codes are imported by an operator, then
// players redeem them. Both the game and the cloud read the clock `now`.
class GiftCodeCloud {
public:
    GiftCodeCloud() { Open(LocalAuth::Role::Player); }

    // Replaces the service but keeps the folder, the queue and the clock, so records written as
    // operator are still there for the player. The old service is closed before the new one opens
    // the same folder. References from Default() do not carry over to the new service.
    void Open(LocalAuth::Role role) {
        service.reset();
        // The cloud's clock runs in milliseconds and the game's in seconds, hence the factor:
        // 1780000000 becomes 1780000000000. The function reads the member at each call, so both
        // clocks move together when a test changes it.
        auto opened = CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}, role,
                                          [this] { return now * 1000; }});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        service = std::move(opened).Value();
        // Empty until the answer comes, which lets the check below tell an unanswered sign-in from
        // a refused one; either one stops the test.
        std::optional<TaskResult> signedIn;
        service->GetAuth().SignInAnonymously([&signedIn](TaskResult done) { signedIn = done; });
        Settle();
        if (!signedIn || !signedIn->Completed()) throw std::runtime_error("no sign-in");
    }

    platform::cloud::Database& Default() { return service->Database(CloudService::kDefaultDatabaseUrl); }

    // The import's answers, "code: ok" or "code: error", in feed order.
    std::vector<std::string> Import(const std::vector<GiftCode>& codes) {
        // Writing codes needs the operator role. The player role is restored before returning,
        // whatever role was open before the call.
        Open(LocalAuth::Role::Operator);
        GiftCodeFeed feed;
        // The feed is keyed by code, so a code listed twice keeps its first entry, and the answers
        // come sorted by code and not in argument order.
        for (const GiftCode& code : codes) feed.giftCodes.emplace(code.code, code);
        std::vector<std::string> answers;
        GiftCodeOperation::Create(Default(), Clock())->Import(&feed, [&](bool ok, const std::string& code, const std::string& error) {
            answers.push_back(code + ": " + (ok ? "ok" : error));
        });
        // Must come before the reopening and the return: the operation holds a pointer to the
        // local feed, and its callback writes into the local answers.
        Settle();
        Open(LocalAuth::Role::Player);
        return answers;
    }

    // Creates an operation for each call, because one operation accepts a single Use.
    Outcome Redeem(const std::string& code, const std::string& userId = kPlayer) {
        Outcome outcome;
        GiftCodeOperation::Create(Default(), Clock())
            ->Use(userId, code, [&outcome](bool success, const std::string& answered, std::vector<GiftCodeReward> rewards,
                                           const std::string& error) {
                ++outcome.calls;
                outcome.success = success;
                outcome.code = answered;
                outcome.rewards = std::move(rewards);
                outcome.error = error;
            });
        // The callback writes into the local outcome, so the queue has to run dry before the
        // function returns it.
        Settle();
        return outcome;
    }

    // The JSON text at the path ("" for nothing).
    std::string Get(const std::string& path) {
        // Differs from the empty text of an absent record, so a read that was never answered
        // cannot pass for one that found nothing.
        std::string text = "unanswered";
        Default().GetValue(path, [&text](TaskResult, platform::cloud::DataSnapshot snapshot) { text = snapshot.GetRawJsonValue(); });
        Settle();
        return text;
    }

    // Sends the updates straight to the database without GiftCodeOperation, so the cloud's rules
    // alone decide. The base path is empty, which makes each key a full path. An update that gets
    // no answer counts as not completed.
    TaskResult Update(platform::cloud::Database::Updates updates) {
        std::optional<TaskResult> result;
        Default().UpdateChildren("", std::move(updates), [&result](TaskResult done) { result = done; });
        Settle();
        return result.value_or(TaskResult::NotCompleted());
    }

    // Runs the queue until the cloud has nothing more to answer: an answer
    // may ask again.
    void Settle() {
        while (queue.Drain() > 0) {
        }
    }

    std::function<int64_t()> Clock() {
        return [this] { return now; };
    }

    int64_t now = kNow;
    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
    // Declared last so that it is destroyed first, while the queue, the folder and the clock value
    // it works with still exist.
    std::unique_ptr<CloudService> service;
};

// The cases run in sequence on one cloud, so each redemption that succeeds is on record for the
// cases after it.
TEST(GiftCodeOperationTest, EachWayARedemptionEndsHasItsMessage) {
    GiftCodeCloud cloud;
    ASSERT_EQ(cloud.Import({Code("WELCOME", -1, 100, kNow + 60), Code("TODAY", -1, 100, kNow),
                            Code("YESTERDAY", -1, 100, kNow - 1), Code("LAST", -1, 1, kNow + 60),
                            Code("SPRING", 4, 100, kNow + 60), Code("SUMMER", 4, 100, kNow + 60)}),
              (std::vector<std::string>{"LAST: ok", "SPRING: ok", "SUMMER: ok", "TODAY: ok", "WELCOME: ok",
                                        "YESTERDAY: ok"}));
    // These three set the scene: LAST allows one use and another hero takes it, while the player
    // has already used WELCOME and, through SPRING, group 4.
    ASSERT_TRUE(cloud.Redeem("LAST", "Other_device9").success);
    ASSERT_TRUE(cloud.Redeem("WELCOME").success);
    ASSERT_TRUE(cloud.Redeem("SPRING").success);
    struct Case {
        std::string code;
        std::string userId;
        std::string error;  // empty: redeemed
    };
    // SUMMER shares group 4 with SPRING, so it fails for the player but works for the other hero,
    // whose group flag is unset. WEL/COME and WEL.COME cannot be database keys and get the same
    // answer as a code that does not exist.
    const std::vector<Case> cases = {
        {"", kPlayer, "Code is null or empty"},
        {"WELCOME", "", "User id is null or empty"},
        {"NOPE", kPlayer, "Code not existed"},
        {"WEL/COME", kPlayer, "Code not existed"},
        {"WEL.COME", kPlayer, "Code not existed"},
        {"TODAY", kPlayer, ""},  // valid through its expiry second
        {"YESTERDAY", kPlayer, "Expired code"},
        {"LAST", kPlayer, "Depleted code"},
        {"WELCOME", kPlayer, "Already used this code"},
        {"SUMMER", kPlayer, "Already used code of this group"},
        {"SUMMER", "Other_device9", ""},
        {"welcome", kPlayer, "Code not existed"},  // codes are exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " by " + c.userId);
        const Outcome outcome = cloud.Redeem(c.code, c.userId);
        EXPECT_EQ(outcome.calls, 1);
        // The code comes back as it was sent, even the empty one, so a listener can tell which
        // request was answered.
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.success, c.error.empty());
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.rewards.empty(), !c.error.empty()) << "rewards only on success";
    }
}

TEST(GiftCodeOperationTest, ARedemptionIsRecordedInOneUpdateAndAFailureRecordsNothing) {
    GiftCodeCloud cloud;
    cloud.Import({Code("WELCOME", -1, 2, kNow + 60, {{"Soul", -1, 500}, {"RandomEquipment", 12, 3}}),
                  Code("SPRING", 0, 5, kNow + 60), Code("SUMMER", 0, 5, kNow + 60)});
    // The import stores a count of 0 beside the configuration. The redemption needs that record,
    // so a code without it cannot be used.
    EXPECT_EQ(cloud.Get("giftCodeUsage/WELCOME"), R"({"count":0})");
    const Outcome welcome = cloud.Redeem("WELCOME");
    EXPECT_TRUE(welcome.success);
    EXPECT_EQ(welcome.rewards, (std::vector<GiftCodeReward>{{"Soul", -1, 500}, {"RandomEquipment", 12, 3}}));
    // One redemption raises the count from 0 to 1 and sets two flags, one under the code and one
    // under the user. The first answers whether this user has used the code; the second lists the
    // user's codes.
    EXPECT_EQ(cloud.Get("giftCodeUsage/WELCOME"), R"({"count":1,"Hero_device1":true})");
    EXPECT_EQ(cloud.Get("giftCodeUser/Hero_device1"), R"({"WELCOME":true})");
    EXPECT_EQ(cloud.Get("giftCodeUserGroup/Hero_device1"), "") << "a code in no group marks no group";

    EXPECT_TRUE(cloud.Redeem("SPRING").success);
    // Keys "0".."n-1" read back as a list.
    EXPECT_EQ(cloud.Get("giftCodeUserGroup/Hero_device1"), "[true]") << "group 0 is a group";
    // SPRING marked group 0 for this user, so the check of SUMMER finds the flag although SUMMER
    // itself is unused.
    EXPECT_EQ(cloud.Redeem("SUMMER").error, "Already used code of this group");
    EXPECT_EQ(cloud.Get("giftCodeUsage/SUMMER"), R"({"count":0})") << "the failure wrote nothing";
    EXPECT_EQ(cloud.Get("giftCodeUser/Hero_device1"), R"({"WELCOME":true,"SPRING":true})");

    // A use passes while the count is below the limit: 1 of 2 passes and makes it 2, and then 2 of
    // 2 is depleted for the third hero.
    EXPECT_TRUE(cloud.Redeem("WELCOME", "Second_device2").success) << "count 1 of 2: the last use";
    EXPECT_EQ(cloud.Get("giftCodeUsage/WELCOME/count"), "2");
    EXPECT_EQ(cloud.Redeem("WELCOME", "Third_device3").error, "Depleted code");
}

// Each record is broken in one chosen way, written raw because the import would not produce it.
// The redemption still has to end with exactly one answer.
TEST(GiftCodeOperationTest, RecordsTheGameCannotTrustEndTheRedemption) {
    GiftCodeCloud cloud;
    cloud.Open(LocalAuth::Role::Operator);
    const auto write = [&cloud](const std::string& path, const std::string& json) {
        cloud.Default().SetRawJsonValue(path, json, nullptr);
        cloud.Settle();
    };
    const std::string expiry = std::to_string(kNow + 60);
    // A sound configuration with no usage record at all. This gives the general error, unlike a
    // record that exists but has the wrong shape.
    write("giftCodeConfig/NOUSAGE", R"({"group":-1,"usageCount":5,"expireTimeInSeconds":)" + expiry + "}");
    // This one has no usage record either, yet it is reported as invalid and not as unknown: a bad
    // configuration ends the redemption before the missing usage matters.
    write("giftCodeConfig/TEXTCOUNT", R"({"group":-1,"usageCount":"five","expireTimeInSeconds":)" + expiry + "}");
    write("giftCodeConfig/BADREWARDS", R"({"group":-1,"usageCount":5,"rewards":"souls","expireTimeInSeconds":)" + expiry + "}");
    write("giftCodeUsage/BADREWARDS", R"({"count":0})");
    write("giftCodeConfig/BADCOUNT", R"({"group":-1,"usageCount":5,"expireTimeInSeconds":)" + expiry + "}");
    write("giftCodeUsage/BADCOUNT", R"({"count":"none"})");
    // Rewards may be absent, unlike in BADREWARDS, where the field is there but is text instead of
    // a list.
    write("giftCodeConfig/NOREWARDS", R"({"group":-1,"usageCount":5,"expireTimeInSeconds":)" + expiry + "}");
    write("giftCodeUsage/NOREWARDS", R"({"count":0})");
    cloud.Open(LocalAuth::Role::Player);
    struct Case {
        const char* code;
        const char* error;
    };
    for (const Case& c : {Case{"NOUSAGE", "Unknown error"}, Case{"TEXTCOUNT", GiftCodeOperation::kInvalidRecord},
                          Case{"BADREWARDS", GiftCodeOperation::kInvalidRecord},
                          Case{"BADCOUNT", GiftCodeOperation::kInvalidRecord}}) {
        const Outcome outcome = cloud.Redeem(c.code);
        EXPECT_EQ(outcome.calls, 1) << c.code;
        EXPECT_EQ(outcome.error, c.error) << c.code;
    }
    const Outcome empty = cloud.Redeem("NOREWARDS");
    EXPECT_TRUE(empty.success) << "a code without rewards is used all the same";
    EXPECT_TRUE(empty.rewards.empty());
    EXPECT_EQ(cloud.Get("giftCodeUsage/NOREWARDS/count"), "1");

    cloud.service->Faults().faultReads = true;
    // The player has already used NOREWARDS, but the failed read is what gets reported, not the
    // earlier use.
    EXPECT_EQ(cloud.Redeem("NOREWARDS").error, "Incompleted task");
    cloud.service->Faults().faultReads = false;
    cloud.Import({Code("LATER", -1, 5, kNow + 60)});
    // Switched on after the import, which opens new services and needs its own writes to succeed.
    cloud.service->Faults().faultWrites = true;
    EXPECT_EQ(cloud.Redeem("LATER").error, "Unknown error") << "the usage write failed";
    cloud.service->Faults().faultWrites = false;
    // The count is still 0, so the failed write cost the code nothing and it can be redeemed
    // later.
    EXPECT_EQ(cloud.Get("giftCodeUsage/LATER"), R"({"count":0})");
}

// Checks the database rules themselves, as a client could send any update it likes. WELCOME is in
// group 3, allows one use and starts at count 0.
TEST(GiftCodeOperationTest, TheCloudTakesAUseOnlyAsOneWholeRedemption) {
    GiftCodeCloud cloud;
    cloud.Import({Code("WELCOME", 3, 1, kNow + 60), Code("OLD", -1, 5, kNow - 1)});
    const auto count = [](int64_t n) { return platform::json::Json(n); };
    const platform::json::Json yes(true);
    struct Case {
        const char* what;
        platform::cloud::Database::Updates update;
    };
    // A complete use of WELCOME has four parts: the count plus one, the user's flag under the
    // code, the code's flag under the user and the flag of group 3. OLD is in no group, so its
    // three entries are complete and the expiry is what refuses them.
    const std::vector<Case> refused = {
        {"the count alone", {{"giftCodeUsage/WELCOME/count", count(1)}}},
        {"the count by two",
         {{"giftCodeUsage/WELCOME/count", count(2)}, {"giftCodeUsage/WELCOME/U", yes}, {"giftCodeUser/U/WELCOME", yes},
          {"giftCodeUserGroup/U/3", yes}}},
        {"without the group flag",
         {{"giftCodeUsage/WELCOME/count", count(1)}, {"giftCodeUsage/WELCOME/U", yes}, {"giftCodeUser/U/WELCOME", yes}}},
        {"another group's flag",
         {{"giftCodeUsage/WELCOME/count", count(1)}, {"giftCodeUsage/WELCOME/U", yes}, {"giftCodeUser/U/WELCOME", yes},
          {"giftCodeUserGroup/U/4", yes}}},
        {"a flag set false",
         {{"giftCodeUsage/WELCOME/count", count(1)}, {"giftCodeUsage/WELCOME/U", platform::json::Json(false)},
          {"giftCodeUser/U/WELCOME", yes}, {"giftCodeUserGroup/U/3", yes}}},
        {"an expired code",
         {{"giftCodeUsage/OLD/count", count(1)}, {"giftCodeUsage/OLD/U", yes}, {"giftCodeUser/U/OLD", yes}}},
        {"a code that is not there",
         {{"giftCodeUsage/NONE/count", count(1)}, {"giftCodeUsage/NONE/U", yes}, {"giftCodeUser/U/NONE", yes}}},
    };
    // A refused update has to leave the records alone, as the complete update below still counts
    // from 0 to 1.
    for (const Case& c : refused)
        EXPECT_EQ(cloud.Update(c.update).fault, platform::cloud::DatabaseRules::kPermissionDenied) << c.what;
    // The count stands first because the repeat below changes it by position.
    const platform::cloud::Database::Updates whole = {{"giftCodeUsage/WELCOME/count", count(1)},
                                                      {"giftCodeUsage/WELCOME/U", yes},
                                                      {"giftCodeUser/U/WELCOME", yes},
                                                      {"giftCodeUserGroup/U/3", yes}};
    EXPECT_TRUE(cloud.Update(whole).Completed());
    auto again = whole;
    again[0].second = count(2);
    EXPECT_EQ(cloud.Update(again).fault, platform::cloud::DatabaseRules::kPermissionDenied)
        << "past the usage count, and the user's flags are set";
}

// The first Use fails at once on its empty code, yet it spends the operation. The second is
// refused by an exception at the call itself and not through the callback.
TEST(GiftCodeOperationTest, OneOperationServesOneRedemption) {
    GiftCodeCloud cloud;
    const auto operation = GiftCodeOperation::Create(cloud.Default(), cloud.Clock());
    operation->Use(kPlayer, "", [](bool, const std::string&, std::vector<GiftCodeReward>, const std::string&) {});
    EXPECT_THROW(operation->Use(kPlayer, "WELCOME", nullptr), std::logic_error);
}

// Characters a database key cannot hold are written in the name as a percent sign and two
// hexadecimal digits, and a space stays as it is. The device id follows after an underscore.
TEST(GiftCodeOperationTest, AUserIdIsOneValidKeyPerHero) {
    struct Case {
        const char* name;
        const char* device;
        const char* id;
    };
    for (const Case& c : {Case{"Hero", "abc123", "Hero_abc123"}, Case{"Dr. Who", "d1", "Dr%2E Who_d1"},
                          Case{"a/b#c$[d]", "x", "a%2Fb%23c%24%5Bd%5D_x"}, Case{"100%", "x", "100%25_x"},
                          Case{"tab\there", "x", "tab%09here_x"}}) {
        const std::string id = GiftCodeOperation::UserId(c.name, c.device);
        EXPECT_EQ(id, c.id) << c.name;
        EXPECT_TRUE(platform::cloud::IsValidDatabaseKey(id)) << id;
    }
    // This works because the percent sign is escaped too: "a.b" becomes "a%2Eb" while the literal
    // "a%2Eb" becomes "a%252Eb". Without that, two heroes could share one set of flags.
    EXPECT_NE(GiftCodeOperation::UserId("a.b", "x"), GiftCodeOperation::UserId("a%2Eb", "x")) << "no two names meet";
}

// A database that holds every read until the test answers it, from any
// thread, and counts the updates.
class HeldDatabase final : public platform::cloud::Database {
public:
    void SetRawJsonValue(const std::string&, std::string, WriteCallback) override {}
    void GetFirstChildren(const std::string&, int, ReadCallback) override {}
    void GetValue(const std::string& path, ReadCallback done) override {
        // Locked because the test answers from several threads, and an answer can lead the
        // operation back into this database.
        std::lock_guard lock(mutex);
        reads.emplace_back(path, std::move(done));
    }
    void UpdateChildren(const std::string&, Updates, WriteCallback done) override {
        std::lock_guard lock(mutex);
        ++updates;
        // Answers at once and with the lock held, so the callback must not call this database
        // again; the mutex is not recursive.
        if (done) done(TaskResult());
    }

    // Hands the read's callback to the caller, who runs it after the lock is released. That
    // matters for the configuration read: its answer makes the operation start three more reads,
    // and each of them takes the same lock. A path nobody has asked for throws, so taking a read
    // also proves that it was made.
    ReadCallback Take(const std::string& path) {
        std::lock_guard lock(mutex);
        const auto found = std::find_if(reads.begin(), reads.end(), [&](const auto& read) { return read.first == path; });
        if (found == reads.end()) throw std::runtime_error("no read of " + path);
        // Moved out before the erase, which destroys the stored callback.
        ReadCallback done = std::move(found->second);
        reads.erase(found);
        return done;
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, ReadCallback>> reads;
    int updates = 0;
};

// The three checks answer in every order, each from its own thread started
// in that order; with all three passing the use is written once, and with
// one of them failing only that failure is reported and nothing is written.
TEST(GiftCodeOperationTest, TheThreeChecksJoinOnceInEveryOrder) {
    // The index is the number of the check in all four arrays: 0 is the use count, 1 the user's
    // flag for the code, 2 the user's flag for the group.
    const std::array<std::string, 3> paths = {"giftCodeUsage/CODE", "giftCodeUsage/CODE/U", "giftCodeUserGroup/U/1"};
    // Count 0 is under the limit of 5 set below, and an empty text stands for a flag that is not
    // there. Among the failing values, 9 is over that limit.
    const std::array<std::string, 3> passing = {R"({"count":0})", "", ""};
    const std::array<std::string, 3> failing = {R"({"count":9})", "true", "true"};
    const std::array<std::string, 3> messages = {"Depleted code", "Already used this code", "Already used code of this group"};
    // -1 means no check fails. With six orders for each value this makes 24 runs, each on a new
    // database.
    for (int failed = -1; failed < 3; ++failed) {
        // Has to start sorted, since next_permutation goes on from the current order and stops
        // after the highest one.
        std::array<int, 3> order = {0, 1, 2};
        do {
            SCOPED_TRACE("failing check " + std::to_string(failed) + ", order " + std::to_string(order[0]) +
                         std::to_string(order[1]) + std::to_string(order[2]));
            HeldDatabase database;
            // The result arrives on whichever thread completes the redemption, so the list needs
            // its own lock.
            std::mutex resultMutex;
            std::vector<std::string> results;
            // Nothing here holds the operation beyond this statement, so its pending callbacks
            // have to keep it alive until the last answer.
            GiftCodeOperation::Create(database, [] { return kNow; })
                ->Use("U", "CODE", [&](bool success, const std::string&, std::vector<GiftCodeReward>, const std::string& error) {
                    std::lock_guard lock(resultMutex);
                    results.push_back(success ? "redeemed" : error);
                });
            // The three checks are read only after this answer, because the group and the limit
            // come from it. Group 1 is what brings in the group check, and an expiry equal to the
            // clock is still valid.
            database.Take("giftCodeConfig/CODE")(
                TaskResult(), platform::cloud::DataSnapshot(
                                  R"({"group":1,"usageCount":5,"expireTimeInSeconds":)" + std::to_string(kNow) + "}"));
            std::vector<std::thread> answers;
            for (const int check : order) {
                const std::string value = check == failed ? failing[check] : passing[check];
                // Any check can be taken first, which works only because the three reads are out
                // together and do not wait for each other.
                auto done = database.Take(paths[check]);
                // Threads started in this order may still overlap or finish in another, so the
                // join has to hold for real races as well as for the listed orders.
                answers.emplace_back([done = std::move(done), value] {
                    // A default snapshot stands for a path with nothing stored.
                    done(TaskResult(), value.empty() ? platform::cloud::DataSnapshot() : platform::cloud::DataSnapshot(value));
                });
            }
            // After the joins no thread touches the results or the update count, so both can be
            // read without their locks.
            for (std::thread& answer : answers) answer.join();
            if (failed < 0) {
                EXPECT_EQ(results, std::vector<std::string>{"redeemed"});
                EXPECT_EQ(database.updates, 1);
            } else {
                EXPECT_EQ(results, std::vector<std::string>{messages[failed]});
                EXPECT_EQ(database.updates, 0);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(GiftCodeOperationTest, TheImportWritesNewCodesOnlyUnderTheOperator) {
    GiftCodeCloud cloud;
    EXPECT_EQ(cloud.Import({Code("WELCOME", -1, 3, kNow + 60, {{"Soul", -1, 500}, {"RandomEquipment", 12, 3}})}),
              std::vector<std::string>{"WELCOME: ok"});
    EXPECT_EQ(cloud.Get("giftCodeConfig/WELCOME"),
              R"({"code":"WELCOME","group":-1,"usageCount":3,"expireTimeInSeconds":)" + std::to_string(kNow + 60) +
                  R"(,"rewards":[{"itemType":"Soul","itemId":-1,"quantity":500},)"
                  R"({"itemType":"RandomEquipment","itemId":12,"quantity":3}]})");
    // An existing code is left whole: the second import asks for 9 uses, and the stored record
    // still says 3.
    EXPECT_EQ(cloud.Import({Code("WELCOME", -1, 9, kNow + 60)}), std::vector<std::string>{"WELCOME: Already existed"});
    EXPECT_EQ(cloud.Get("giftCodeConfig/WELCOME/usageCount"), "3");

    std::vector<std::string> answers;
    GiftCodeFeed feed;
    feed.giftCodes.emplace("PLAYER", Code("PLAYER", -1, 1, kNow + 60));
    // Import left the cloud open as player, so this feed reaches the database in the player's role
    // and the write is refused.
    GiftCodeOperation::Create(cloud.Default(), cloud.Clock())->Import(&feed, [&](bool ok, const std::string& code, const std::string& error) {
        answers.push_back(code + ": " + (ok ? "ok" : error));
    });
    cloud.Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"PLAYER: Unknown error"}) << "a player may not write codes";
    answers.clear();
    // A null feed is answered during the call, with an empty code, so no settling is needed before
    // the check.
    GiftCodeOperation::Create(cloud.Default(), cloud.Clock())->Import(nullptr, [&](bool ok, const std::string& code, const std::string& error) {
        answers.push_back(code + ": " + (ok ? "ok" : error));
    });
    EXPECT_EQ(answers, std::vector<std::string>{": giftCodeFeed is null"});
}

TEST(GiftCodeOperationTest, TheFeedTextNamesWhatIsWrong) {
    const GiftCodeFeed feed = GiftCodeFeed::Parse(
        R"({"giftCodes":{"WELCOME":{"group":-1,"usageCount":100,"expireTimeInSeconds":4102444800,)"
        R"("rewards":[{"itemType":"Soul","itemId":-1,"quantity":500}]}}})");
    ASSERT_EQ(feed.giftCodes.count("WELCOME"), 1u);
    const GiftCode& code = feed.giftCodes.at("WELCOME");
    // The feed text has no code field; the key of the entry supplies it.
    EXPECT_EQ(code.code, "WELCOME");
    EXPECT_EQ(code.usageCount, 100);
    // Beyond the largest signed 32-bit number, 2147483647, so the expiry has to stay 64 bits wide
    // from the parser on.
    EXPECT_EQ(code.expireTimeInSeconds, 4102444800);
    EXPECT_EQ(code.rewards, (std::vector<GiftCodeReward>{{"Soul", -1, 500}}));
    struct Case {
        const char* text;
        const char* says;
    };
    // Covers text that is no JSON, a missing list, a key with a slash, and a missing field in a
    // code and in a reward. Each message must contain the part that helps find the mistake in the
    // feed.
    for (const Case& c : {Case{"[", "no JSON"}, Case{"{}", "\"giftCodes\""},
                          Case{R"({"giftCodes":{"A/B":{}}})", "cannot name a record"},
                          Case{R"({"giftCodes":{"A":{"group":-1,"usageCount":1}}})", "expireTimeInSeconds"},
                          Case{R"({"giftCodes":{"A":{"group":-1,"usageCount":1,"expireTimeInSeconds":1,"rewards":[{"itemType":"Soul"}]}}})",
                               "itemId"}}) {
        try {
            GiftCodeFeed::Parse(c.text);
            // Records the failure without throwing, so the handler below does not catch it and the
            // remaining cases still run.
            ADD_FAILURE() << c.text << " parsed";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
