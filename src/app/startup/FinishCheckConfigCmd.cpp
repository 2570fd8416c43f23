#include "app/startup/FinishCheckConfigCmd.h"

#include "app/state/PlayState.h"
#include "config/constants/GameConfigConstant.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/online/OnlineNotBuilt.h"
#include "features/shell/ShellNotBuilt.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/cloud/LoginFlows.h"

namespace app {

FinishCheckConfigCmd::FinishCheckConfigCmd(const platform::inject::InjectionBinder& injector)
    : onFinishCheckConfigSignal_(injector.Get<features::OnFinishCheckConfigSignal>()),
      adjustAdsControllerConfigSignal_(injector.Get<features::AdjustAdsControllerConfigSignal>()) {}

void FinishCheckConfigCmd::Execute() {
    const std::shared_ptr<GameStaticData> playState = PlayState();
    playState->hasCheckConfig = true;
    onFinishCheckConfigSignal_->Dispatch();
    adjustAdsControllerConfigSignal_->Dispatch();
    // The arena's and the raid's timers come with their managers.
    const auto constants = playState->GetConfig<config::GameConfigConstant>();
    const auto cloudSave = core::Service::Get<userdata::cloud::AutoSaveCloudManager>();
    if (constants && constants->config && cloudSave) {
        cloudSave->UpdateTimeDelaySave(static_cast<int32_t>(constants->config->intervalAutoSaveToCloud),
                                       static_cast<int32_t>(constants->config->intervalSaveToCloud));
    }
}

FinishInitGameSystemCmd::FinishInitGameSystemCmd(const platform::inject::InjectionBinder& injector)
    : finishPrepareToLoginSignal_(injector.Get<features::FinishPrepareToLoginSignal>()) {}

void FinishInitGameSystemCmd::Execute() {
    finishPrepareToLoginSignal_->Dispatch();
    core::DLog::LogError("finish");
}

}  // namespace app
