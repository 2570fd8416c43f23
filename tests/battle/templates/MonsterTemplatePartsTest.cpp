/*
 * Tests three separate parts used in building monsters: the skill lookup over the monster table,
 * the hit effect read from a template, and the switch for a model's renderers and particles. Their
 * input is made in memory, from JSON text or a small scene, so no shipped model is loaded. The
 * renderer tests share a fixture whose object tree is built anew for each test, and they construct
 * the MonsterRenderer only after that, since it gathers its parts at construction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/templates/BehitVfxConfigData.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "battle/templates/MonsterRenderer.h"
#include "config/monsters/MonsterConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/ParticleSystem.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

TEST(MonsterConfigToSkillFactoryMonsterConfigTest, SkillsComeFromTheMonsterTableAndCoolDownForOneSecond) {
    // The skill rows are deliberately out of order, 2 before 1, while the list checked below must
    // read 1, 2, 5.
    const std::string text = R"({
        "level_1_3_NORMAL": {"1002_1_1": {"HP": 10}},
        "skillStats_1_3_NORMAL": {
            "1002_1_2": {"isActiveSkill": true, "scalePower": 1.5, "cooldown": 7},
            "1002_1_1": {"isActiveSkill": true, "cooldown": 3},
            "1002_1_5": {"isActiveSkill": false}}})";
    // The cast back to MonsterConfig holds because the object is created by MonsterConfig's own
    // Type(). The same text is then passed to OnMapValue before any lookup is made.
    auto table = std::static_pointer_cast<config::MonsterConfig>(
        config::MonsterConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    MonsterConfigToSkillFactoryMonsterConfig skills(table);

    const std::span<const std::string> listed = skills.ListAllActiveAndPassiveSkills(1002, 1);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()),
              (std::vector<std::string>{"1002_1_1", "1002_1_2", "1002_1_5"}));
    const auto passive = skills.FindSkillPlace(1002, 1, "1002_1_5");
    ASSERT_TRUE(passive.has_value());
    EXPECT_FALSE(passive->isActiveSkill);
    // The index counts from zero over active and passive skills together: 1002_1_5 is third in the
    // list, so 2. Counted among passive skills alone it would be 0.
    EXPECT_EQ(passive->index, 2u);
    EXPECT_FALSE(skills.FindSkillPlace(1002, 2, "1002_1_5").has_value()) << "a skill of another kind";
    // The rows say 3 and 7, the passive one has no cooldown and 9_9_9 has no row at all, yet the
    // answer is one second for all four.
    for (const char* id : {"1002_1_1", "1002_1_2", "1002_1_5", "9_9_9"}) {
        EXPECT_FLOAT_EQ(skills.ShowSkillCooldown(id), 1.0f) << id << ": the table's cooldown is not read";
    }

    const auto* row = skills.FindSkillStatsById("1002_1_2");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->scalePower, 1.5);
    EXPECT_EQ(row, table->FindSkillStatsById("1002_1_2")) << "the table's own row, not a copy per cast";

    test_support::LogCapture log;
    EXPECT_EQ(skills.FindSkillStatsById("1002_1_9"), nullptr);
}

TEST(BehitVfxConfigDataTest, TemplatesChooseTheHitEffectAndItsOffset) {
    platform::engine::ComponentRegistry registry;
    // The components are registered before anything is instantiated, as the template names its
    // component only by the text in "type".
    RegisterBehitVfxComponents(registry);
    platform::engine::Scene scene{registry};
    struct Case {
        // Spliced into the component's JSON object right after its type, hence the leading comma
        // in the cases that are not empty.
        std::string fields;
        VFXBehitEntity kind;
        platform::engine::Vector3 offset;
    };
    // The first case leaves both fields out and the last gives only y, which pins the defaults:
    // Blood for the effect and 0 for a coordinate that is not given.
    const std::vector<Case> cases = {
        {"", VFXBehitEntity::Blood, {0.0f, 0.0f, 0.0f}},
        {R"(, "vfxBehit": "Stone", "offsetPosition": {"x": 0.5, "y": 1.25, "z": 0})", VFXBehitEntity::Stone,
         {0.5f, 1.25f, 0.0f}},
        {R"(, "vfxBehit": "Blood", "offsetPosition": {"y": 2})", VFXBehitEntity::Blood, {0.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto parsed = platform::engine::SceneTemplate::Parse(
            "Rock", R"({"name": "Rock", "components": [{"type": "BehitVfxConfigData")" + c.fields + "}]}");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto made = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        const auto* data = made.Value()->GetComponent<BehitVfxConfigData>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->VfxBehitEntity(), c.kind) << c.fields;
        EXPECT_EQ(data->OffsetPosition(), c.offset) << c.fields;
    }

    auto misspelt = platform::engine::SceneTemplate::Parse(
        "Rock", R"({"name": "Rock", "components": [{"type": "BehitVfxConfigData", "vfxBehit": "Stones"}]})");
    // Parsing accepts the unknown effect name; the error comes only when the component is made
    // from the template, and it quotes the bad value.
    ASSERT_TRUE(misspelt.Ok());
    const auto made = scene.Instantiate(*misspelt.Value());
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.ErrorMessage().find("names no VFXBehitEntity: 'Stones'"), std::string::npos) << made.ErrorMessage();
}

// A monster model: a drawn root, a drawn active body with a particle trail,
// and an inactive drawn shield with its own sparks.
class MonsterRendererTest : public ::testing::Test {
protected:
    MonsterRendererTest() {
        root.AddComponent<platform::engine::Renderer>();
        body.AddComponent<platform::engine::Renderer>();
        trail.AddComponent<platform::render::ParticleSystem>();
        shield.AddComponent<platform::engine::Renderer>();
        shield.AddComponent<platform::render::ParticleSystem>();
        shield.SetActive(false);
    }

    // The declaration order matters: the scene takes the registry, the objects are created in the
    // scene, and Trail needs Body as its parent. Moving one of them up would use a member that is
    // not constructed yet.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& root = scene.CreateObject("1002_1_Prefab");
    SceneObject& body = scene.CreateObject("Body", &root);
    SceneObject& trail = scene.CreateObject("Trail", &body);
    SceneObject& shield = scene.CreateObject("Shield", &root);
};

TEST_F(MonsterRendererTest, ItSwitchesTheActivePartsGatheredAtTheBuild) {
    MonsterRenderer renderer(root);
    ASSERT_EQ(renderer.Renderers().size(), 2u) << "the inactive shield is left out";
    // Owners are compared by address, and the order is fixed as well: the root comes before its
    // child.
    EXPECT_EQ(&renderer.Renderers()[0]->Owner(), &root);
    EXPECT_EQ(&renderer.Renderers()[1]->Owner(), &body);
    ASSERT_EQ(renderer.ParticleSystems().size(), 1u);
    auto& sparks = *trail.GetComponent<platform::render::ParticleSystem>();

    // Started first, so that TurnOff has something to stop; otherwise the check for stopped
    // particles would pass without it doing anything.
    renderer.TurnOnParticles();
    EXPECT_TRUE(sparks.IsPlaying());
    renderer.TurnOff();
    EXPECT_FALSE(root.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_FALSE(body.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_TRUE(shield.GetComponent<platform::engine::Renderer>()->Enabled()) << "not one of the monster's parts";
    EXPECT_FALSE(sparks.IsPlaying());

    // Started again while the monster is off, so that the checks below see TurnOn itself stop and
    // clear the particles.
    renderer.TurnOnParticles();
    renderer.TurnOn();
    EXPECT_TRUE(root.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_TRUE(body.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_FALSE(sparks.IsPlaying()) << "turning the monster on stops its particles";
    EXPECT_FALSE(sparks.IsAlive()) << "and clears them";
}

TEST_F(MonsterRendererTest, PartsWhoseObjectHasGoneArePassedOver) {
    // Built while Body still exists, so its renderer is among the gathered parts when the object
    // goes.
    MonsterRenderer renderer(root);
    SceneObject::Destroy(body);
    // Destroy alone is not relied on here: the flush carries out the removal before the renderer
    // is used again.
    scene.FlushDestroyed();
    renderer.TurnOff();
    renderer.TurnOnParticles();
    renderer.TurnOn();
    // TurnOff had switched the root off, so finding it enabled shows that TurnOn still reaches the
    // part that remains.
    EXPECT_TRUE(root.GetComponent<platform::engine::Renderer>()->Enabled());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
