/*
 * Opens a screen over the main scene in two stages: ShowOverMainScene retains the command and asks
 * for the scene, then the ShowNextFrame coroutine shows the screen and releases the command.
 */
#include "features/worldmap/ShowOverMainScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

// Parameters are taken by value so that they live in the coroutine's frame across the wait;
// references could dangle by then.
core::Routine ShowNextFrame(std::shared_ptr<platform::inject::CommandBase> command,
                                                std::shared_ptr<dungeon::SceneLoader> loader, std::string screen,
                                                std::function<void()> show) {
    co_await core::WaitFrames{1};
    try {
        show();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The {0} could not open: {1}", screen, failure.what()));
    }
    // Stands after the catch, so a `show` that throws a std::exception still clears the loading
    // screen and releases the command.
    if (loader) loader->ForceDestroyLoadingScreen();
    command->Release();
}

}  // namespace

void ShowOverMainScene(platform::inject::CommandBase& command, const platform::inject::InjectionBinder& binder,
                       bool enableInterstitialAds, std::string_view screen, std::function<void()> show) {
    // Retained before the dispatch, so the hold is in place however soon the continuation runs.
    command.Retain();
    // Owns all it needs, including a string copy of the `screen` view, because it may run after
    // this function returns.
    auto continuation = [self = command.shared_from_this(), loader = binder.TryGet<dungeon::SceneLoader>(),
                         screen = std::string(screen), show = std::move(show)] {
        core::KRELCoroutiner::StartCoroutine(ShowNextFrame(self, loader, screen, show), true);
    };
    if (const auto mainScene = binder.TryGet<dungeon::CheckAndLoadMainSceneSignal>())
        mainScene->Dispatch(true, continuation, enableInterstitialAds);
    else
        continuation();
}

}  // namespace features
