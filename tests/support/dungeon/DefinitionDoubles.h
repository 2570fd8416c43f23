/*
 * Lets a test write a dungeon configuration in code and hands it out through the read-only
 * configuration interfaces. A test adds stages, gates and activators to the definition, fills each
 * stage's public lists, and passes the whole object to code that reads it. The definition owns its
 * parts through unique pointers, and the list getters build new vectors of plain pointers to them.
 * Those pointers and the returned references are good only while the definition lives and the
 * parts stay in its lists.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/dungeon/definition/DungeonDefinition.h"

namespace dungeon_test {

// A dungeon definition written out in a test: named parts with cookies.
struct NamedPart {
    std::string className;
    // Kept in the order the test wrote them; the getters of the parts return them unchanged.
    std::vector<std::string> cookies;
};

class TestTrigger final : public config::Configs::Trigger {
public:
    explicit TestTrigger(NamedPart part) : part_(std::move(part)) {}
    std::string ClassName() const override { return part_.className; }
    std::vector<std::string> CookiesList() const override { return part_.cookies; }

private:
    NamedPart part_;
};

class TestGoal final : public config::Configs::Goal {
public:
    explicit TestGoal(NamedPart part) : part_(std::move(part)) {}
    std::string ClassName() const override { return part_.className; }
    std::vector<std::string> CookiesList() const override { return part_.cookies; }

private:
    NamedPart part_;
};

class TestLosingCondition final : public config::Configs::LosingCondition {
public:
    explicit TestLosingCondition(NamedPart part) : part_(std::move(part)) {}
    // Both names give the same text, so a test can't tell from the value which of the two a reader
    // used.
    std::string Name() const override { return part_.className; }
    std::string ClassName() const override { return part_.className; }
    std::vector<std::string> CookiesList() const override { return part_.cookies; }

private:
    NamedPart part_;
};

class TestChallenge final : public config::Configs::Challenge {
public:
    // One part becomes the start trigger and the other the main trigger. Both are held by value,
    // so the references handed out last as long as the challenge.
    TestChallenge(int32_t waveOrder, NamedPart start, NamedPart main)
        : waveOrder_(waveOrder), start_(std::move(start)), main_(std::move(main)) {}
    int32_t WaveOrder() const override { return waveOrder_; }
    const config::Configs::Trigger& StartTrigger() const override { return start_; }
    const config::Configs::Trigger& MainTrigger() const override { return main_; }

private:
    int32_t waveOrder_;
    TestTrigger start_;
    TestTrigger main_;
};

class TestStage final : public config::Configs::Stage {
public:
    int32_t Id() const override { return id; }
    std::vector<const config::Configs::Goal*> GoalList() const override { return Views<config::Configs::Goal>(goals); }
    std::vector<const config::Configs::LosingCondition*> LosingConditionList() const override {
        return Views<config::Configs::LosingCondition>(losingConditions);
    }
    std::vector<const config::Configs::Challenge*> ChallengeList() const override {
        return Views<config::Configs::Challenge>(challenges);
    }
    // Stays 0 however many challenges the stage holds; code that reads the wave count sees a stage
    // without waves.
    int32_t WaveCount() const override { return 0; }

    // AddStage sets this to the stage's place in the definition, counted from 1. A stage made on
    // its own keeps 0.
    int32_t id = 0;
    std::vector<std::unique_ptr<TestGoal>> goals;
    std::vector<std::unique_ptr<TestLosingCondition>> losingConditions;
    std::vector<std::unique_ptr<TestChallenge>> challenges;

private:
    // Turns a list of owned parts into plain pointers to their interface. Base has to be named by
    // the caller because it appears only in the return type, while Held is deduced from the
    // argument. An empty list gives an empty vector.
    template <class Base, class Held>
    static std::vector<const Base*> Views(const Held& held) {
        std::vector<const Base*> views;
        for (const auto& one : held) views.push_back(one.get());
        return views;
    }
};

// Serves as a gate or as a stage activator, depending on which list of the definition holds it.
// Each override answers for both interfaces, so id, class name and cookies read the same through
// either one.
class TestIdPart final : public config::Configs::Gate, public config::Configs::StageActivator {
public:
    TestIdPart(int32_t id, NamedPart part) : id_(id), part_(std::move(part)) {}
    int32_t Id() const override { return id_; }
    std::string ClassName() const override { return part_.className; }
    std::vector<std::string> CookiesList() const override { return part_.cookies; }

private:
    int32_t id_;
    NamedPart part_;
};

class TestDungeonDefinition final : public config::Configs::DungeonConfig, public config::Configs::Dungeon {
public:
    // Adds an empty stage and returns it for the test to fill. The id is taken after the push, so
    // the first stage gets 1 and the third gets 3. The reference stays good when more stages are
    // added, since the vector moves only the unique pointers and not the stages.
    TestStage& AddStage() {
        stages.push_back(std::make_unique<TestStage>());
        stages.back()->id = static_cast<int32_t>(stages.size());
        return *stages.back();
    }
    // Adds the gate and its id together, which keeps gates and gateIds in the same order; pushing
    // to one list alone would make them disagree. Duplicate ids are accepted.
    void AddGate(int32_t id, NamedPart part) {
        gates.push_back(std::make_unique<TestIdPart>(id, std::move(part)));
        gateIds.push_back(id);
    }
    void AddActivator(int32_t id, NamedPart part) {
        activators.push_back(std::make_unique<TestIdPart>(id, std::move(part)));
        activatorIds.push_back(id);
    }

    // The one dungeon, id 1.
    int32_t Id() const override { return 1; }
    platform::engine::Vector3 HeroSpawnLocation() const override { return heroSpawnLocation; }
    std::vector<const config::Configs::Stage*> StageList() const override { return StagesList(); }
    std::vector<int32_t> GateIdList() const override { return gateIds; }
    std::vector<int32_t> StageActivatorList() const override { return activatorIds; }

    std::vector<const config::Configs::Dungeon*> DungeonsList() const override { return {this}; }
    const config::Configs::Dungeon& GetDungeonById(int32_t dungeonId) const override {
        if (dungeonId != 1) throw std::out_of_range("no dungeon of that id");
        return *this;
    }
    std::vector<const config::Configs::Stage*> StagesList() const override {
        std::vector<const config::Configs::Stage*> views;
        for (const auto& stage : stages) views.push_back(stage.get());
        return views;
    }
    // Finds the stage by position and not by its id field: id 2 reads index 1. This matches the
    // ids given by AddStage as long as the test neither changes them nor reorders the list. Id 0
    // becomes a huge index, so at() throws std::out_of_range, as it does for an id past the end.
    const config::Configs::Stage& GetStageById(int32_t stageId) const override { return *stages.at(stageId - 1); }
    const config::Configs::Gate& GetGateById(int32_t gateId) const override {
        // A linear search in the order of adding, so the first gate wins when two share an id.
        for (const auto& gate : gates) {
            if (gate->Id() == gateId) return *gate;
        }
        throw std::out_of_range("no gate of that id");
    }
    std::vector<const config::Configs::Gate*> GatesList() const override {
        std::vector<const config::Configs::Gate*> views;
        for (const auto& gate : gates) views.push_back(gate.get());
        return views;
    }
    const config::Configs::StageActivator& GetStageActivatorById(int32_t id) const override {
        for (const auto& activator : activators) {
            if (static_cast<const config::Configs::StageActivator&>(*activator).Id() == id) return *activator;
        }
        throw std::out_of_range("no stage activator of that id");
    }
    std::vector<const config::Configs::StageActivator*> StageActivatorsList() const override {
        std::vector<const config::Configs::StageActivator*> views;
        for (const auto& activator : activators) views.push_back(activator.get());
        return views;
    }
    // Empty for every dungeon id, even when the stages have challenges.
    std::vector<config::MonsterId> FindMonsterIdsSpawnInDungeon(int32_t) const override { return {}; }

    platform::engine::Vector3 heroSpawnLocation{};
    std::vector<std::unique_ptr<TestStage>> stages;
    std::vector<std::unique_ptr<TestIdPart>> gates;
    std::vector<std::unique_ptr<TestIdPart>> activators;
    std::vector<int32_t> gateIds;
    std::vector<int32_t> activatorIds;
};

}  // namespace dungeon_test
