/*
 * Checks the thin adapters that let fighter logic act on battle entities, scene materials and
 * config tables. Each test builds a small world, scene or table in memory, calls the adapter, then
 * reads the result back from the component, renderer or loader behind it. Failures are checked
 * through ThrownBy, which yields an error kind and message to compare with an expected Thrown. The
 * two loaders replace real resource loading: one serves stored texts at once, the other records
 * the asynchronous requests it gets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "battle/damage/HealthComponent.h"
#include "battle/fighter/ConfigSkillTables.h"
#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/fighter/SceneRenderMaterial.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/DirectionConfigData.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "config/TableFixtures.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/battle/FighterPortWorld.h"
#include "support/core/Thrown.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::FighterPortWorld;
using test_support::Thrown;
using test_support::ThrownBy;

// --- Summoned monsters -----------------------------------------------------------

TEST(FighterSummonedMonster, SetsUpTheMonstersFacingMovementJumpAndCountdown) {
    FighterPortWorld world;
    core::Entity& monster = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterSummonedMonster summoned(world.battle.world, monster.Id());

    // Facing travels as a sign: -1 stands for Direction::Left, and the return value is the facing
    // that resulted, which need not be the one asked for.
    EXPECT_EQ(summoned.UpdateDirection(-1), -1);
    EXPECT_EQ(monster.GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Left);
    // Facing and movement direction are held by different components, the mediator and the
    // movement component, so each is set by its own call and checked in its own place.
    summoned.SetMovementDirection(-1);
    EXPECT_EQ(monster.GetComponent<MovementComponent>()->Direction, Direction::Left);

    // The arguments are distance, time to the highest point, time to land, and height. Four
    // different values are used so that a mix-up between any two would show.
    summoned.QueueJump(4.0f, 0.3f, 0.5f, 2.0f);
    auto& queue = monster.GetComponent<MovementComponent>()->MovingRequestQueue();
    // Stops the test here if nothing was queued, because front() on an empty queue is undefined.
    ASSERT_EQ(queue.size(), 1u);
    // The queue holds a variant of request kinds, so get_if gives null for any other kind. The
    // pointer looks into the queue itself and is good only while that element stays there.
    const auto* jump = std::get_if<JumpRequest>(&queue.front());
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->jumpData.jumpDistance, 4.0f);
    EXPECT_EQ(jump->jumpData.jumpDurationReachMaxHeight, 0.3f);
    EXPECT_EQ(jump->jumpData.jumpDurationLandGround, 0.5f);
    EXPECT_EQ(jump->jumpData.jumpHeight, 2.0f);
    EXPECT_FALSE(jump->JumpFromDash());

    summoned.SetSuicideCountdown(6.0f);
    EXPECT_EQ(world.Health(monster).SuicideCountdown(), 6.0f);
    EXPECT_FALSE(summoned.IsSpawnedByOtherFighter());
    summoned.MarkSpawnedByOtherFighter();
    EXPECT_TRUE(summoned.IsSpawnedByOtherFighter());
}

TEST(FighterSummonedMonster, AForcedFacingWinsAndAMissingComponentIsNamed) {
    FighterPortWorld world;
    core::Entity& monster = world.AddFighter({0.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& model = *monster.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    auto& direction = model.AddComponent<DirectionConfigData>();
    direction.controlType = DirectionConfigData::ControlType::Force;
    direction.forcedDirection = Direction::Left;
    // The same model is handed to the mediator again, after the forced direction has been filled
    // in and before any facing is asked for.
    monster.GetComponent<CharacterMediatorComponent>()->SwitchToSceneObject(model, {});
    // The call asks for 1, but the model forces Left, so the answer is -1.
    EXPECT_EQ(FighterSummonedMonster(world.battle.world, monster.Id()).UpdateDirection(1), -1);

    core::Entity& bare = world.battle.world.CreateEntity();
    // Building the adapter for an entity without components succeeds; the missing health is
    // reported only when a call needs it.
    FighterSummonedMonster summoned(world.battle.world, bare.Id());
    EXPECT_EQ(ThrownBy([&] { summoned.SetSuicideCountdown(1.0f); }),
              (Thrown{"NullReferenceError", fmt::format("Summoned monster '{0}' has no health", bare.Id())}));
}

// --- Scene materials ----------------------------------------------------------------

class StoredMaterialLoader final : public core::ResourcesLoader {
public:
    // An asynchronous request fails the test, which proves that materials are read straight from
    // the store.
    void Load(core::LoadAssetRequest) override { FAIL() << "materials load at once"; }
    platform::engine::AssetStore& Assets() override { return store; }
    test_support::QueuedAssetStore store;
};

TEST(SceneRenderMaterial, LoadsAMaterialResourceAtOnceAndNamesWhatFails) {
    StoredMaterialLoader loader;
    // The store is searched by path, while the material takes its name from the JSON, so
    // "Materials/Glow" loads as "Glow".
    loader.store.Add(std::make_shared<platform::engine::TextAsset>(
        "Materials/Glow", R"({"name": "Glow", "floats": {"_Alpha": 0.5}, "textures": {"_MainTex": "Tex/Glow"}})"));
    // The array is never closed, so this asset is found but cannot be parsed, a different failure
    // from a path that is absent.
    loader.store.Add(std::make_shared<platform::engine::TextAsset>("Materials/Broken", "[1, 2"));

    const auto loaded = LoadSceneRenderMaterial(loader, "Materials/Glow");
    const auto* scene = dynamic_cast<const SceneRenderMaterial*>(loaded.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Material()->Name(), "Glow");
    EXPECT_EQ(scene->Material()->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(scene->Material()->GetTexture("_MainTex"), "Tex/Glow");

    EXPECT_EQ(ThrownBy([&] { LoadSceneRenderMaterial(loader, "Materials/None"); }),
              (Thrown{"ArgumentError", "Material 'Materials/None' could not be loaded: no such text"}));
    const Thrown broken = ThrownBy([&] { LoadSceneRenderMaterial(loader, "Materials/Broken"); });
    EXPECT_EQ(broken.kind, "ArgumentError");
    // Only the start of the message is fixed, since the rest describes the parse error. rfind with
    // position 0 can match only at the beginning, so a result of 0 means "starts with".
    EXPECT_EQ(broken.message.rfind("Material 'Materials/Broken' could not be loaded: ", 0), 0u) << broken.message;
}

TEST(SceneRenderMaterial, TheFighterWorldLoadsThroughTheBattlesLoader) {
    FighterPortWorld world;
    // The world's own fighters were given no loader, and the error names the material that was
    // asked for.
    EXPECT_EQ(ThrownBy([&] { world.fighters.LoadMaterial("Materials/Glow"); }),
              (Thrown{"InvalidOperationError", "No resources loader to load material 'Materials/Glow'"}));
    StoredMaterialLoader loader;
    loader.store.Add(std::make_shared<platform::engine::TextAsset>("Materials/Glow", R"({"name": "Glow"})"));
    // Shares the entity world, tables and time of the fixture but adds a loader. The loader is
    // passed as a plain pointer, so it is declared first and outlives this object.
    FighterWorld withLoader(
        FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time, nullptr, nullptr, &loader});
    EXPECT_NE(withLoader.LoadMaterial("Materials/Glow"), nullptr);
}

// Keeps every asynchronous request for the test to look at.
class RequestKeepingLoader final : public core::ResourcesLoader {
public:
    // Keeps the path and drops the request, so no load ever completes and tests can check only
    // what was asked for.
    void Load(core::LoadAssetRequest request) override { paths.push_back(request.resourcePath); }
    platform::engine::AssetStore& Assets() override { return store; }
    std::vector<std::string> paths;
    test_support::QueuedAssetStore store;
};

TEST(FighterMaterials, TheModelsMaterialSetLoadsThroughTheBattlesLoader) {
    FighterPortWorld world;
    RequestKeepingLoader loader;
    FighterWorld withLoader(
        FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time, nullptr, nullptr, &loader});
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    auto& materials =
        fighter.GetComponent<CharacterMediatorComponent>()->GetSceneObject()->AddComponent<skills::MaterialConfig>();
    materials.cursedMaterialPath = "Materials/Cursed";

    // The fighter was added through the fixture, yet this FighterWorld finds it because both work
    // on the same entity world.
    skills::MaterialConfig* found = withLoader.FindFighter(fighter.Id())->Materials();
    ASSERT_EQ(found, &materials);
    found->ChangeMaterialToCursed();
    // Comparing the whole list also proves that exactly one request was made.
    EXPECT_EQ(loader.paths, std::vector<std::string>{"Materials/Cursed"});
}

TEST(SceneRendererMaterials, SwapsTheRenderersSlotsAndGivesTheSameMaterialsBack) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& body = scene.CreateObject("body");
    auto skin = std::make_shared<platform::engine::Material>("Skin");
    auto cloth = std::make_shared<platform::engine::Material>("Cloth");
    auto& renderer = body.AddComponent<platform::engine::Renderer>(platform::engine::Renderer::Materials{skin, cloth});
    auto& slots = body.AddComponent<SceneRendererMaterials>();

    const auto saved = slots.GetMaterials();
    ASSERT_EQ(saved.size(), 2u);
    // One wrapper fills both slots below, so a material may be shared between slots.
    const auto glow = std::make_shared<const SceneRenderMaterial>(std::make_shared<platform::engine::Material>("Glow"));
    slots.SetMaterials({glow, glow});
    EXPECT_EQ(renderer.SharedMaterials()[1]->Name(), "Glow");
    slots.SetMaterials(saved);
    // Comparing shared pointers compares addresses, so a copy with the same name would fail here.
    EXPECT_EQ(renderer.SharedMaterials()[0], skin) << "the very materials come back";
    EXPECT_EQ(renderer.SharedMaterials()[1], cloth);

    // A valid RenderMaterial by type, but with no scene material inside, so it must be refused.
    struct Foreign final : skills::RenderMaterial {};
    EXPECT_EQ(ThrownBy([&] { slots.SetMaterials({std::make_shared<const Foreign>()}); }),
              (Thrown{"ArgumentError", "Only scene materials can be drawn"}));
    // Without a renderer, reading gives an empty list while writing throws.
    auto& bare = scene.CreateObject("bare").AddComponent<SceneRendererMaterials>();
    EXPECT_TRUE(bare.GetMaterials().empty());
    EXPECT_EQ(ThrownBy([&] { bare.SetMaterials({glow}); }),
              (Thrown{"InvalidOperationError", "The object has no renderer"}));
}

TEST(SceneRendererMaterials, TemplatesNameTheSlotsOfAPart) {
    platform::engine::ComponentRegistry registry;
    // Makes the component type known under the name used in the JSON below, so it has to run
    // before the template is instantiated.
    RegisterSceneMaterialComponents(registry);
    platform::engine::Scene scene{registry};
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Parts/Body", R"({"name": "body", "components": [{"type": "SceneRendererMaterials"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto made = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    // The lookup uses the base type, which is how skill code can reach the slots without knowing
    // the scene class.
    EXPECT_NE(made.Value()->GetComponent<skills::RendererMaterials>(), nullptr);
}

// --- Skill tables -------------------------------------------------------------------

TEST(ConfigSkillTables, ClassifiesSkillIdsByTheHeroAndMonsterTables) {
    // Row keys join groupId, subId and skillId, so group 1, sub 1, skill 1001 gives "1_1_1001".
    const auto heroes = config_test::LoadTable<config::HeroConfig>(R"({
        "characterActiveSkillStats": {"1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1}},
        "signatureSkillStats": {"1_1_1": {"groupId": 1, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1}},
        "passiveSkillStats": {"1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "IncreaseAttack", "order": 1}}})");
    const auto monsters = config_test::LoadTable<config::MonsterConfig>(R"({
        "skillStats_1_3_NORMAL": {"1001_1_1": {"groupId": 1001, "subId": 1, "skillId": 1}}})");
    const ConfigSkillTables tables(heroes, monsters);
    struct Case {
        const char* id;
        bool signature, passive, active, monster;
    };
    // The ids reuse the same numbers on purpose: "1_1_1001" is a hero's active skill and
    // "1001_1_1" a monster's, so the order of the parts matters. "9_9_9" is in no table and gets
    // four plain false answers, not an error.
    for (const Case& c : {Case{"1_1_1", true, false, false, false}, Case{"1_1_2001", false, true, false, false},
                          Case{"1_1_1001", false, false, true, false}, Case{"1001_1_1", false, false, false, true},
                          Case{"9_9_9", false, false, false, false}}) {
        // Adds the id to any failure message, since all cases share the same four checks.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tables.IsSignatureSkill(c.id), c.signature);
        EXPECT_EQ(tables.IsPassiveSkill(c.id), c.passive);
        EXPECT_EQ(tables.IsActiveSkill(c.id), c.active);
        EXPECT_EQ(tables.IsMonsterSkill(c.id), c.monster);
    }
    // A null table is rejected by the constructor itself, before any id is looked up.
    EXPECT_EQ(ThrownBy([&] { ConfigSkillTables(heroes, nullptr); }).kind, "NullReferenceError");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
