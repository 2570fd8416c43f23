#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ecs/EntitySystem.h"
#include "dungeon/signals/CorpseSignals.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class BlackBoard;
class ResourcesLoader;
}  // namespace core
namespace platform::engine {
class Scene;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

class PlayerCorpseTombView;

// The tomb of a player corpse in the battle: Spawn puts it on the ground
// where the corpse lies, and a tap on it opens the corpse's popup;
// DestroyTomb takes it away with the curse effect. Only the latest tomb is
// kept: after a second Spawn, DestroyTomb removes the second and the first
// stays. The system processes no entities; commands find it in the world.
class PlayerCorpseSystem final : public core::EntitySystem {
public:
    static constexpr int kLayer = 11;

    // Every service outlives the system; the paths are the effect table's
    // tomb and curse effect.
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        platform::engine::Scene* scene = nullptr;
        const core::BlackBoard* dungeonBlackBoard = nullptr;
        ShowPlayerCorpsePopupSignal* showPlayerCorpsePopupSignal = nullptr;
        std::string tombPath;
        std::string cursePath;
    };

    // A missing service throws "{0} is null".
    explicit PlayerCorpseSystem(Services services);

    void Process() override {}

    // Loads the tomb and places it; a tomb that does not load is logged
    // ("Not found asset " and the path).
    void Spawn(PlayerCorpse data);
    // Nothing without a tomb.
    void DestroyTomb();

    // The latest tomb's view while it stands; null otherwise.
    PlayerCorpseTombView* Tomb() const;

private:
    // Hands the loaded template to `use` while the system lives; a template
    // that does not load is logged.
    void LoadTemplate(const std::string& path, std::function<void(const platform::engine::SceneTemplate&)> use);
    void Place(const platform::engine::SceneTemplate& tombTemplate, const PlayerCorpse& data);

    Services services;
    platform::engine::ObjectHandle tomb;
    // Loads that answer after the system has gone do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace dungeon
