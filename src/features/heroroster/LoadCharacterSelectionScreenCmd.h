#pragma once

#include <vector>

#include "platform/inject/Command.h"
#include "services/scenes/AbsPreloadSceneAssetsRequest.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Loads scene "SelectionScene" behind the model loading screen (tips on, at
// least a second), the model of every hero that can be played preloaded;
// once there, the hero selection opens on it and the time there is
// tracked. The hub's switch button, the title's tap for an account without
// a hero and the way out of a hero trial all come here.
class LoadCharacterSelectionScreenCmd final : public platform::inject::Command<> {
public:
    static constexpr const char* kSceneName = "SelectionScene";
    static constexpr float kMinLoadingSeconds = 1.0f;

    // The hero models of the codes that can be played, in code order.
    class PreloadHeroModels final : public app::AbsPreloadSceneAssetsRequest {
    public:
        std::vector<core::LoadAssetRequest> AssetsRequests() override;
    };

    explicit LoadCharacterSelectionScreenCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

    // What runs once the scene is in: the popup made on it and shown, and
    // the screen's analytics.
    static void OpenSelectionScreen(const platform::inject::InjectionBinder& binder);

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
