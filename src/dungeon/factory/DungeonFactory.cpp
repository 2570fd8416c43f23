/*
 * Turns a dungeon definition into live objects. The definition names each part by class and
 * carries its cookies; the registry makes the part from these and the shared environment, and the
 * dungeon or one of its stages takes ownership. CreateSetUpDungeon adds the start-up and folds
 * errors from either step into one type that carries the dungeon's id.
 */
#include "dungeon/factory/DungeonFactory.h"

#include <fmt/format.h>

#include <exception>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/NotNullReference.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/Dungeon.h"

namespace dungeon {

// An id of 12 and the cause "monster is null" read "Dungeon 12 cannot be set up: monster is null".
DungeonSetUpError::DungeonSetUpError(int32_t dungeonId, const std::string& cause)
    : std::runtime_error(fmt::format("Dungeon {0} cannot be set up: {1}", dungeonId, cause)), dungeonId_(dungeonId) {}

DungeonFactory::DungeonFactory(const config::Configs::DungeonConfig* dungeonConfig,
                               DefaultEnvironment* defaultEnvironment, const DungeonPartRegistry* registry)
    : dungeonConfig_(dungeonConfig), defaultEnvironment_(defaultEnvironment), registry_(registry) {
    core::NotNullReference::Check(dungeonConfig, "dungeonConfig");
    core::NotNullReference::Check(defaultEnvironment, "defaultEnvironment");
    core::NotNullReference::Check(registry, "registry");
}

// The dungeon stays in a local owner until the return, so an exception from any part destroys what
// was built so far and the caller receives nothing.
std::unique_ptr<Dungeon> DungeonFactory::CreateDungeon(int32_t dungeonId) const {
    const config::Configs::Dungeon& definition = dungeonConfig_->GetDungeonById(dungeonId);
    Environment& environment = *defaultEnvironment_;
    auto dungeon = std::make_unique<Dungeon>();
    dungeon->AddComponent(std::make_unique<EnvironmentComponent>(*defaultEnvironment_));

    for (const config::Configs::Stage* stageDefinition : definition.StageList()) {
        auto stage = registry_->MakeStage(environment);
        // Taken before the move below, which leaves stage null; the goals, losing conditions and
        // challenges are added through this reference while the dungeon already owns the stage.
        Stage& filled = *stage;
        dungeon->AddStage(std::move(stage));
        for (const auto* goal : stageDefinition->GoalList()) {
            filled.AddGoal(registry_->MakeGoal(goal->ClassName(), environment, goal->CookiesList()));
        }
        for (const auto* condition : stageDefinition->LosingConditionList()) {
            filled.AddLosingCondition(
                registry_->MakeLosingCondition(condition->ClassName(), environment, condition->CookiesList()));
        }
        for (const auto* challenge : stageDefinition->ChallengeList()) {
            const auto& start = challenge->StartTrigger();
            // Each trigger is made in its own statement, which fixes the start trigger before the
            // main one; as arguments of a single call their order would be unspecified.
            auto startTrigger = registry_->MakeTrigger(start.ClassName(), environment, start.CookiesList());
            const auto& main = challenge->MainTrigger();
            auto mainTrigger = registry_->MakeTrigger(main.ClassName(), environment, main.CookiesList());
            filled.AddChallenge(challenge->WaveOrder(),
                                registry_->MakeChallenge(std::move(startTrigger), std::move(mainTrigger)));
        }
    }
    // Gates and activators are listed by id only, so their class and cookies are looked up in the
    // config. A gate is also handed its id, whereas an activator is not.
    for (const int32_t gateId : definition.GateIdList()) {
        const auto& gate = dungeonConfig_->GetGateById(gateId);
        dungeon->AddGate(registry_->MakeGate(gate.ClassName(), gateId, environment, gate.CookiesList()));
    }
    for (const int32_t activatorId : definition.StageActivatorList()) {
        const auto& activator = dungeonConfig_->GetStageActivatorById(activatorId);
        dungeon->AddStageActivator(
            registry_->MakeStageActivator(activator.ClassName(), environment, activator.CookiesList()));
    }
    return dungeon;
}

std::unique_ptr<Dungeon> DungeonFactory::CreateSetUpDungeon(int32_t dungeonId) const {
    try {
        auto dungeon = CreateDungeon(dungeonId);
        // Runs inside the try block, so a start-up error is reported just like a build error, and
        // the dungeon is destroyed on the way out.
        dungeon->StartUp();
        return dungeon;
    } catch (const std::exception& error) {
        throw DungeonSetUpError(dungeonId, error.what());
    }
}

}  // namespace dungeon
