/*
 * Builds lists of animation layers, gives them to a material-animating component beside a renderer
 * with two shared materials, and reads back the shader values it wrote. Some tests call the update
 * with a chosen time; others step the scene, so that the component runs as it does in a battle.
 * Grouping, wrapping, index clamping and duplicate components are checked through the materials
 * and the component's public fields. The last test needs no scene and checks the colour gradient
 * by itself.
 */
#include "battle/effects/MaterialMotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ColorGradient.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Color;
using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::Vector2;

// The curve text is a list of "time value" keys, so "0 3; 1 3" stays at 3. Both axes get the same
// keys, which is why the texture tests expect equal x and y.
MotionLayer Layer(int32_t material, std::string property, MotionPropertyType kind, const char* curve = "0 0; 1 1") {
    MotionLayer layer;
    layer.mMaterialID = material;
    layer.mShaderProperty = std::move(property);
    layer.mMotionProperty = kind;
    layer.mAnimCurveX.keys = av::KeyframeCurve::Parse(curve);
    layer.mAnimCurveY.keys = av::KeyframeCurve::Parse(curve);
    return layer;
}

MotionLayer ColorLayer(Color from, Color to) {
    MotionLayer layer = Layer(0, "_TintColor", MotionPropertyType::Color);
    layer.mGradient = ColorGradient({{0.0f, from}, {1.0f, to}});
    return layer;
}

class MaterialMotionTest : public ::testing::Test {
protected:
    // The order of the materials fixes their indices: a layer with material 0 writes to first_,
    // and one with material 1 writes to second_.
    MaterialMotion& Animate(std::vector<MotionLayer> layers) {
        object_.AddComponent<Renderer>(Renderer::Materials{first_, second_});
        return object_.AddComponent<MaterialMotion>(std::move(layers));
    }

    // Declaration order matters here: scene_ is built from registry_, and object_ is a reference
    // into scene_.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    platform::engine::SceneObject& object_ = scene_.CreateObject("Fx");
    std::shared_ptr<Material> first_ = std::make_shared<Material>("Glow");
    std::shared_ptr<Material> second_ = std::make_shared<Material>("Ring");
};

TEST_F(MaterialMotionTest, LayersOnOneFloatPropertyAddUpAndAnotherPropertyIsItsOwnGroup) {
    MaterialMotion& motion = Animate({Layer(0, "_Alpha", MotionPropertyType::Float, "0 0; 1 1"),
                                      Layer(0, "_Glow", MotionPropertyType::Float, "0 3; 1 3"),
                                      Layer(0, "_Alpha", MotionPropertyType::Range, "0 0; 1 1"),
                                      Layer(0, "_Alpha", MotionPropertyType::Float, "0 0.5; 1 0.5")});
    // Layers share a group when material, property and kind all match. Layers 0 and 3 do; layer 2
    // has the same property but another kind, so it stands alone.
    EXPECT_EQ(motion.mMapping, (std::vector<std::vector<std::size_t>>{{0, 3}, {1}, {2}}));

    motion.UpdateMaterials(0.25f);
    // The Range layer is its own group and the last to write _Alpha.
    EXPECT_FLOAT_EQ(first_->GetFloat("_Glow"), 3.0f);
    // Group {0, 3} sums to 0.25 + 0.5 = 0.75, but the later Range group then overwrites that with
    // its own 0.25. Removing layer 2 below lets the 0.75 show.
    EXPECT_FLOAT_EQ(first_->GetFloat("_Alpha"), 0.25f);
    motion.RemoveLayer(2);
    motion.UpdateMaterials(0.25f);
    EXPECT_FLOAT_EQ(first_->GetFloat("_Alpha"), 0.75f);
    EXPECT_EQ(second_->HasProperty("_Alpha"), false);
}

