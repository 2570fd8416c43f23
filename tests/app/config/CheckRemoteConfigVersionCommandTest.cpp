/*
 * Runs the start-up check of the table version against a scripted HTTP client, a scripted or
 * default status reader and a temporary data folder. A test first lays out disk files, replies and
 * status answers, then calls Bind, Run and, where replies are awaited, Frames to let time pass.
 * The outcome is read from the signals that CheckRun records, the log, the files on disk and the
 * registry in use. The mark written into the tables tells the sets apart: the shipped tables give
 * 1, the disk set 2 and the remote set 3.
 */
#include "app/config/CheckRemoteConfigVersionCommand.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ConfigCheckSignals.h"
#include "app/context/EntryInjectionName.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/version/ConfigManagerWithFilesFromDisk.h"
#include "config/version/FileFromDisk.h"
#include "config/version/VersionConstant.h"
#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "platform/http/HttpClient.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "support/app/ConfigCheckWorld.h"
#include "support/platform/KeptAside.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {
namespace GAME_FILE_LOCAL {

using app_test::ConfigCheckWorld;
using Reply = test_support::ScriptedHttpClient::Reply;

// A reply that waits that many polls.
Reply Delayed(std::string body, int polls) {
    Reply reply = Reply{}.WithBody(std::move(body));
    reply.delayPolls = polls;
    return reply;
}

// A status reader that answers from a script, one answer a read.
class ScriptedServerStatus final : public ServerStatus {
public:
    // The callback runs before Read returns, so whatever the command does with the answer has
    // happened by the time Execute or a retry comes back.
    void Read(std::function<void(bool, ServerStatusValue)> resultCallback) override {
        ++reads;
        // The front pair is copied here, because the pop below destroys the original. With no
        // answers left the reader reports a successful read of TRUE, so a test that scripts
        // nothing goes straight on to the remote version.
        const auto [success, value] = answers.empty() ? std::pair{true, ServerStatusValue::TRUE} : answers.front();
        // Taken off before the callback, so a read started from inside the callback would get the
        // next answer and not this one again.
        if (!answers.empty()) answers.pop_front();
        resultCallback(success, value);
    }
    std::deque<std::pair<bool, ServerStatusValue>> answers;
    int reads = 0;
};

// The check on a world's sub-systems, with what it shows recorded.
class CheckRun : public ConfigCheckWorld {
public:
    // The listeners hold this object's address, so a CheckRun has to stay where it was built while
    // its signals can still fire.
    CheckRun() {
        finish->AddListener([this] { ++finished; });
        // The first string of the signal is dropped; the tests compare the table name and the
        // percentage.
        progress->AddListener([this](std::string, std::string name, int percent) { percents.emplace_back(name, percent); });
        confirm->AddListener([this](dungeon::ShowConfirmPopupParameter popup) { confirmPopups.push_back(std::move(popup)); });
        error->AddListener([this](services::ShowErrorPopupParameter popup) { errorPopups.push_back(std::move(popup)); });
    }

