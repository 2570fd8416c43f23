/*
 * Makes each skill in one block with everything it is built over, and hands out a pointer to the
 * skill alone. That pointer shares ownership of the whole block, so the parts live exactly as long
 * as someone holds the skill. The scene, the time source and the projectile factory are borrowed
 * from the caller.
 */
#include "devtools/doubles/TestSkillFactory.h"

#include "battle/SeededDraws.h"
#include "battle/animation/CharacterEvent.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/DoNothingMonsterSpawner.h"
#include "devtools/doubles/NoFighters.h"
#include "devtools/doubles/NotImplemented.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/EntityEnvironment.h"
#include "skills/assembly/ModiferStatsAdjustmentWithOriginValue.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace devtools {
// What one skill is made over; the skill goes first.
struct TestSkillFactory::SkillParts {
    // Members are built in the order of their declaration below, not in the order of this list.
    // The block holds pointers and references into itself, so it must be made in place and never
    // copied or moved.
    SkillParts(skills::ProjectileFactory& projectileFactory, platform::engine::Scene& scene,
               const platform::engine::TimeSource& time)
        : environment(skills::EntityEnvironmentServices{.entityWorld = environmentWorld,
                                                        .routineRunner = environmentRunner,
                                                        .dungeonBlackBoard = board,
                                                        .characters = fighters,
                                                        .battleRandom = draws,
                                                        .scaleGameTime = scaleGameTime,
                                                        .time = time,
                                                        .scene = scene}),
          buffFactory(draws),
          dependencies(skills::SkillData(1.0f, 1.0f, config::DamageType::Physical, true,
                                                                 std::make_shared<const skills::SkillConfig>(),
                                                                 skills::SkillData::ExtraStats{}),
                       &projectileFactory, nullptr, &entityWorld, &spawner, &environment, &buffFactory,
                       &skillRunner, std::make_shared<skills::ModiferStatsAdjustmentWithOriginValue>(),
                       &characterEvent, nullptr, nullptr, nullptr, nullptr),
          skill(dependencies) {}

    // This world goes to the skill's dependencies, environmentWorld to the environment alone. The
    // two routine runners below are split in the same way.
    core::EntityWorld entityWorld;
    core::EntityWorld environmentWorld;
    core::RoutineRunnerSubSystem environmentRunner;
    core::RoutineRunnerSubSystem skillRunner;
    core::BlackBoard board;
    NoFighters fighters;
    // Used by both the environment and the buff factory, so they draw from one shared source.
    battle::SeededDraws draws;
    core::ScaleGameTimeSignal scaleGameTime;
    // Has to stay below the worlds, runner, board, fighters, draws and signal it is given.
    skills::EntityEnvironment environment;
    skills::DefaultBuffFactory buffFactory;
    battle::CharacterEvent characterEvent;
    DoNothingMonsterSpawner spawner;
    // Takes the addresses of members above it, and the skill is built from it, so it stands
    // between them.
    skills::Dependencies dependencies;
    skills::DefaultMeleeSkill skill;
};

// Two calls with the same id give two skills that share no worlds, runners or draws.
std::shared_ptr<skills::Skill> TestSkillFactory::Create(const std::string&) {
    auto parts = std::make_shared<SkillParts>(projectileFactory, scene, time);
    // The aliasing constructor points at the skill but counts references on parts; dropping the
    // last copy frees the whole block.
    return std::shared_ptr<skills::Skill>(parts, &parts->skill);
}

std::unique_ptr<skills::EventFrame> TestSkillFactory::CreateDamageFrame(const skills::EventFrameConfig&, float, int,
                                                                        float) {
    NotImplemented("TestSkillFactory.CreateDamageFrame");
}

}  // namespace devtools