// Both gradients are constant, so the time of 3 has no influence. Red is (1 + 0) / 2 = 0.5, and
// alpha is averaged in the same way.
TEST_F(MaterialMotionTest, AColourGroupSetsTheAverageColour) {
    MaterialMotion& motion = Animate({ColorLayer({1, 0, 0, 1}, {1, 0, 0, 1}), ColorLayer({0, 0, 1, 0}, {0, 0, 1, 0})});
    motion.UpdateMaterials(3.0f);
    EXPECT_EQ(first_->GetColor("_TintColor"), (Color{0.5f, 0.0f, 0.5f, 0.5f}));
}

// Speed multiplies time before the wrap: 0.125 * 2 = 0.25, and 0.625 * 2 = 1.25, which wraps to
// 0.25 again.
TEST_F(MaterialMotionTest, AColourLayerRunsItsGradientOncePerSecondOverSpeed) {
    MotionLayer layer = ColorLayer({0, 0, 0, 1}, {1, 1, 1, 1});
    layer.mSpeed = 2.0f;
    EXPECT_EQ(layer.EvaluateColor(0.125f), (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_EQ(layer.EvaluateColor(0.625f), (Color{0.25f, 0.25f, 0.25f, 1.0f}));
}

TEST_F(MaterialMotionTest, TextureScrollWrapsToItsFractionAndScaleTakesTheSum) {
    MotionLayer scroll = Layer(1, "_MainTex", MotionPropertyType::TexEnv, "0 0; 1 1.25");
    // With looping off, time 1 reads the last key, 1.25, and it is the resulting offset that wraps
    // to 0.25.
    scroll.mAnimCurveX.loop = false;
    scroll.mAnimCurveY.loop = false;
    MotionLayer scale = Layer(1, "_MaskTex", MotionPropertyType::TexEnv, "0 2; 1 2");
    scale.mTextureMotionType = TextureMotionType::scale;
    MaterialMotion& motion = Animate({scroll, scale});

    motion.UpdateMaterials(1.0f);
    const Vector2 offset = second_->GetTextureOffset("_MainTex");
    EXPECT_FLOAT_EQ(offset.x, 0.25f);
    EXPECT_FLOAT_EQ(offset.y, 0.25f);
    // A scale must not be wrapped as an offset is, or 2 would become 0. The scroll layer in turn
    // leaves the scale of its own texture at 1.
    EXPECT_EQ(second_->GetTextureScale("_MaskTex"), (Vector2{2.0f, 2.0f}));
    EXPECT_EQ(second_->GetTextureScale("_MainTex"), (Vector2{1.0f, 1.0f}));
}

TEST_F(MaterialMotionTest, ADefaultCurveLoopsFromZeroToOne) {
    const MotionLayer layer;
    EXPECT_FLOAT_EQ(layer.EvaluateFloat(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(layer.EvaluateFloat(1.25f), 0.25f);
    // Negative time wraps upwards into the range, so -0.25 becomes 0.75 and is not mirrored to
    // 0.25.
    EXPECT_FLOAT_EQ(layer.EvaluateFloat(-0.25f), 0.75f);
    Vector2 wrapped{3.5f, 1.25f};
    // The function both returns the wrapped vector and changes its argument, so the two are
    // checked separately.
    EXPECT_EQ(MaterialMotion::WrapVector2(wrapped), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(wrapped, (Vector2{0.5f, 0.25f}));
}

TEST_F(MaterialMotionTest, EachFrameDrivesTheSharedMaterialAtTheGameTime) {
    Animate({Layer(0, "_Alpha", MotionPropertyType::Float, "0 0; 1 1")});
    // This renderer holds the same material pointer. It would miss the change if the component
    // animated a copy.
    auto& other = scene_.CreateObject("Other").AddComponent<Renderer>(Renderer::Materials{first_});
    scene_.Update(0.25f);
    // Two steps of 0.25 add up to a game time of 0.5, which the linear curve returns unchanged.
    scene_.Update(0.25f);
    EXPECT_FLOAT_EQ(first_->GetFloat("_Alpha"), 0.5f);
    EXPECT_FLOAT_EQ(other.SharedMaterials()[0]->GetFloat("_Alpha"), 0.5f);
}

TEST_F(MaterialMotionTest, AMaterialIndexBeyondTheRemainingMaterialsIsClampedAtTheNextFrame) {
    MaterialMotion& motion = Animate({Layer(1, "_Alpha", MotionPropertyType::Float, "0 1; 1 1")});
    EXPECT_EQ(motion.mMaterialCount, 2);
    // One material is left, so the highest valid index is 0 and the layer's index 1 is pulled down
    // to it during the next scene update.
    object_.GetComponent<Renderer>()->SetSharedMaterials({first_});
    scene_.Update(0.1f);
    EXPECT_EQ(motion.mLayers[0].mMaterialID, 0);
    EXPECT_EQ(motion.mMaterialCount, 1);
    EXPECT_FLOAT_EQ(first_->GetFloat("_Alpha"), 1.0f);

    // With no materials there is no index to clamp to: validation reports false and the stored
    // count keeps its last value of 1.
    object_.GetComponent<Renderer>()->SetSharedMaterials({});
    EXPECT_FALSE(motion.ValidateMaterialIndices());
    EXPECT_EQ(motion.mMaterialCount, 1);
}

TEST_F(MaterialMotionTest, ASecondMaterialMotionRemovesItselfWithAWarning) {
    MaterialMotion& first = Animate({Layer(0, "_Alpha", MotionPropertyType::Float, "0 1; 1 1")});
    // The capture has to exist before the second component is added, because the warning is logged
    // during that call.
    test_support::LogCapture log;
    MaterialMotion& second =
        object_.AddComponent<MaterialMotion>(std::vector{Layer(0, "_Alpha", MotionPropertyType::Float, "0 5; 1 5")});
    EXPECT_TRUE(log.HasWarning("'Fx' already has a MaterialMotion")) << log.Text();
    EXPECT_TRUE(second.Removed());
    EXPECT_FALSE(first.Removed());
    EXPECT_TRUE(second.mLayers.empty());
    scene_.Update(0.1f);
    // The rejected component's curve is a constant 5, so reading 1 shows that it wrote nothing.
    EXPECT_FLOAT_EQ(first_->GetFloat("_Alpha"), 1.0f);
}

TEST_F(MaterialMotionTest, AddingAndRemovingLayersRebuildsTheGroups) {
    MaterialMotion& motion = Animate({});
    MotionLayer& added = motion.AddLayer();
    EXPECT_EQ(added.mMotionProperty, MotionPropertyType::Color);
    EXPECT_EQ(motion.mMapping.size(), 1u);
    // Neither a layer from outside the list nor an index past its end removes anything, so the
    // size stays 1.
    const MotionLayer stranger;
    motion.RemoveLayer(stranger);
    motion.RemoveLayer(5);
    EXPECT_EQ(motion.mLayers.size(), 1u);
    motion.RemoveLayer(motion.mLayers[0]);
    EXPECT_TRUE(motion.mLayers.empty());
    EXPECT_TRUE(motion.mMapping.empty());
}

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    // A key is a time followed by four channels. The keys are given in reverse on purpose: white
    // at -1 shows that they are ordered by time.
    const ColorGradient gradient = ColorGradient::Parse("1 0 0 0 0; 0 1 1 1 1");
    EXPECT_EQ(gradient.Evaluate(-1.0f), (Color{1, 1, 1, 1}));
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(2.0f), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), (Color{1, 1, 1, 1}));
    // Too few channels and an unreadable second key are both format errors, while an empty key
    // list is an argument error.
    EXPECT_THROW(ColorGradient::Parse("0 1 1 1"), core::FormatError);
    EXPECT_THROW(ColorGradient::Parse("0 1 1 1 1; x"), core::FormatError);
    EXPECT_THROW(ColorGradient(std::vector<ColorGradient::Key>{}), core::ArgumentError);
}

}  // namespace
}  // namespace battle
