/*
 * Turns plain lists of goals, losing conditions, challenges and triggers into the definition
 * interfaces the dungeon factory reads, then builds dungeon 1 from them and logs its text. The
 * lists own the data; thin views refer to their elements and are made once, at the first lookup by
 * id. One object answers as both the dungeon and its only stage. The lists must therefore be
 * complete before that first lookup, and Start must run before the built dungeon or its
 * environment is asked for.
 */
#include "devtools/doubles/FactoryTestLogic.h"

#include <fmt/format.h>

#include "battle/SeededDraws.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "devtools/doubles/BenchSpawner.h"
#include "devtools/doubles/NotImplemented.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "platform/engine/scene/Scene.h"

namespace devtools {
// Named, since the definition's views hold them as members.
namespace definition_views {

namespace Configs = config::Configs;
using Part = FactoryTestLogic::Part;

// Holds a reference, not a copy, so the Part must stay at its address for as long as the view is
// used. Adding to or removing from the goal list after the views are made can leave this reference
// dangling; the other views over a Part have the same rule.
class GoalView final : public Configs::Goal {
public:
    explicit GoalView(const Part& part) : part(part) {}
    std::string ClassName() const override { return part.className; }
    std::vector<std::string> CookiesList() const override { return part.cookies; }

private:
    const Part& part;
};

class LosingConditionView final : public Configs::LosingCondition {
public:
    explicit LosingConditionView(const Part& part) : part(part) {}
    // A Part carries a single name, so the class name serves here as well as in ClassName.
    std::string Name() const override { return part.className; }
    std::string ClassName() const override { return part.className; }
    std::vector<std::string> CookiesList() const override { return part.cookies; }

private:
    const Part& part;
};

class TriggerView final : public Configs::Trigger {
public:
    explicit TriggerView(const Part& part) : part(part) {}
    std::string ClassName() const override { return part.className; }
    std::vector<std::string> CookiesList() const override { return part.cookies; }

private:
    const Part& part;
};

// Every challenge stands in the stage's first wave.
class ChallengeView final : public Configs::Challenge {
public:
    // Takes only the two resolved triggers; the id of the ChallengePart is not passed on. Both
    // references point to views owned by the same Views object.
    ChallengeView(const TriggerView& start, const TriggerView& main) : start(start), main(main) {}
    int32_t WaveOrder() const override { return 1; }
    const Configs::Trigger& StartTrigger() const override { return start; }
    const Configs::Trigger& MainTrigger() const override { return main; }

private:
    const TriggerView& start;
    const TriggerView& main;
};

// A vector of owning pointers to concrete views does not convert to a vector of interface
// pointers, so each element is upcast in turn, keeping the order. View is named by the caller and
// Element is deduced. The result owns nothing.
template <class View, class Element>
std::vector<const View*> Pointers(const std::vector<std::unique_ptr<Element>>& elements) {
    std::vector<const View*> pointers;
    for (const auto& element : elements) pointers.push_back(element.get());
    return pointers;
}

}  // namespace definition_views

using namespace definition_views;

class FactoryTestLogic::TestDungeonConfig::Views final : public Configs::Stage, public Configs::Dungeon {
public:
    explicit Views(const TestDungeonConfig& definition) {
        for (const Part& goal : definition.goals) goals.push_back(std::make_unique<GoalView>(goal));
        for (const Part& condition : definition.losingConditions)
            losingConditions.push_back(std::make_unique<LosingConditionView>(condition));
        // Triggers come before challenges because each challenge looks up its two triggers among
        // the views made here. With the order reversed, the lookup would index an empty vector.
        for (const Part& trigger : definition.triggers) triggers.push_back(std::make_unique<TriggerView>(trigger));
        for (const ChallengePart& challenge : definition.challenges)
            challenges.push_back(std::make_unique<ChallengeView>(Trigger(definition, challenge.startTriggerId),
                                                                 Trigger(definition, challenge.mainTriggerId)));
    }

    // The stage, id 1.
    int32_t Id() const override { return 1; }
    std::vector<const Configs::Goal*> GoalList() const override { return Pointers<Configs::Goal>(goals); }
    std::vector<const Configs::LosingCondition*> LosingConditionList() const override {
        return Pointers<Configs::LosingCondition>(losingConditions);
    }
    std::vector<const Configs::Challenge*> ChallengeList() const override {
        return Pointers<Configs::Challenge>(challenges);
    }
    // Agrees with ChallengeView, which places its challenge in wave 1.
    int32_t WaveCount() const override { return 1; }

    // The dungeon, id 1 as well, its hero at the origin.
    platform::engine::Vector3 HeroSpawnLocation() const override { return {}; }
    // The same object again, seen through its stage interface, so the dungeon's stage and the one
    // from GetStageById(1) are identical.
    std::vector<const Configs::Stage*> StageList() const override { return {this}; }
    std::vector<int32_t> GateIdList() const override { return {}; }
    std::vector<int32_t> StageActivatorList() const override { return {}; }

private:
    // Finds the position of the id in the definition's list and returns the view at that same
    // position, which relies on both lists having the same order. If an id occurs twice, the first
    // one wins. An unknown id throws out of the constructor, so no half-built Views remains.
    const TriggerView& Trigger(const TestDungeonConfig& definition, int32_t triggerId) const {
        for (std::size_t i = 0; i < definition.triggers.size(); ++i)
            if (definition.triggers[i].id == triggerId) return *triggers[i];
        throw core::InvalidOperationError(fmt::format("Cannot find trigger of id {}", triggerId));
    }

