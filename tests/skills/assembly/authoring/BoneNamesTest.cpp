/*
 * Checks where a model's bone names come from and how unknown names are reported. The names are
 * taken from a joint tree if there is one, otherwise from the skeleton data, and the verification
 * compares against that list.
 */
#include "skills/assembly/authoring/BoneNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using Names = std::vector<std::string>;

class BoneNamesTest : public ::testing::Test {
protected:
    // Each such model has the same three bones in its skeleton and no children, so a test decides
    // by adding children whether a joint tree is found.
    SceneObject& Skeletal(const char* name) {
        SceneObject& model = scene.CreateObject(name);
        model.AddComponent<platform::anim::SkeletonAnimation>(std::make_shared<const platform::anim::SkeletonData>(
            platform::anim::SkeletonData::Parse(R"({"clips":[],"bones":["root","Chest_M","Weapon_R"]})", name)));
        return model;
    }

    platform::engine::ComponentRegistry registry;
    // The scene is built with the registry, so the registry has to be declared first.
    platform::engine::Scene scene{registry};
};

// The joint tree is listed parent first and branch by branch: Knee, below Hip, comes before Chest,
// Hip's sibling. In the second model Shadow is the first child, so the later All_joint is ignored
// and the skeleton's names are used. The third has neither and gives an empty list.
TEST_F(BoneNamesTest, JointTreeFirstThenSkeletonThenNone) {
    SceneObject& jointed = Skeletal("Jointed");
    SceneObject& joints = scene.CreateObject("All_joint", &jointed);
    SceneObject& hip = scene.CreateObject("Hip", &joints);
    scene.CreateObject("Knee", &hip);
    scene.CreateObject("Chest", &joints);
    EXPECT_EQ(BoneNames(jointed), (Names{"All_joint", "Hip", "Knee", "Chest"})) << "the joint tree wins";

    SceneObject& skeletal = Skeletal("Skeletal");
    scene.CreateObject("Shadow", &skeletal);
    scene.CreateObject("All_joint", &skeletal);
    EXPECT_EQ(BoneNames(skeletal), (Names{"root", "Chest_M", "Weapon_R"})) << "only a first child counts";

    SceneObject& plain = scene.CreateObject("Plain");
    scene.CreateObject("Body", &plain);
    EXPECT_TRUE(BoneNames(plain).empty());
}

TEST_F(BoneNamesTest, VerifyLogsEachUnknownName) {
    SceneObject& model = Skeletal("Hero");
    test_support::LogCapture log;
    VerifyBoneNames(model, {"Chest_M", "root"});
    EXPECT_TRUE(log.Lines().empty());
    // Names are compared with their case, so chest_m is unknown although Chest_M exists. There is
    // one error per unknown name, in the order given.
    VerifyBoneNames(model, {"Chest_M", "Hand_L", "chest_m"});
    EXPECT_EQ(log.Errors(), (Names{"Bone name 'Hand_L' is not existed", "Bone name 'chest_m' is not existed"}));
}

}  // namespace
}  // namespace skills
