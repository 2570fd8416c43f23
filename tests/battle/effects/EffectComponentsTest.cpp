/*
 * Builds effect components from template text and checks the fields and curves they end up with,
 * the error texts for bad fields, and what a copied object shares with its source. The fixture
 * registers the effect components in a registry, and Make turns a JSON text into an object of the
 * fixture's scene or into an error. The scene owns the objects, so the pointers the tests take
 * stay usable while the fixture lives.
 */
#include "battle/effects/EffectComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/effects/MaterialMotion.h"
#include "battle/effects/ShiftUV.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

class EffectComponentsTest : public ::testing::Test {
protected:
    // The scene is constructed on a registry that is still empty. The types are registered here,
    // before a test makes its first object, since a template's component types are looked up by
    // name.
    EffectComponentsTest() { RegisterEffectComponents(registry_); }

    // Bad text can be refused while it is parsed or while the object is made. Both come back as a
    // failed result with a message, so a test need not know which step refused it.
    platform::engine::Result<SceneObject*> Make(const std::string& text) {
        auto parsed = SceneTemplate::Parse("Effect/Fx/Test", text);
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        return scene_.Instantiate(*parsed.Value());
    }

    // Declared before the scene because the scene is initialised from it, and destroyed after it
    // for the same reason.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

// The number in "layer0." and "layer1." picks the entry of mLayers. The second layer gives no
// kind, motion or speed, so its expectations also pin the defaults: a Color layer whose time runs
// at speed 1.
TEST_F(EffectComponentsTest, AMaterialMotionReadsItsNumberedLayers) {
    auto made = Make(R"({"components": [{"type": "MaterialMotion", "update": true,
        "layer0.property": "_MainTex", "layer0.kind": "TexEnv", "layer0.material": 1, "layer0.motion": "scale",
        "layer0.speed": 2, "layer0.curveX": "0 0; 1 2", "layer0.loop": false, "layer0.rows": 4,
        "layer1.property": "_TintColor", "layer1.gradient": "0 1 0 0 1; 1 0 0 1 1"}]})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* motion = made.Value()->GetComponent<MaterialMotion>();
    ASSERT_NE(motion, nullptr);
    EXPECT_TRUE(motion->mUpdate);
    ASSERT_EQ(motion->mLayers.size(), 2u);
    const MotionLayer& texture = motion->mLayers[0];
    EXPECT_EQ(texture.mShaderProperty, "_MainTex");
    EXPECT_EQ(texture.mMotionProperty, MotionPropertyType::TexEnv);
    EXPECT_EQ(texture.mMaterialID, 1);
    EXPECT_EQ(texture.mTextureMotionType, TextureMotionType::scale);
    EXPECT_EQ(texture.mRows, 4);
    // Time is multiplied by the speed before the curve is read: 0.25 at speed 2 is 0.5, halfway
    // between the keys (0, 0) and (1, 2), which gives 1. At 3.0 the curve would be read at 6, and
    // as the layer does not loop it stays at 2.
    EXPECT_FLOAT_EQ(texture.EvaluateFloat(0.25f), 1.0f);  // speed 2 on a curve from 0 to 2
    EXPECT_FLOAT_EQ(texture.EvaluateFloat(3.0f), 2.0f);   // held after its last key
    EXPECT_FLOAT_EQ(texture.EvaluateVector2(0.25f).y, 0.5f);  // y keeps the default curve
    const MotionLayer& tint = motion->mLayers[1];
    EXPECT_EQ(tint.mMotionProperty, MotionPropertyType::Color);
    // The first number of a gradient key is its time, the other four are the colour. Halfway from
    // red at 0 to blue at 1 each channel is the mean, so red and blue are 0.5 and alpha stays 1.
    EXPECT_EQ(tint.EvaluateColor(0.5f), (platform::engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
}

// Each message must quote the offending value or key, so that whoever edits a template can find
// it. In the last case layer1 has a speed but no property, so the key belongs to no layer and is
// refused instead of being ignored.
TEST_F(EffectComponentsTest, BadFieldsRefuseTheTemplate) {
    struct Case {
        const char* fields;
        const char* mention;
    };
    const Case cases[] = {
        {R"("layer0.property": "_A", "layer0.kind": "Colour")", "names no MotionPropertyType: 'Colour'"},
        {R"("layer0.property": "_A", "layer0.motion": "spin")", "names no TextureMotionType: 'spin'"},
        {R"("layer0.property": "_A", "layer0.curveX": "0 x")", "0 x"},
        {R"("layer0.property": "_A", "layer0.gradient": "0 1")", "0 1"},
        {R"("layer0.property": "_A", "layer1.speed": 3)", "layer1.speed"},
    };
    for (const Case& c : cases) {
        auto made = Make(std::string(R"({"components": [{"type": "MaterialMotion", )") + c.fields + "}]}");
        ASSERT_FALSE(made.Ok()) << c.fields;
        EXPECT_NE(made.ErrorMessage().find(c.mention), std::string::npos) << made.ErrorMessage();
    }
}

TEST_F(EffectComponentsTest, AShiftUVReadsItsOffsetsAndItsCopiesShiftAnew) {
    auto made = Make(R"({"components": [{"type": "ShiftUV", "random_U": true, "V_Offset": 0.5, "seed": 7}]})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* shiftUV = made.Value()->GetComponent<ShiftUV>();
    ASSERT_NE(shiftUV, nullptr);
    EXPECT_TRUE(shiftUV->shift.random_U);
    EXPECT_FALSE(shiftUV->shift.random_V);
    EXPECT_EQ(shiftUV->shift.V_Offset, 0.5f);

    // A pooled copy of a drawn effect takes its own materials and its own draw.
    SceneObject& source = scene_.CreateObject("Water");
    auto shared = std::make_shared<Material>("Water");
    // The material is shared on purpose: if the source and its copy both kept it, they would have
    // one texture offset between them and the last comparison could not hold.
    source.AddComponent<Renderer>(Renderer::Materials{shared});
    source.AddComponent<ShiftUV>(ShiftUV::Shift{true, true, 0.0f, 0.0f}, 7);
    // One default layer is enough to show that the copy carries the layer list over, rather than
    // starting with an empty one.
    source.AddComponent<MaterialMotion>(std::vector<MotionLayer>(1));
    SceneObject& copy = platform::engine::CopyObject(source);
    ASSERT_NE(copy.GetComponent<ShiftUV>(), nullptr);
    ASSERT_EQ(copy.GetComponent<MaterialMotion>()->mLayers.size(), 1u);
    const Material& sourceOwn = *source.GetComponent<Renderer>()->SharedMaterials()[0];
    const Material& copyOwn = *copy.GetComponent<Renderer>()->SharedMaterials()[0];
    // Compares addresses, not contents: the two renderers must hold different material objects.
    EXPECT_NE(&copyOwn, &sourceOwn);
    EXPECT_NE(copyOwn.GetTextureOffset(ShiftUV::kTextureProperty), sourceOwn.GetTextureOffset(ShiftUV::kTextureProperty));
}

}  // namespace
}  // namespace battle
