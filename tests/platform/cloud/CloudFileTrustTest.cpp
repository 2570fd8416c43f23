/*
 * Checks what happens when the cloud's SQLite file was changed outside the game. The fixture
 * writes a small configuration through the real service, closes it, edits the rows with plain SQL
 * and opens the service again. A file with a fault is moved aside under a new name, a warning
 * names the fault, and the service goes on with an empty database. Edits must come while no
 * service is open, and answers arrive when the shared queue is drained.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cloud/CloudService.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/core/LogCapture.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// What an operator wrote before the file was edited by hand.
constexpr const char* kConfig = R"({"lists":{"a":[1,2],"b":[3,4]},"kept":{"deep":{"x":"secret-value"}}})";

// A cloud folder whose file holds kConfig at "config", to be edited by hand.
class CloudFileTrustTest : public testing::Test {
protected:
    // Returns nothing because the ASSERT macros leave the function with a bare return.
    void WriteConfig() {
        // The service is a local, so the file is closed again when this returns; Edit and
        // RowNumber count on that.
        auto service = Open();
        SignIn(*service);
        std::optional<TaskResult> written;
        service->Database(CloudService::kDefaultDatabaseUrl).SetRawJsonValue("config", kConfig, [&](TaskResult done) { written = done; });
        // The answer is delivered here. The callback refers to a local variable, so the queue has
        // to be drained before this function returns.
        queue_.Drain();
        ASSERT_TRUE(written && written->Completed());
    }

    // Opens the service on the same folder each time, which is what stands in for a restart. It
    // takes the operator role because players may not write the configuration, and it throws on
    // failure since a function with a result cannot use ASSERT.
    std::unique_ptr<CloudService> Open() {
        auto opened = CloudService::Open({folder_.Path(), &queue_, DatabaseRules{"device0", true}, LocalAuth::Role::Operator});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        return std::move(opened).Value();
    }

    void SignIn(CloudService& service) {
        service.GetAuth().SignInAnonymously(nullptr);
        queue_.Drain();
    }

    // Runs statements on the closed file as a hand with a SQLite shell would.
    void Edit(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        // SQLite allocates the message, so it is copied before being freed. The check comes after
        // the close, so that a failed statement does not leave the file open.
        const std::string why = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(code, SQLITE_OK) << why;
    }

    // The row id of the node at the path, as the file check names it.
    std::string RowNumber(const std::string& path) {
        std::string number;
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        // A lambda without captures converts to the C callback SQLite expects, so the string to
        // fill travels through the void pointer. Returning 0 lets the query go on.
        const auto take = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        };
        sqlite3_exec(db, ("SELECT rowid FROM node WHERE path = '" + path + "'").c_str(), take, &number, nullptr);
        sqlite3_close(db);
        return number;
    }

    // The text read at "config" ("" for nothing), or "fault: " and why.
    std::string ReadConfig(CloudService& service) {
        // A newly opened service has nobody signed in, so each read signs in first.
        SignIn(service);
        std::optional<std::string> text;
        service.Database(CloudService::kDefaultDatabaseUrl).GetValue("config", [&](TaskResult result, DataSnapshot snapshot) {
            text = result.Completed() ? snapshot.GetRawJsonValue() : "fault: " + result.fault;
        });
        queue_.Drain();
        // A callback that never ran gives a text of its own, which cannot be mistaken for an empty
        // database.
        return text.value_or("no answer");
    }

    std::filesystem::path File() const { return folder_.Path() / LocalDatabase::kFileName; }
    std::vector<std::string> Kept() const { return test_support::KeptAside(folder_.Path(), "cloud.sqlite", "untrusted"); }

    // Declared first and so destroyed last, after the queue and the log.
    test_support::TempFolder folder_;
    engine::MainThreadQueue queue_;
    test_support::LogCapture log_;
};

TEST_F(CloudFileTrustTest, AFileTheGameWroteIsTrustedAndKept) {
    WriteConfig();
    auto service = Open();
    EXPECT_EQ(ReadConfig(*service), kConfig);
    EXPECT_TRUE(Kept().empty());
    // The check also works on the file while a service has it open, and finds no fault.
    EXPECT_EQ(LocalDatabase::FileFault(File()), std::nullopt);
}

// Each edit once crashed the start-up (a row its own ancestor recursed
// without end; a second "0" under one list left a hole that was followed) or
// handed the game a tree the file does not hold.
TEST_F(CloudFileTrustTest, AFileEditedIntoWhatTheGameNeverWritesIsKeptAsideAndTheCloudStartsEmpty) {
    // An edit and the fault it must cause. The marks {deep}, {a0} and {b0} stand for row numbers,
    // which are known only once the file is written.
    struct Case {
        const char* name;
        std::string edit;
        std::string fault;  // the row numbers are filled in from the file
    };
    // The first edit makes a node its own parent; the second makes a loop of two, deep below x and
    // x below deep. The twin case puts b/0 beside a/0, giving one parent two children with key 0.
    // The last copies the rows unchanged into a table with the same columns but a different
    // definition, so the definition itself must be compared.
    const std::vector<Case> cases = {
        {"a row its own ancestor", "UPDATE node SET parent = path WHERE path = 'config/kept/deep'",
         "row {deep} has itself as its own ancestor"},
        {"a row below itself", "UPDATE node SET parent = 'config/kept/deep/x' WHERE path = 'config/kept/deep'",
         "row {deep} has itself as its own ancestor"},
        {"twin keys under one parent", "UPDATE node SET parent = 'config/lists/a' WHERE path = 'config/lists/b/0'",
         "rows {a0} and {b0} hold the same key under one parent"},
        {"a parent its path does not lie under", "UPDATE node SET parent = 'config/lists' WHERE path = 'config/kept/deep'",
         "row {deep} has a parent its path does not lie under"},
        {"an unknown kind", "UPDATE node SET kind = 9 WHERE path = 'config/lists/a/0'", "row {a0} has a node of unknown kind 9"},
        {"a kind that is no number", "UPDATE node SET kind = 'object' WHERE path = 'config/lists/a/0'",
         "row {a0} has a node of unknown kind -1"},
        {"an integer that does not read", "UPDATE node SET value = 'twelve' WHERE path = 'config/lists/a/0'",
         "row {a0} has an integer value that does not read"},
        {"a path that is no database path", "UPDATE node SET path = 'config/kept/de.ep', parent = 'config/kept' WHERE path = 'config/kept/deep'",
         "row {deep} has a path that is no database path"},
        {"a node table made otherwise",
         "ALTER TABLE node RENAME TO old; CREATE TABLE node (instance TEXT, path TEXT, parent TEXT, ordinal INTEGER, kind "
         "INTEGER, value TEXT); INSERT INTO node SELECT * FROM old; DROP TABLE old",
         "its node table is not the one the game makes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly written file, since the last one's was removed at the end
        // of the loop.
        WriteConfig();
        std::string fault = c.fault;
        // The row numbers must be looked up before the edit, because some edits change the path
        // used to find the row and one replaces the whole table.
        for (const auto& [mark, path] : {std::pair{"{deep}", "config/kept/deep"}, {"{a0}", "config/lists/a/0"}, {"{b0}", "config/lists/b/0"}})
            if (const auto at = fault.find(mark); at != std::string::npos) fault.replace(at, std::string_view(mark).size(), RowNumber(path));
        Edit(c.edit);
        // Files kept aside pile up in the folder from case to case, so the test counts the
        // increase and takes the last one as the newest.
        const std::size_t keptBefore = Kept().size();

        // Opening must succeed despite the fault, or Open would throw here.
        auto service = Open();

        EXPECT_EQ(ReadConfig(*service), "") << "the cloud starts empty";
        ASSERT_EQ(Kept().size(), keptBefore + 1);
        const std::string kept = Kept().back();
        const std::string expected = "The cloud file '" + File().string() + "' cannot be trusted: " + fault +
                                     "; it was kept aside as " + kept + " and the cloud starts empty";
        EXPECT_TRUE(log_.HasWarning(expected)) << log_.Text();
        EXPECT_EQ(log_.Text().find("secret-value"), std::string::npos) << "a row's content is never logged";
        // Running the check on the file kept aside must find the same fault with the same row
        // number, so the file was moved and not repaired or rewritten.
        EXPECT_NE(LocalDatabase::FileFault(folder_.Path() / kept).value_or("").find(fault), std::string::npos)
            << "the file kept aside is the one edited";
        // The database is closed before its file is removed, so the next case gets a new one.
        service.reset();
        std::filesystem::remove(File());
    }
}

TEST_F(CloudFileTrustTest, AFileThatIsNoDatabaseIsKeptAsideToo) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the service opens the file.
    std::ofstream(File()) << "this is not a database file at all, only some text that is long enough";

    auto service = Open();

    EXPECT_EQ(ReadConfig(*service), "");
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_TRUE(log_.HasWarning("cannot be trusted: it is not a SQLite database; it was kept aside as " + Kept()[0])) << log_.Text();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
