/*
 * Checks which material a fighter's drawn parts end up with: the individual one, the shared base
 * one or the one the model already has. Fixture.materials lists what can be loaded by path, and
 * DrawnModel gives the parts known materials to start from. Replacement keeps a part's name and
 * texture, so the tests tell the sources apart by the _flashValue number. The rest covers missing
 * materials, the weapon and the choice of paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterTemplateWorld.h"
#include "battle/templates/BaseEntityTemplate.h"
#include "battle/view/CachingComponent.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::TestFighterData;

constexpr const char* kIndividual = "Materials/Individual/Mat_1_1";
constexpr const char* kBase = "Materials/InGame/Mat_character";

// The flash value starts at 0, which marks a part's own material; a test raises it on the
// materials it offers for loading.
std::shared_ptr<platform::engine::Material> Textured(const std::string& name, const std::string& texture) {
    auto material = std::make_shared<platform::engine::Material>(name);
    material->SetTexture("_MainTex", texture);
    material->SetFloat("_flashValue", 0.0f);
    return material;
}

class FighterMaterialsTest : public ::testing::Test {
protected:
    // The shipped hero model with drawn body, head and weapon.
    platform::engine::SceneObject& DrawnModel() {
        platform::engine::SceneObject& model = fixture.Model();
        for (const char* part : {"body", "head", "weapon"}) {
            platform::engine::SceneObject* node = model.FindDeepChild(part);
            // Not every part need exist in the model, so a missing one is created under it. Later
            // lookups by name then find all three.
            if (!node) node = &fixture.scene.CreateObject(part, &model);
            node->AddComponent<platform::engine::Renderer>(
                platform::engine::Renderer::Materials{Textured(part, std::string("Textures/") + part)});
        }
        return model;
    }

    // Gives name, main texture and flash value in one string. std::to_string writes six decimals,
    // so an untouched body reads "body Textures/body 0.000000". The part must exist and have a
    // renderer with at least one material.
    std::string MaterialOf(platform::engine::SceneObject& model, const char* part) {
        const auto& material = *model.FindDeepChild(part)->GetComponent<platform::engine::Renderer>()->SharedMaterials()[0];
        return material.Name() + " " + material.GetTexture("_MainTex") + " " + std::to_string(material.GetFloat("_flashValue"));
    }

    FighterTemplateWorld fixture;
};

// The flash value in the expected text names the source: 1 is the individual material, 2 the base
// one and 0 the part's own. Name and texture stay those of the body in every case.
TEST_F(FighterMaterialsTest, AFighterTakesItsIndividualMaterialUnlessItsGroupOrItsPoolKeepsItsOwn) {
    auto individual = Textured("individual", "Textures/individual");
    individual->SetFloat("_flashValue", 1.0f);
    auto base = Textured("base", "Textures/base");
    base->SetFloat("_flashValue", 2.0f);
    struct Case {
        const char* name;
        int32_t groupId;
        bool recycled;
        bool individualExists;
        const char* body;  // the body's material afterwards
    };
    const char* kept = "body Textures/body 0.000000";
    // Groups 9000 to 9999 keep their own material, both ends included, so 8999 and 10000 fall back
    // to the base. The individual material on offer is Mat_1_1, which fits group 1 only.
    for (const Case& c : {Case{"individual", 1, false, true, "body Textures/body 1.000000"},
                          Case{"base when there is no individual", 1, false, false, "body Textures/body 2.000000"},
                          Case{"first shared group", 9000, false, true, kept},
                          Case{"last shared group", 9999, false, true, kept},
                          Case{"below the shared groups", 8999, false, false, "body Textures/body 2.000000"},
                          Case{"above the shared groups", 10000, false, false, "body Textures/body 2.000000"},
                          Case{"recycled pooled model", 1, true, true, kept}}) {
        SCOPED_TRACE(c.name);
        fixture.materials = {{kBase, base}};
        if (c.individualExists) fixture.materials.push_back({kIndividual, individual});
        platform::engine::SceneObject& model = DrawnModel();
        // The fighter is built from the default arguments; the group under test comes in only with
        // the arguments passed to ApplyIndividualMaterial.
        core::Entity& fighter = fixture.Build(*fixture.Args(model));
        auto args = FighterTemplateWorld::ArgsOf(model, std::make_shared<TestFighterData>(c.groupId, 1));
        // Listing the model as recycled makes group 1 keep its material although an individual one
        // can be loaded.
        if (c.recycled) fixture.fighters->recycledModels = {&model};

        fixture.fighters->ApplyIndividualMaterial(fighter, *args);

        EXPECT_EQ(MaterialOf(model, "body"), c.body);
        // The weapon is left alone in every case, even when the body changes.
        EXPECT_EQ(MaterialOf(model, "weapon"), "weapon Textures/weapon 0.000000");
        // The fixture lives through the whole loop, so the list is emptied to keep a recycled
        // model from affecting a later case.
        fixture.fighters->recycledModels.clear();
    }
}

TEST_F(FighterMaterialsTest, AMissingMaterialIsLoggedAndRaised) {
    platform::engine::SceneObject& model = DrawnModel();
    core::Entity& fighter = fixture.Build(*fixture.Args(model));
    test_support::LogCapture log;

    // Nothing is listed in fixture.materials, so the individual path is passed over and the error
    // names the base path, the last one tried.
    const auto thrown = test_support::ThrownBy([&] { fixture.fighters->ApplyIndividualMaterial(fighter, *fixture.Args(model)); });
    EXPECT_EQ(thrown, (test_support::Thrown{"NullReferenceError", "Material 'Materials/InGame/Mat_character' is not loaded"}));
    EXPECT_TRUE(log.HasError("Material 'Materials/InGame/Mat_character' is not loaded"));
    // The failure leaves the body's material as it was.
    EXPECT_EQ(MaterialOf(model, "body"), "body Textures/body 0.000000");
}

TEST_F(FighterMaterialsTest, SetMaterialCopiesTheLoadedOneUnderTheOldNamesAndCanIncludeTheWeapon) {
    platform::engine::SceneObject& model = DrawnModel();
    core::Entity& fighter = fixture.Build(*fixture.Args(model));
    platform::engine::Material loaded("loaded");
    loaded.SetFloat("_flashValue", 3.0f);
    loaded.SetTexture("_basetexture", "Textures/loaded");

    // With false and true the weapon takes the new material too, and textures come from the loaded
    // one.
    BaseEntityTemplate::SetMaterial(fighter, loaded, false, true);
    // The two spaces are an empty _MainTex between name and number: the loaded material has only
    // _basetexture, and the old main texture is not carried over.
    EXPECT_EQ(MaterialOf(model, "weapon"), "weapon  3.000000");
    EXPECT_EQ(model.FindDeepChild("head")->GetComponent<platform::engine::Renderer>()->SharedMaterials()[0]->GetTexture(
                  "_basetexture"),
              "Textures/loaded");

    platform::engine::Material second("second");
    second.SetTexture("_MainTex", "Textures/second");
    second.SetTexture("_basetexture", "Textures/second");
    // With true and false the old texture is carried over and the weapon is skipped, so it still
    // shows the 3 from the first call.
    BaseEntityTemplate::SetMaterial(fighter, second, true, false);
    // The old material's first texture goes under every texture name the new
    // material has.
    const auto& head = *model.FindDeepChild("head")->GetComponent<platform::engine::Renderer>()->SharedMaterials()[0];
    EXPECT_EQ(head.GetTexture("_MainTex"), "Textures/loaded");
    EXPECT_EQ(head.GetTexture("_basetexture"), "Textures/loaded");
    // The name survives two replacements, so a part can still be recognised by it.
    EXPECT_EQ(head.Name(), "head");
    EXPECT_EQ(MaterialOf(model, "weapon"), "weapon  3.000000");
}

TEST_F(FighterMaterialsTest, TheMaterialPathsOfAFighter) {
    platform::engine::SceneObject& plain = fixture.scene.CreateObject("plain");
    auto& plainRenderer = plain.AddComponent<platform::engine::Renderer>();
    platform::engine::SceneObject& skinned = fixture.scene.CreateObject("skinned");
    // The skeleton animation beside the renderer is what sets this object apart from the plain one
    // and selects the path ending in _3d.
    skinned.AddComponent<platform::anim::SkeletonAnimation>(std::make_shared<const platform::anim::SkeletonData>());
    auto& skinnedRenderer = skinned.AddComponent<platform::engine::Renderer>();

    // A null renderer is accepted and gives the plain path.
    EXPECT_EQ(fixture.fighters->GetBaseMaterial(nullptr), "Materials/InGame/Mat_character");
    EXPECT_EQ(fixture.fighters->GetBaseMaterial(&plainRenderer), "Materials/InGame/Mat_character");
    EXPECT_EQ(fixture.fighters->GetBaseMaterial(&skinnedRenderer), "Materials/InGame/Mat_character_3d");

    // With no individual material listed, the lookup falls back to the base path for this
    // renderer; once Mat_1_1 is listed, that path wins even for a skinned one.
    EXPECT_EQ(fixture.fighters->GetIndividualMaterial(1, 1, &skinnedRenderer).View(), "Materials/InGame/Mat_character_3d");
    fixture.materials = {{kIndividual, Textured("individual", "")}};
    EXPECT_EQ(fixture.fighters->GetIndividualMaterial(1, 1, &skinnedRenderer).View(), kIndividual);

    std::shared_ptr<const platform::engine::Material> material;
    // A path that cannot be loaded leaves the output null without throwing, unlike
    // ApplyIndividualMaterial.
    fixture.fighters->LoadMaterial(material, "Materials/Individual/Mat_2_1");
    EXPECT_EQ(material, nullptr);
    fixture.fighters->LoadMaterial(material, kIndividual);
    ASSERT_NE(material, nullptr);
    const auto first = material;
    // The same path now leads to a different material, yet the load below still yields the first
    // object, so a material once loaded is not swapped.
    fixture.materials = {{kIndividual, Textured("replacement", "")}};
    fixture.fighters->LoadMaterial(material, kIndividual);
    EXPECT_EQ(material, first);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
