#pragma once

#include <string>

namespace platform::engine {
class Scene;
}

namespace app {

// The scene a load goes to and what runs as loading starts. Making any scene
// logic seeds the menus' generator (the engine's) from the clock's
// milliseconds wrapped to 32 bits.
class AbsSceneLogic {
public:
    explicit AbsSceneLogic(std::string sceneName);
    virtual ~AbsSceneLogic() = default;

    const std::string& SceneName() const { return sceneName; }
    // Run by the loader as loading starts.
    virtual void OnExcute() = 0;
    // Run by the loader once the scene has replaced the last one, its roots
    // built; throws when the scene cannot serve its logic.
    virtual void OnSceneActivated(platform::engine::Scene&) {}

private:
    std::string sceneName;
};

// A scene with nothing to do as loading starts.
class NormalScene final : public AbsSceneLogic {
public:
    using AbsSceneLogic::AbsSceneLogic;

    void OnExcute() override {}
};

}  // namespace app
