/*
 * Runs the local cloud service from end to end: sign-in, access rules, JSON storage in SQLite,
 * forced failures, and survival of a killed process. The Cloud helper joins a temporary folder, a
 * main thread queue and a service with a fixed clock, and turns calls that answer by callback into
 * calls that return a value. Requests hand their answers to the queue, and a test sees them after
 * draining it. Rules look at who is signed in and at the path, so many tests switch users midway
 * and repeat the same request.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Error.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// Too large for 32 bits, so a timestamp cut short on its way through the database would show.
constexpr int64_t kWriteTime = 1767225600123;

// The cloud in a fresh folder with its queue, its clock fixed at kWriteTime.
class Cloud {
public:
    explicit Cloud(LocalAuth::Role role = LocalAuth::Role::Player) : folder_(std::make_unique<test_support::TempFolder>()) {
        Reopen(role);
    }

    void Reopen(LocalAuth::Role role = LocalAuth::Role::Player) {
        // The old service must be gone before the new one opens the same file. The queue and the
        // folder stay, so stored data survives while the sign-in does not.
        service.reset();
        auto opened = CloudService::Open({folder_->Path(), &queue, DatabaseRules{"device0", true}, role, [] { return kWriteTime; }});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        service = std::move(opened).Value();
    }

    Database& Default() { return service->Database(CloudService::kDefaultDatabaseUrl); }
    const std::filesystem::path& Folder() const { return folder_->Path(); }

    // Signs in as a new anonymous user and answers its id.
    std::string SignIn() {
        // Signing in while somebody is signed in keeps that user, so a new one needs a sign-out
        // first.
        service->GetAuth().SignOut();
        std::optional<TaskResult> result;
        service->GetAuth().SignInAnonymously([&result](TaskResult done) { result = done; });
        queue.Drain();
        if (!result || !result->Completed() || !service->GetAuth().CurrentUser()) throw std::runtime_error("no sign-in");
        return service->GetAuth().CurrentUser()->userId;
    }

    // Writes and answers how the write ended, once the queue has run.
    TaskResult Set(const std::string& path, const std::string& json) {
        std::optional<TaskResult> result;
        Default().SetRawJsonValue(path, json, [&result](TaskResult done) { result = done; });
        return Answered(result);
    }

    TaskResult Update(const std::string& path, Database::Updates updates) {
        std::optional<TaskResult> result;
        Default().UpdateChildren(path, std::move(updates), [&result](TaskResult done) { result = done; });
        return Answered(result);
    }

    // The JSON text read at the path ("" for nothing), or "fault: " and why.
    std::string Get(const std::string& path) {
        std::optional<std::string> text;
        Default().GetValue(path, Reader(text));
        return Answered(text);
    }

    // Goes through a reference and its limit, where Get asks the database directly, so both ways
    // of reading are covered.
    std::string GetFirst(const std::string& path, int limit) {
        std::optional<std::string> text;
        Default().GetReference(path).LimitToFirst(limit).GetValue(Reader(text));
        return Answered(text);
    }

    // Makes a callback that puts the outcome into the caller's variable. It keeps a reference, so
    // that variable has to live until the queue has been drained.
    static Database::ReadCallback Reader(std::optional<std::string>& text) {
        return [&text](TaskResult result, DataSnapshot snapshot) {
            text = result.Completed() ? snapshot.GetRawJsonValue() : "fault: " + result.fault;
        };
    }

    // Declared before the service, which holds its address, so that the queue is destroyed after
    // it.
    engine::MainThreadQueue queue;
    std::unique_ptr<CloudService> service;

private:
    template <typename T>
    T Answered(std::optional<T>& answer) {
        // An answer already present here would mean that the callback ran inside the request, and
        // callers rely on that not happening. One drain must then be enough to bring it.
        EXPECT_FALSE(answer) << "the cloud answers only through the queue";
        queue.Drain();
        EXPECT_TRUE(answer) << "the cloud never answered";
        if (!answer) throw std::runtime_error("no answer");
        return *answer;
    }

    std::unique_ptr<test_support::TempFolder> folder_;
};

// The text that Get returns for a refused read, with the same prefix that Reader adds. Refused
// writes are compared with the bare message instead.
std::string Denied() { return "fault: " + std::string(DatabaseRules::kPermissionDenied); }

TEST(CloudServiceTest, AnonymousSignInGivesANewUserOfTheLocalProvider) {
    Cloud cloud;
    EXPECT_EQ(cloud.service->GetAuth().CurrentUser(), nullptr);
    const std::string first = cloud.SignIn();
    EXPECT_EQ(first.size(), 28u);
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_EQ(cloud.service->GetAuth().CurrentUser()->providerId, "Cirrus");
    EXPECT_FALSE(cloud.service->GetAuth().IsOperator());

    std::optional<TaskResult> again;
    // A second sign-in without a sign-out completes as usual but changes nothing.
    cloud.service->GetAuth().SignInAnonymously([&again](TaskResult done) { again = done; });
    cloud.queue.Drain();
    ASSERT_TRUE(again && again->Completed());
    EXPECT_EQ(cloud.service->GetAuth().CurrentUser()->userId, first) << "a signed-in user stays";
    EXPECT_NE(cloud.SignIn(), first) << "after a sign-out, a new user";

    cloud.service->Faults().unavailable = true;
    // Without this sign-out the earlier user would still be there, and the last check could not
    // tell that the refused sign-in made none.
    cloud.service->GetAuth().SignOut();
    std::optional<TaskResult> refused;
    cloud.service->GetAuth().SignInAnonymously([&refused](TaskResult done) { refused = done; });
    cloud.queue.Drain();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->fault, CloudFaults::kUnavailable);
    EXPECT_EQ(cloud.service->GetAuth().CurrentUser(), nullptr);
}

TEST(CloudServiceTest, AUserReadsAndWritesItsOwnRecordAndNoOtherOne) {
    Cloud cloud;
    const std::string owner = cloud.SignIn();
    ASSERT_TRUE(cloud.Set("usersData/" + owner, R"({"lastTimeLoaded":5,"name":"A"})").Completed());
    EXPECT_TRUE(cloud.Set("usersData/" + owner + "/todayLoadAvailable", "2").Completed());
    EXPECT_EQ(cloud.Get("usersData/" + owner), R"({"lastTimeLoaded":5,"name":"A","todayLoadAvailable":2})");
    EXPECT_EQ(cloud.Get("usersData/" + owner + "/name"), R"("A")");

    // From here on the service acts for another user, and the record written above belongs to
    // somebody else.
    const std::string other = cloud.SignIn();
    EXPECT_EQ(cloud.Get("usersData/" + owner), Denied());
    EXPECT_EQ(cloud.Get("usersData/" + owner + "/name"), Denied());
    EXPECT_EQ(cloud.Set("usersData/" + owner, "{\"name\":\"B\"}").fault, DatabaseRules::kPermissionDenied);
    // Removing counts as writing: a null on a foreign record is refused like any other value.
    EXPECT_EQ(cloud.Set("usersData/" + owner, "null").fault, DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Set("usersData/" + owner + "/lastTimeLoaded", "9").fault, DatabaseRules::kPermissionDenied);
    // Reading the parent would hand over all records in one go, so a right to one child gives none
    // to the node above it.
    EXPECT_EQ(cloud.Get("usersData"), Denied()) << "nor every record at once";
    EXPECT_EQ(cloud.Set("usersData", "null").fault, DatabaseRules::kPermissionDenied);
    ASSERT_TRUE(cloud.Set("usersData/" + other, R"({"name":"B"})").Completed());

    cloud.service->GetAuth().SignOut();
    EXPECT_EQ(cloud.Get("usersData/" + other), Denied()) << "nobody signed in";
    EXPECT_EQ(cloud.Set("usersData/" + other, "{}").fault, DatabaseRules::kPermissionDenied);

    // Reopening keeps the data but not the user, so even the first owner is refused until it signs
    // in again.
    cloud.Reopen();
    EXPECT_EQ(cloud.Get("usersData/" + owner), Denied()) << "the new process has nobody signed in";
}

// A bad user id must not turn a record's path into that of every record.
TEST(CloudServiceTest, ABadUserIdIsRefusedBeforeAnythingIsWritten) {
    Cloud cloud;
    const std::string user = cloud.SignIn();
    ASSERT_TRUE(cloud.Set("usersData/" + user, R"({"name":"A"})").Completed());
    // These hold characters that a path may not contain, control characters among them, or, as in
    // a/b/, end in an empty segment.
    for (const std::string id : {"", "a.b", "a#", "a$", "a[0]", "a/b/", "\x01", "a\x7F"}) {
        const std::string path = "usersData/" + id;
        // The write is a null, the most harmful case: were the bad part dropped from the path, it
        // would remove all the records.
        const TaskResult result = cloud.Set(path, "null");
        EXPECT_EQ(result.status, TaskStatus::Faulted) << id;
        EXPECT_EQ(result.fault, "Invalid database path '" + path + "'") << id;
        EXPECT_EQ(cloud.Get(path), "fault: Invalid database path '" + path + "'") << id;
    }
    EXPECT_EQ(cloud.Get("usersData/" + user), R"({"name":"A"})") << "the record stays";
}

TEST(CloudServiceTest, AUserWritesItsRecordWholeOrOnlyTheTwoCounters) {
    Cloud cloud;
    const std::string user = cloud.SignIn();
    const std::string record = "usersData/" + user;
    ASSERT_TRUE(cloud.Set(record, R"({"gold":1,"lastTimeLoaded":3})").Completed());
    struct Case {
        std::string path;
        bool allowed;
    };
    // Under a record just two direct children may be written on their own. A path below a counter
    // is refused as well, so the rule matches the exact path and not its beginning.
    const Case cases[] = {
        {record + "/lastTimeLoaded", true},
        {record + "/todayLoadAvailable", true},
        {record + "/gold", false},
        {record + "/lastTimeLoaded/x", false},
        {record + "/MainCharacterCollectDatas", false},
    };
    for (const Case& c : cases) EXPECT_EQ(cloud.Set(c.path, "7").Completed(), c.allowed) << c.path;
    // Only the two allowed writes have left a 7. gold keeps its 1, and the counter that was new
    // stands last.
    EXPECT_EQ(cloud.Get(record), R"({"gold":1,"lastTimeLoaded":7,"todayLoadAvailable":7})");
    EXPECT_TRUE(cloud.Default().GetReference(record).Path() == record);
    std::optional<TaskResult> removed;
    cloud.Default().GetReference(record).RemoveValue([&removed](TaskResult done) { removed = done; });
    cloud.queue.Drain();
    ASSERT_TRUE(removed && removed->Completed()) << "a user removes its own record";
    EXPECT_EQ(cloud.Get(record), "");
}

TEST(CloudServiceTest, OnlyOperatorsWriteTheConfigurationWhichAnyoneReads) {
    for (const std::string path : {"config/GameConfig/meta", "giftCodeConfig/CODE", "arena/config/x", "raid/config/x"}) {
        // Each path gets its own pair of databases, so nothing written for one path can affect the
        // next.
        Cloud player;
        player.SignIn();
        EXPECT_EQ(player.Set(path, "1").fault, DatabaseRules::kPermissionDenied) << path;

        Cloud operatorTool(LocalAuth::Role::Operator);
        // The operator role is not enough by itself: a user must be signed in too.
        EXPECT_EQ(operatorTool.Set(path, "1").fault, DatabaseRules::kPermissionDenied) << path << ": not signed in";
        operatorTool.SignIn();
        EXPECT_TRUE(operatorTool.service->GetAuth().IsOperator());
        EXPECT_TRUE(operatorTool.Set(path, R"({"version":2})").Completed()) << path;
        operatorTool.service->GetAuth().SignOut();
        EXPECT_EQ(operatorTool.Get(path), R"({"version":2})") << path << ": read by anyone";
    }
    Cloud player;
    // Anyone may read arena/config, but that does not open its sibling arena/seasons.
    player.SignIn();
    EXPECT_EQ(player.Get("arena/seasons"), Denied()) << "only the configuration of the arena";
}

TEST(CloudServiceTest, CrashReportsAreCreatedBySignedInUsersAndNeverRead) {
    Cloud cloud;
    EXPECT_EQ(cloud.Set("crashReports/r1", R"({"message":"boom"})").fault, DatabaseRules::kPermissionDenied);
    cloud.SignIn();
    // Creating a report is allowed once per key. The same user can then neither replace nor remove
    // it, nor read it back.
    EXPECT_TRUE(cloud.Set("crashReports/r1", R"({"message":"boom"})").Completed());
    EXPECT_EQ(cloud.Set("crashReports/r1", R"({"message":"other"})").fault, DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Set("crashReports/r1", "null").fault, DatabaseRules::kPermissionDenied);
    // A report has to be written whole at its own key: a write one level below or one level above
    // is refused, even where no report exists yet.
    EXPECT_EQ(cloud.Set("crashReports/r2/message", "\"x\"").fault, DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Set("crashReports", R"({"r3":{}})").fault, DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Get("crashReports/r1"), Denied());
}

TEST(CloudServiceTest, TheTwoAddressesAreTwoDatabasesInOneFile) {
    Cloud cloud(LocalAuth::Role::Operator);
    cloud.SignIn();
    Database& raid = cloud.service->Database(CloudService::kRaidDatabaseUrl);
    std::optional<TaskResult> written;
    raid.GetReference("config/raidBoss/meta").SetRawJsonValue("1", [&written](TaskResult done) { written = done; });
    cloud.queue.Drain();
    ASSERT_TRUE(written && written->Completed());
    // Both databases are asked for the same path, so a shared table without a separation by
    // address would return the other's value here.
    EXPECT_EQ(cloud.Get("config/raidBoss/meta"), "") << "not in the default database";
    ASSERT_TRUE(cloud.Set("config/raidBoss/meta", "2").Completed());
    std::optional<std::string> read;
    raid.GetValue("config/raidBoss/meta", Cloud::Reader(read));
    cloud.queue.Drain();
    EXPECT_EQ(read, "1");
    EXPECT_TRUE(std::filesystem::exists(cloud.Folder() / "cloud.sqlite"));
    // An address that is not one of the two is an error in the calling code, so it throws at once
    // instead of answering through the queue.
    EXPECT_THROW(cloud.service->Database("local://db/other"), Error);
    EXPECT_THROW(cloud.service->Database("https://example.com/db"), Error);
}

TEST(CloudServiceTest, ChildrenKeepTheOrderTheyWereFirstWrittenIn) {
    Cloud cloud;
    const std::string record = "usersData/" + cloud.SignIn();
    // The keys are deliberately out of alphabetical order, on two levels, so that sorting anywhere
    // would change the text read back.
    ASSERT_TRUE(cloud.Set(record, R"({"z":1,"a":2,"m":{"__type__":"T","__value__":{"y":1,"b":2}}})").Completed());
    ASSERT_TRUE(cloud.Set(record + "/lastTimeLoaded", "3").Completed());
    EXPECT_EQ(cloud.Get(record), R"({"z":1,"a":2,"m":{"__type__":"T","__value__":{"y":1,"b":2}},"lastTimeLoaded":3})")
        << "a new child goes last";
    // The update does both at once: it replaces an existing child, which stays in place, and adds
    // a new one at the end.
    ASSERT_TRUE(cloud.Update(record, {{"lastTimeLoaded", json::Json(4)}, {"todayLoadAvailable", json::Json(1)}}).Completed());
    ASSERT_TRUE(cloud.Set(record + "/lastTimeLoaded", "5").Completed());
    EXPECT_EQ(cloud.Get(record), R"({"z":1,"a":2,"m":{"__type__":"T","__value__":{"y":1,"b":2}},"lastTimeLoaded":5,"todayLoadAvailable":1})")
        << "a replaced child keeps its place";
    // A null removes the child along with its position, so the next write counts as a first one
    // and lands behind todayLoadAvailable.
    ASSERT_TRUE(cloud.Set(record + "/lastTimeLoaded", "null").Completed());
    ASSERT_TRUE(cloud.Set(record + "/lastTimeLoaded", "6").Completed());
    EXPECT_EQ(cloud.Get(record), R"({"z":1,"a":2,"m":{"__type__":"T","__value__":{"y":1,"b":2}},"todayLoadAvailable":1,"lastTimeLoaded":6})")
        << "a removed child comes back last";
}

TEST(CloudServiceTest, ObjectsKeyedZeroToNReadBackAsLists) {
    struct Case {
        const char* written;
        const char* read;
    };
    // A node reads as a list if its keys are exactly 0 to n - 1 in plain decimal, whatever order
    // they were written in. 0 and 2 leave a gap, and 01 is not how 1 is written, so those stay
    // objects. A null in a list stores nothing: [1,null,3] keeps keys 0 and 2 and comes back as an
    // object.
    const Case cases[] = {
        {R"({"v":[1,"b",{"c":[true]}]})", R"({"v":[1,"b",{"c":[true]}]})"},
        {R"({"v":{"0":"a","1":"b"}})", R"({"v":["a","b"]})"},
        {R"({"v":{"1":"b","0":"a"}})", R"({"v":["a","b"]})"},
        {R"({"v":{"0":"a","2":"c"}})", R"({"v":{"0":"a","2":"c"}})"},
        {R"({"v":{"1":"b"}})", R"({"v":{"1":"b"}})"},
        {R"({"v":{"0":"a","01":"b"}})", R"({"v":{"0":"a","01":"b"}})"},
        {R"({"v":{"0_":"a","1_":"b"}})", R"({"v":{"0_":"a","1_":"b"}})"},
        {R"({"v":[1,null,3]})", R"({"v":{"0":1,"2":3}})"},
        {R"({"v":{"-1":1,"0":2}})", R"({"v":{"-1":1,"0":2}})"},
    };
    for (const Case& c : cases) {
        Cloud cloud(LocalAuth::Role::Operator);
        cloud.SignIn();
        ASSERT_TRUE(cloud.Set("config/list", c.written).Completed()) << c.written;
        EXPECT_EQ(cloud.Get("config/list"), c.read) << c.written;
    }
}

TEST(CloudServiceTest, ServerTimestampsBecomeTheTimeOfTheWrite) {
    Cloud cloud(LocalAuth::Role::Operator);
    cloud.SignIn();
    const std::string time = std::to_string(kWriteTime);
    // The placeholder is replaced wherever it stands, here as a member and as a list element, and
    // both get the same time.
    ASSERT_TRUE(cloud.Set("config/s", R"({"at":{".sv":"timestamp"},"n":[{".sv":"timestamp"}]})").Completed());
    EXPECT_EQ(cloud.Get("config/s"), R"({"at":)" + time + R"(,"n":[)" + time + "]}");
    ASSERT_TRUE(cloud.Update("config", {{"t", json::Json::parse(R"({".sv":"timestamp"})")}}).Completed());
    EXPECT_EQ(cloud.Get("config/t"), time);
    // A dot is not allowed in keys. The placeholder is let through only as an object whose single
    // member is .sv with the value timestamp; another value or a second member makes it an
    // ordinary, invalid key.
    EXPECT_EQ(cloud.Set("config/u", R"({".sv":"other"})").fault, "Invalid database key '.sv'");
    EXPECT_EQ(cloud.Set("config/u", R"({".sv":"timestamp","x":1})").fault, "Invalid database key '.sv'");
}

TEST(CloudServiceTest, AnUpdateWritesEveryPathOrNone) {
    Cloud cloud;
    const std::string user = cloud.SignIn();
    const std::string record = "usersData/" + user;
    ASSERT_TRUE(cloud.Set(record, R"({"lastTimeLoaded":1,"todayLoadAvailable":1})").Completed());

    // The first path alone would be allowed, since it is the user's own counter. The second is
    // refused to players and takes the first down with it.
    const TaskResult refused =
        cloud.Update("", {{record + "/lastTimeLoaded", json::Json(2)}, {"config/x", json::Json(1)}});
    EXPECT_EQ(refused.fault, DatabaseRules::kPermissionDenied);
    // One path lies below the other, so the result would depend on which was written first. Such
    // an update is refused as a whole.
    const TaskResult overlapping =
        cloud.Update(record, {{"lastTimeLoaded", json::Json(2)}, {"lastTimeLoaded/x", json::Json(1)}});
    EXPECT_EQ(overlapping.status, TaskStatus::Faulted);
    // Keys of an update are joined to its path before they are checked, which is why the message
    // shows the full path.
    EXPECT_EQ(cloud.Update(record, {{"lastTimeLoaded", json::Json(2)}, {"a.b", json::Json(1)}}).fault,
              "Invalid database path '" + record + "/a.b'");
    EXPECT_EQ(cloud.Get(record), R"({"lastTimeLoaded":1,"todayLoadAvailable":1})") << "nothing of them written";

    // A null value in an update removes its child, just as it does in a single write.
    ASSERT_TRUE(cloud.Update(record, {{"lastTimeLoaded", json::Json(2)}, {"todayLoadAvailable", json::Json()}}).Completed());
    EXPECT_EQ(cloud.Get(record), R"({"lastTimeLoaded":2})");
}

TEST(CloudServiceTest, LimitToFirstTakesTheFirstChildrenInKeyOrder) {
    Cloud cloud(LocalAuth::Role::Operator);
    cloud.SignIn();
    // Whole numbers come first, by value: -1, 9, 10. The others follow as text, and 09 is among
    // them because of its leading zero. The order of writing, which plain reads keep, does not
    // count here.
    ASSERT_TRUE(cloud.Set("config/c", R"({"b":1,"10":2,"a":3,"9":4,"-1":5,"09":6})").Completed());
    EXPECT_EQ(cloud.GetFirst("config/c", 3), R"({"-1":5,"9":4,"10":2})");
    EXPECT_EQ(cloud.GetFirst("config/c", 5), R"({"-1":5,"9":4,"10":2,"09":6,"a":3})");
    EXPECT_EQ(cloud.GetFirst("config/c", 50), R"({"-1":5,"9":4,"10":2,"09":6,"a":3,"b":1})");
    ASSERT_TRUE(cloud.Set("config/l", R"(["x","y","z"])").Completed());
    // The first two of three elements still have the keys 0 and 1, so the part reads back as a
    // list too.
    EXPECT_EQ(cloud.GetFirst("config/l", 2), R"(["x","y"])");
    EXPECT_EQ(cloud.GetFirst("config/none", 2), "");
    // A limit below 1 comes back as a fault in the answer and does not throw.
    EXPECT_EQ(cloud.GetFirst("config/c", 0), "fault: LimitToFirst needs a limit of 1 or more, not 0");
    cloud.service->GetAuth().SignOut();
    cloud.SignIn();
    // A limit does not get around the rules: reading one record of usersData needs the same right
    // as reading them all.
    EXPECT_EQ(cloud.GetFirst("usersData", 1), Denied());
}

// Each forced failure ends the operation its way and stores nothing.
TEST(CloudServiceTest, EveryForcedFailureEndsTheOperationAndStoresNothing) {
    // One forced failure. The member pointer picks the switch to set, so one loop covers them all;
    // onWrites picks the operation to try.
    struct Case {
        const char* name;
        bool CloudFaults::*fault;
        bool onWrites;
        TaskStatus status;
        std::string_view message;
    };
    const Case cases[] = {
        {"cancelled write", &CloudFaults::cancelWrites, true, TaskStatus::Cancelled, ""},
        {"faulted write", &CloudFaults::faultWrites, true, TaskStatus::Faulted, CloudFaults::kForcedFault},
        {"incomplete write", &CloudFaults::leaveWritesIncomplete, true, TaskStatus::NotCompleted, ""},
        {"denied write", &CloudFaults::denyWrites, true, TaskStatus::Faulted, DatabaseRules::kPermissionDenied},
        {"unavailable for writes", &CloudFaults::unavailable, true, TaskStatus::Faulted, CloudFaults::kUnavailable},
        {"cancelled read", &CloudFaults::cancelReads, false, TaskStatus::Cancelled, ""},
        {"faulted read", &CloudFaults::faultReads, false, TaskStatus::Faulted, CloudFaults::kForcedFault},
        {"incomplete read", &CloudFaults::leaveReadsIncomplete, false, TaskStatus::NotCompleted, ""},
        {"denied read", &CloudFaults::denyReads, false, TaskStatus::Faulted, DatabaseRules::kPermissionDenied},
        {"unavailable for reads", &CloudFaults::unavailable, false, TaskStatus::Faulted, CloudFaults::kUnavailable},
    };
    for (const Case& c : cases) {
        // The record is written before the switch is set, so there is an old value that must
        // survive.
        Cloud cloud;
        const std::string record = "usersData/" + cloud.SignIn();
        ASSERT_TRUE(cloud.Set(record, R"({"v":1})").Completed());
        cloud.service->Faults().*c.fault = true;
        std::optional<TaskResult> result;
        // Stays unset for writes, which have no snapshot; the check further down counts that as
        // false.
        std::optional<bool> hadSnapshot;
        if (c.onWrites) {
            cloud.Default().SetRawJsonValue(record, R"({"v":2})", [&result](TaskResult done) { result = done; });
        } else {
            cloud.Default().GetValue(record, [&result, &hadSnapshot](TaskResult done, DataSnapshot snapshot) {
                result = done;
                hadSnapshot = snapshot.Exists();
            });
        }
        // Forced failures too must wait for the queue, although no work is done for them.
        EXPECT_FALSE(result) << c.name;
        cloud.queue.Drain();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        EXPECT_EQ(result->fault, c.message) << c.name;
        // A forced fault also carries an inner fault and a stack, so that code reporting errors
        // has all of its fields to work with. Other faults are compared by message alone.
        if (c.status == TaskStatus::Faulted && c.message == CloudFaults::kForcedFault) {
            EXPECT_EQ(result->innerFault, CloudFaults::kForcedInnerFault) << c.name;
            EXPECT_FALSE(result->faultStack.empty()) << c.name;
        }
        EXPECT_FALSE(hadSnapshot.value_or(false)) << c.name;
        // All switches go back to off before reading; otherwise a forced read failure would hide
        // what is stored.
        cloud.service->Faults() = {};
        EXPECT_EQ(cloud.Get(record), R"({"v":1})") << c.name;
    }
}

TEST(CloudServiceTest, DelayedAnswersWaitTheirDrains) {
    Cloud cloud;
    const std::string record = "usersData/" + cloud.SignIn();
    // Set after the sign-in, whose helper expects its answer within a single drain. A delay of 2
    // lets two drains pass and answers in the third.
    cloud.service->Faults().delayTicks = 2;
    std::optional<TaskResult> result;
    cloud.Default().SetRawJsonValue(record, "{\"v\":1}", [&result](TaskResult done) { result = done; });
    cloud.queue.Drain();
    cloud.queue.Drain();
    EXPECT_FALSE(result) << "two drains later, still waiting";
    cloud.queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Completed());
}

TEST(CloudServiceTest, ReorderedAnswersOfOneTickArriveLastFirst) {
    Cloud cloud;
    const std::string record = "usersData/" + cloud.SignIn();
    ASSERT_TRUE(cloud.Set(record, R"({"lastTimeLoaded":1})").Completed());
    cloud.service->Faults().reorder = true;
    std::vector<std::string> order;
    cloud.Default().SetRawJsonValue(record + "/lastTimeLoaded", "2", [&order](TaskResult) { order.push_back("write"); });
    // The read is asked for after the write and sees its value, 2, although its answer is
    // delivered first. Only the answers are turned round, not the work.
    cloud.Default().GetValue(record, [&order](TaskResult, DataSnapshot snapshot) { order.push_back("read " + snapshot.GetRawJsonValue()); });
    cloud.queue.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{R"(read {"lastTimeLoaded":2})", "write"}))
        << "the work is done in order, the answers come last first";
}

// The work may run on another thread; its answers still run on the game's.
TEST(CloudServiceTest, WorkOnAWorkerThreadIsAnsweredOnTheMainThread) {
    Cloud cloud;
    const std::string record = "usersData/" + cloud.SignIn();
    // Set after the sign-in, since the helpers drain once and would not wait for another thread.
    cloud.service->Faults().workerThread = true;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool draining = false;
    std::vector<std::string> answers;
    // Each answer passes through here, and the flag is true just while the queue is drained. A
    // callback run early on the main thread is therefore caught too, which the thread id alone
    // would miss.
    const auto check = [&](const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        EXPECT_TRUE(draining) << what << " answered outside the queue";
        answers.push_back(what);
    };
    // The writes share one path, so any change of order among them could show in the value read at
    // the end.
    for (int i = 0; i < 20; ++i)
        cloud.Default().SetRawJsonValue(record, "{\"lastTimeLoaded\":" + std::to_string(i) + "}",
                                        [&check, i](TaskResult done) { check(done.Completed() ? "write " + std::to_string(i) : done.fault); });
    std::string read;
    cloud.Default().GetValue(record, [&check, &read](TaskResult, DataSnapshot snapshot) {
        read = snapshot.GetRawJsonValue();
        check("read");
    });
    // The worker needs an unknown time, so the queue is drained again and again until 20 writes
    // and one read have answered. The deadline turns a lost answer into a failed check instead of
    // an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answers.size() < 21 && std::chrono::steady_clock::now() < deadline) {
        draining = true;
        cloud.queue.Drain();
        draining = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 21u);
    EXPECT_EQ(answers.front(), "write 0");
    EXPECT_EQ(answers.back(), "read") << "in the order asked";
    // The read was asked for last, so it must see the last write, number 19.
    EXPECT_EQ(read, R"({"lastTimeLoaded":19})");
}

// Writes a large value again and again, A and B in turn, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int ready) {
    engine::MainThreadQueue queue;
    // Runs in the forked child, which opens a connection of its own: a SQLite connection must not
    // be carried across a fork.
    auto opened = CloudService::Open({folder, &queue, DatabaseRules{"device0", true}, LocalAuth::Role::Operator, {}});
    // _exit ends the child without running the exit handlers it inherited from the test program.
    // The different codes tell the parent which step failed.
    if (!opened.Ok()) _exit(2);
    auto service = std::move(opened).Value();
    service->GetAuth().SignInAnonymously({});
    for (int round = 0;; ++round) {
        json::Json value = json::Json::object();
        // Even rounds use keys starting with a, odd ones with b. No key is shared between two
        // successive values, so a half-finished replacement shows as a mixture or a wrong count.
        const std::string prefix = round % 2 == 0 ? "a" : "b";
        for (int i = 0; i < 400; ++i) value[prefix + std::to_string(i)] = round;
        bool done = false;
        service->Database(CloudService::kDefaultDatabaseUrl)
            .GetReference("config/big")
            .SetValue(value, [&done](TaskResult) { done = true; });
        queue.Drain();
        if (!done) _exit(3);
        // One byte after the first round tells the parent that a complete value is stored. Before
        // that, a kill could rightly leave nothing.
        if (round == 0 && write(ready, "x", 1) != 1) _exit(4);
    }
}

// One value of the two, whole: all keys of one letter, all of one round.
bool IsWholeValue(const json::Json& value) {
    // The size check finds missing or surplus keys, which the comparison of the members below
    // would let pass.
    if (!value.is_object() || value.size() != 400) return false;
    const char letter = value.begin().key()[0];
    const json::Json round = value.begin().value();
    for (const auto& [key, member] : value.items())
        if (key[0] != letter || member != round) return false;
    // The letter must also fit the round: round 3 belongs to b, so keys starting with a that hold
    // 3 come from no write at all.
    return (round.get<int>() % 2 == 0) == (letter == 'a');
}

TEST(CloudServiceTest, AWriteKilledMidwayLeavesTheValueItWasReplacing) {
    // The delays grow from 3 to 38 ms in steps of 7, so that the kill falls at different moments
    // of the writing.
    for (int attempt = 0; attempt < 6; ++attempt) {
        Cloud cloud(LocalAuth::Role::Operator);
        // The parent closes its database before forking, so that the child inherits no open
        // connection and is the only writer.
        cloud.service.reset();
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // Does not return, so the child can never run the parent's part below.
            WriteUntilKilled(cloud.Folder(), pipeEnds[1]);
        }
        // The parent must close its copy of the writing end. Otherwise read would wait forever if
        // the child died before sending its byte, because the pipe would still have a writer.
        close(pipeEnds[1]);
        char ready = 0;
        ASSERT_EQ(read(pipeEnds[0], &ready, 1), 1) << "the writer never wrote";
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone, and its file locks with it, before the
        // database is opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // If the child left through _exit, no write was interrupted and the attempt would prove
        // nothing, so that counts as a failure.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        // Opening again is where SQLite recovers from the interrupted write, so what is read next
        // is the recovered state.
        cloud.Reopen(LocalAuth::Role::Operator);
        cloud.SignIn();
        const std::string text = cloud.Get("config/big");
        ASSERT_FALSE(text.empty()) << "attempt " << attempt;
        EXPECT_TRUE(IsWholeValue(json::Parse(text))) << "attempt " << attempt << ": " << text.substr(0, 200);
    }
}

TEST(CloudServiceTest, ArenaAndRaidRecordsBelongToTheirCharacter) {
    Cloud cloud;
    const std::string snapshot = "arena/usersData/mainCharactersData/dev1_Ann_77";
    const std::string flag = "arena/seasonal/seasons/6/usersWhoClaimRewardStatus/dev1_Ann_77";
    const std::string milestones = "raid/seasons/2/1/usersClaimGlobalRewardStatus/dev1_Ann_77";
    EXPECT_EQ(cloud.Set(snapshot, R"({"displayName":"Ann"})").fault, DatabaseRules::kPermissionDenied) << "nobody signed in";

    cloud.SignIn();
    // The first signed-in user to write a character's snapshot becomes its owner. The later checks
    // depend on this, as the paths contain no user id.
    ASSERT_TRUE(cloud.Set(snapshot, R"({"displayName":"Ann"})").Completed());
    ASSERT_TRUE(cloud.Set(snapshot, R"({"displayName":"Ann","level":2})").Completed()) << "the owner replaces it";
    EXPECT_EQ(cloud.Set(flag, "false").fault, DatabaseRules::kPermissionDenied) << "a flag is only true";
    ASSERT_TRUE(cloud.Set(flag, "true").Completed());
    EXPECT_EQ(cloud.Set(flag, "true").fault, DatabaseRules::kPermissionDenied) << "a second claim is refused";
    ASSERT_TRUE(cloud.Set(milestones, R"("1,2")").Completed());
    // The new text must keep the milestones already there: 1,2 may become 1,2,5, but 1,5 would
    // lose the 2 and is refused.
    ASSERT_TRUE(cloud.Set(milestones, R"("1,2,5")").Completed());
    EXPECT_EQ(cloud.Set(milestones, R"("1,5")").fault, DatabaseRules::kPermissionDenied) << "milestones only grow";
    EXPECT_EQ(cloud.Set("raid/seasons/2/1/globalProgress/bk", "9").fault, DatabaseRules::kPermissionDenied)
        << "kill counts change only through the functions";

    const std::string other = cloud.SignIn();
    EXPECT_EQ(cloud.Get(snapshot), R"({"displayName":"Ann","level":2})") << "any signed-in player meets the snapshot";
    EXPECT_EQ(cloud.Get(flag), "true");
    EXPECT_EQ(cloud.Set(snapshot, R"({"displayName":"Mallory"})").fault, DatabaseRules::kPermissionDenied)
        << "another owner's snapshot";
    // No flag exists in season 7 yet, so the refusal comes from the character in the path, which
    // belongs to the first user in other seasons too.
    EXPECT_EQ(cloud.Set("arena/seasonal/seasons/7/usersWhoClaimRewardStatus/dev1_Ann_77", "true").fault,
              DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Set("arena/config/bots/mainCharactersData/Bot_Knight_3", "{}").fault, DatabaseRules::kPermissionDenied)
        << "bots are the operators'";
    // The refusals above are about the character and not the user: the same user may write a
    // character that nobody owns yet.
    ASSERT_TRUE(cloud.Set("arena/usersData/mainCharactersData/dev2_Bo_5", "{}").Completed()) << other << " owns its own";

    cloud.service->GetAuth().SignOut();
    EXPECT_EQ(cloud.Get(snapshot), Denied()) << "snapshots are for signed-in players";
}

}  // namespace GAME_FILE_LOCAL

}  // namespace platform::cloud
