#include "app/assets/dynamic/InitDynamicAssetsCmd.h"

#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"
#include "app/state/PlayState.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

InitDynamicAssetsCmd::InitDynamicAssetsCmd(const platform::inject::InjectionBinder& injector)
    : finishDownloadDynamicAssetSignal_(injector.Get<FinishDownloadDynamicAssetSignal>()) {}

void InitDynamicAssetsCmd::Execute() {
    Retain();
    std::shared_ptr<AbsLoadAssetControlLogic> logic = PlayState()->GetLoadAssetControlLogic();
    if (!logic) logic = std::make_shared<ResourcesLoadAssetControlLogic>();
    // Keeps the command alive until the logic calls back.
    auto self = std::static_pointer_cast<InitDynamicAssetsCmd>(shared_from_this());
    logic->LoadAssets([self] {
        self->finishDownloadDynamicAssetSignal_->Dispatch();
        self->Release();
    });
}

}  // namespace app
