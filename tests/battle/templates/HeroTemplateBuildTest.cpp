/*
 * Builds heroes through EntityTemplateManager from shipped models and tables, then inspects the
 * components of the entities that come back. A shared fixture owns every service, puts pointers to
 * them on a blackboard and gives that blackboard to the manager. Tests set up the run data first,
 * since the templates read it while building, then pass a fresh model and argument set to a Create
 * call. Expected values come partly from shipped data and partly from the small relic and AI
 * records defined here, so a change to the shipped tables can change what these tests must expect.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/DungeonObserverManager.h"
#include "battle/SeededDraws.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/ArenaEnemyTemplate.h"
#include "battle/templates/ArenaMainTemplate.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/HeroRunData.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/templates/RaidCompanionTemplate.h"
#include "battle/templates/RaidMainTemplate.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/TestHeroRunData.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/ShippedSkillRecords.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Reads the whole file into a string. GAME_SOURCE_DIR has to expand to a string literal, because
// it is joined to the path by literal concatenation. A file that can't be opened gives an empty
// string here, not an exception, so a wrong name shows up only later, where the text is used.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Three relic skills: 7000 "Fire Ring" with AI actions of its own, 7001
// "Storm Call" and 7002 "Frost Bite" without.
constexpr const char* kRelicRows = R"({"activeSkillStats": {
    "0_0_7000_1": {"skillId": 7000, "level": 1, "name": "Fire Ring", "maxEnhancedLevel": 3, "maxCharge": 2,
                   "minCooldown": 20, "maxCooldown": 10},
    "0_0_7001_1": {"skillId": 7001, "level": 1, "name": "Storm Call", "maxEnhancedLevel": 3, "maxCharge": 1,
                   "minCooldown": 30, "maxCooldown": 15},
    "0_0_7002_1": {"skillId": 7002, "level": 1, "name": "Frost Bite", "maxEnhancedLevel": 3, "maxCharge": 1,
                   "minCooldown": 30, "maxCooldown": 15}}})";

// AI records of the hero tabs and the relics: one action each, tagged by
// its priority so a test can tell which tab a copy came from.
AIEditorTools HeroAITools() {
    AIEditorTools tools;
    // The scores are the markers that tests compare: 1 and 2 for the two hero tabs, 3 for the
    // relic tab, 4 for the default. "ANCIENT_FireRing" is relic 7000's name without its space;
    // 7001 and 7002 have no tab here, so the relic test expects score 4 for them.
    const std::pair<const char*, float> tabs[] = {{"MAIN_CHARACTER_1", 1.0f},
                                                  {"MAIN_CHARACTER_ARENA_CHAMPION_1", 2.0f},
                                                  {"ANCIENT_FireRing", 3.0f},
                                                  {"ANCIENT_ITEM_DEFAULT", 4.0f}};
    for (const auto& [tab, score] : tabs) {
        ActionConfig action(tab, ActionName::FORWARD);
        action.score = score;
        // Records only: the hero's AI builds no action from them.
        action.enableAction = false;
        tools.AddAction(std::move(action));
    }
    return tools;
}

// A battle with hero 1_1's shipped model (its skill records, movement,
// collider and clips), its tables, the run's data and the services on the
// blackboard.
class HeroTemplateBuildTest : public ::testing::Test {
protected:
    HeroTemplateBuildTest() {
        // The members, manager included, are already constructed when this body runs, so the
        // manager was given the board while it was still empty. The entries must all be in place
        // before Init at the end.
        RegisterFighterModelComponents(registry, assets);
        board.SetEntry(DungeonBlackBoardName::ENTITY_WORLD, &world);
        // The cast hands over a pointer of the base type, not of the test's stepped runner. The
        // run data below is cast for the same reason: the entry is set as the type the battle code
        // knows.
        board.SetEntry(DungeonBlackBoardName::ROUTINE_RUNNER, static_cast<core::RoutineRunner*>(&runner));
        board.SetEntry(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, &observer);
        board.SetEntry(DungeonBlackBoardName::SKILL_COOLDOWN_MANAGER, &cooldowns);
        board.SetEntry(AIBattleContext::BLACKBOARD_NAME, &aiContext);
        board.SetEntry(HeroRunData::BLACKBOARD_NAME, static_cast<HeroRunData*>(&run));
        manager.Init(world);
    }
    // The fighters go while the template manager, declared after the world,
    // still stands.
    ~HeroTemplateBuildTest() override { world.Clear(); }

    // Makes a new instance on each call, so two heroes in one test never share a model. Failures
    // throw because gtest's ASSERT macros work only in functions returning void; the exception
    // fails the test with the loader's own message.
    platform::engine::SceneObject& HeroModel() {
        const std::string path = "Characters/Group_1/1/1_1_Prefab";
        const auto parsed = platform::engine::SceneTemplate::Parse(path, skills::testing::ShippedTemplateText(path));
        if (!parsed.Ok()) throw std::runtime_error(parsed.ErrorMessage());
        auto instance = scene.Instantiate(*parsed.Value());
        if (!instance.Ok()) throw std::runtime_error(instance.ErrorMessage());
        return *instance.Value();
    }

    // Gathers what a template needs to build one hero. Each call creates its own hero data and
    // abilities, so the reduction or attack given to one hero can't leak into another. A null
    // saved is passed on as it is, which the last test depends on. cooldownReduction is a
    // fraction: 0.25 leaves three quarters of a cooldown.
    MainCharacterTemplateArgs ArgsFor(platform::engine::SceneObject& model,
                                      std::shared_ptr<userdata::MainCharacterData> saved,
                                      double cooldownReduction = 0.0, double attack = 0.0) {
        auto hero = std::make_shared<config::HeroData>(1, 1, 30, configManager);
        auto abilities = std::make_shared<config::EntityAbilities>();
        abilities->BonusCooldownReduction = cooldownReduction;
        abilities->Atk = attack;
        MainCharacterTemplateArgs args(hero, abilities, {0.0f, 0.0f, 0.0f}, model, std::move(saved),
                                       HpBarType::MEDIUM);
        // The companion and corpse tests look for this name on the HUD component.
        args.name = "Rival";
        return args;
    }

    // Returns a reference to the component's own list, so it may be used only while the hero
    // lives. A missing component throws, since a reference has no null to return.
    const std::vector<ActionConfig>& AIActionsOf(core::Entity& hero) {
        auto* ai = hero.GetComponent<NewMonsterAIComponent>();
        if (!ai) throw std::runtime_error("no AI component");
        return ai->ActionConfigs();
    }

    // Members are constructed in the order written here and destroyed in reverse. The queue
    // therefore stands before the asset store that is built with it, and the registry before the
    // scene.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{testing::MovementTestWorld::WithGameLayers(registry)};
    platform::physics::PhysicsWorld2D physics{scene};
    core::BlackBoard board;
    test_support::SteppedRoutineRunner runner;
    DungeonObserverManager observer;
    SkillCooldownManager cooldowns;
    // A fixed seed, so the draws don't differ from one run of the tests to the next.
    SeededDraws draws{7};
    FrameCounter frames;
    skills::SkillComponentLookup skillLookup;
    UniversalInputSystem input{frames, skillLookup};
    AIEditorTools aiTools = HeroAITools();
    // world is declared further down and isn't constructed yet at this point. Binding a reference
    // to it is allowed, but the context's constructor must not call into it.
    AIBattleContext aiContext{world, draws, input, skillLookup, AIClassFamilies::Shipped(), aiTools};
    testing::TestHeroRunData run;
    testing::EveryMoveUnlocked unlocks;
    // Only the relic equipment comes from kRelicRows; the other tables are the shipped ones. Relic
    // ids used in a test must therefore be among 7000, 7001 and 7002.
    std::shared_ptr<config::ConfigManager> configManager = fighter_test::RegistryOf({
        {&config::HeroConfig::Type(), ShippedTable("HeroConfig")},
        {&config::JsonEquipmentDropConfig::Type(), ShippedTable("JsonEquipmentDropConfig")},
        {&config::AncientEquipmentConfig::Type(), kRelicRows},
        {&config::AncientEnhancementConfig::Type(), ShippedTable("AncientEnhancementConfig")},
        {&config::CorpseConfig::Type(), ShippedTable("CorpseConfig")},
        {&config::MonsterConfig::Type(), ShippedTable("MonsterConfig")},
    });
    // After the services its fighters' components use, so it goes first.
    core::EntityWorld world;
    // The lambda reads configManager when it is called, not when the manager is made, and returns
    // a shared pointer that keeps the tables alive for its caller. It captures this, so it must
    // not outlive the fixture.
    EntityTemplateManager manager{TemplateServices(board, [this] { return configManager; }, &unlocks)};
};

TEST_F(HeroTemplateBuildTest, HeroOneIsBuiltWithItsSkillsMachineAIAndCooldowns) {
    // Declared before the build so that, if no hero comes back, the assertion can print the first
    // logged error as the reason.
    test_support::LogCapture log;
    core::Entity* hero = manager.CreateMainCharacter(ArgsFor(HeroModel(), run.hero));
    ASSERT_NE(hero, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_EQ(hero->Group(), "a");
    EXPECT_EQ(hero->Tag(), "m");
    EXPECT_TRUE(hero->HasComponent<AIBuffComponent>()) << "its AI's buffs run on it";

    const auto* skills = hero->GetComponent<skills::SkillComponent>();
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->GetEquippedSkills().ComboCount(), 4);
    EXPECT_EQ(skills->GetEquippedSkills().GetActiveCount(), 2);
    EXPECT_TRUE(skills->Character().IsSkillCastable("1_1_1001"));
    EXPECT_NE(skills->CharacterRenderer(), nullptr);
    // The pointer form of any_cast gives null on a different type where the value form would
    // throw. Hero 1_1 carries the swap object too, although it is group 3's skill that uses it.
    EXPECT_NE(std::any_cast<std::shared_ptr<MainCharacterTemplate::Character3Skill8Swap>>(&skills->Extra()), nullptr);

    const auto* machine = hero->GetComponent<CharacterStateMachineComponent>();
    ASSERT_NE(machine, nullptr);
    // Nothing has stepped the world or the runner since the build, so the machine is still in its
    // first state.
    EXPECT_EQ(machine->GetCurrentStateName(), StateName::SPAWN);

    auto* ai = hero->GetComponent<NewMonsterAIComponent>();
    ASSERT_NE(ai, nullptr);
    // The AI component is built and has its tab, but is switched off; the auto ticket test below
    // covers the case where it is on.
    EXPECT_FALSE(ai->enable);
    EXPECT_EQ(ai->mobType, "MAIN_CHARACTER_1");
    EXPECT_TRUE(hero->GetComponent<HUDMediatorComponent>()->IsAlly());
    EXPECT_FALSE(hero->GetComponent<CachingComponent>()->IsFlashHitEnabled());

    // Slot 1 is skill 1001 (cooldown 8), slot 2 skill 1003 (12).
    cooldowns.ResetCooldown(1);
    cooldowns.ResetCooldown(2);
    // No time passes between the reset and the read, so the getter returns the full cooldown that
    // the build gave the slot.
    EXPECT_FLOAT_EQ(cooldowns.GetCooldown(1), 8.0f);
    EXPECT_FLOAT_EQ(cooldowns.GetCooldown(2), 12.0f);
}

// The run's cooldown of each active slot: the arcane rune value less the
// attack component's reduction; the first hero built sets it.
TEST_F(HeroTemplateBuildTest, TheRunsActiveCooldownsFollowRunesAndReductionAndTheFirstHeroSetsThem) {
    // Has to come before the first build, because that build fixes the cooldowns for the run.
    run.loadout.SetRuneLevel(1001, config::loadout::RuneType::Arcane, 2);
    // The two heroes differ only in their reduction. Had the second one replaced the values, the
    // slots would read 7.2 and 12; the first one's 0.25 gives 7.2 * 0.75 = 5.4 and 12 * 0.75 = 9.
    ASSERT_NE(manager.CreateMainCharacter(ArgsFor(HeroModel(), run.hero, 0.25)), nullptr);
    ASSERT_NE(manager.CreateMainCharacter(ArgsFor(HeroModel(), run.hero, 0.0)), nullptr);
    cooldowns.ResetCooldown(1);
    cooldowns.ResetCooldown(2);
    // Skill 1001's arcane rune 2 is 7.2 s, skill 1003's cooldown 12 s.
    EXPECT_FLOAT_EQ(cooldowns.GetCooldown(1), 7.2f * 0.75f);
    EXPECT_FLOAT_EQ(cooldowns.GetCooldown(2), 12.0f * 0.75f);
}

// Hero group 3's skill 8 finds the swap as its skill component's extra and
// shows the arcane form's model in place of the hero's, and back.
TEST_F(HeroTemplateBuildTest, TheArcaneFormSwapShowsTheOtherModelAndBack) {
    // Kept in a variable, unlike in the other tests, because the swap needs the hero's first model
    // again and the checks compare its address.
    platform::engine::SceneObject& original = HeroModel();
    core::Entity* hero = manager.CreateMainCharacter(ArgsFor(original, run.hero));
    ASSERT_NE(hero, nullptr);
    // The arcane model is put together by hand with movement, collider, clips and one skill
    // record, in place of loading a shipped one.
    platform::engine::SceneObject& arcane = scene.CreateObject("3_2_Prefab");
    arcane.AddComponent<MovementConfigData>();
    arcane.AddComponent<ColliderConfigData>();
    auto& arcaneClips = arcane.AddComponent<platform::anim::ClipAnimation>();
    for (const char* clip : {"Idle", "Arcane_Ray", "Attack_Loop", "Attack_Recovery", "Attack_Startup"})
        arcaneClips.AddClip(clip, 1.0f, false);
    skills::SkillConfig ray;
    ray.skillStatsId = "3_2_1001";
    ray.animationName = "Arcane_Ray";
    ray.scaleTime = 1.5f;
    arcane.AddComponent<skills::ActiveSkillEventFrameConfig>().EditSkillConfigs().push_back(std::move(ray));

    // The value form of any_cast copies the shared pointer, so this is the same swap object the
    // skill component holds, not a second one. A wrong type would throw and fail the test.
    auto swap = std::any_cast<std::shared_ptr<MainCharacterTemplate::Character3Skill8Swap>>(
        hero->GetComponent<skills::SkillComponent>()->Extra());
    EXPECT_FALSE(swap->IsSwapped());
    swap->Prepare(original, arcane, *hero);
    // One record with scale 1.5 yields four entries: its own clip "Arcane_Ray" and the three
    // Attack clips. "Idle" is on the model but must stay out of the map.
    EXPECT_EQ(swap->ScaleTimeByAnimationName(),
              (ScaleTimes{
                  {"Arcane_Ray", 1.5f}, {"Attack_Loop", 1.5f}, {"Attack_Recovery", 1.5f}, {"Attack_Startup", 1.5f}}));

    // Fetched once and read after both swaps: the hero keeps its mediator component, and only the
    // scene object it points to changes.
    const auto* mediator = hero->GetComponent<CharacterMediatorComponent>();
    swap->SwapToArcane();
    EXPECT_TRUE(swap->IsSwapped());
    EXPECT_EQ(mediator->GetSceneObject(), &arcane);
    // The test adds no EntityReference to the arcane model itself; it relies on the calls above
    // for one. The hero must be referenced by the shown model alone, so the hidden one's reference
    // is checked for null after each swap.
    EXPECT_EQ(arcane.GetComponent<EntityReference>()->Entity, hero);
    EXPECT_EQ(original.GetComponent<EntityReference>()->Entity, nullptr);
    EXPECT_EQ(swap->OriginalObject(), &original);

    swap->SwapToOriginal();
    EXPECT_FALSE(swap->IsSwapped());
    EXPECT_EQ(mediator->GetSceneObject(), &original);
    EXPECT_EQ(original.GetComponent<EntityReference>()->Entity, hero);
    EXPECT_EQ(arcane.GetComponent<EntityReference>()->Entity, nullptr);
}

TEST_F(HeroTemplateBuildTest, TheAutoTicketLetsTheHeroFightByItself) {
    // The only difference from the first test's setup, where the same hero comes out with its AI
    // off. It must be set before the build.
    run.autoTicket = true;
    core::Entity* hero = manager.CreateMainCharacter(ArgsFor(HeroModel(), run.hero));
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->GetComponent<NewMonsterAIComponent>()->enable);
}

TEST_F(HeroTemplateBuildTest, EachRelicPressesItsOwnButtonOnItsOwnCopies) {
    struct Case {
        const char* name;
        std::vector<config::ChargedAncientSkill> ancients;
        std::vector<float> scores;
    };
    // The second case is the one that needs copies: both relics take the same default record. If
    // they shared it, writing the second relic's button would overwrite the first's, and both
    // actions would end up with the same one.
    const Case cases[] = {
        {"a relic with its own actions, then one with the default", {{7000, 1}, {7001, 1}}, {3.0f, 4.0f}},
        {"two relics with the default", {{7001, 1}, {7002, 1}}, {4.0f, 4.0f}},
    };
    // Holds records for all three relics in both cases, so the run's list of relics, not this
    // template, decides which two add an action.
    constexpr const char* kRelicTemplate = R"({"components": [{"type": "ActiveSkillEventFrameConfig", "skillConfigs": [
        {"skillClassName": "DefaultSkill", "skillStatsId": "0_0_7000"},
        {"skillClassName": "DefaultSkill", "skillStatsId": "0_0_7001"},
        {"skillClassName": "DefaultSkill", "skillStatsId": "0_0_7002"}]}]})";
    const auto relics = platform::engine::SceneTemplate::Parse("Relics/Relics", kRelicTemplate);
    ASSERT_TRUE(relics.Ok());
    for (const Case& c : cases) {
        // Replaced before each build, so every case sees only its own two relics.
        run.ancients = c.ancients;
        MainCharacterTemplateArgs args = ArgsFor(HeroModel(), run.hero);
        args.ancientSkillTemplates = {std::make_shared<skills::SkillObjectTemplate>(relics.Value())};
        // A new capture for each case, so the error printed on failure belongs to this hero and
        // not to the one before.
        test_support::LogCapture log;
        core::Entity* hero = manager.CreateMainCharacter(args);
        ASSERT_NE(hero, nullptr) << c.name << (log.Errors().empty() ? "" : log.Errors().front());
        const auto& actions = AIActionsOf(*hero);
        // One action of the hero's own plus one for each of the two relics. This is an ASSERT
        // because the lines below index the list up to 2.
        ASSERT_EQ(actions.size(), 3u) << c.name;
        EXPECT_FLOAT_EQ(actions[0].score, 1.0f) << c.name;
        // The hero's own action keeps its type; buttons are written only to the relic actions that
        // follow it, in the order of run.ancients.
        EXPECT_EQ(actions[0].actionType, ActionType::NONE) << c.name;
        EXPECT_FLOAT_EQ(actions[1].score, c.scores[0]) << c.name;
        EXPECT_EQ(actions[1].actionType, ActionType::CAST_SKILL_ANCIENT_1) << c.name;
        EXPECT_EQ(actions[1].actionTypeExit, ActionType::CAST_SKILL_ANCIENT_1_RELEASE) << c.name;
        EXPECT_FLOAT_EQ(actions[2].score, c.scores[1]) << c.name;
        EXPECT_EQ(actions[2].actionType, ActionType::CAST_SKILL_ANCIENT_2) << c.name;
        EXPECT_EQ(actions[2].actionTypeExit, ActionType::CAST_SKILL_ANCIENT_2_RELEASE) << c.name;
    }
    // The asset's records are never written.
    for (const ActionConfig* record : aiTools.GetActionConfigs("ANCIENT_ITEM_DEFAULT"))
        EXPECT_EQ(record->actionType, ActionType::NONE);
}

// The duelists and the raid heroes: side, tag, AI tab and switch, and the
// steps each adds after the hero's own.
TEST_F(HeroTemplateBuildTest, ArenaAndRaidHeroesTakeTheirSidesTagsAndAI) {
    ArenaModeParameter parameter;
    parameter.leftData = std::make_shared<userdata::MainCharacterData>();
    parameter.rightData = std::make_shared<userdata::MainCharacterData>();
    parameter.ArenaTier = ArenaTier::SILVER;
    // Set together with the raid hero, so the one loop below can build the duel and raid templates
    // from the same run data.
    run.arena = parameter;
    run.raidHero = std::make_shared<userdata::MainCharacterData>();
    run.mode = config::BattleMode::Arena;

    struct Case {
        std::string_view templateName;
        const char* group;
        const char* tag;
        const char* aiTab;
        bool aiOn;
        bool ally;
        bool flashes;
    };
    // The two heroes tagged "m" have their AI off and don't flash when hit; the other two are the
    // reverse. The companion shares the player's group and counts as an ally, so only side and AI
    // tab set it apart from the arena enemy.
    const Case cases[] = {
        {EntityTemplateManager::ARENA_CHARACTER, "a", "m", "MAIN_CHARACTER_ARENA_CHAMPION_1", false, true, false},
        {EntityTemplateManager::ARENA_ENEMY, "e", "", "MAIN_CHARACTER_ARENA_CHAMPION_1", true, false, true},
        {EntityTemplateManager::RAID_MAIN, "a", "m", "MAIN_CHARACTER_1", false, true, false},
        {EntityTemplateManager::RAID_COMPANION, "a", "", "MAIN_CHARACTER_1", true, true, true},
    };
    for (const Case& c : cases) {
        // Builds by template name, so a single loop with the same arguments covers all four.
        core::Entity* hero = manager.CreateEntity(c.templateName, ArgsFor(HeroModel(), run.hero));
        ASSERT_NE(hero, nullptr) << c.templateName;
        EXPECT_EQ(hero->Group(), c.group) << c.templateName;
        EXPECT_EQ(hero->Tag(), c.tag) << c.templateName;
        auto* ai = hero->GetComponent<NewMonsterAIComponent>();
        EXPECT_EQ(ai->mobType, c.aiTab) << c.templateName;
        EXPECT_EQ(ai->enable, c.aiOn) << c.templateName;
        EXPECT_EQ(hero->GetComponent<HUDMediatorComponent>()->IsAlly(), c.ally) << c.templateName;
        EXPECT_EQ(hero->GetComponent<CachingComponent>()->IsFlashHitEnabled(), c.flashes) << c.templateName;
    }
    // The player's side and the opponent's were scaled for the player's tier.
    ASSERT_EQ(run.statModifies.size(), 2u);
    // Four heroes were built but only two entries recorded. They follow the order of the cases:
    // the arena character's, flagged false, then the enemy's, flagged true.
    EXPECT_FALSE(std::get<1>(run.statModifies[0]));
    EXPECT_TRUE(std::get<1>(run.statModifies[1]));
    EXPECT_EQ(std::get<2>(run.statModifies[1]), ArenaTier::SILVER);
}

TEST_F(HeroTemplateBuildTest, ALiveDuelRecordsFromEmptyLogsAndAReplayPlaysItsInputsBack) {
    ArenaModeParameter live;
    live.leftData = run.hero;
    live.rightData = run.hero;
    run.arena = live;
    core::Entity* player = manager.CreateArenaCharacter(ArgsFor(HeroModel(), run.hero));
    ASSERT_NE(player, nullptr);
    // The counter runs on through the whole test, so this 1 is the baseline for the replay check
    // further down.
    EXPECT_EQ(run.duelLogClears, 1);
    EXPECT_TRUE(player->GetComponent<InputLogDataComponent>()->enable);
    EXPECT_FALSE(player->GetComponent<InputLogDataComponent>()->IsReplay());

    // A copy of the live parameters, so the presence of replay data is what separates the two
    // builds.
    ArenaModeParameter replay = live;
    replay.ArenaReplayData = ArenaModeParameter::ReplayData{};
    // Called only to create the key, which serves as a marker to look for in the built hero's log.
    replay.ArenaReplayData->inputs.GetOrAdd("frame_3");
    run.arena = replay;
    core::Entity* replayed = manager.CreateArenaCharacter(ArgsFor(HeroModel(), run.hero));
    ASSERT_NE(replayed, nullptr);
    // Still 1: a second clear, for the replayed hero, would have made it 2.
    EXPECT_EQ(run.duelLogClears, 1);
    EXPECT_TRUE(replayed->GetComponent<InputLogDataComponent>()->IsReplay());
    EXPECT_TRUE(replayed->GetComponent<InputLogDataComponent>()->GetInputLog().Contains("frame_3"));
}

TEST_F(HeroTemplateBuildTest, TheRaidCompanionStaysAfterDeathAndAMissingRimLightIsLogged) {
    test_support::LogCapture log;
    core::Entity* companion = manager.CreateRaidCompanion(ArgsFor(HeroModel(), run.hero));
    // The material named below isn't found, yet the companion is still built: the missing look
    // costs an error in the log, not the entity.
    ASSERT_NE(companion, nullptr);
    EXPECT_TRUE(companion->GetComponent<HealthComponent>()->IsKeepEntityAfterDie());
    EXPECT_EQ(companion->GetComponent<HUDMediatorComponent>()->Name(), std::optional<std::string>("Rival"));
    EXPECT_TRUE(log.HasError("Material 'Materials/InGame/arena_enemy' is missing"));
}

TEST_F(HeroTemplateBuildTest, AFallenPlayersCorpseFightsBesideThePlayerAtHalfAttackAndIsNeverHit) {
    test_support::LogCapture log;
    // Both fighters get an attack of 80, so any difference in the values checked below comes from
    // the corpse template.
    core::Entity* hero = manager.CreateMainCharacter(ArgsFor(HeroModel(), run.hero, 0.0, 80.0));
    core::Entity* corpse =
        manager.CreatePlayerCorpse(ArgsFor(HeroModel(), std::make_shared<userdata::MainCharacterData>(), 0.0, 80.0));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(corpse, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_EQ(corpse->Group(), "a");
    EXPECT_EQ(corpse->Tag(), "");
    auto* ai = corpse->GetComponent<NewMonsterAIComponent>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->mobType, "MAIN_CHARACTER_CORPSE_1");
    EXPECT_TRUE(ai->enable);
    EXPECT_EQ(corpse->GetComponent<CharacterMediatorComponent>()->LayerMask(), "Corpse");
    EXPECT_EQ(hero->GetComponent<CharacterMediatorComponent>()->LayerMask(), "NormalEntity");
    EXPECT_FALSE(corpse->GetComponent<HealthComponent>()->IsBeatable());
    // The shipped corpse settings halve the attack, the base and the value in force.
    const auto* heroAttack = hero->GetComponent<AttackComponent>();
    const auto* corpseAttack = corpse->GetComponent<AttackComponent>();
    // The player's 80 is checked as well, to show that halving the corpse to 80 * 0.5 = 40 leaves
    // the living hero alone. The corpse's two values are checked apart because changing one need
    // not change the other.
    EXPECT_FLOAT_EQ(heroAttack->originalAttackDamage, 80.0f);
    EXPECT_FLOAT_EQ(corpseAttack->originalAttackDamage, 40.0f);
    EXPECT_FLOAT_EQ(corpseAttack->CurAttackDamage(), 40.0f);
    EXPECT_EQ(corpse->GetComponent<HUDMediatorComponent>()->Name(), std::optional<std::string>("Rival"));
    EXPECT_TRUE(log.HasError("Material 'Materials/InGame/character_corpse' is missing"));
}

TEST_F(HeroTemplateBuildTest, ACorpseWithoutThePlayersDataIsNotBuilt) {
    test_support::LogCapture log;
    // Null data is refused with a logged error and a null result, without an exception. Empty data
    // is a different case: the corpse test above builds from a newly made MainCharacterData.
    EXPECT_EQ(manager.CreatePlayerCorpse(ArgsFor(HeroModel(), nullptr)), nullptr);
    EXPECT_TRUE(log.HasError("MainCharacterData is null"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
