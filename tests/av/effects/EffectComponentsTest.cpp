/*
 * Builds effect objects from JSON templates and checks that the components and their field values
 * reach the instance. Each test hands a list of components to the fixture, which registers the
 * component types, wraps the list in a template, parses it and instantiates it; failures of either
 * stage come back as a Result. Marker components are then looked up by type, as their presence or
 * a field is what they tell.
 */
#include <gtest/gtest.h>

#include <string>

#include "av/AvComponents.h"
#include "av/effects/EffectMarkers.h"
#include "av/effects/ParticleRenderquere.h"
#include "av/effects/ParticleRotation.h"
#include "av/sound/CustomSound.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Templates name the components of this folder; skills find them on the
// instances.
class EffectTemplates : public ::testing::Test {
protected:
    // Templates name components by text, which the registry can resolve once the types are
    // registered.
    EffectTemplates() { RegisterComponents(registry_); }

    // Takes one or more JSON objects separated by commas, without the surrounding brackets.
    platform::engine::Result<SceneObject*> Instantiate(const std::string& components) {
        const auto parsed = platform::engine::SceneTemplate::Parse(
            "Effect/Test", R"({"name": "Fx", "components": [)" + components + R"(], "children": [{"name": "Child"}]})");
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        return scene_.Instantiate(*parsed.Value());
    }

    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

TEST_F(EffectTemplates, CarryMarkersAndTheirFields) {
    const auto made = Instantiate(R"({"type": "Character1Skill7StartupSwordVfxTag", "wave": 2},
        {"type": "VfxNotAutoSpawn", "vfxType": "Startup"}, {"type": "Monster75005Skill2VfxTag"},
        {"type": "ParticleRotation", "mode": "ROTATION_TRANSFORM"}, {"type": "ParticleRenderquere", "extra": 3},
        {"type": "CustomSound", "sfx": "ARENA_WIN"})");
    // Stops the test on failure, since there would be no instance to look at below.
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    SceneObject& fx = *made.Value();
    ASSERT_NE(fx.GetComponent<Character1Skill7StartupSwordVfxTag>(), nullptr);
    EXPECT_EQ(fx.GetComponent<Character1Skill7StartupSwordVfxTag>()->wave, 2);
    EXPECT_EQ(fx.GetComponent<VfxNotAutoSpawn>()->vfxType, VfxType::Startup);
    EXPECT_TRUE(fx.HasComponent<Monster75005Skill2VfxTag>());
    // A sibling tag that the template did not name must be absent: lookup may not take one tag for
    // another.
    EXPECT_FALSE(fx.HasComponent<Monster75002Skill1VfxTag>());
    EXPECT_EQ(fx.GetComponent<ParticleRotation>()->mode, ParticleRotation::FLIP_MODE::ROTATION_TRANSFORM);
    EXPECT_EQ(fx.GetComponent<ParticleRenderquere>()->extra, 3);
    EXPECT_EQ(fx.GetComponent<CustomSound>()->sfx, UISfx::ARENA_WIN);
}

TEST_F(EffectTemplates, MarkerFieldsDefaultToTheFirstWaveAndNormalType) {
    // Both fields are left out of the JSON, so the values seen are the components' own.
    const auto made = Instantiate(R"({"type": "Character1Skill7ImpactSwordVfxTag"}, {"type": "VfxNotAutoSpawn"})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    EXPECT_EQ(made.Value()->GetComponent<Character1Skill7ImpactSwordVfxTag>()->wave, 1);
    EXPECT_EQ(made.Value()->GetComponent<VfxNotAutoSpawn>()->vfxType, VfxType::Normal);
}

struct BadField {
    const char* name;
    const char* component;
    // A fragment that must occur in the message; the rest of the wording is left open.
    const char* reason;
};

class EffectTemplatesBadField : public EffectTemplates, public ::testing::WithParamInterface<BadField> {};

TEST_P(EffectTemplatesBadField, FailTheInstantiationNamingTheField) {
    const auto made = Instantiate(GetParam().component);
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.ErrorMessage().find(GetParam().reason), std::string::npos) << made.ErrorMessage();
    // A failed instantiation must leave no partly built root behind.
    EXPECT_EQ(scene_.RootCount(), 0);
}

// The wave in quotes is a string that spells a valid number; it is refused, not converted.
INSTANTIATE_TEST_SUITE_P(Fields, EffectTemplatesBadField,
                         ::testing::Values(BadField{"UnknownMode", R"({"type": "ParticleRotation", "mode": "SPIN"})",
                                                    "field 'mode' names no FLIP_MODE: 'SPIN'"},
                                           BadField{"UnknownSound", R"({"type": "CustomSound", "sfx": "BOOM"})",
                                                    "field 'sfx' names no UISfx: 'BOOM'"},
                                           BadField{"WaveAsText", R"({"type": "Character1Skill7ImpactSwordVfxTag", "wave": "1"})",
                                                    "field 'wave' must be a whole number"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace av
