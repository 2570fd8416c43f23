#include "battle/movement/ColliderConfigData.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

using platform::engine::SceneObject;

TEST(ColliderConfigData, TakesTheLastFeetHeadAndBodySpheresOfItsColumn) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    SceneObject& model = scene.CreateObject("Model");
    model.SetActive(false);
    auto& config = model.AddComponent<ColliderConfigData>();
    EXPECT_EQ(config.GetFeetSphere().offset, (platform::engine::Vector2{0, 0}));
    config.debugSpheres = true;
    config.spheres = {{{0, 0.4f}, true, false}, {{0, 0.9f}, false, false}, {{0, 0.6f}, true, false},
                      {{0.1f, 1.2f}, false, false}, {{0, 1.6f}, false, true}};
    model.SetActive(true);
    EXPECT_EQ(config.GetFeetSphere().offset, (platform::engine::Vector2{0, 0.6f}));
    EXPECT_EQ(config.GetBodySphere().offset, (platform::engine::Vector2{0.1f, 1.2f}));
    EXPECT_EQ(config.GetHeadSphere().offset, (platform::engine::Vector2{0, 1.6f}));
    EXPECT_FALSE(config.debugSpheres);
}

}  // namespace
}  // namespace battle