    // With no status given, ServerStatus stays unbound and the command uses its default reader.
    // StartUp runs in here, so a test that changes the shipped content has to write it before
    // calling Bind.
    void Bind(std::shared_ptr<ServerStatus> status = nullptr) {
        StartUp();
        // The cast gives the binding a pointer of the base type it is registered under.
        binder.Bind<core::RoutineRunner>().ToValue(std::static_pointer_cast<core::RoutineRunner>(runner));
        binder.Bind<config::ConfigManager>().ToValue(Registry());
        binder.Bind<core::DefaultSystem>().ToValue(system).ToName(EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
        binder.Bind<platform::engine::PersistentFolder>().ToValue(folder);
        binder.Bind<platform::http::HttpClient>().ToValue(std::static_pointer_cast<platform::http::HttpClient>(http));
        if (status) binder.Bind<ServerStatus>().ToValue(status);
        binder.Bind<app::FinishCheckConfigSignal>().ToValue(finish);
        binder.Bind<ShowConfigDownloadingProgressSignal>().ToValue(progress);
        binder.Bind<dungeon::ShowConfirmPopupSignal>().ToValue(confirm);
        binder.Bind<services::ShowErrorPopupSignal>().ToValue(error);
    }

    // The command is kept as the binding keeps a retained command.
    std::shared_ptr<CheckRemoteConfigVersionCommand> Run() {
        command = std::make_shared<CheckRemoteConfigVersionCommand>(binder);
        command->Execute();
        return command;
    }

    // The version and the mark are separate, so a test can give a set any version and still
    // recognise its tables by the value they hold.
    void WriteDisk(const std::string& version, int mark) {
        data.Write("Config2/Files/GameConfigConstant.txt", Constants(mark));
        data.Write("Config2/Files/VersionConstant.txt", Version(version));
        data.Write("Config2/Files/CorpseConfig.txt", Corpses(mark));
    }

    // The remote folder at a version, its tables marked.
    void ServeRemote(const std::string& version, int mark) {
        // Scripting one of these addresses again replaces its reply, which is how tests spoil a
        // single table; ServeRemote therefore has to come first.
        http->Script(std::string(kFolderUrl) + "/VersionConstant.txt", Reply{}.WithBody(Version(version)));
        http->Script(std::string(kFolderUrl) + "/GameConfigConstant.txt", Reply{}.WithBody(Constants(mark)));
        http->Script(std::string(kFolderUrl) + "/CorpseConfig.txt", Reply{}.WithBody(Corpses(mark)));
    }

    bool UsesDiskTables() const {
        // The set in use is told by the type behind the registry: the cast gives null for the
        // built-in manager, whatever values its tables hold.
        return dynamic_cast<config::ConfigManagerWithFilesFromDisk*>(Registry().get()) != nullptr;
    }
    int32_t ResurrectionCost() const { return Registry()->GetConfig<config::GameConfigConstant>()->config->resurrectionCost; }
    bool HasLine(std::string_view text) const { return log.Count(text) > 0; }

    platform::inject::InjectionBinder binder;
    // The signals are made by member initialisers, which run before the constructor body, so they
    // exist when the listeners are added.
    std::shared_ptr<app::FinishCheckConfigSignal> finish = std::make_shared<app::FinishCheckConfigSignal>();
    std::shared_ptr<ShowConfigDownloadingProgressSignal> progress = std::make_shared<ShowConfigDownloadingProgressSignal>();
    std::shared_ptr<dungeon::ShowConfirmPopupSignal> confirm = std::make_shared<dungeon::ShowConfirmPopupSignal>();
    std::shared_ptr<services::ShowErrorPopupSignal> error = std::make_shared<services::ShowErrorPopupSignal>();
    int finished = 0;
    std::vector<std::pair<std::string, int>> percents;
    std::vector<dungeon::ShowConfirmPopupParameter> confirmPopups;
    std::vector<services::ShowErrorPopupParameter> errorPopups;
    // Made for each run, but the command sees it just when the test passes it to Bind.
    std::shared_ptr<ScriptedServerStatus> status = std::make_shared<ScriptedServerStatus>();
    std::shared_ptr<CheckRemoteConfigVersionCommand> command;
};

// With the default status reader the check ends inside Execute, on the
// disk set only when its version is greater than the built-in 1.4.0.0.
TEST(ConfigCheck, TheDiskSetIsUsedOnlyWhenItsVersionIsGreater) {
    const std::pair<const char*, bool> cases[] = {{"1.4.0.2", true}, {"1.4.0.0", false}, {"1.3.9.9", false}, {"1.4.0", false}};
    for (const auto& [version, fromDisk] : cases) {
        SCOPED_TRACE(version);
        CheckRun run;
        run.WriteDisk(version, 2);
        run.Bind();
        const auto command = run.Run();
        // No frame has passed since Run, so a count of 1 shows that the check ended inside
        // Execute.
        EXPECT_EQ(run.finished, 1) << "finished during Execute";
        EXPECT_FALSE(command->IsRetained());
        EXPECT_EQ(run.UsesDiskTables(), fromDisk);
        EXPECT_EQ(run.ResurrectionCost(), fromDisk ? 2 : 1);
        EXPECT_TRUE(run.http->Sent().empty()) << "the default reader reads nothing";
    }
}

// A newer disk set that cannot be read, or whose version cannot be compared,
// is refused without the start-up error dialog (no exception reaches the
// listeners): the built-in registry comes back (its tables read again) and
// the set is kept aside, so later starts do not fail the same way, the log
// naming the set and what it was kept as.
TEST(ConfigCheck, ARefusedDiskSetGivesBackTheBuiltInTablesAndIsKeptAside) {
    // A null corpses leaves the good table from WriteDisk in place, so that case fails on its
    // version alone.
    struct Case {
        const char* what;
        const char* version;
        const char* corpses;
        const char* logged;
    };
    const Case cases[] = {
        {"a table that is not the table", "1.4.0.2", R"({"info": 3})",
         "The table set 1.4.0.2 of the data folder was refused, the shipped tables are used (the set was kept as "
         "Config2.refused-"},
        {"a table that is not JSON", "1.4.0.2", "{", "Cannot load config of name: CorpseConfig"},
        {"a version that cannot be compared", "1.4.x.2", nullptr,
         "The version of the table set of the data folder cannot be compared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRun run;
        run.WriteDisk(c.version, 2);
        // Written after WriteDisk, so it replaces the good corpse table.
        if (c.corpses) run.data.Write("Config2/Files/CorpseConfig.txt", c.corpses);
        run.Bind();
        std::vector<std::string> raised;
        const auto listening =
            core::DLog::ListenExceptionLogged([&](const std::exception& error) { raised.push_back(error.what()); });
        // Kept to show that the very same registry object is in use afterwards, not another one
        // with equal tables.
        const auto received = run.Registry();
        run.Run();
        // The listener refers to raised, which ends with this round of the loop, so it is taken
        // off here.
        core::DLog::UnlistenExceptionLogged(listening);
        // The streamed text is evaluated just when the check fails, and then the list has an
        // entry, so front is not called on an empty list.
        EXPECT_TRUE(raised.empty()) << raised.front();
        EXPECT_EQ(run.finished, 1);
        EXPECT_EQ(run.Registry(), received);
        EXPECT_EQ(run.ResurrectionCost(), 1);
        EXPECT_TRUE(run.log.HasError(c.logged)) << c.logged;
        // The two sets with a broken corpse table are moved away and leave one kept copy. The set
        // with version 1.4.x.2 stays at Config2 and no copy is made.
        const bool refused = c.corpses != nullptr;
        EXPECT_EQ(std::filesystem::exists(run.data.Path() / "Config2"), !refused);
        EXPECT_EQ(test_support::KeptAside(run.data.Path(), "Config2", config::FileFromDisk::kRefusedMark).size(),
                  refused ? 1u : 0u);
    }
}

// The remote check on a scripted status reader, built-in 1.4.0.0: each
// case's remote folder, what the player sees and which set is used.
TEST(ConfigCheck, TheRemoteCheckTakesEachBranch) {
    // The lambdas in the table refer to this string, so it is declared ahead of them and lives as
    // long as they do.
    const std::string folder = ConfigCheckWorld::kFolderUrl;
    struct Case {
        const char* what;
        std::function<void(CheckRun&)> serve;
        int finishes;
        bool downloadedSet;
    };
    const Case cases[] = {
        {"the status is not read", [](CheckRun& run) { run.status->answers = {{false, ServerStatusValue::TRUE}}; }, 1, false},
        {"remote version not read (no file)", [](CheckRun&) {}, 1, false},
        {"remote version equal", [](CheckRun& run) { run.ServeRemote("1.4.0.0", 3); }, 1, false},
        {"remote version older", [](CheckRun& run) { run.ServeRemote("1.3.0.0", 3); }, 1, false},
        {"the client is too old (second part 4 < 5)", [](CheckRun& run) { run.ServeRemote("1.5.0.0", 3); }, 0, false},
        {"only the tables are older", [](CheckRun& run) { run.ServeRemote("1.4.3.0", 3); }, 1, true},
        {"a table fails to download",
         [&](CheckRun& run) {
             // The whole set is served first and one reply is then replaced, so the other tables
             // are good and the single bad one has to stop the set from being used.
             run.ServeRemote("1.4.3.0", 3);
             run.http->Script(folder + "/CorpseConfig.txt", Reply{}.WithStatus(404));
         },
         1, false},
        {"a table does not parse",
         [&](CheckRun& run) {
             run.ServeRemote("1.4.3.0", 3);
             run.http->Script(folder + "/CorpseConfig.txt", Reply{}.WithBody(R"({"info": [)"));
         },
         1, false},
        {"a table that is JSON but not the table",
         [&](CheckRun& run) {
             run.ServeRemote("1.4.3.0", 3);
             // This parses as JSON but holds text where the table needs a number, so the failure
             // comes when the table is read and not when the text is parsed.
             run.http->Script(folder + "/GameConfigConstant.txt", Reply{}.WithBody(R"({"config": {"resurrectionCost": "x"}})"));
         },
         1, false},
        {"the status record does not parse",
         [&](CheckRun& run) { run.http->Script(folder + "/VersionConstant.txt", Reply{}.WithBody("<html>")); }, 1, false},
        {"versions of different lengths", [](CheckRun& run) { run.ServeRemote("1.4.0.0.1", 3); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRun run;
        // Runs before Bind and Run, so the replies and the status answers are in place when
        // Execute asks for them.
        c.serve(run);
        run.Bind(run.status);
        const auto command = run.Run();
        run.Frames(10);
        EXPECT_EQ(run.finished, c.finishes);
        // The command stays retained just in the case that does not finish, where the update
        // dialog holds the start-up.
        EXPECT_EQ(command->IsRetained(), c.finishes == 0);
        EXPECT_EQ(run.UsesDiskTables(), c.downloadedSet);
        EXPECT_EQ(run.ResurrectionCost(), c.downloadedSet ? 3 : 1);
        // A failed download must leave no version file, or a later start could take a partial set
        // for a newer one.
        EXPECT_EQ(std::filesystem::exists(run.data.Path() / "Config2/Files/VersionConstant.txt"), c.downloadedSet)
            << "saved only whole";
        // Ends the test on a wrong count, because the lines below index the first popup.
        ASSERT_EQ(run.errorPopups.size(), c.finishes == 0 ? 1u : 0u);
        if (c.finishes == 0) {
            EXPECT_EQ(run.errorPopups[0].content, "GAME_OUTDATE_MESSAGE");
            EXPECT_EQ(run.errorPopups[0].btnText, "BTN_UPDATE");
        }
    }
}

// Three tables report 0, 33 and 66 in finishing order; the set is saved
// with its version and read from disk, then and at the next start.
TEST(ConfigCheck, ADownloadReportsItsProgressAndSavesTheWholeSet) {
    CheckRun run;
    run.ServeRemote("1.4.3.0", 3);
    run.Bind(run.status);
    run.Run();
    run.Frames(10);
    // With three tables the steps are 0, 1 and 2 thirds of a hundred, rounded down. No 100 is
    // reported; the end shows in the finish signal.
    EXPECT_EQ(run.percents,
              (std::vector<std::pair<std::string, int>>{{"GameConfigConstant", 0}, {"VersionConstant", 33}, {"CorpseConfig", 66}}));
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(run.Registry()->GetConfig<config::VersionConstant>()->config.version, "1.4.3.0");
    EXPECT_EQ(run.Registry()->GetConfig<config::CorpseConfig>()->GetCorpseInfo().minCorpsePerNode, 3);
    EXPECT_TRUE(run.HasLine("Config version after checking: 1.4.0.0"));

    // The next start has a copy of the data folder, no scripted replies and the default status
    // reader, so a value of 3 can come from the saved files alone.
    CheckRun next;
    std::filesystem::copy(run.data.Path(), next.data.Path(), std::filesystem::copy_options::recursive);
    next.Bind();
    next.Run();
    EXPECT_EQ(next.finished, 1);
    EXPECT_TRUE(next.UsesDiskTables());
    EXPECT_EQ(next.ResurrectionCost(), 3);
}

// A remote version that changes while the tables download saves nothing.
TEST(ConfigCheck, ARemoteVersionChangedDuringTheDownloadSavesNothing) {
    CheckRun run;
    const std::string folder = ConfigCheckWorld::kFolderUrl;
    run.ServeRemote("1.4.3.0", 3);
    // The delay holds this table back, which leaves time to change the remote version before the
    // set is complete.
    run.http->Script(folder + "/CorpseConfig.txt", Delayed(ConfigCheckWorld::Corpses(3), 3));
    run.Bind(run.status);
    run.Run();
    run.Frames(2);
    run.http->Script(folder + "/VersionConstant.txt", Reply{}.WithBody(ConfigCheckWorld::Version("1.4.4.0")));
    run.Frames(10);
    EXPECT_EQ(run.finished, 1);
    EXPECT_FALSE(run.UsesDiskTables());
    // The whole folder is looked for, so tables that arrived before the change must not be left
    // behind either.
    EXPECT_FALSE(std::filesystem::exists(run.data.Path() / "Config2"));
}

// A remote version never answered times out after 5 seconds; the late
// answer changes nothing.
TEST(ConfigCheck, ARemoteVersionNotReadWithinFiveSecondsContinuesWithTheTablesInUse) {
    CheckRun run;
    // The delay of 300 polls is longer than the limit, so the answer comes after the check has
    // given up.
    run.http->Script(std::string(ConfigCheckWorld::kFolderUrl) + "/VersionConstant.txt",
                     Delayed(ConfigCheckWorld::Version("1.4.3.0"), 300));
    run.Bind(run.status);
    run.Run();
    // The limit falls after frame 249 and no later than frame 251, which fits 5 seconds at 0.02
    // seconds a frame.
    run.Frames(249);
    EXPECT_EQ(run.finished, 0);
    run.Frames(2);
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.HasLine("time out"));
    // 249, 2 and 100 frames make 351, past the 300 polls of the delay, so the late answer arrives
    // in this stretch. The finish count has to stay at 1.
    run.Frames(100);
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.HasLine("Time out, reject server status result"));
    EXPECT_FALSE(run.UsesDiskTables());
}

// Maintenance pauses the check on a retry-or-quit popup; a retry reads the
// status again.
TEST(ConfigCheck, MaintenanceAsksToRetryOrQuit) {
    CheckRun run;
    // A successful read of FALSE means maintenance. The second answer is a failed read, which ends
    // the check on the tables in use, so the retry finishes without any remote version being
    // served.
    run.status->answers = {{true, ServerStatusValue::FALSE}, {false, ServerStatusValue::TRUE}};
    run.Bind(run.status);
    const auto command = run.Run();
    ASSERT_EQ(run.confirmPopups.size(), 1u);
    EXPECT_EQ(run.confirmPopups[0].content, "MAINTENANCE_MESSAGE");
    EXPECT_EQ(run.confirmPopups[0].btnLefttext, "BTN_RETRY");
    EXPECT_EQ(run.confirmPopups[0].btnRightText, "BTN_QUIT");
    EXPECT_TRUE(command->IsRetained());
    EXPECT_EQ(run.finished, 0);
    EXPECT_TRUE(run.HasLine("DefaultGame:PauseLoading"));
    // Calling the stored action stands for the player's press. The scripted reader answers within
    // the call, so no frames are needed before the checks below.
    run.confirmPopups[0].btnLeftAction();
    EXPECT_EQ(run.status->reads, 2);
    EXPECT_EQ(run.finished, 1);
    EXPECT_FALSE(command->IsRetained());

    // Quitting gets a world of its own, as the first check has already finished.
    CheckRun quitting;
    quitting.status->answers = {{true, ServerStatusValue::FALSE}};
    quitting.Bind(quitting.status);
    quitting.Run();
    ASSERT_EQ(quitting.confirmPopups.size(), 1u);
    quitting.confirmPopups[0].btnRightAction();
    EXPECT_TRUE(quitting.HasLine("DefaultGame:Quit"));
    // Quitting must not raise the finish signal, or the start-up would go on.
    EXPECT_EQ(quitting.finished, 0);
}

// A local version of fewer than four parts cannot be tested for an update.
TEST(ConfigCheck, ALocalVersionOfFewerThanFourPartsContinuesWithTheTablesInUse) {
    CheckRun run;
    // Written before Bind, so it is the built-in version that the check starts from.
    run.content.Write("config/VersionConstant.json", ConfigCheckWorld::Version("1.4.0"));
    // Also three parts long, so the two versions can be compared, and 5 is above 4 in the second
    // part. With four parts this would bring up the update dialog; here none may appear.
    run.ServeRemote("1.5.0", 3);
    run.Bind(run.status);
    run.Run();
    run.Frames(5);
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.errorPopups.empty());
    EXPECT_TRUE(run.log.HasError("Config version length is less than 4"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
