/*
 * Checks that component makers, found in a registry by type name, turn JSON fields into animation
 * components whose data comes from text assets. The fixture fills a test asset store, registers
 * the makers with it and builds the scene on the registry. Each test then creates objects, runs
 * makers on them, and inspects the component or expects an Error.
 */
#include "platform/anim/AnimComponents.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Error.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace platform::anim {
namespace GAME_FILE_LOCAL {

using engine::ComponentFields;
using engine::ComponentRegistry;
using engine::TextAsset;

class AnimComponentsTest : public ::testing::Test {
protected:
    AnimComponentsTest() {
        assets.Add(std::make_shared<TextAsset>("templates/clips/Hero",
                                               R"({"clips":[{"name":"Idle","length":1,"loop":true},{"name":"Run","length":0.6}]})"));
        assets.Add(std::make_shared<TextAsset>("templates/skeletons/Slime", R"({"clips":[{"name":"Idle","duration":1}]})"));
        RegisterAnimComponents(registry, assets);
    }

    // Runs the maker for a type on an object. The type must be a registered name, because the
    // result of Find is dereferenced at once.
    void Make(engine::SceneObject& object, const char* type, const char* fields) {
        const json::Json parsed = json::Parse(fields);
        (*registry.Find(type))(object, ComponentFields(parsed));
    }

    // Declared first so that it is destroyed last: the makers in the registry were given this
    // store, and the scene was given the registry.
    test_support::QueuedAssetStore assets;
    ComponentRegistry registry;
    engine::Scene scene{registry};
};

TEST_F(AnimComponentsTest, TemplatesGetClipsAndSkeletonsFromTheirFiles) {
    engine::SceneObject& hero = scene.CreateObject("Hero");
    Make(hero, "ClipAnimation", R"({"clips":"templates/clips/Hero"})");
    const ClipAnimation* clips = hero.GetComponent<ClipAnimation>();
    ASSERT_NE(clips, nullptr);
    ASSERT_EQ(clips->States().size(), 2u);
    EXPECT_EQ(clips->States()[1]->Name(), "Run");

    engine::SceneObject& slime = scene.CreateObject("Slime");
    engine::SceneObject& other = scene.CreateObject("Slime2");
    Make(slime, "SkeletonAnimation", R"({"skeleton":"templates/skeletons/Slime","timeScale":1.5})");
    Make(other, "SkeletonAnimation", R"({"skeleton":"templates/skeletons/Slime"})");
    SkeletonAnimation* skeleton = slime.GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1.5f);
    // Compares addresses, since two separate parses of the file would hold equal contents. The
    // time scale stays with each component.
    EXPECT_EQ(&skeleton->Data(), &other.GetComponent<SkeletonAnimation>()->Data()) << "one parsed copy per file";
}

// Covers an absent field and, for each component type, a path that no asset in the store has.
TEST_F(AnimComponentsTest, AMissingFileOrFieldIsAnError) {
    engine::SceneObject& object = scene.CreateObject("Broken");
    EXPECT_THROW(Make(object, "SkeletonAnimation", R"({})"), Error);
    EXPECT_THROW(Make(object, "SkeletonAnimation", R"({"skeleton":"templates/skeletons/Nobody"})"), Error);
    EXPECT_THROW(Make(object, "ClipAnimation", R"({"clips":"templates/clips/Nobody"})"), Error);
}

}  // namespace
}  // namespace platform::anim
