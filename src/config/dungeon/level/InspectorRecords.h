#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/engine/scene/ObjectHandle.h"

// The records a level template holds for its dungeon: per stage the
// challenges (each a start and a main trigger), the gates and the stage
// activators. Locations are objects of the template, read where they are
// when a definition asks for them.
namespace config {

enum class TriggerName : int32_t { Undefined = 0, WaitForSeconds = 1, SpawnOverTime = 2, WaitForDistance = 3 };

constexpr auto EnumNames(TriggerName) {
    using E = TriggerName;
    return helpers::MakeEnumNames<E>("TriggerName", {
        {E::Undefined, "Undefined"},
        {E::WaitForSeconds, "WaitForSeconds"},
        {E::SpawnOverTime, "SpawnOverTime"},
        {E::WaitForDistance, "WaitForDistance"},
    });
}

enum class GateName : int32_t { Default = 0 };

constexpr auto EnumNames(GateName) {
    return helpers::MakeEnumNames<GateName>("GateName", {{GateName::Default, "Default"}});
}

enum class StageActivatorName : int32_t { HeroPosition = 0, ChallengeTimer = 1, ChallengeLevelUp = 2 };

constexpr auto EnumNames(StageActivatorName) {
    using E = StageActivatorName;
    return helpers::MakeEnumNames<E>("StageActivatorName", {
        {E::HeroPosition, "HeroPosition"},
        {E::ChallengeTimer, "ChallengeTimer"},
        {E::ChallengeLevelUp, "ChallengeLevelUp"},
    });
}

struct TriggerInspector {
    TriggerName triggerName = TriggerName::Undefined;
    float waitTime = 0.0f;
    float waitTimeAmplitude = 0.5f;
    int32_t waitTimeDensity = 5;
    std::string monsterId;
    // Not used: a spawn trigger spawns one monster at a time.
    int32_t monsterCount = 0;
    platform::engine::ObjectHandle spawnLocation;
    float xAxisAmplitude = 0.0f;
    int32_t xAxisDensity = 1;
    float spawnInterval = 0.0f;
    int32_t spawnCount = 0;
    float radius = 0.0f;
};

// A challenge shares its trigger records with the trigger object they were
// read from.
struct ChallengeInspector {
    int32_t wave = 0;
    std::shared_ptr<TriggerInspector> startTrigger = std::make_shared<TriggerInspector>();
    std::shared_ptr<TriggerInspector> mainTrigger = std::make_shared<TriggerInspector>();
};

struct StageInspector {
    std::vector<ChallengeInspector> challenges;
};

struct GateInspector {
    int32_t gateId = 0;
    GateName gateName = GateName::Default;
    platform::engine::ObjectHandle location;
};

struct StageActivatorInspector {
    int32_t stageActivatorId = 0;
    StageActivatorName stageActivatorName = StageActivatorName::HeroPosition;
    platform::engine::ObjectHandle location;
};

}  // namespace config
