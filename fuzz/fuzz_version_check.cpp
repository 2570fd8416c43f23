// The version check's answer: "VersionConstant.txt" as the remote folder
// gives it, read as a server-status record by the remote table set and
// weighed by the start-up's check against the tables in use. The read answers
// once: the remote version, or the local one when the text is no status
// record. A status record written reads again the same, and its version's
// parts, written again, read to the same parts. The check then ends in one
// way only (the tables in use, the client update, or the download), the
// tables in use when the answer did not read or names their version.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzHttp.h"
#include "app/config/DefaultRemoteConfig.h"
#include "app/config/DefaultServerStatus.h"
#include "app/config/DynamicConfig.h"
#include "core/Errors.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/json/Mapper.h"

namespace {

constexpr const char* kRemoteFolder = "local://remote";
constexpr const char* kVersionUrl = "local://remote/VersionConstant.txt";
constexpr const char* kLocalVersion = "1.4.2.7";

using app::DefaultServerStatus;

// Routines on a clock the target moves, a second a frame.
class FrameRunner final : public core::RoutineRunner {
public:
    core::RoutineHandle StartRoutine(core::Routine routine, bool canStop) override {
        return scheduler_.Start(std::move(routine), canStop);
    }
    void StopRoutine(core::RoutineHandle handle) override { scheduler_.Stop(handle); }
    void PauseAll() override { scheduler_.PauseAll(); }
    void ResumeAll() override { scheduler_.ResumeAll(); }

    void Frames(int count, platform::http::HttpClient& http) {
        for (int frame = 0; frame < count; ++frame) {
            time_.Advance(1.0);
            http.Poll();
            scheduler_.ResumeFrame();
        }
    }

private:
    platform::engine::ManualMonotonicClock clock_;
    platform::engine::ManualTimeSource time_{clock_};
    platform::engine::RoutineScheduler scheduler_{time_};
};

// How the check ended, as the game around it sees it.
struct Outcome : app::Game, app::UpdateGameClientPopup, app::MaintenancePopup, app::ServerStatus {
    int usedLocal = 0;
    int stopped = 0;
    int updatePopups = 0;
    int others = 0;

    void ContinueUsingLocalConfig() override { ++usedLocal; }
    void ReloadLocalConfigThenContinue() override { ++others; }
    void StopLoading() override { ++stopped; }
    void PauseLoading() override { ++others; }
    void Quit() override { ++others; }
    void ShowConfigDownloadingProgress(const std::string&, const std::string&, int) override { ++others; }
    void Show() override { ++updatePopups; }
    void Show(std::function<void(app::MaintenancePopupAction)>) override { ++others; }
    // The servers are up.
    void Read(std::function<void(bool, app::ServerStatusValue)> resultCallback) override {
        resultCallback(true, app::ServerStatusValue::TRUE);
    }
};

std::shared_ptr<app::DefaultRemoteConfig> RemoteSet(FrameRunner& runner, std::shared_ptr<fuzz::AnsweringHttpClient> http) {
    return std::make_shared<app::DefaultRemoteConfig>(kRemoteFolder, runner, std::move(http),
                                                      config::ConfigVersion(kLocalVersion), std::vector<std::string>{},
                                                      nullptr, nullptr);
}

// The remote version the set reads from the answer; none when it answers
// with the local one.
std::optional<config::ConfigVersion> ReadVersion(const std::string& answer) {
    FrameRunner runner;
    auto http = std::make_shared<fuzz::AnsweringHttpClient>();
    http->Answer(kVersionUrl, answer);
    std::vector<std::pair<bool, config::ConfigVersion>> answers;
    RemoteSet(runner, http)->ReadConfigVersion(
        [&answers](bool read, const config::ConfigVersion& version) { answers.emplace_back(read, version); });
    runner.Frames(8, *http);
    fuzz::Expect(answers.size() == 1, "the version read answers once");
    if (!answers[0].first) {
        fuzz::Expect(answers[0].second.RawValue() == kLocalVersion, "a version that does not read answers the local one");
        return std::nullopt;
    }
    return answers[0].second;
}

void CheckRoundTrips(const std::string& answer, const config::ConfigVersion& remote) {
    auto model = platform::json::Read<DefaultServerStatus::ServerStatusModel>(answer);
    fuzz::Expect(model.Ok() && model.Value().config.version == remote.RawValue(),
                 "the version read is the status record's");
    const std::string written = platform::json::Write(model.Value());
    auto again = platform::json::Read<DefaultServerStatus::ServerStatusModel>(written);
    fuzz::Expect(again.Ok() && again.Value().config.version == model.Value().config.version &&
                     again.Value().config.status == model.Value().config.status,
                 "a status record written reads again the same");

    std::string parts;
    for (const int32_t part : remote.Split()) parts += (parts.empty() ? "" : ".") + std::to_string(part);
    fuzz::Expect(config::ConfigVersion(parts).Split() == remote.Split(), "a version's parts written again read the same");
}

void CheckOrder(const config::ConfigVersion& local, const config::ConfigVersion& remote) {
    fuzz::Expect(!(local.GreaterThan(remote) && remote.GreaterThan(local)), "of two versions at most one is greater");
    fuzz::Expect(!remote.GreaterThan(remote), "no version is greater than itself");
    try {
        fuzz::Expect(local.EqualTo(remote) == (local.Split() == remote.Split()), "versions of one length are equal part by part");
    } catch (const core::InvalidOperationError&) {
        fuzz::Expect(local.Length() != remote.Length(), "only versions of different lengths cannot be compared");
    }
}

// The start-up's check on the answer: the game's outcome.
Outcome Check(const std::string& answer) {
    FrameRunner runner;
    auto http = std::make_shared<fuzz::AnsweringHttpClient>();
    http->Answer(kVersionUrl, answer);
    auto outcome = std::make_shared<Outcome>();
    auto check = std::make_shared<app::DynamicConfig>(outcome, outcome, outcome, outcome, RemoteSet(runner, http),
                                                      config::ConfigVersion(kLocalVersion));
    check->Read();
    runner.Frames(8, *http);
    fuzz::Expect(outcome->others == 0, "the check neither pauses nor shows progress while no table downloads");
    const bool downloads = http->Sent().size() == 2;
    const bool updates = outcome->stopped == 1 && outcome->updatePopups == 1;
    fuzz::Expect(http->Sent().size() <= 2 && outcome->stopped == outcome->updatePopups, "the check asks the version twice at most");
    fuzz::Expect(outcome->usedLocal + (updates ? 1 : 0) + (downloads ? 1 : 0) == 1, "the check ends in one way only");
    return *outcome;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string answer(fuzz::AsText(data, size));
    const auto remote = ReadVersion(answer);
    const Outcome outcome = Check(answer);
    if (!remote) {
        fuzz::Expect(outcome.usedLocal == 1, "an answer that does not read keeps the tables in use");
        return 0;
    }
    CheckRoundTrips(answer, *remote);
    const config::ConfigVersion local(kLocalVersion);
    CheckOrder(local, *remote);
    if (remote->Split() == local.Split()) {
        fuzz::Expect(outcome.usedLocal == 1, "an answer naming the version in use keeps the tables in use");
    }
    return 0;
}
