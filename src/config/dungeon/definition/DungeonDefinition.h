#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/raw/MonsterId.h"
#include "platform/engine/Vector3.h"

// What the dungeon runtime builds a running dungeon from: stages with their
// goals, losing conditions and challenges, gates and stage activators, each
// part named by the runtime class the runtime's factory creates
// (ClassName()) and handed its text cookies. Sequences answer views of
// objects the definition owns; they stay valid as long as the definition.
namespace config::Configs {

class Goal {
public:
    virtual ~Goal() = default;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::string> CookiesList() const = 0;
};

class LosingCondition {
public:
    virtual ~LosingCondition() = default;
    // The short name, as the battle HUD reads it.
    virtual std::string Name() const = 0;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::string> CookiesList() const = 0;
};

class Trigger {
public:
    virtual ~Trigger() = default;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::string> CookiesList() const = 0;
};

class Challenge {
public:
    virtual ~Challenge() = default;
    // Negative: the challenge runs outside the stage's wave sequence.
    virtual int32_t WaveOrder() const = 0;
    virtual const Trigger& StartTrigger() const = 0;
    virtual const Trigger& MainTrigger() const = 0;
};

class Gate {
public:
    virtual ~Gate() = default;
    virtual int32_t Id() const = 0;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::string> CookiesList() const = 0;
};

class StageActivator {
public:
    virtual ~StageActivator() = default;
    virtual int32_t Id() const = 0;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::string> CookiesList() const = 0;
};

class Stage {
public:
    virtual ~Stage() = default;
    virtual int32_t Id() const = 0;
    virtual std::vector<const Goal*> GoalList() const = 0;
    virtual std::vector<const LosingCondition*> LosingConditionList() const = 0;
    virtual std::vector<const Challenge*> ChallengeList() const = 0;
    // The number of distinct wave orders of the stage's challenges.
    virtual int32_t WaveCount() const = 0;
};

class Dungeon {
public:
    virtual ~Dungeon() = default;
    virtual int32_t Id() const = 0;
    virtual platform::engine::Vector3 HeroSpawnLocation() const = 0;
    // In play order.
    virtual std::vector<const Stage*> StageList() const = 0;
    virtual std::vector<int32_t> GateIdList() const = 0;
    virtual std::vector<int32_t> StageActivatorList() const = 0;
};

class DungeonConfig {
public:
    virtual ~DungeonConfig() = default;
    virtual std::vector<const Dungeon*> DungeonsList() const = 0;
    virtual const Dungeon& GetDungeonById(int32_t dungeonId) const = 0;
    virtual std::vector<const Stage*> StagesList() const = 0;
    virtual const Stage& GetStageById(int32_t stageId) const = 0;
    virtual const Gate& GetGateById(int32_t gateId) const = 0;
    virtual std::vector<const Gate*> GatesList() const = 0;
    virtual const StageActivator& GetStageActivatorById(int32_t stageActivatorId) const = 0;
    virtual std::vector<const StageActivator*> StageActivatorsList() const = 0;
    // Every monster the dungeon can spawn, each once, in order of first
    // appearance.
    virtual std::vector<MonsterId> FindMonsterIdsSpawnInDungeon(int32_t dungeonId) const = 0;
};

}  // namespace config::Configs
