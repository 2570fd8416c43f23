/*
 * Assembles what monster templates need to build fighters from the shipped tables and models. The
 * constructor maps the tables, fills the blackboard, hands the build services to the template
 * manager and then initialises it. A test next takes a model from FittedModel, instantiates it and
 * wraps it in arguments from GoblinArgs or ShippedMonsterArgs, which both end in MonsterArgs. The
 * blackboard and the services hold plain pointers to members of this world, so they are valid only
 * as long as it lives.
 */
#include "support/config/ShippedTableText.h"
#include "support/battle/MonsterTemplateWorld.h"

#include <filesystem>
#include <stdexcept>

#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/templates/BaseMonsterTemplate.h"
#include "battle/templates/FighterBuildServices.h"
#include "config/ConfigTables.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "support/battle/MonsterTableRows.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/TestDoubles.h"

namespace battle::testing {
namespace {

// Refuses each move, so no basic attack or dash is opened by the unlocks given to the templates.
class NoMovesUnlocked final : public BasicMoveUnlocks {
public:
    bool IsComboAttack2Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsComboAttack3Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsComboAttack4Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsDashAttackAvailable(int32_t, int32_t, int32_t) const override { return false; }
    bool IsJumpAttack1Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsJumpAttack2Available(int32_t, int32_t, int32_t) const override { return false; }
    bool IsDashAvailable(int32_t, int32_t, int32_t) const override { return false; }
};

// The clips a monster's state machine and skills play.
constexpr const char* kMonsterClips[] = {"Spawn", "Idle", "Run", "BeHit", "Knockdown", "Stun", "Die",
                                         "Skill1", "Attack1", "JumpFall", "FallIdle", "FallLoop"};

// A drawn body with the clips a monster's state machine and skills play,
// for models whose file has no clips of its own.
constexpr const char* kTestBody = "MonsterTestBody";

// Registered under kTestBody, so a model gets these clips and the renderer by naming that
// component type. The component's fields are ignored, because the body is the same for each model.
void AddTestBody(platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
    auto& clips = object.AddComponent<platform::anim::ClipAnimation>();
    for (const char* clip : kMonsterClips) clips.AddClip(clip, 1.0f, false);
    object.AddComponent<platform::engine::Renderer>(
        platform::engine::Renderer::Materials{std::make_shared<platform::engine::Material>("body")});
}

// The AI's commands go nowhere: nothing here steps the AI.
class UnheardInput final : public ICallBack {
public:
    void CallBack(ActionType, InputParameter) override {}
};

}  // namespace

// Only health and attack are filled from the level row; the other stats keep the defaults of
// EntityAbilities. Without a row the monster still has 1 health, and an attack of 0.
std::unique_ptr<config::EntityAbilities> TableMonsterData::GetTotalStats() {
    auto abilities = std::make_unique<config::EntityAbilities>();
    abilities->HP = levelRow ? levelRow->HP : 1.0;
    abilities->Atk = levelRow ? levelRow->Atk : 0.0;
    return abilities;
}

// The config manager's text source always answers with nothing, so the tables used here are mapped
// by hand in the body. The template services fetch the configs through a lambda when they need
// them, which is why the templates can be constructed before any table is mapped.
MonsterTemplateWorld::MonsterTemplateWorld()
    : aiInput(std::make_unique<UnheardInput>()),
      unlocks(std::make_unique<NoMovesUnlocked>()),
      configs(std::make_shared<config::ConfigManager>(
          config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0")),
      assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
      templates(TemplateServices(
          board, [this] { return configs; }, unlocks.get(),
          [this](std::string_view path) -> std::shared_ptr<const platform::engine::Material> {
              // Recorded before the prefix check, so refused paths are listed too.
              // "Materials/InGame/Body" yields a material of that name, while
              // "Materials/Menu/Body" yields null.
              materialPaths.emplace_back(path);
              if (!path.starts_with("Materials/InGame/")) return nullptr;
              return std::make_shared<platform::engine::Material>(std::string(path));
          })) {
    configs->MapConfig<config::HeroConfig>(test_support::ShippedTableText("HeroConfig"));
    configs->MapConfig<config::MonsterConfig>(test_support::ShippedTableText("MonsterConfig"));
    configs->MapConfig<config::PetConfig>(test_support::ShippedTableText("PetConfig"));
    configs->MapConfig<config::PetVisualConfig>(test_support::ShippedTableText("PetVisualConfig"));
    configs->MapConfig<config::AwakenEquipmentConfig>(test_support::ShippedTableText("AwakenEquipmentConfig"));
    configs->MapConfig<config::EquipmentConfig>(test_support::ShippedTableText("EquipmentConfig"));
    RegisterFighterModelComponents(map.registry, assets);
    // Has to be registered before a model fitted with the test body is instantiated, as the
    // template refers to it only by this name.
    map.registry.Register(kTestBody, AddTestBody);

    board.SetEntry<core::EntityWorld*>(std::string(DungeonBlackBoardName::ENTITY_WORLD), &map.world);
    board.SetEntry<core::RoutineRunner*>(std::string(DungeonBlackBoardName::ROUTINE_RUNNER), &routines);
    board.SetEntry<DungeonObserverManager*>(std::string(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER), &observer);
    board.SetEntry<EntityTemplateManager*>(std::string(DungeonBlackBoardName::ENTITY_TEMPLATE), &templates);
    // Built here rather than in the initialiser list, and kept by this world; the board gets only
    // the raw pointer.
    aiContext = std::make_unique<AIBattleContext>(map.world, random, *aiInput, fighterSkills, AIClassFamilies::Shipped(),
                                                  aiTools.Asset());
    board.SetEntry<AIBattleContext*>(AIBattleContext::BLACKBOARD_NAME, aiContext.get());

    FighterBuildServices fighterBuilds;
    fighterBuilds.colliders = &colliders;
    fighterBuilds.characters = &characters;
    fighterBuilds.environment = &skills.environment;
    fighterBuilds.triggerWorld = &triggers;
    fighterBuilds.battle = &facts;
    fighterBuilds.skillClasses = &skills::SkillClassRegistry::Shipped();
    fighterBuilds.aiTools = &aiTools;
    fighterBuilds.buffFactory = &skills.buffFactory;
    templates.SetFighterBuildServices(std::move(fighterBuilds));
    templates.SetBattleScene(map.scene);
    // Comes last, when the board entries, the build services and the scene are all in place.
    templates.Init(map.world);
}

// The fighters go while the template manager, declared after the world,
// still stands.
MonsterTemplateWorld::~MonsterTemplateWorld() { map.world.Clear(); }

// Edits the shipped model as JSON and parses the result again, so the shipped text itself stays
// untouched. A model that already has movement and clips passes through with its components
// unchanged.
std::shared_ptr<const platform::engine::SceneTemplate> MonsterTemplateWorld::FittedModel(const std::string& path) {
    platform::json::Json tree = platform::json::Parse(skills::testing::ShippedTemplateText(path));
    bool hasMovement = false;
    bool hasClips = false;
    // Looks only at the components of the root: clips on a child object don't count, and such a
    // model gets the test body as well.
    for (const auto& component : tree["components"]) {
        hasMovement |= component["type"] == "SimpleMovementConfigData";
        hasClips |= component["type"] == "ClipAnimation";
    }
    // A model with its own movement data keeps its speed; the 2.5 applies only where there is
    // none.
    if (!hasMovement) {
        platform::json::Json movement = platform::json::Json::object();
        movement["type"] = "SimpleMovementConfigData";
        movement["moveSpeed"] = 2.5;
        tree["components"].push_back(movement);
    }
    if (!hasClips) {
        platform::json::Json body = platform::json::Json::object();
        body["type"] = kTestBody;
        tree["components"].push_back(body);
    }
    auto parsed = platform::engine::SceneTemplate::Parse(path, platform::json::Dump(tree));
    if (!parsed.Ok()) throw std::runtime_error(parsed.ErrorMessage());
    return parsed.Value();
}

platform::engine::SceneObject& MonsterTemplateWorld::Instantiate(const platform::engine::SceneTemplate& model) {
    return BaseMonsterTemplate::InstantiateFromTemplate(board, map.scene, model);
}

// The stats are always those of group 1002, sub 1 at level 1 and difficulty 0. The ids passed in
// only label the data, so asking for group 2000, sub 3 gives a monster with that identity and the
// goblin's numbers.
std::shared_ptr<BaseHeroTemplateArgs> MonsterTemplateWorld::GoblinArgs(platform::engine::SceneObject& model,
                                                                       LevelChanges changes, int32_t groupId,
                                                                       int32_t subId) {
    const auto monsters = configs->GetConfig<config::MonsterConfig>();
    const config::HeroBasicStats* basic = monsters->FindHeroAdvanceStats(1002, 1);
    const config::HeroLevelStats* level = monsters->FindHeroBasicStats(1002, 1, 1, 0);
    if (!basic || !level) throw std::runtime_error("The shipped goblin's rows are missing");
    // The level row is copied because the changes below must not reach the shared table, which
    // later calls read again. The basic row isn't changed, so it is shared, and its pointer keeps
    // the table alive.
    auto levelRow = std::make_shared<config::HeroLevelStats>(*level);
    if (changes.type) levelRow->type = *changes.type;
    if (changes.moveSpeed) levelRow->MoveSpeed = *changes.moveSpeed;
    return MonsterArgs(model, std::make_shared<TableMonsterData>(
                                  groupId, subId, 1, std::shared_ptr<const config::HeroBasicStats>(monsters, basic),
                                  std::move(levelRow)));
}

// Unlike GoblinArgs, this uses the ids and level for the lookup itself. MonsterData takes the
// level and the basic lookup as separate owned objects, hence two MonsterTableRows over the same
// table. Ids without a row make them throw when the row is asked for, not when they are
// constructed.
std::shared_ptr<BaseHeroTemplateArgs> MonsterTemplateWorld::ShippedMonsterArgs(platform::engine::SceneObject& model,
                                                                               int32_t groupId, int32_t subId,
                                                                               int32_t level) {
    const auto table = configs->GetConfig<config::MonsterConfig>();
    return MonsterArgs(model, std::make_shared<config::MonsterData>(
                                  groupId, subId, level, std::make_unique<MonsterTableRows>(table, groupId, subId, level),
                                  std::make_unique<MonsterTableRows>(table, groupId, subId, level)));
}

std::shared_ptr<BaseHeroTemplateArgs> MonsterTemplateWorld::MonsterArgs(platform::engine::SceneObject& model,
                                                                        std::shared_ptr<config::AbsHeroData> heroData) {
    // The stats must be read before the next statement, which moves heroData away and leaves it
    // null. The unique pointer becomes a shared one here, so the arguments can hold the block too.
    std::shared_ptr<const config::EntityAbilities> abilities = heroData->GetTotalStats();
    auto args = std::make_shared<BaseHeroTemplateArgs>(std::move(heroData), abilities,
                                                       platform::engine::Vector3{2.0f, 0.0f, 0.0f}, model, HpBarType::SMALL);
    args->spawnedTicketId = 7;
    return args;
}

void MonsterTemplateWorld::Frames(int count) {
    // Advances only the routines, one tick per frame. The entity world isn't stepped, so time
    // passes for routines while systems stand still.
    for (int i = 0; i < count; ++i) routines.Tick();
}

}  // namespace battle::testing
