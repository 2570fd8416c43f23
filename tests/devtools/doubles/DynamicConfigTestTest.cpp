#include "devtools/doubles/DynamicConfigTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

constexpr const char* kProgress = "DefaultGame:ShowConfigDownloadingProgress(): ";

// The harness on a hand-driven clock: its downloads on the host, its later
// checks and retries on the shared runner, both advanced 20 ms a tick.
class DynamicConfigTestTest : public ::testing::Test {
protected:
    DynamicConfigTestTest() { core::KRELCoroutiner::UseTime(host.time); }
    ~DynamicConfigTestTest() override { core::KRELCoroutiner::DestroyHost(); }

    void RunFor(float seconds) {
        const int ticks = static_cast<int>(seconds / test_support::SteppedRoutineRunner::kStep + 0.5f);
        for (int i = 0; i < ticks; ++i) {
            host.Tick();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }

    std::vector<std::string> Info() const {
        std::vector<std::string> lines;
        for (const auto& [level, line] : log.Lines())
            if (level == platform::LogSink::Level::Info) lines.push_back(line);
        return lines;
    }

    // The index of the first info line that starts with the text; -1 when none.
    int IndexOf(const std::string& text) const {
        const std::vector<std::string> lines = Info();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
        return -1;
    }

    int CountExact(const std::string& text) const {
        const std::vector<std::string> lines = Info();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    test_support::LogCapture log;
    test_support::SteppedRoutineRunner host;
    DynamicConfigTest harness{host};
};

std::string Label(const std::string& name, const char* pass) { return "----" + name + "----" + pass + ": "; }

const std::string kErrorWhenDownloading =
    "ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient";
const std::string kFailedSecondRead =
    "ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_NotRequireToUpdateClient_"
    "SuccessDownloading_FailedReadRemoteConfigVersion2nd";

// Every scenario of the scene's start passes, each at its time: the immediate
// checks right after Read, the failed download's at progress 50 (5 s in), the
// finished downloads' a second after their 100 (11 s in).
TEST_F(DynamicConfigTestTest, EachStartScenarioLogsItsChecksAsPassedAtTheirTimes) {
    struct Case {
        std::string name;
        const char* immediate;  // "Pass" or "Pass#1"
        float laterAt;          // seconds after start of the "Pass#2" line; 0 for none
    };
    const std::vector<Case> cases = {
        {"TestFailureOfServerStatusReading", "Pass", 0.0f},
        {"ServerStatusIsMaintenanceAndQuit", "Pass", 0.0f},
        {"ServerAvailable_ReadRemoteConfigVersionFail", "Pass", 0.0f},
        {"ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigUpToDate", "Pass", 0.0f},
        {"ServerAvailable_ReadRemoteConfigVersionSuccess_LocalConfigOutDate_RequireToUpdateClient", "Pass", 0.0f},
        {kErrorWhenDownloading, "Pass#1", 5.0f},
        {kFailedSecondRead, "Pass#1", 11.0f},
        {"DifferentRemoteConfigVersion", "Pass#1", 11.0f},
        {"LoadNewConfig", "Pass#1", 11.0f},
    };
    harness.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountExact(Label(c.name, c.immediate) + "True"), 1);
        EXPECT_EQ(IndexOf(Label(c.name, c.immediate) + "False"), -1);
    }
    float now = 0.0f;
    for (float checkpoint : {4.9f, 5.1f, 10.9f, 11.2f, 15.0f}) {
        RunFor(checkpoint - now);
        now = checkpoint;
        for (const Case& c : cases) {
            if (c.laterAt == 0.0f) continue;
            SCOPED_TRACE(c.name + " at " + std::to_string(now));
            EXPECT_EQ(CountExact(Label(c.name, "Pass#2") + "True"), now > c.laterAt ? 1 : 0);
            EXPECT_EQ(IndexOf(Label(c.name, "Pass#2") + "False"), -1);
        }
    }
    EXPECT_EQ(IndexOf("----ServerMaintenanceWithTwoRetriesThenQuit"), -1);
}

// The failed download shows 1 to 49 and the three finished ones 1 to 99;
// 100 reads the version again instead of showing it.
TEST_F(DynamicConfigTestTest, DownloadsShowEachPercentOncePerDownloadThatReachedIt) {
    harness.Start();
    RunFor(15.0f);
    struct Case {
        int percent;
        int lines;
    };
    for (const Case& c : {Case{1, 4}, Case{49, 4}, Case{50, 3}, Case{99, 3}, Case{100, 0}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(CountExact(kProgress + std::to_string(c.percent)), c.lines);
    }
    const std::vector<std::string> lines = Info();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(kProgress, 0) == 0; }),
              49 + 3 * 99);
    // Only the download whose second read agrees is saved, under its version.
    EXPECT_EQ(CountExact("DefaultRemoteConfig:SaveAllDownloadedConfigUnderVersion(): 1.23.1.0"), 1);
    EXPECT_EQ(CountExact("DefaultGame:ReloadLocalConfigThenContinue()"), 1);
    EXPECT_EQ(CountExact("DefaultUpdateGameClientPopup:Show()"), 1);
}

// The maintenance scenario with a retry: the popup retries once a second
// later, the check starts again, the second showing quits, and only then is
// the check logged; "a" follows once the retry's answer returned.
TEST_F(DynamicConfigTestTest, MaintenanceRetriesOnceThenQuitsAndPassesAfterTheQuit) {
    harness.ServerMaintenanceWithTwoRetriesThenQuit();
    const std::string pass = Label("ServerMaintenanceWithTwoRetriesThenQuit", "Pass") + "True";
    EXPECT_EQ(Info(), (std::vector<std::string>{"DefaultGame:PauseLoading()", "Show, counter: 0"}));
    RunFor(0.9f);
    EXPECT_EQ(IndexOf("Show, counter: 1"), -1);
    RunFor(0.2f);
    EXPECT_EQ(Info(), (std::vector<std::string>{"DefaultGame:PauseLoading()", "Show, counter: 0",
                                                "DefaultGame:PauseLoading()", "Show, counter: 1", "DefaultGame:Quit()",
                                                pass, "a"}));
}

}  // namespace
}  // namespace devtools
