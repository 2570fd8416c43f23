/*
 * Checks how a renderer's material is read from JSON, first directly and then through a scene
 * template. The same template is used in two ways: instantiated, so that the shape holds the
 * material, and inspected as nodes, so that the material is read with no object made.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/ShapeRenderer.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

// A renderer's material as a template writes it; a malformed one is refused.
TEST(RendererMaterial, ReadsItsNameTexturesAndFloatsAndRefusesTheRest) {
    const auto read = ReadRendererMaterial(
        json::Parse(R"({"name": "Fx_glow", "textures": {"_MainTex": "GUITextures/Fx/glow"}, "floats": {"_Alpha": 0.5}})"));
    EXPECT_EQ(read->Name(), "Fx_glow");
    EXPECT_EQ(read->GetTexture(engine::Material::kMainTexture), "GUITextures/Fx/glow");
    EXPECT_FLOAT_EQ(read->GetFloat("_Alpha"), 0.5f);
    // The refused inputs are a missing name, a name of the wrong type, an unknown field, textures
    // that are not an object, a texture that is not a string and a float that is not a number.
    for (const char* bad : {R"({})", R"({"name": 3})", R"({"name": "m", "colours": {}})", R"({"name": "m", "textures": []})",
                            R"({"name": "m", "textures": {"_MainTex": 1}})", R"({"name": "m", "floats": {"_Alpha": "x"}})"}) {
        // Adds the JSON at hand to a failure message, since all the cases share one assertion.
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadRendererMaterial(json::Parse(bad)), Error);
    }
}

// A shape made from a template draws with the material it names, and the
// same material is read from the template without making the object.
TEST(RendererMaterial, TheTemplatesShapeDrawsWithItAndItReadsWithoutMakingTheObject) {
    engine::ComponentRegistry registry;
    // The component types must be registered before Instantiate, which looks up "ShapeRenderer"
    // and "ParticleSystem" by name.
    RegisterRenderComponents(registry);
    engine::Scene scene(registry);
    const auto parsed = engine::SceneTemplate::Parse("Fx/Glow", R"({"components": [
        {"type": "ShapeRenderer", "material": {"name": "Fx_glow", "textures": {"_MainTex": "GUITextures/Fx/glow"}}},
        {"type": "ParticleSystem"}],
      "children": [{"name": "Plain", "components": [{"type": "ShapeRenderer"}]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto made = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* glow = made.Value()->GetComponent<ShapeRenderer>();
    ASSERT_NE(glow, nullptr);
    ASSERT_EQ(glow->SharedMaterials().size(), 1u);
    EXPECT_EQ(glow->SharedMaterials()[0]->Name(), "Fx_glow");
    // A shape that names no material ends up with an empty list, not with a list holding a null.
    EXPECT_TRUE(made.Value()->FindChild("Plain")->GetComponent<ShapeRenderer>()->SharedMaterials().empty());

    // The nodes belong to the parsed template, so they are read while parsed is still in scope.
    const engine::TemplateNode& root = parsed.Value()->Root();
    const auto read = TemplateRendererMaterial(root.components[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTexture(engine::Material::kMainTexture), "GUITextures/Fx/glow");
    // Null is the answer both for a component that is no shape, such as the particle system, and
    // for a shape that names no material. A caller must test for it before use.
    EXPECT_EQ(TemplateRendererMaterial(root.components[1]), nullptr);
    EXPECT_EQ(TemplateRendererMaterial(root.children[0].components[0]), nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
