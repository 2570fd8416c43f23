/*
 * Builds test fighters from shipped models. The constructor loads the config tables, fills the
 * blackboard and registers a TestFighterTemplate with the entity world; a test then takes a model
 * from Model, wraps it with Args or ArgsOf and passes the result to Build. During the build the
 * template notes its hooks in the order they run and adds a recording skill character for the
 * entity. Models that lack movement data or clips are completed on the instance.
 */
#include "FighterTemplateWorld.h"

#include <filesystem>
#include <stdexcept>

#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/control/MonsterStateMachine.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/ConfigTables.h"
#include "config/fighters/HeroData.h"
#include "config/registry/BuiltInTexts.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "battle/movement/MovementConfigData.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/platform/GameLayers.h"
#include "support/skills/RecordingFighter.h"

namespace battle::template_testing {

// The state machine is the monster's for heroes too. Its skill character is added to the skill
// world under the entity's own id and the spawn position in the arguments.
std::unique_ptr<HeroStateMachine> TestFighterTemplate::GetHeroStateMachine(
    platform::engine::SceneObject&, core::Entity& entity, UserInput& userInput, Animation& animation,
    Movement& movement, Event& event_, Hero& hero, const BaseHeroTemplateArgs& args, CharacterInput&, CharacterJump&) {
    auto character = skills.AddFighter(entity.Id(), group, args.pos);
    return HeroStateMachine::Make<MonsterStateMachine>(userInput, animation, movement, event_, hero, *character);
}

// This hook and the next two only leave their name; Final is the one that also runs the base
// class's step.
void TestFighterTemplate::OnBuild(core::Entity&, const BaseHeroTemplateArgs&) { hooks.push_back("OnBuild"); }
void TestFighterTemplate::FinishSetupBase(core::Entity&, const BaseHeroTemplateArgs&) {
    hooks.push_back("FinishSetupBase");
}
void TestFighterTemplate::OverrideSetupFromTemplate(core::Entity&, const BaseHeroTemplateArgs&) {
    hooks.push_back("OverrideSetupFromTemplate");
}
void TestFighterTemplate::Final(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    hooks.push_back("Final");
    // Read before the base Final, so a test can tell what that step does to the position. The
    // mediator component has to be on the entity by now.
    positionsBeforeFinal.push_back(entity.GetComponent<CharacterMediatorComponent>()->Position());
    BaseEntityTemplate::Final(entity, args);
}
void TestFighterTemplate::OnBuildFailed(const BaseHeroTemplateArgs& args) { failedModels.push_back(args.instance); }
bool TestFighterTemplate::IsRecycledPoolObject(const platform::engine::SceneObject& object) const {
    for (const auto* recycled : recycledModels) {
        // Compares addresses, so only the very object a test put into recycledModels counts, not
        // another instance of the same template.
        if (recycled == &object) return true;
    }
    return false;
}

// In the world's own namespace, not an anonymous one: the world's members
// use these helpers, and the file compiles in a batch with others.
platform::engine::ComponentRegistry& WithFighterComponents(platform::engine::ComponentRegistry& registry,
                                                           platform::engine::AssetStore& assets) {
    // Returning the registry lets the constructor finish this setup inside its initialiser list,
    // before the scene receives the registry.
    test_support::LoadGameLayers();
    RegisterFighterModelComponents(registry, assets);
    return registry;
}

// What the fighter build needs of a model that the shipped one may not carry
// yet: movement data and a clip for every standard move and every skill.
void CompleteFighterModel(platform::engine::SceneObject& model) {
    if (!model.GetComponent<SimpleMovementConfigData>()) model.AddComponent<MovementConfigData>();
    // One clip animation anywhere in the model is enough to leave the clips alone; a table that
    // lacks some clips is not filled up.
    if (!platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(model).empty()) return;
    auto& clips = model.AddComponent<platform::anim::ClipAnimation>();
    for (const char* loop : {"Idle", "Run", "Stun", "Shackle", "Fall_Loop", "Jump_Loop"}) clips.AddClip(loop, 1.0f, true);
    for (const char* once : {"Spawn", "Dash", "BeHit", "Knockdown", "Die", "Fall_Idle", "Idle_Jump", "Jump2", "Jump_Fall",
                             "Victory"}) {
        clips.AddClip(once, 0.5f, false);
    }
    for (const auto* records : model.GetComponents<skills::SkillEventFrameConfig>()) {
        for (const skills::SkillConfig& skill : records->SkillConfigs()) {
            // The State lookup keeps names unique: two skills sharing an animation add it once,
            // and a skill that plays "Dash" uses the clip added above.
            if (!skill.animationName.empty() && !clips.State(skill.animationName)) clips.AddClip(skill.animationName, 0.5f, false);
        }
    }
}

FighterTemplateWorld::FighterTemplateWorld()
    : assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
      scene(WithFighterComponents(registry, assets)),
      configs(std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets),
                                                      "1.0.0")) {
    configs->Init();
    // The board gets plain pointers to members of this object, so they are valid only while it
    // lives at the same address.
    board.SetEntry<core::RoutineRunner*>(DungeonBlackBoardName::ROUTINE_RUNNER, &routines);
    board.SetEntry<DungeonObserverManager*>(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, &observer);
    auto made = std::make_unique<TestFighterTemplate>(Services(), skills, "a", "");
    // The pointer is taken before the move hands ownership to the world; `made` is empty after the
    // next line.
    fighters = made.get();
    world.SetEntityTemplate(std::string(TestFighterTemplate::Name), std::move(made));
}

