#pragma once

#include <memory>
#include <string>

#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/Atlas.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace app_test {

// The game's scene, resources and shared routine runner on a hand-driven
// clock, for the scene loader and its loading screen: assets are served from
// a queued store (scenes, pictures and templates at once, loads when the
// test answers them), and each Frame is one 20 ms tick of the main loop.
class LoadingScreenFixture {
public:
    LoadingScreenFixture();
    ~LoadingScreenFixture();

    // The text asset at the path (a scene is "scenes/<Name>").
    void AddText(const std::string& path, std::string text);
    // A template at the path.
    void AddTemplate(const std::string& path, const std::string& text);
    // The loading scene with its screen: every part the screen names.
    void AddLoadingScene();
    // A scene of `roots` empty root objects.
    void AddEmptyScene(const std::string& name, int roots);

    test_support::QueuedAssetStore& Store();
    // One tick: the clock, fixed-update waits, the components, frame waits,
    // then `afterFrameWaits` (the scene manager's advance), end of frame.
    void Frame();

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::function<void()> afterFrameWaits;
};

}  // namespace app_test
