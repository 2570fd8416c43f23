/*
 * Checks how a fighter's column of spheres is reduced to one feet, one body and one head sphere,
 * first with a component filled in by code and then with components read from JSON templates. The
 * choice is made when the object becomes active, so the spheres have to be in place before that.
 */
#include "battle/movement/ColliderConfigData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "battle/BattleComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

TEST(ColliderConfigData, TakesTheLastFeetHeadAndBodySpheresOfItsColumn) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    SceneObject& model = scene.CreateObject("Model");
    // The model is inactive while the component is added and filled. On an active object the
    // selection would run before there were any spheres, and the feet sphere would keep its zero
    // offset.
    model.SetActive(false);
    auto& config = model.AddComponent<ColliderConfigData>();
    EXPECT_EQ(config.GetFeetSphere().offset, (platform::engine::Vector2{0, 0}));
    config.debugSpheres = true;
    // Each entry is an offset, a feet flag and a head flag; an entry with neither counts as body.
    // Feet are marked at 0.4 and 0.6 and the later one wins, just as 1.2 wins over 0.9 for the
    // body.
    config.spheres = {{{0, 0.4f}, true, false}, {{0, 0.9f}, false, false}, {{0, 0.6f}, true, false},
                      {{0.1f, 1.2f}, false, false}, {{0, 1.6f}, false, true}};
    model.SetActive(true);
    EXPECT_EQ(config.GetFeetSphere().offset, (platform::engine::Vector2{0, 0.6f}));
    EXPECT_EQ(config.GetBodySphere().offset, (platform::engine::Vector2{0.1f, 1.2f}));
    EXPECT_EQ(config.GetHeadSphere().offset, (platform::engine::Vector2{0, 1.6f}));
    EXPECT_FALSE(config.debugSpheres);
}

TEST(ColliderConfigData, TemplatesGiveTheRadiusAndTheColumn) {
    platform::engine::ComponentRegistry registry;
    // Parsing looks the component up by its type name, so the battle components have to be
    // registered first.
    RegisterBattleComponents(registry);
    platform::engine::Scene scene(registry);
    // Returns either the error message or a summary of radius, sphere count, feet height and head
    // height, so success and failure can both be compared as one string.
    const auto make = [&scene](const char* json) {
        auto parsed = platform::engine::SceneTemplate::Parse("Test/Fighter", json);
        if (!parsed.Ok()) return parsed.ErrorMessage();
        auto made = scene.Instantiate(*parsed.Value());
        if (!made.Ok()) return made.ErrorMessage();
        const auto* config = made.Value()->GetComponent<ColliderConfigData>();
        return fmt::format("{0} {1} {2} {3}", config->radius, config->spheres.size(), config->GetFeetSphere().offset.y,
                           config->GetHeadSphere().offset.y);
    };
    EXPECT_EQ(make(R"({"components": [{"type": "ColliderConfigData", "radius": 0.4,
        "sphere0.y": 0.4, "sphere0.feet": true, "sphere1.x": 0.1, "sphere1.y": 1.2, "sphere1.head": true}]})"),
              "0.4 2 0.4 1.2");
    // Without any fields the template falls back to radius 0.5 and three spheres, with the feet at
    // 0.5 and the head at 1.5.
    EXPECT_EQ(make(R"({"components": [{"type": "ColliderConfigData"}]})"), "0.5 3 0.5 1.5");
    EXPECT_NE(make(R"({"components": [{"type": "ColliderConfigData", "radius": 0}]})").find("radius"), std::string::npos);
    EXPECT_NE(make(R"({"components": [{"type": "ColliderConfigData", "sphere0.x": 1}]})").find("sphere0.x"),
              std::string::npos)
        << "a sphere without its height is a content error";
}

}  // namespace
}  // namespace battle
