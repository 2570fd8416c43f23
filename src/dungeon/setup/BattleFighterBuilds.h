#pragma once

#include <memory>

#include "battle/damage/DamageBattleFacts.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/FighterBuildServices.h"
#include "skills/assembly/EntityEnvironment.h"

namespace av {
class SoundManager;
}
namespace battle {
class AITools;
struct PresentationServices;
}
namespace core {
class ResourcesLoader;
class RoutineRunner;
struct ScaleGameTimeSignal;
}  // namespace core
namespace skills {
class DefaultBuffFactory;
}
namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine

namespace dungeon {

class BattleField;

// What one battle's fighters are built with beside the blackboard: the
// colliders of the scene's physics world, the skills' view of the battle
// (its entity world, camera, effect pool and draws), the battle facts over
// its damage system, the battle's buff factory on its draws, and the
// fighter world's triggers and materials.
// Made with the entity templates, before the camera, the effect pool and
// the damage system, which are looked up when a fighter uses them. Belongs
// to the battle field and goes after its entity world has been cleared.
class BattleFighterBuilds {
public:
    // The application's parts the skills reach; the loader and the sound
    // manager may be absent, and without AI tools monsters get no AI.
    struct Services {
        core::RoutineRunner* routineRunner = nullptr;
        core::ResourcesLoader* resourcesLoader = nullptr;
        core::ScaleGameTimeSignal* scaleGameTime = nullptr;
        const platform::engine::TimeSource* time = nullptr;
        av::SoundManager* sounds = nullptr;
        platform::engine::Scene* scene = nullptr;
        battle::AITools* aiTools = nullptr;
    };

    // Needs the field's entity world, the fighter world on the blackboard
    // and a physics world in the scene; a missing part throws "{0} is null".
    BattleFighterBuilds(BattleField& field, const core::BlackBoard& board, const Services& services);
    ~BattleFighterBuilds();
    BattleFighterBuilds(const BattleFighterBuilds&) = delete;
    BattleFighterBuilds& operator=(const BattleFighterBuilds&) = delete;

    // At the battle's end: a slow motion of the skills or the fighters'
    // animations still running ends, and the game runs at the speed it had
    // before them.
    void EndSlowMotions();

    const battle::FighterBuildServices& BuildServices() const { return buildServices; }
    // What fighters' effects and sounds play through; none without the
    // sound manager or the field's effect spawning.
    const std::shared_ptr<const battle::PresentationServices>& Presentation() const { return presentation; }

private:
    battle::ColliderManager colliders;
    skills::EntityEnvironment environment;
    battle::DamageBattleFacts facts;
    // Every skill of the battle rolls and builds its buffs through it.
    std::unique_ptr<skills::DefaultBuffFactory> buffs;
    battle::FighterBuildServices buildServices;
    std::shared_ptr<const battle::PresentationServices> presentation;
};

}  // namespace dungeon
