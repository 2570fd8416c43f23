/*
 * Adds a texture-shifting component to objects that share one material and checks the offset each
 * object ends up with. Fixed shifts are compared with plain sums, random ones with a second
 * generator that replays the same seed. The shared material must stay as it was, since the shift
 * belongs to one object.
 */
#include "battle/effects/ShiftUV.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::Vector2;

class ShiftUVTest : public ::testing::Test {
protected:
    // A new object drawing the shared material, shifted as `shift` says.
    template <typename... Looks>
    const Material& Shifted(ShiftUV::Shift shift, Looks&&... looks) {
        auto& object = scene_.CreateObject("Fx");
        object.AddComponent<Renderer>(Renderer::Materials{shared_});
        object.AddComponent<ShiftUV>(shift, std::forward<Looks>(looks)...);
        // Read the material after the component is added: by then the renderer holds the object's
        // own copy instead of shared_.
        return *object.GetComponent<Renderer>()->SharedMaterials()[0];
    }

    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    std::shared_ptr<Material> shared_ = std::make_shared<Material>("Water");
};

TEST_F(ShiftUVTest, FixedOffsetsMoveTheObjectsOwnCopyOfItsMaterial) {
    shared_->SetTextureOffset(ShiftUV::kTextureProperty, {0.5f, 0.0f});
    // The fixed shift is added to the offset already there: 0.5 + 0.25 = 0.75 for x and 0 + 0.75
    // for y.
    const Material& own = Shifted({false, false, 0.25f, 0.75f}, 0);
    EXPECT_EQ(own.GetTextureOffset(ShiftUV::kTextureProperty), (Vector2{0.75f, 0.75f}));
    EXPECT_NE(&own, shared_.get());
    EXPECT_EQ(shared_->GetTextureOffset(ShiftUV::kTextureProperty), (Vector2{0.5f, 0.0f}));
}

TEST_F(ShiftUVTest, RandomOffsetsAreHundredthsDrawnFromTheLookOnlyGenerator) {
    platform::engine::Random looks(42);
    // Replaying the seed gives the expected draws. Keep the order u, then v, because swapping them
    // would swap the axes.
    platform::engine::Random expected(42);
    const float u = static_cast<float>(expected.Range(0, 100)) / 100.0f;
    const float v = static_cast<float>(expected.Range(0, 100)) / 100.0f;

    // The 9.0 values are ignored on axes marked random.
    const Material& own = Shifted({true, true, 9.0f, 9.0f}, looks);
    EXPECT_EQ(own.GetTextureOffset(ShiftUV::kTextureProperty), (Vector2{u, v}));
    // Only the random axis draws.
    const float next = static_cast<float>(expected.Range(0, 100)) / 100.0f;
    // Here x is fixed, so y must take the third draw; a draw wasted on x would put the two
    // generators out of step.
    const Material& half = Shifted({false, true, 0.5f, 0.0f}, looks);
    EXPECT_EQ(half.GetTextureOffset(ShiftUV::kTextureProperty), (Vector2{0.5f, next}));
    // Its own generator with the same seed shifts the same way.
    const Material& seeded = Shifted({true, true, 0.0f, 0.0f}, 42);
    EXPECT_EQ(seeded.GetTextureOffset(ShiftUV::kTextureProperty), (Vector2{u, v}));
}

}  // namespace
}  // namespace battle