TemplateServices FighterTemplateWorld::Services() {
    // Both functions capture `this` and look things up when called, so a material a test adds
    // after construction is still found. The first entry with the path wins, and an unknown path
    // gives null.
    return TemplateServices(
        board, [this] { return configs; }, &unlocks,
        [this](std::string_view path) -> std::shared_ptr<const platform::engine::Material> {
            for (const auto& [name, material] : materials) {
                if (name == path) return material;
            }
            return nullptr;
        });
}

platform::engine::SceneObject& FighterTemplateWorld::Model(const std::string& path) {
    auto found = assets.Load<platform::engine::SceneTemplate>(path);
    if (!found) throw std::runtime_error("No template at " + path);
    auto made = scene.Instantiate(*found);
    if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
    // Completes the new instance and not the loaded template, so other instances of the template
    // do not get these additions.
    CompleteFighterModel(*made.Value());
    return *made.Value();
}

std::shared_ptr<BaseHeroTemplateArgs> FighterTemplateWorld::Args(platform::engine::SceneObject& model, int32_t groupId,
                                                                 int32_t subId) {
    auto heroData = std::make_shared<config::HeroData>(groupId, subId, 1, configs);
    std::shared_ptr<const config::EntityAbilities> abilities = heroData->GetTotalStats();
    return std::make_shared<BaseHeroTemplateArgs>(heroData, abilities, platform::engine::Vector3{3.0f, 0.0f, 0.0f},
                                                  model, HpBarType::SMALL);
}

std::shared_ptr<BaseHeroTemplateArgs> FighterTemplateWorld::ArgsOf(platform::engine::SceneObject& model,
                                                                   std::shared_ptr<TestFighterData> data) {
    // The stats are read before `data` is moved into the arguments. Within the one call below, the
    // order of evaluation would not be fixed, and `data` could already be empty.
    auto abilities = std::shared_ptr<const config::EntityAbilities>(data->GetTotalStats());
    return std::make_shared<BaseHeroTemplateArgs>(std::move(data), std::move(abilities),
                                                  platform::engine::Vector3{3.0f, 0.0f, 0.0f}, model, HpBarType::SMALL);
}

core::Entity& FighterTemplateWorld::Build(const BaseHeroTemplateArgs& args) {
    return world.CreateEntityFromTemplate(TestFighterTemplate::Name, {args.Share()});
}

}  // namespace battle::template_testing
