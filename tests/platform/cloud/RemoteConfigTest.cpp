/*
 * Checks what RemoteConfig answers for a key, from defaults alone and after values were fetched
 * from a server file. Defaults answer as soon as they are set. A fetch through a server reports
 * its status when the main-thread queue is drained, and its values are kept aside until Activate
 * puts them in front of the defaults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// A text that does not fit a reading gives false or 0 instead of an error, and the string reading
// stays unchanged. The readings are independent: "1" is both true and 1, while "10" is 10 but
// false.
TEST(RemoteConfigTextRules, EachReadingOfATextFollowsTheTextRules) {
    struct Case {
        std::string text;
        bool boolean;
        int64_t number;
    };
    const Case cases[] = {
        {"true", true, 0},
        {"TRUE", true, 0},
        {"tRuE", true, 0},
        {"1", true, 1},
        {"false", false, 0},
        {"yes", false, 0},
        {"0", false, 0},
        {"10", false, 10},
        {"-3", false, -3},
        {"9223372036854775807", false, INT64_MAX},
        {"9223372036854775808", false, 0},  // past the range
        {"10 ", false, 0},                  // not the whole text
        {" 10", false, 0},
        {"+10", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const ConfigValue value(c.text);
        EXPECT_EQ(value.BooleanValue(), c.boolean);
        EXPECT_EQ(value.LongValue(), c.number);
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(RemoteConfigDefaults, AKeyAnswersItsDefaultAndAnUnknownKeyTheEmptyText) {
    RemoteConfig remote;
    remote.SetDefaults({{"mode", int64_t{10}}, {"enabled", true}, {"off", false}, {"name", std::string("zip")}});

    EXPECT_EQ(remote.GetValue("mode").LongValue(), 10);
    // A default can be read in another form than it was set in: the number 10 also answers as a
    // text, and so does the boolean true.
    EXPECT_EQ(remote.GetValue("mode").StringValue(), "10");
    EXPECT_TRUE(remote.GetValue("enabled").BooleanValue());
    EXPECT_EQ(remote.GetValue("enabled").StringValue(), "true");
    EXPECT_FALSE(remote.GetValue("off").BooleanValue());
    EXPECT_EQ(remote.GetValue("name").StringValue(), "zip");

    const ConfigValue unknown = remote.GetValue("missing");
    EXPECT_FALSE(unknown.BooleanValue());
    EXPECT_EQ(unknown.LongValue(), 0);
    EXPECT_EQ(unknown.StringValue(), "");
}

TEST(RemoteConfigDefaults, NewDefaultsReplaceTheOldOnes) {
    RemoteConfig remote;
    remote.SetDefaults({{"mode", int64_t{10}}, {"enabled", true}});
    remote.SetDefaults({{"mode", int64_t{2}}});

    EXPECT_EQ(remote.GetValue("mode").LongValue(), 2);
    EXPECT_FALSE(remote.GetValue("enabled").BooleanValue()) << "a key left out of the new defaults has none";
}

// Fetched values wait for the activation; then they win over the defaults.
// A server file that cannot be read fails the fetch and changes nothing.
TEST(RemoteConfigFetch, FetchedValuesApplyOnlyOnceActivated) {
    test_support::TempFolder folder;
    // The queue and the server are declared before remote, which is handed pointers to them.
    // Locals are destroyed in reverse order, so both outlive it.
    engine::MainThreadQueue queue;
    LocalRemoteConfigServer server(folder.Path());
    int64_t now = 1000;
    RemoteConfig remote;
    remote.SetDefaults({{"zip_save", true}, {"zip_chuck_size", int64_t{20000}}});
    // The clock captures now by reference, so the test moves time by changing the variable.
    remote.UseServer(&server, &queue, [&now] { return now; });

    // Runs one fetch to its end. The status must still be empty when Fetch returns and is filled
    // during Drain. The callback writes to a local by reference, so it has to run before this
    // lambda returns.
    const auto fetch = [&](int cacheAge) {
        std::optional<TaskStatus> status;
        remote.Fetch(cacheAge, [&status](TaskStatus done) { status = done; });
        EXPECT_FALSE(status) << "a fetch answers through the queue";
        queue.Drain();
        return status;
    };

    EXPECT_EQ(fetch(0), TaskStatus::Completed) << "no server file: no values";
    // A fetch that brought no values still counts as something to activate, and the defaults go on
    // answering after it.
    EXPECT_TRUE(remote.Activate());
    EXPECT_TRUE(remote.GetValue("zip_save").BooleanValue());

    folder.Write(LocalRemoteConfigServer::kFileName, R"({"zip_save": false, "zip_chuck_size": 512, "lib_zip": "Lzma"})");
    EXPECT_EQ(fetch(0), TaskStatus::Completed);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(remote.Info().fetchTime, 1000);
    EXPECT_TRUE(remote.GetValue("zip_save").BooleanValue()) << "not before the activation";
    EXPECT_TRUE(remote.Activate());
    EXPECT_FALSE(remote.Activate()) << "nothing new to activate";
    EXPECT_FALSE(remote.GetValue("zip_save").BooleanValue());
    EXPECT_EQ(remote.GetValue("zip_chuck_size").LongValue(), 512);
    EXPECT_EQ(remote.GetValue("lib_zip").StringValue(), "Lzma");

    folder.Write(LocalRemoteConfigServer::kFileName, R"(["not", "an object"])");
    // The clock counts milliseconds and the cache age seconds. 500 ms is well within 3600 s, so
    // the list just written is not read yet and the fetch completes.
    now += 500;
    EXPECT_EQ(fetch(3600), TaskStatus::Completed) << "fetched less than the cache age ago: not asked again";
    // The last successful fetch is now 3600500 ms old, more than the 3600000 allowed, so the file
    // is read and refused.
    now += 3600 * 1000;
    EXPECT_EQ(fetch(3600), TaskStatus::Faulted);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The failed fetch left nothing waiting, so there is nothing to activate.
    EXPECT_FALSE(remote.Activate());
    EXPECT_EQ(remote.GetValue("zip_chuck_size").LongValue(), 512) << "the active values stay";

    // Without a server the callback runs inside Fetch itself; no queue is drained before the
    // status is checked.
    RemoteConfig unserved;
    std::optional<TaskStatus> status;
    unserved.Fetch(0, [&status](TaskStatus done) { status = done; });
    EXPECT_EQ(status, TaskStatus::Faulted) << "without a server";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
