#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "services/online/OnlineSignals.h"

namespace features {
struct AdjustAdsControllerConfigSignal;
}  // namespace features
namespace platform::inject {
class InjectionBinder;
}

namespace app {

struct FinishPrepareToLoginSignal;
struct OnFinishCheckConfigSignal;

// Runs once the configuration check has settled the tables: marks the check
// done for this process, starts the chain that prepares the online parts,
// adjusts the advertising, binds what the automatic language choice goes by
// and tunes the timed cloud save from the game configuration.
class FinishCheckConfigCmd final : public platform::inject::Command<> {
public:
    explicit FinishCheckConfigCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
    std::shared_ptr<app::OnFinishCheckConfigSignal> onFinishCheckConfigSignal_;
    std::shared_ptr<features::AdjustAdsControllerConfigSignal> adjustAdsControllerConfigSignal_;
};

// The last step of that chain: tells the title that the player may log in.
class FinishInitGameSystemCmd final : public platform::inject::Command<> {
public:
    explicit FinishInitGameSystemCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    std::shared_ptr<app::FinishPrepareToLoginSignal> finishPrepareToLoginSignal_;
};

}  // namespace app
