/*
 * Extends the skill test world so that frames can run against real scene objects. A test adds
 * fighters, casts a ready-made skill through one of them, then steps that fighter's update to
 * advance it.
 */
#include "support/skills/FrameTestWorld.h"

#include <any>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/FrameHandlers.h"

namespace skills::testing {

// Keeps a reference to an object made in the scene, so the scene must outlive the fighter's use of
// it.
SceneFighter::SceneFighter(std::shared_ptr<skills::SkillFactory> factory, int32_t id, std::string group,
                           std::shared_ptr<CallLog> log, platform::engine::Scene& scene)
    : RecordingFighter(std::move(factory), id, std::move(group), std::move(log)),
      object(scene.CreateObject("fighter " + std::to_string(id))) {}

FrameTestWorld::FrameTestWorld(int32_t battleSeed) : SkillTestWorld(battleSeed) {
    RegisterFrameHandlers(handlers);
    // Done in the constructor body because the scene is a member of this class and does not exist
    // yet while the base is being built.
    environment.SetEffectScene(&scene);
}

std::shared_ptr<SceneFighter> FrameTestWorld::AddSceneFighter(int32_t id, const std::string& group, Vector3 position,
                                                              FakeEnvironment::Body body) {
    auto fighter = std::make_shared<SceneFighter>(factory, id, group, log, scene);
    fighter->Place(position);
    environment.AddFighter(*fighter, body);
    // The world keeps a share, so the fighter registered with the environment stays alive even if
    // the test drops the returned pointer.
    sceneFighters.push_back(fighter);
    return fighter;
}

std::unique_ptr<EventFrame> FrameTestWorld::WithEntities(std::unique_ptr<EventFrame> frame) {
    frame->SetEntityWorld(&entities);
    return frame;
}

// The id has to be defined and allowed before CastSkill asks for it. The factory hands back this
// very skill object, so the test can inspect it after the cast.
void FrameTestWorld::Cast(Character& fighter, const std::shared_ptr<Skill>& skill) {
    factory->Define("cast", [skill] { return skill; });
    AllowCasting(fighter, "cast");
    fighter.CastSkill("cast");
}

// Step(fighter, 0.1f, 3) makes three updates of 0.1, not one of 0.3; zero steps do nothing.
void FrameTestWorld::Step(Character& fighter, float dt, int steps) {
    for (int i = 0; i < steps; ++i) fighter.Update(dt);
}

}  // namespace skills::testing
