/*
 * Exercises the local database that stands for the cloud: writing and reading JSON by path, the
 * rules on who may write what, refusals, forced failures and opening a bad file. LocalCloud opens
 * a database in a fresh folder, and its Set and Get start an operation, drain the queue and hand
 * back the outcome as a value. Expected texts are compared character for character, so member
 * order and number format count. The rules are tested both directly, through MayWrite and MayRead,
 * and through the database that applies them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/DatabaseRules.h"
#include "platform/cloud/LocalDatabase.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// The device id the rules are built with. A corpse id must start with it to be writable.
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

// A local cloud in a fresh folder, written as kDevice, with its queue.
class LocalCloud {
public:
    explicit LocalCloud(bool corpsesUpload = true) { Reopen(corpsesUpload); }

    // Destroys the old database before opening the same file again, so the new one can know only
    // what was written to disk. The rules are built anew, so uploads are on again unless false is
    // passed.
    void Reopen(bool corpsesUpload = true) {
        database.reset();
        auto opened = LocalDatabase::Open(
            {folder.Path() / LocalDatabase::kFileName, "default", DatabaseRules{kDevice, corpsesUpload}, &queue});
        // Throws because the constructor calls this, and ASSERT cannot be used in a constructor.
        // The test then fails with the reason.
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        database = std::move(opened).Value();
    }

    // Writes and answers how the write ended, once the queue has run.
    TaskResult Set(const std::string& path, const std::string& json) {
        // Filled by reference from the callback, so the queue must run before this function
        // returns.
        std::optional<TaskResult> result;
        database->SetRawJsonValue(path, json, [&result](TaskResult done) { result = done; });
        EXPECT_FALSE(result) << "a write answers only through the queue";
        queue.Drain();
        EXPECT_TRUE(result) << "the write never answered";
        // A write that never answered comes back as a fault, so callers can read the result
        // without checking for it.
        return result.value_or(TaskResult::Faulted("no answer"));
    }

    // The JSON text read at the path ("" for nothing), or the fault.
    std::string Get(const std::string& path) {
        // Holds three outcomes in one string: the JSON, "" where nothing is stored, or "fault: "
        // and the reason. A test that expects "" therefore also proves that the read was allowed.
        std::optional<std::string> text;
        database->GetValue(path, [&text](TaskResult result, DataSnapshot snapshot) {
            text = result.Completed() ? snapshot.GetRawJsonValue() : "fault: " + result.fault;
        });
        EXPECT_FALSE(text) << "a read answers only through the queue";
        queue.Drain();
        return text.value_or("no answer");
    }

    // The folder and queue are declared before the database, so they outlive it when the fixture
    // is destroyed.
    test_support::TempFolder folder;
    engine::MainThreadQueue queue;
    std::unique_ptr<LocalDatabase> database;
};

// Builds a corpse id in the form the rules accept: Id("100") is the device id followed by "_100".
std::string Id(const std::string& second) { return std::string(kDevice) + "_" + second; }

TEST(LocalDatabaseTest, ACorpseWrittenReadsBackInTheOrderItsMembersWereWritten) {
    LocalCloud cloud;
    // The members run z, a, m, so sorting the keys anywhere on the way would change the text and
    // fail the comparison.
    const std::string record = R"({"z":1,"a":{"__type__":"T","__value__":{"x":-2.5,"ok":true}},"m":"text"})";
    ASSERT_TRUE(cloud.Set("corpses/corpseList/" + Id("100"), record).Completed());
    ASSERT_TRUE(cloud.Set("corpses/corpseListOfNode/1/" + Id("100"), "true").Completed());
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + Id("100")), record);
    EXPECT_EQ(cloud.Get("corpses/corpseListOfNode/1"), "{\"" + Id("100") + "\":true}");
    // Reading a parent puts the separately written record and index entry back together as one
    // object.
    EXPECT_EQ(cloud.Get("corpses"),
              "{\"corpseList\":{\"" + Id("100") + "\":" + record + "},\"corpseListOfNode\":{\"1\":{\"" + Id("100") +
                  "\":true}}}");
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + Id("999")), "") << "nothing there";
}

TEST(LocalDatabaseTest, ListsReadBackAsListsAndEmptyValuesAreNotKept) {
    LocalCloud cloud;
    // Emptiness spreads upwards: "a" and "b" hold nothing, so "holdsNothing" goes too, and only
    // "list" is left. The nested [true] must come back as a list, not as an object with numbered
    // keys.
    ASSERT_TRUE(cloud.Set("corpses/corpseList/" + Id("1"), R"({"list":[3,"b",[true]],"none":null,"empty":{},"holdsNothing":{"a":[],"b":null}})")
                    .Completed());
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + Id("1")), R"({"list":[3,"b",[true]]})");
}

TEST(LocalDatabaseTest, WhatIsWrittenStaysInTheFileForTheNextRun) {
    LocalCloud cloud;
    ASSERT_TRUE(cloud.Set("corpses/corpseList/" + Id("7"), R"({"DeathPosition":{"NodeId":2}})").Completed());
    cloud.Reopen();
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + Id("7")), R"({"DeathPosition":{"NodeId":2}})");
    // The word struct is needed here because stat is also the name of the function.
    struct stat info {};
    ASSERT_EQ(::stat((cloud.folder.Path() / LocalDatabase::kFileName).c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits. 0600 is read and write for the
    // owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file is its owner's only";
}

// Text that would change a statement built from it is stored as it is.
TEST(LocalDatabaseTest, KeysAndValuesAreStoredAsTextNeverAsStatements) {
    LocalCloud cloud;
    // The quotes are part of the key. None of the characters that a path refuses are in it, so the
    // write must go through.
    const std::string id = Id("1' OR '1'='1");
    ASSERT_TRUE(cloud.Set("corpses/corpseList/" + id, R"({"name":"x'); DROP TABLE node; --"})").Completed());
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + id), R"({"name":"x'); DROP TABLE node; --"})");
    // The key was stored whole, so the shorter id that it begins with still has nothing.
    EXPECT_EQ(cloud.Get("corpses/corpseList/" + Id("1")), "");
}

// A bad path is reported as such even where the rules would refuse it as well: "/corpses" ends in
// the path fault, not in a denied permission. So the form of the path is checked before the rules.
TEST(LocalDatabaseTest, MalformedPathsKeysAndTextsAreRefusedWithWhy) {
    struct Case {
        std::string path;
        std::string json;
        std::string fault;
    };
    const std::string list = "corpses/corpseList/";
    // Past the deepest path a write may name, which every read trusts.
    std::string deep = list + Id("4");
    // The list and the id already make three keys, so 62 more bring the path to 65.
    for (int key = 0; key < 62; ++key) deep += "/k";
    // The path rows cover depth, empty keys, refused punctuation, a control character and a lone
    // 0xED byte, which is not valid UTF-8. The last two rows have good paths and fail on the JSON:
    // one on a key inside it, one on its syntax.
    const Case cases[] = {
        {deep, "true", "Invalid database path '" + deep + "'"},
        {"corpses//corpseList", "true", "Invalid database path 'corpses//corpseList'"},
        {"corpses/corpseList/", "true", "Invalid database path 'corpses/corpseList/'"},
        {"/corpses", "true", "Invalid database path '/corpses'"},
        {list + Id("1.5"), "true", "Invalid database path '" + list + Id("1.5") + "'"},
        {list + Id("$1"), "true", "Invalid database path '" + list + Id("$1") + "'"},
        {list + Id("#1"), "true", "Invalid database path '" + list + Id("#1") + "'"},
        {list + Id("[1]"), "true", "Invalid database path '" + list + Id("[1]") + "'"},
        {list + Id("1\n"), "true", "Invalid database path '" + list + Id("1\n") + "'"},
        {list + Id("1\xED"), "true", "Invalid database path '" + list + Id("1\xED") + "'"},
        {list + Id("2"), R"({"a.b":1})", "Invalid database key 'a.b'"},
        {list + Id("3"), "{", "Invalid JSON text"},
    };
    for (const Case& c : cases) {
        // A new cloud for each row, so the check that nothing was written speaks of this row
        // alone.
        LocalCloud cloud;
        const TaskResult result = cloud.Set(c.path, c.json);
        EXPECT_EQ(result.status, TaskStatus::Faulted) << c.path;
        // Compares only the start of the fault, because the message may go on with details after
        // the expected words.
        EXPECT_EQ(result.fault.substr(0, c.fault.size()), c.fault) << c.path;
        EXPECT_EQ(cloud.Get("corpses"), "") << c.path << ": nothing written";
    }
}

// Asks the rules directly, without a database, so whether a value exists or is being removed is
// passed in as a plain flag.
TEST(LocalDatabaseTest, TheRulesLetAnInstallCreateOnlyItsOwnCorpses) {
    struct Case {
        const char* name;
        std::string path;
        bool exists;
        bool removes;
        bool corpsesUpload;
        bool allowed;
    };
    const std::string own = Id("1700000000");
    // A write is allowed only exactly at an id: the lists above it and the members below it are
    // refused. The underscore must follow the device id at once, so the id with "0_1" added
    // belongs to another install. The removal row has nothing in place, which shows that removing
    // is refused for itself and not because a value exists.
    const Case cases[] = {
        {"a new record of its own", "corpses/corpseList/" + own, false, false, true, true},
        {"a new index entry of its own", "corpses/corpseListOfNode/1/" + own, false, false, true, true},
        {"a record that is there", "corpses/corpseList/" + own, true, false, true, false},
        {"an index entry that is there", "corpses/corpseListOfNode/1/" + own, true, false, true, false},
        {"a removal", "corpses/corpseList/" + own, false, true, true, false},
        {"another install's id", "corpses/corpseList/fedcba9876543210fedcba9876543210_1", false, false, true, false},
        {"the id without its second", "corpses/corpseList/" + std::string(kDevice) + "_", false, false, true, false},
        {"the bare device id", std::string("corpses/corpseList/") + kDevice, false, false, true, false},
        {"a longer id starting like it", "corpses/corpseList/" + std::string(kDevice) + "0_1", false, false, true, false},
        {"the whole corpse list", "corpses/corpseList", false, false, true, false},
        {"a node's whole index", "corpses/corpseListOfNode/1", false, false, true, false},
        {"below a record", "corpses/corpseList/" + own + "/MainCharacterData", false, false, true, false},
        {"all the corpses", "corpses", false, false, true, false},
        {"the root", "", false, false, true, false},
        {"a path no rule names", "usersData/" + own, false, false, true, false},
        {"with uploads off", "corpses/corpseList/" + own, false, false, false, false},
    };
    for (const Case& c : cases) {
        const DatabaseRules rules{kDevice, c.corpsesUpload};
        EXPECT_EQ(rules.MayWrite(c.path, c.exists, c.removes), c.allowed) << c.name;
    }
    EXPECT_FALSE((DatabaseRules{"", true}.MayWrite("corpses/corpseList/_1", false, false)))
        << "an install without an id writes nothing";
    // Rules built without arguments still let corpses be read, so reading does not wait for a
    // device id to be given.
    EXPECT_TRUE(DatabaseRules{}.MayRead("corpses/corpseList/x_1"));
    EXPECT_FALSE(DatabaseRules{}.MayRead("usersData/x"));
}

TEST(LocalDatabaseTest, ASecondWriteAtTheSameCorpseIsRefusedAndTheFirstStays) {
    LocalCloud cloud;
    const std::string path = "corpses/corpseList/" + Id("5");
    ASSERT_TRUE(cloud.Set(path, R"({"first":1})").Completed());
    const TaskResult again = cloud.Set(path, R"({"second":2})");
    EXPECT_EQ(again.status, TaskStatus::Faulted);
    EXPECT_EQ(again.fault, DatabaseRules::kPermissionDenied);
    // Writing null means removing, and the rules refuse that even to the install that wrote the
    // corpse.
    EXPECT_EQ(cloud.Set(path, "null").fault, DatabaseRules::kPermissionDenied) << "nor removed";
    EXPECT_EQ(cloud.Get(path), R"({"first":1})");
}

TEST(LocalDatabaseTest, WithUploadsOffNoCorpseIsWritten) {
    LocalCloud cloud(false);
    // The same kind of path and id is accepted when uploads are on, so the refusal here comes from
    // the switch.
    EXPECT_EQ(cloud.Set("corpses/corpseList/" + Id("5"), "{\"a\":1}").fault, DatabaseRules::kPermissionDenied);
    EXPECT_EQ(cloud.Get("corpses"), "");
}

TEST(LocalDatabaseTest, ReadsOutsideTheCorpsesAreRefused) {
    LocalCloud cloud;
    EXPECT_EQ(cloud.Get("usersData"), std::string("fault: ") + std::string(DatabaseRules::kPermissionDenied));
    // The empty path is the root. It is refused although the corpses below it may be read, so a
    // reader has to name them.
    EXPECT_EQ(cloud.Get(""), std::string("fault: ") + std::string(DatabaseRules::kPermissionDenied));
}

TEST(LocalDatabaseTest, ForcedFailuresEndTheWriteAndStoreNothing) {
    LocalCloud cloud;
    cloud.database->Faults().cancelWrites = true;
    EXPECT_EQ(cloud.Set("corpses/corpseList/" + Id("1"), "true").status, TaskStatus::Cancelled);
    // Clears the first flag, so that the second write meets only faultWrites.
    cloud.database->Faults() = {};
    cloud.database->Faults().faultWrites = true;
    const TaskResult faulted = cloud.Set("corpses/corpseList/" + Id("1"), "true");
    EXPECT_EQ(faulted.status, TaskStatus::Faulted);
    EXPECT_FALSE(faulted.fault.empty());
    // This read is the real proof that neither write was stored: had the cancelled one been kept,
    // the second would have ended Faulted anyway, by the rules. It also shows that faultWrites
    // leaves reads alone.
    EXPECT_EQ(cloud.Get("corpses"), "");
}

TEST(LocalDatabaseTest, AFileThatIsNoDatabaseFailsToOpenNamingIt) {
    test_support::TempFolder folder;
    folder.Write("cloud.sqlite", "this is not a database file at all, only some text that is long enough");
    engine::MainThreadQueue queue;
    // Calls Open itself because LocalCloud would throw on a failure, and here the failed result is
    // what gets examined.
    auto opened = LocalDatabase::Open({folder.Path() / "cloud.sqlite", "default", DatabaseRules{kDevice, true}, &queue});
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorMessage().find("cloud.sqlite"), std::string::npos) << opened.ErrorMessage();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
