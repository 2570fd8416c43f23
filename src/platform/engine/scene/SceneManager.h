#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace platform::engine {

class AssetStore;
class Scene;
class SceneObject;
class SceneTemplate;

// A scene load in the background. Its progress climbs from 0 to 0.9 over a
// fixed number of ticks (one per root object to build, at least 3) and stays
// there until activation is allowed; the tick after that the scene replaces
// the current one and the load is done with progress 1. A scene file that
// cannot be read makes a load that is done at once with its error.
class SceneLoadOperation {
public:
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    float Progress() const;
    bool IsDone() const;
    void SetAllowSceneActivation(bool allow);
    // Empty unless the scene could not be read or built.
    const std::string& Error() const;

private:
    friend class SceneManager;
    struct State;
    explicit SceneLoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Shared with the manager's running loads; either may go first.
    std::shared_ptr<State> state_;
};

// The scenes of the game: each is data/scenes/<Name>.json, read as the text
// asset "scenes/<Name>": a list of root objects in the template format.
// Loading one replaces the current scene: every root object goes except the
// ones made before this manager and the ones marked to survive (a root made
// while a scene is current belongs to it), then the new scene's roots are
// built. Main thread only.
class SceneManager {
public:
    using SceneLoaded = std::function<void(const std::string& sceneName)>;

    // Both must outlive the manager.
    SceneManager(Scene& scene, AssetStore& assets);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Replaces the current scene at once. On a missing or malformed scene
    // file nothing is replaced and the failure names the file.
    Result<void> LoadScene(std::string_view name);
    // Starts a background load (see SceneLoadOperation); the operation's
    // owner may drop it to abandon the load.
    std::unique_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Advances the background loads; the game calls it once a tick.
    void Update();

    Scene& GetScene() const { return scene_; }
    // The last scene loaded; empty before the first.
    const std::string& ActiveSceneName() const { return activeScene_; }
    // The root object outlives every later scene change.
    void DontDestroyOnLoad(SceneObject& root);
    // Called after each scene has replaced the previous one, its roots built.
    void AddSceneLoaded(SceneLoaded listener) { sceneLoaded_.push_back(std::move(listener)); }

private:
    using SceneRoots = std::vector<std::shared_ptr<const SceneTemplate>>;

    Result<SceneRoots> ReadScene(std::string_view name) const;
    Result<void> Replace(const std::string& name, const SceneRoots& roots);

    Scene& scene_;
    AssetStore& assets_;
    std::string activeScene_;
    std::vector<uint64_t> survivors_;  // root ids
    std::vector<std::weak_ptr<SceneLoadOperation::State>> loads_;
    std::vector<SceneLoaded> sceneLoaded_;
};

}  // namespace platform::engine
