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
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

class BattleField;
class PlayerCorpseTombView;

// The tomb of a player corpse in the battle: Spawn puts it on the ground
// where the corpse lies, and a tap on it opens the corpse's popup;
// DestroyTomb takes it away with the curse effect. The interface's touches
// reach only what its cameras draw, so a touch area on the battle's HUD
// follows the tomb and hands its taps to the tomb's view. Only the latest tomb is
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
        // The battle whose HUD carries the tomb's touch area; none: the tomb
        // is tapped only through its view.
        BattleField* battleField = nullptr;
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
    // Where the latest tomb is tapped, while it stands; null without a HUD.
    platform::engine::SceneObject* TombTouchArea() const { return touchArea.Get(); }

    // The touch area's size in interface units, its bottom at the tomb's foot.
    static constexpr float kTouchWidth = 90.0f;
    static constexpr float kTouchHeight = 130.0f;

private:
    // Hands the loaded template to `use` while the system lives; a template
    // that does not load is logged.
    void LoadTemplate(const std::string& path, std::function<void(const platform::engine::SceneTemplate&)> use);
    void Place(const platform::engine::SceneTemplate& tombTemplate, const PlayerCorpse& data);
    void AddTouchArea(platform::engine::SceneObject& tombObject);

    Services services;
    platform::engine::ObjectHandle tomb;
    platform::engine::ObjectHandle touchArea;
    // Loads that answer after the system has gone do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace dungeon
