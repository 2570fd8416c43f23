/*
 * Swaps the materials of a fighter's parts through MaterialConfig and checks what each renderer
 * draws after a curse, a freeze and a restore. The loader leaves each request unanswered, so a
 * test picks when a load succeeds or fails, in which order, and what is destroyed in between. The
 * fixture's shared pointers to the starting materials let tests compare addresses, which tells the
 * same object from an equal copy. The last tests do without the fixture: they cover decoding
 * material text, a missing loader, and filling the components from scene templates.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "skills/kinds/SkillKindComponents.h"
#include "skills/kinds/VfxLength.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;

// Holds every material request until the test answers it.
class HeldMaterialLoader final : public core::ResourcesLoader {
public:
    // No callback runs inside Load, so a swap call returns while the parts still draw their old
    // looks.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return store; }

    // Answers one request with a text asset under the path that request asked for. Requests stay
    // in the list after an answer, so indexes never shift: the second load of a test is 1 whether
    // or not 0 was answered. An index with no request throws from at().
    void Deliver(std::size_t index, const std::string& text) {
        const auto& request = requests.at(index);
        request.onSuccess(std::make_shared<platform::engine::TextAsset>(request.resourcePath, text));
    }

    std::vector<core::LoadAssetRequest> requests;
    test_support::QueuedAssetStore store;
};

class MaterialConfigTest : public ::testing::Test {
protected:
    // The body runs after the member initializers, so the three parts and the component already
    // exist here. The two paths are plain labels that come back in the requests; no file is read
    // for them.
    MaterialConfigTest() {
        RegisterSkillKindComponents(registry);
        materials.cursedMaterialPath = "Materials/Cursed";
        materials.freezeMaterialPath = "Materials/Frozen";
        // Without this call a swap has nowhere to send its request and logs an error instead, as
        // the test without a loader shows.
        materials.UseResourcesLoader(loader);
    }

    // A child drawing one material whose base texture is the part's own.
    std::shared_ptr<Material> AddPart(const std::string& name) {
        // Called from the initializers of body, head and weapon, so scene and fighter must be
        // declared above those members.
        SceneObject& part = scene.CreateObject(name, &fighter);
        auto material = std::make_shared<Material>(name + " look");
        material->SetTexture("_basetexture", "Textures/" + name);
        part.AddComponent<Renderer>(Renderer::Materials{material});
        return material;
    }
    // Precondition: the part exists, has a renderer and draws at least one material, because
    // neither pointer is checked and front() of an empty list is undefined.
    const Material& Drawn(const std::string& part) const {
        return *fighter.FindChild(part)->GetComponent<Renderer>()->SharedMaterials().front();
    }

    // Members are built in the order written: the scene needs the registry, the fighter needs the
    // scene, and the parts need both scene and fighter.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& fighter = scene.CreateObject("hero");
    // Kept as a second owner beside the renderer, so the starting material stays alive and
    // comparable while a swap has taken it off the part.
    std::shared_ptr<Material> body = AddPart("body");
    std::shared_ptr<Material> head = AddPart("head");
    std::shared_ptr<Material> weapon = AddPart("weapon");
    HeldMaterialLoader loader;
    MaterialConfig& materials = fighter.AddComponent<MaterialConfig>();
};

// The freeze lands on parts that are already cursed. If it recorded the look it replaces as the
// original, the restore would bring back Cursed instead of the starting materials.
TEST_F(MaterialConfigTest, ACurseThenAFreezeThenARestoreGivesBackTheLooksFromBeforeTheCurse) {
    materials.ChangeMaterialToCursed();
    // One request serves all three parts.
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].resourcePath, "Materials/Cursed");
    EXPECT_EQ(loader.requests[0].kind, platform::engine::AssetKind::Text);
    // The text names a base texture of its own, which must lose to the part's: the body ends up
    // with Textures/body, not Textures/None.
    loader.Deliver(0, R"({"name": "Cursed", "floats": {"_Rim": 0.5}, "textures": {"_basetexture": "Textures/None"}})");
    // The loop variable is a std::string so that "Textures/" + part concatenates; two plain
    // character pointers could not be added.
    for (const std::string part : {"body", "head", "weapon"}) {
        EXPECT_EQ(Drawn(part).Name(), "Cursed") << part;
        EXPECT_EQ(Drawn(part).GetFloat("_Rim"), 0.5f) << part;
        // The part keeps its own texture under the new look.
        EXPECT_EQ(Drawn(part).GetTexture("_basetexture"), "Textures/" + part) << part;
    }
    // Each part draws its own copy.
    EXPECT_NE(&Drawn("body"), &Drawn("head"));

    materials.ChangeMaterialToFreeze();
    // The freeze is the second request, hence index 1. Its text names no texture, so the one the
    // weapon shows afterwards was carried over by the swap.
    loader.Deliver(1, R"({"name": "Frozen"})");
    EXPECT_EQ(Drawn("body").Name(), "Frozen");
    EXPECT_EQ(Drawn("weapon").GetTexture("_basetexture"), "Textures/weapon");

    materials.ChangeMaterialToOriginal();
    // The restore needs no load and takes effect at once. Pointers are compared, not names, since
    // the very same material object has to return.
    EXPECT_EQ(fighter.FindChild("body")->GetComponent<Renderer>()->SharedMaterials().front(), body);
    EXPECT_EQ(fighter.FindChild("head")->GetComponent<Renderer>()->SharedMaterials().front(), head);
    EXPECT_EQ(fighter.FindChild("weapon")->GetComponent<Renderer>()->SharedMaterials().front(), weapon);
}

// Nothing has been remembered yet at this point, and a restore must not take that for an empty
// look and clear the renderers.
TEST_F(MaterialConfigTest, ARestoreBeforeAnySwapKeepsEveryLook) {
    materials.ChangeMaterialToOriginal();
    EXPECT_EQ(&Drawn("body"), body.get());
    EXPECT_EQ(&Drawn("head"), head.get());
    EXPECT_EQ(&Drawn("weapon"), weapon.get());
}

TEST_F(MaterialConfigTest, APartThatDrewNothingDrawsNothingAgainAfterCurseFreezeAndRestore) {
    Renderer& weaponRenderer = *fighter.FindChild("weapon")->GetComponent<Renderer>();
    // An empty material list is a look of its own. The curse and the freeze each give the weapon a
    // material, yet the restore has to return to the empty list and not treat it as nothing
    // remembered.
    weaponRenderer.SetSharedMaterials({});
    materials.ChangeMaterialToCursed();
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_EQ(Drawn("weapon").Name(), "Cursed");
    materials.ChangeMaterialToFreeze();
    loader.Deliver(1, R"({"name": "Frozen"})");
    materials.ChangeMaterialToOriginal();
    EXPECT_TRUE(weaponRenderer.SharedMaterials().empty());
    EXPECT_EQ(&Drawn("body"), body.get());
}

TEST_F(MaterialConfigTest, TheWeaponKeepsItsLookWhenLeftOut) {
    // The tests that call ChangeMaterial directly look up the renderers first; those that go
    // through the curse and freeze calls do not need to.
    materials.FindRenderers();
    materials.ChangeMaterial("Materials/Cursed", false);
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_EQ(Drawn("body").Name(), "Cursed");
    EXPECT_EQ(&Drawn("weapon"), weapon.get());
}

// Both requests carry the same path and are answered in reverse order. The choice has to travel
// with each request: if it were kept once per component, the second call's false would still stand
// when request 0 arrives, and the weapon would be left out.
TEST_F(MaterialConfigTest, EachSwapOfOnePathKeepsItsOwnChoiceForTheWeapon) {
    materials.FindRenderers();
    materials.ChangeMaterial("Materials/Cursed", true);
    materials.ChangeMaterial("Materials/Cursed", false);
    loader.Deliver(1, R"({"name": "Cursed"})");
    EXPECT_EQ(&Drawn("weapon"), weapon.get()) << "the swap that leaves the weapon out";
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_EQ(Drawn("weapon").Name(), "Cursed") << "the swap that takes the weapon too";
}

TEST_F(MaterialConfigTest, AFailureArrivingAfterTheSetIsGoneIsStillLoggedWithItsPath) {
    test_support::LogCapture logs;
    materials.ChangeMaterialToFreeze();
    SceneObject::Destroy(fighter);
    // After the flush the fighter and its component are gone, so the fixture's fighter and
    // materials references must not be used again. The failure callback has to carry the path
    // itself.
    scene.FlushDestroyed();
    loader.requests[0].onFailure("not found");
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_EQ(logs.Errors()[0], "Error while load material of path Materials/Frozen. Detail: not found");
}

TEST_F(MaterialConfigTest, AMissingPartIsPassedOver) {
    // The head goes before the first swap, so the renderer lookup finds nothing for it. Both the
    // swap and the restore then have to step over a null renderer.
    SceneObject::Destroy(*fighter.FindChild("head"));
    scene.FlushDestroyed();
    materials.ChangeMaterialToCursed();
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_EQ(materials.headRenderer, nullptr);
    EXPECT_EQ(Drawn("body").Name(), "Cursed");
    materials.ChangeMaterialToOriginal();
    EXPECT_EQ(&Drawn("body"), body.get());
}

TEST_F(MaterialConfigTest, APartDestroyedWhileTheMaterialLoadsIsLeftAlone) {
    materials.ChangeMaterialToCursed();
    // The weapon was still there when the swap was requested, so a plain pointer taken at that
    // moment would dangle on delivery. By then weaponRenderer has to read as null.
    SceneObject::Destroy(*fighter.FindChild("weapon"));
    scene.FlushDestroyed();
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_EQ(materials.weaponRenderer, nullptr);
    EXPECT_EQ(Drawn("body").Name(), "Cursed");
    materials.ChangeMaterialToOriginal();
    EXPECT_EQ(&Drawn("head"), head.get());
}

TEST_F(MaterialConfigTest, ALoadArrivingAfterTheSetIsGoneChangesNothing) {
    test_support::LogCapture logs;
    materials.ChangeMaterialToCursed();
    SceneObject::Destroy(fighter);
    scene.FlushDestroyed();
    loader.Deliver(0, R"({"name": "Cursed"})");
    EXPECT_TRUE(logs.Errors().empty());
    // Only the test still holds the body's own look.
    EXPECT_EQ(body.use_count(), 1);
}

TEST_F(MaterialConfigTest, FailuresAreLoggedAndChangeNothing) {
    test_support::LogCapture logs;
    materials.ChangeMaterialToCursed();
    loader.requests[0].onFailure("not found");
    materials.ChangeMaterialToFreeze();
    // The load itself succeeds here and the decoding fails, yet it is logged in the same form as a
    // failed load. Only the start of that message is compared, as the detail comes from the
    // parser.
    loader.Deliver(1, "not json");
    EXPECT_EQ(&Drawn("body"), body.get());
    ASSERT_EQ(logs.Errors().size(), 2u);
    EXPECT_EQ(logs.Errors()[0], "Error while load material of path Materials/Cursed. Detail: not found");
    EXPECT_TRUE(logs.Errors()[1].starts_with("Error while load material of path Materials/Frozen. Detail: "));
}

// One asset object answers both swaps, so a decoded result may be shared between them. Putting a
// part's texture on must therefore not alter that shared result, and the second swap must draw it
// just like the first.
TEST_F(MaterialConfigTest, ASwapRepeatedWithTheSameLoadedMaterialDrawsItEachTime) {
    const auto cursed = std::make_shared<const platform::engine::TextAsset>(
        "Materials/Cursed", R"({"name": "Cursed", "floats": {"_Rim": 0.5}})");
    for (int swap = 0; swap < 2; ++swap) {
        materials.ChangeMaterialToCursed();
        // Each pass adds one request, so the newest is the one to answer.
        loader.requests.back().onSuccess(cursed);
        EXPECT_EQ(Drawn("body").Name(), "Cursed") << "swap " << swap;
        EXPECT_EQ(Drawn("body").GetTexture("_basetexture"), "Textures/body") << "swap " << swap;
        materials.ChangeMaterialToOriginal();
        EXPECT_EQ(&Drawn("body"), body.get()) << "swap " << swap;
    }
}

TEST(DecodedMaterialResourceTest, AnAssetIsDecodedOnceAndANewAssetAfresh) {
    auto first = std::make_shared<const platform::engine::TextAsset>("M/Look", R"({"name": "First"})");
    const auto decoded = DecodedMaterialResource(first);
    EXPECT_EQ(decoded->Name(), "First");
    // Compares pointers: a second call with the same asset returns the same material object, not
    // an equal one.
    EXPECT_EQ(DecodedMaterialResource(first), decoded);

    // The asset goes; one made after it (perhaps at its address) has its own text.
    first.reset();
    // The path is the same as before, so a result looked up by path alone would wrongly come back
    // as First.
    const auto second = std::make_shared<const platform::engine::TextAsset>(
        "M/Look", R"({"name": "Second", "textures": {"_basetexture": "T/Second"}})");
    const auto redecoded = DecodedMaterialResource(second);
    EXPECT_EQ(redecoded->Name(), "Second");
    EXPECT_EQ(redecoded->GetTexture("_basetexture"), "T/Second");
    EXPECT_EQ(decoded->Name(), "First");  // a material already handed out stays as it was
}

// The second call must throw again; a failed decode may not leave behind a result that a later
// call would return.
TEST(DecodedMaterialResourceTest, AMalformedAssetFailsEveryTime) {
    const auto broken = std::make_shared<const platform::engine::TextAsset>("M/Broken", "not json");
    EXPECT_ANY_THROW(DecodedMaterialResource(broken));
    EXPECT_ANY_THROW(DecodedMaterialResource(broken));
}

TEST(MaterialConfigWithoutLoader, LogsTheFaultAndGoesOn) {
    test_support::LogCapture logs;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    auto& materials = scene.CreateObject("hero").AddComponent<MaterialConfig>();
    // The swap must come back normally, with the object's name in the log, instead of throwing.
    materials.ChangeMaterialToCursed();
    EXPECT_TRUE(logs.HasError("No resources loader is bound to the materials of 'hero'"));
}

TEST(SkillKindComponents, TemplatesNameTheMaterialSetAndTheEffectReach) {
    platform::engine::ComponentRegistry registry;
    RegisterSkillKindComponents(registry);
    platform::engine::Scene scene{registry};
    const auto parsed = platform::engine::SceneTemplate::Parse(
        "Hero/Test", R"({"components": [
            {"type": "MaterialConfig", "cursedMaterialPath": "M/Cursed", "freezeMaterialPath": "M/Frozen",
             "originalMaterialPath": "M/Own"},
            {"type": "VfxLength", "length": 3.5}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const auto made = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* materials = made.Value()->GetComponent<MaterialConfig>();
    ASSERT_NE(materials, nullptr);
    EXPECT_EQ(materials->cursedMaterialPath, "M/Cursed");
    EXPECT_EQ(materials->freezeMaterialPath, "M/Frozen");
    EXPECT_EQ(materials->originalMaterialPath, "M/Own");
    // The template does not mention this property, so the value is the component's default.
    EXPECT_EQ(materials->baseTextureProperty, "_basetexture");
    ASSERT_NE(made.Value()->GetComponent<VfxLength>(), nullptr);
    EXPECT_EQ(made.Value()->GetComponent<VfxLength>()->length, 3.5f);
}

// The copies of a template share its paths, which stay good once the
// template is freed (a fighter outlives the load that made it).
TEST(SkillKindComponents, CopiesShareTheirTemplatesPathsAndKeepThemAfterIt) {
    platform::engine::ComponentRegistry registry;
    RegisterSkillKindComponents(registry);
    platform::engine::Scene scene{registry};
    // The parsed template is local to the lambda and is freed on return, while the component stays
    // in the scene. EXPECT is used because ASSERT returns without a value, which does not compile
    // in a function that returns a pointer. Doubled braces in the format string give single ones
    // in the JSON.
    const auto copyOf = [&scene](std::string_view cursedPath) {
        const auto parsed = platform::engine::SceneTemplate::Parse(
            "Hero/Test", fmt::format(R"({{"components": [{{"type": "MaterialConfig", "cursedMaterialPath": "{0}",
                                         "baseTextureProperty": "_a_long_base_texture_name"}}]}})",
                                     cursedPath));
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        const auto made = scene.Instantiate(*parsed.Value());
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return made.Value()->GetComponent<MaterialConfig>();
    };
    const MaterialConfig* first = copyOf("Materials/InGame/Mat_shared_curse");
    const MaterialConfig* second = copyOf("Materials/InGame/Mat_shared_curse");
    const MaterialConfig* other = copyOf("Materials/InGame/Mat_other_curse");
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(first->cursedMaterialPath, "Materials/InGame/Mat_shared_curse");
    // Equal data() addresses mean that both copies point at one character buffer, although their
    // templates were parsed separately.
    EXPECT_EQ(first->cursedMaterialPath.data(), second->cursedMaterialPath.data());
    EXPECT_EQ(first->baseTextureProperty, "_a_long_base_texture_name");
    // The two templates differ in their cursed path and still share this name, so sharing goes by
    // the single string and not by the whole template.
    EXPECT_EQ(first->baseTextureProperty.data(), other->baseTextureProperty.data());
    EXPECT_EQ(other->cursedMaterialPath, "Materials/InGame/Mat_other_curse");
    EXPECT_TRUE(first->freezeMaterialPath.empty()) << "a path the template leaves out";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
