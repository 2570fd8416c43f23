#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/SceneLoader.h"

namespace av {
class SoundManager;
}
namespace platform::engine {
class TimeSource;
}

namespace app {

// The scene loader until the application shell's lands: a load runs the
// scene logic's step, stops the stoppable routines, the music and the
// ambience, sets the time scale to 1 and builds the scene at once behind
// the loading screen (the minimum time is not waited for). Leaving with an
// error removes the loading screen, keeps the message for the player and
// goes back to "Main".
class StandInSceneLoader final : public dungeon::SceneLoader {
public:
    // Both may be null (nothing to stop or rescale).
    StandInSceneLoader(av::SoundManager* sounds, platform::engine::TimeSource* time) : sounds(sounds), time(time) {}

    void LoadScene(dungeon::LoadSceneRequest request) override;
    void ForceDestroyLoadingScreen() override { loadingScreen = dungeon::LoadingSceneType::NoneDisplay; }
    bool IsLoadingScreenShown() const override { return loadingScreen != dungeon::LoadingSceneType::NoneDisplay; }
    const std::string& CurrentSceneName() const override { return currentScene; }
    void LeaveWithError(const std::string& message) override;
    // Goes to "Main", which the game does not have yet, as a load would: the
    // stoppable routines stop, the time scale goes back to 1, the scene
    // shown is unloaded and "Main" becomes current. Nothing when "Main" is
    // current.
    void LoadMainScene();

    bool IsLoading() const { return loading; }
    dungeon::LoadingSceneType LoadingScreen() const { return loadingScreen; }
    // What the player was shown, oldest first.
    const std::vector<std::string>& Errors() const { return errors; }

private:
    // Marks the load in this loader and in the process's play state.
    void SetLoading(bool value);
    // The scene shown unloaded (kept until the next load); "Main" is current.
    void LeaveForMain();

    av::SoundManager* sounds;
    platform::engine::TimeSource* time;
    std::shared_ptr<dungeon::SceneLogic> current;
    std::shared_ptr<dungeon::SceneLogic> retired;
    std::string currentScene = "Main";
    dungeon::LoadingSceneType loadingScreen = dungeon::LoadingSceneType::NoneDisplay;
    bool loading = false;
    std::vector<std::string> errors;
};

}  // namespace app
