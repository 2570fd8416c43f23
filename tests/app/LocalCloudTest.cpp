#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/LocalCloud.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/Database.h"
#include "platform/engine/Device.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Platform.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// Whether this install may leave a corpse, by the data folder's settings.
TEST(LocalCloudTest, TheSettingsFileDecidesWhetherCorpsesAreWritten) {
    struct Case {
        const char* name;
        std::optional<std::string> settings;
        bool written;
        bool warned;
    };
    const Case cases[] = {
        {"no settings file", std::nullopt, true, false},
        {"other settings only", R"({"allowExternalLinks": false})", true, false},
        {"uploads on", R"({"corpses.upload": true})", true, false},
        {"uploads off", R"({"corpses.upload": false})", false, false},
        {"not a switch", R"({"corpses.upload": "no"})", true, true},
        {"not a settings file", "corpses.upload = false", true, true},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        test_support::TempFolder folder;
        if (c.settings) folder.Write("settings.json", *c.settings);
        auto platform = platform::engine::Platform::Create({.headless = true, .fast = true, .dataDir = folder.Path().string()});
        ASSERT_TRUE(platform.Ok()) << platform.ErrorMessage();
        const auto cloud = app::OpenLocalCloud(*platform.Value());
        ASSERT_NE(cloud, nullptr) << c.name << "\n" << log.Text();
        std::optional<platform::cloud::TaskResult> result;
        cloud->GetReference("corpses/corpseList/" + platform.Value()->GetDevice().UniqueId() + "_1")
            .SetRawJsonValue(R"({"DeathPosition":{"NodeId":1}})", [&result](platform::cloud::TaskResult done) { result = done; });
        platform.Value()->GetQueue().Drain();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->Completed(), c.written) << c.name << ": " << result->fault;
        EXPECT_EQ(!log.Warnings().empty(), c.warned) << c.name << "\n" << log.Text();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "cloud.sqlite")) << c.name;
    }
}

// A tester turns the cloud's failures on in the settings file.
TEST(LocalCloudTest, FaultSettingsHoldFromTheStart) {
    struct Case {
        const char* settings;
        platform::cloud::TaskStatus status;
        int drains;
        bool warned;
    };
    const Case cases[] = {
        {R"({"cloud.faults.faultWrites": true})", platform::cloud::TaskStatus::Faulted, 1, false},
        {R"({"cloud.faults.cancelWrites": true, "cloud.faults.delayTicks": 2})", platform::cloud::TaskStatus::Cancelled, 3, false},
        {R"({"cloud.faults.unavailable": false})", platform::cloud::TaskStatus::Completed, 1, false},
        {R"({"cloud.faults.faultWrites": "yes"})", platform::cloud::TaskStatus::Completed, 1, true},
        {R"({"cloud.faults.delayTicks": -1})", platform::cloud::TaskStatus::Completed, 1, true},
        {R"({"cloud.faults.delayTicks": 1.5})", platform::cloud::TaskStatus::Completed, 1, true},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        test_support::TempFolder folder;
        folder.Write("settings.json", c.settings);
        auto platform = platform::engine::Platform::Create({.headless = true, .fast = true, .dataDir = folder.Path().string()});
        ASSERT_TRUE(platform.Ok()) << platform.ErrorMessage();
        const auto cloud = app::OpenLocalCloud(*platform.Value());
        ASSERT_NE(cloud, nullptr) << c.settings;
        std::optional<platform::cloud::TaskResult> result;
        cloud->GetReference("corpses/corpseList/" + platform.Value()->GetDevice().UniqueId() + "_1")
            .SetRawJsonValue("true", [&result](platform::cloud::TaskResult done) { result = done; });
        for (int drain = 1; drain < c.drains; ++drain) platform.Value()->GetQueue().Drain();
        EXPECT_FALSE(result) << c.settings << ": answered too early";
        platform.Value()->GetQueue().Drain();
        ASSERT_TRUE(result) << c.settings;
        EXPECT_EQ(result->status, c.status) << c.settings << ": " << result->fault;
        EXPECT_EQ(!log.Warnings().empty(), c.warned) << c.settings << "\n" << log.Text();
    }
}

platform::cloud::FunctionFault Fault(const char* error, int httpStatus, int status, int delayPolls, bool silent) {
    platform::cloud::FunctionFault fault;
    fault.error = error;
    fault.httpStatus = httpStatus;
    fault.status = status;
    fault.delayPolls = delayPolls;
    fault.silent = silent;
    return fault;
}

// A tester forces what one cloud function answers in the settings file;
// settings that name no function or field, or an unusable value, are left aside.
TEST(LocalCloudTest, FunctionFaultSettingsForceOneFunctionsAnswer) {
    struct Case {
        const char* settings;
        std::optional<platform::cloud::FunctionFault> joinFault;
        bool warned;
    };
    const Case cases[] = {
        {R"({"cloud.faults.function.arenaJoinSeason.status": 111})", Fault("", 0, 111, 0, false), false},
        {R"({"cloud.faults.function.arenaJoinSeason.error": "Timeout", "cloud.faults.function.arenaJoinSeason.delayPolls": 3})",
         Fault("Timeout", 0, 0, 3, false), false},
        {R"({"cloud.faults.function.arenaJoinSeason.httpStatus": 503, "cloud.faults.function.arenaJoinSeason.silent": true})",
         Fault("", 503, 0, 0, true), false},
        {R"({"cloud.faults.function.arenaJoinSeason.httpStatus": 200})", std::nullopt, true},
        {R"({"cloud.faults.function.arenaJoinSeason.status": "111"})", std::nullopt, true},
        {R"({"cloud.faults.function.arenaJoinSeason.delayPolls": -1})", std::nullopt, true},
        {R"({"cloud.faults.function.arenaJoinSeason.silent": "yes"})", std::nullopt, true},
        {R"({"cloud.faults.function.arenaJoinSeason.colour": 1})", std::nullopt, true},
        {R"({"cloud.faults.function.arenaJoinSeason": 1})", std::nullopt, true},
        {R"({"cloud.faults.function.noSuchFunction.status": 101})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        test_support::TempFolder folder;
        folder.Write("settings.json", c.settings);
        auto platform = platform::engine::Platform::Create({.headless = true, .fast = true, .dataDir = folder.Path().string()});
        ASSERT_TRUE(platform.Ok()) << platform.ErrorMessage();
        const auto cloud = app::OpenLocalCloudService(*platform.Value());
        ASSERT_NE(cloud, nullptr) << c.settings;
        const auto& functions = cloud->Faults().functions;
        const auto found = functions.find("arenaJoinSeason");
        ASSERT_EQ(found != functions.end(), c.joinFault.has_value()) << c.settings;
        if (c.joinFault) {
            EXPECT_EQ(found->second.error, c.joinFault->error) << c.settings;
            EXPECT_EQ(found->second.httpStatus, c.joinFault->httpStatus) << c.settings;
            EXPECT_EQ(found->second.status, c.joinFault->status) << c.settings;
            EXPECT_EQ(found->second.delayPolls, c.joinFault->delayPolls) << c.settings;
            EXPECT_EQ(found->second.silent, c.joinFault->silent) << c.settings;
        }
        EXPECT_EQ(functions.size(), c.joinFault ? 1u : 0u) << c.settings;
        EXPECT_EQ(!log.Warnings().empty(), c.warned) << c.settings << "\n" << log.Text();
    }
}

}  // namespace GAME_FILE_LOCAL
