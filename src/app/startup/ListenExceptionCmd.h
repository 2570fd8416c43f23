#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"

namespace platform::cloud {
class CloudService;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// A start-up step: from now until the title is ready, an exception the game
// logs opens a dialog saying the start went wrong, whose buttons give the
// player a report id (and send the crash report, once) or open the
// account-link popup to load a saved account. The report id is random, not
// the device's id; reports go to the cloud's "crashReports/".
class ListenExceptionCmd final : public platform::inject::Command<> {
public:
    static constexpr const char* kReportFolder = "crashReports";

    explicit ListenExceptionCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    struct Listening;

    const platform::inject::InjectionBinder& injector_;
    std::shared_ptr<platform::cloud::CloudService> cloud_;
};

}  // namespace app