    std::vector<std::unique_ptr<GoalView>> goals;
    std::vector<std::unique_ptr<LosingConditionView>> losingConditions;
    std::vector<std::unique_ptr<TriggerView>> triggers;
    std::vector<std::unique_ptr<ChallengeView>> challenges;
};

using TestDungeonConfig = FactoryTestLogic::TestDungeonConfig;

// These members are defined here, after Views is complete, because the header only declares Views
// and a unique_ptr needs the full type to delete it.
TestDungeonConfig::TestDungeonConfig() = default;
TestDungeonConfig::~TestDungeonConfig() = default;
// Views made before a move stay valid: the vectors hand over their storage, so the Parts keep
// their addresses, and the views refer to those Parts rather than to the config object.
TestDungeonConfig::TestDungeonConfig(TestDungeonConfig&&) noexcept = default;
TestDungeonConfig& TestDungeonConfig::operator=(TestDungeonConfig&&) noexcept = default;

TestDungeonConfig TestDungeonConfig::Default() {
    TestDungeonConfig definition;
    definition.goals = {{1, config::GoalClassName("KillAllEnemy"), {"10"}},
                        {2, config::GoalClassName("KillSpecificTypeOfEnemy"), {"Normal", "15"}}};
    definition.losingConditions = {{1, config::LosingConditionClassName("CountdownTimer"), {"20"}},
                                   {2, config::LosingConditionClassName("HeroDead"), {}}};
    // Each row is challenge id, start trigger id, main trigger id. Challenge 2 thus starts with
    // trigger 3, a wait with base 3, and runs trigger 4, a spawn of 30 monsters at interval 3.
    definition.challenges = {{1, 1, 2}, {2, 3, 4}};
    // The triggers' rows in full: a wait (base, amplitude, density) and a
    // spawn over time (monster, count, interval, batches, x, y, amplitude, density).
    const std::string wait = config::TriggerClassName("WaitForSeconds");
    const std::string spawn = config::TriggerClassName("SpawnOverTime");
    definition.triggers = {{1, wait, {"1", "0", "0"}},
                           {2, spawn, {"1000001", "10", "1", "1", "0", "0", "0", "0"}},
                           {3, wait, {"3", "0", "0"}},
                           {4, spawn, {"1000001", "30", "3", "1", "0", "0", "0", "0"}}};
    return definition;
}

std::vector<const Configs::Dungeon*> TestDungeonConfig::DungeonsList() const {
    return {&GetDungeonById(1)};
}

const Configs::Dungeon& TestDungeonConfig::GetDungeonById(int32_t dungeonId) const {
    if (dungeonId != 1) throw core::InvalidOperationError(fmt::format("Cannot find dungeon of id {}", dungeonId));
    // The lookup is const in the interface, so the cache is filled through a cast, and the config
    // object itself must not be declared const. If building throws, views stays empty and the next
    // call tries again.
    if (!views) const_cast<TestDungeonConfig&>(*this).views = std::make_unique<Views>(*this);
    return *views;
}

std::vector<const Configs::Stage*> TestDungeonConfig::StagesList() const { return {&GetStageById(1)}; }

const Configs::Stage& TestDungeonConfig::GetStageById(int32_t stageId) const {
    if (stageId != 1) throw core::InvalidOperationError(fmt::format("Cannot find stage of id {}", stageId));
    // Called only so that views is filled; the returned dungeon is the same object as the stage
    // below.
    GetDungeonById(1);
    return *views;
}

// This lookup and the two after it have no return statement, so they rely on NotImplemented never
// returning.
const Configs::Gate& TestDungeonConfig::GetGateById(int32_t) const { NotImplemented("TestDungeonConfig.GetGateById"); }
const Configs::StageActivator& TestDungeonConfig::GetStageActivatorById(int32_t) const {
    NotImplemented("TestDungeonConfig.GetStageActivatorById");
}
std::vector<config::MonsterId> TestDungeonConfig::FindMonsterIdsSpawnInDungeon(int32_t) const {
    NotImplemented("TestDungeonConfig.FindMonsterIdsSpawnInDungeon");
}

// --- The harness ---------------------------------------------------------------

FactoryTestLogic::FactoryTestLogic(platform::engine::Scene& scene, TestDungeonConfig definition)
    : scene(scene), definition(std::move(definition)) {}

// Defined here because the header only forward-declares some of the types its unique_ptr members
// delete.
FactoryTestLogic::~FactoryTestLogic() = default;

// The order follows the raw pointers: the environment takes the hero and the spawner, the
// registry's parts take the random draws, and the factory takes all that is set up before it. The
// members own these objects, while the factory is a local that ends with this call. The built
// dungeon is declared last in the class, so it is destroyed before them.
void FactoryTestLogic::Start() {
    battleRandom = std::make_unique<battle::SeededDraws>();
    spawner = std::make_unique<BenchSpawner>();
    hero = std::make_unique<dungeon::GameObjectCharacter>(&scene.CreateObject("Character"));
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get());
    dungeon::RegisterStageParts(registry, {battleRandom.get(), nullptr, nullptr});
    const dungeon::DungeonFactory factory(&definition, defaultEnvironment.get(), &registry);
    built = factory.CreateDungeon(1);
    core::DLog::Log(built->ToString());
}

}  // namespace devtools
