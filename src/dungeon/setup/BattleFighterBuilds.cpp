/*
 * Gathers what one battle's fighters are built with from the battle field, the blackboard and the
 * application's parts. The constructor does nearly all the work in its initialiser list, where the
 * build services come last because they are handed the colliders, environment, facts and buff
 * factory made before them.
 */
#include "dungeon/setup/BattleFighterBuilds.h"

#include "battle/control/presentation/PresentationServices.h"
#include "battle/fighter/FighterWorld.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "skills/assembly/SlowMotionTimeScale.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SkillBuffFactory.h"

namespace dungeon {

namespace {

const platform::physics::PhysicsWorld2D& PhysicsOf(platform::engine::Scene* scene) {
    return Required(platform::physics::PhysicsWorld2D::Of(Required(scene, "Scene")), "PhysicsWorld2D");
}

// The loader and the sound manager go through as bare pointers because they may be null; the parts
// wrapped in Required stop the construction instead.
skills::EntityEnvironmentServices EnvironmentServices(BattleField& field, const core::BlackBoard& board,
                                                      const BattleFighterBuilds::Services& services) {
    return skills::EntityEnvironmentServices{Required(field.entityWorld.get(), "EntityWorld"),
                                             Required(services.routineRunner, "RoutineRunner"),
                                             services.resourcesLoader,
                                             nullptr,
                                             board,
                                             field.skills,
                                             field.random,
                                             Required(services.scaleGameTime, "ScaleGameTimeSignal"),
                                             Required(services.time, "TimeSource"),
                                             services.sounds,
                                             Required(services.scene, "Scene")};
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// environment has to stay ahead of the facts, since building it checks the entity world that the
// facts then dereference, and the buffs ahead of the build services, which dereference the
// factory.
BattleFighterBuilds::BattleFighterBuilds(BattleField& field, const core::BlackBoard& board, const Services& services)
    : colliders(PhysicsOf(services.scene)),
      environment(EnvironmentServices(field, board, services)),
      facts(board, field.entityWorld->SystemManager()),
      buffs(skills::CreateBattleBuffFactory(field.random, battle::FighterWorld::Of(board))),
      buildServices(battle::BattleFighterBuildServices(board, *buffs, colliders, field.skills, environment, facts,
                                                       services.aiTools)) {
    // The field's fighter parts must be in place by now, as they are not looked up again later;
    // without them or the sounds the pointer stays null.
    if (field.fighterParts && services.sounds) {
        presentation = std::make_shared<const battle::PresentationServices>(battle::PresentationServices{
            board, field.fighterParts->Effects(), *services.sounds, environment.SlowMotion(), field.random});
    }
}

// Defined here because the header only forward-declares the buff factory, and unique_ptr needs the
// full type to delete it.
BattleFighterBuilds::~BattleFighterBuilds() = default;

// Covers the presentation too, which was handed this same slow motion object.
void BattleFighterBuilds::EndSlowMotions() { environment.SlowMotion().EndAll(); }

}  // namespace dungeon
