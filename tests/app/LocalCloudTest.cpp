#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/LocalCloud.h"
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

}  // namespace GAME_FILE_LOCAL
