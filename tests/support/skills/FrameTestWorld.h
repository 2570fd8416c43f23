#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/skills/FakeFighterEntities.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {

// A recording fighter standing for a scene object of its own, named after
// the fighter ("fighter <id>").
class SceneFighter : public RecordingFighter {
public:
    SceneFighter(std::shared_ptr<skills::SkillFactory> factory, int32_t id, std::string group,
                 std::shared_ptr<CallLog> log, platform::engine::Scene& scene);

    platform::engine::SceneObject* SceneObject() const override { return &object; }

private:
    platform::engine::SceneObject& object;
};

// The skill test world with every frame handler registered, fake fighter
// entities for the frames that carry them, and a scene for the objects
// frames touch (effects the environment makes are objects of it). Skills
// are cast through their fighter and advanced by the fighter's update, as in
// a battle.
class FrameTestWorld : public SkillTestWorld {
public:
    explicit FrameTestWorld(int32_t battleSeed = 0);

    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    FakeFighterEntities entities{log};

    // A fighter with a scene object, placed and added to the fake world.
    std::shared_ptr<SceneFighter> AddSceneFighter(int32_t id, const std::string& group, Vector3 position,
                                                  FakeEnvironment::Body body = {});
    // The frame with the fake entities at index 0 of its extras.
    std::unique_ptr<EventFrame> WithEntities(std::unique_ptr<EventFrame> frame);
    // Casts the skill as the fighter's skill of id "cast" (allowed to cast
    // any number of times).
    void Cast(Character& fighter, const std::shared_ptr<Skill>& skill);
    // Updates the fighter steps times by dt.
    static void Step(Character& fighter, float dt, int steps = 1);

private:
    std::vector<std::shared_ptr<SceneFighter>> sceneFighters;
};

}  // namespace skills::testing
