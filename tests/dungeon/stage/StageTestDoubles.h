#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/StageParts.h"
#include "support/dungeon/DungeonDoubles.h"

// Doubles for the stage parts' tests: dead-monster records, scripted
// triggers, challenges, goals and conditions, and an environment to kill in.
namespace stage_test {

class DeadRecord final : public dungeon::Monster {
public:
    DeadRecord(float deadTime, std::string configId, int32_t spawnId, dungeon::MonsterType type)
        : deadTime_(deadTime), configId_(std::move(configId)), spawnId_(spawnId), type_(type) {}
    float DeadTime() const override { return deadTime_; }
    dungeon::MonsterType Type() const override { return type_; }
    std::string ConfigId() const override { return configId_; }
    int32_t SpawnId() const override { return spawnId_; }

private:
    float deadTime_;
    std::string configId_;
    int32_t spawnId_;
    dungeon::MonsterType type_;
};

// The battle as the stage parts see it, with a hero standing still and a
// spawner that records requests.
struct StageWorld {
    // A monster of the dungeon (or, spawnedByOthers, a summoned one) dies now.
    void Kill(int32_t spawnId, const std::string& configId = "1_1_1", bool spawnedByOthers = false) {
        environment.AddDeadMonster(
            std::make_unique<DeadRecord>(environment.ElapsedTime(), configId, spawnId, dungeon::MonsterType::Normal),
            spawnedByOthers);
    }

    dungeon_test::StandingCharacter hero;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment{&hero, &spawner};
};

// A challenge finished after its n-th update (0: from the start) that
// writes "name@wave" to a shared log at each update.
class ScriptedChallenge final : public dungeon::Challenge {
public:
    ScriptedChallenge(std::string name, int finishAfter, std::vector<std::string>& log)
        : name_(std::move(name)), finishAfter_(finishAfter), log_(log) {}
    bool IsFinished() const override { return updates_ >= finishAfter_; }
    void Update(float, int32_t waveOrder) override {
        ++updates_;
        log_.push_back(fmt::format("{0}@{1}", name_, waveOrder));
    }
    std::string UnfinishedReason() const override { return name_ + " unfinished"; }

private:
    std::string name_;
    int finishAfter_;
    int updates_ = 0;
    std::vector<std::string>& log_;
};

// A trigger finished after its n-th update, counting its updates.
class ScriptedTrigger final : public dungeon::Trigger {
public:
    ScriptedTrigger(std::string name, int finishAfter) : name_(std::move(name)), finishAfter_(finishAfter) {}
    bool IsFinished() const override { return updates >= finishAfter_; }
    void Update(float, int32_t) override { ++updates; }
    void SetEnv(dungeon::Environment&) override {}
    void SetCookies(const std::vector<std::string>&) override {}
    std::string UnfinishedReason() const override { return name_ + " waits"; }
    int updates = 0;

private:
    std::string name_;
    int finishAfter_;
};

// A goal or condition whose state the test sets, counting its updates.
class FlagGoal final : public dungeon::Goal {
public:
    explicit FlagGoal(bool achieved) : achieved(achieved) {}
    bool IsAchieved() const override { return achieved; }
    void Update(float dt) override {
        ++updates;
        times.push_back(dt);
    }
    void OnAddedToStage(dungeon::Stage&) override { ++addedToStage; }
    std::string Reason() const override { return "flag"; }
    bool achieved;
    int updates = 0;
    int addedToStage = 0;
    std::vector<float> times;
};

class FlagCondition final : public dungeon::LosingCondition {
public:
    explicit FlagCondition(bool met) : met(met) {}
    bool IsMet() const override { return met; }
    void Update(float) override { ++updates; }
    bool met;
    int updates = 0;
};

}  // namespace stage_test
