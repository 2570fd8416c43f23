#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FighterTemplateWorld.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/view/CachingComponent.h"
#include "helpers/utils/TextUtils.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::TestFighterData;

struct ShippedModel {
    int32_t groupId;
    int32_t subId;
    bool hero;
};

// Every fighter model the game ships: the heroes, the first map's monsters
// and boss, and the pets.
constexpr ShippedModel kShippedModels[] = {
    {1, 1, true},        {2, 1, true},     {3, 1, true},    {3, 2, true},    {4, 1, true},
    {1002, 1, false},    {1002, 2, false}, {1003, 1, false}, {1004, 1, false}, {3005, 1, false},
    {2002, 1, false},    {4001, 1, false}, {1000001, 1, false}, {4004, 1, false}, {4005, 1, false},
    {1001, 1, false},    {1001, 2, false}, {75014, 1, false}, {75015, 1, false},
};

TEST(ShippedFighterModelsTest, EveryModelBuildsAFighterThatSpawnsUnderItsHeadPivot) {
    for (const ShippedModel& shipped : kShippedModels) {
        const std::string path = helpers::Utils::GetCharacterTemplatePath(shipped.groupId, shipped.subId);
        SCOPED_TRACE(path);
        FighterTemplateWorld fixture;
        platform::engine::SceneObject& model = fixture.Model(path);
        const auto args = shipped.hero ? fixture.Args(model, shipped.groupId, shipped.subId)
                                       : FighterTemplateWorld::ArgsOf(
                                             model, std::make_shared<TestFighterData>(shipped.groupId, shipped.subId));
        core::Entity* fighter = nullptr;
        ASSERT_NO_THROW(fighter = &fixture.Build(*args));
        EXPECT_EQ(fighter->GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName(), "Spawn");
        const auto* clips = model.GetComponent<platform::anim::ClipAnimation>();
        ASSERT_NE(clips, nullptr);
        EXPECT_TRUE(clips->IsPlaying("Spawn"));
        const platform::engine::SceneObject* pivot = model.FindChild("HeadPivot");
        ASSERT_NE(pivot, nullptr);
        EXPECT_EQ(fighter->GetComponent<CachingComponent>()->GetHeadPivot(), pivot);
        const auto* box = model.GetComponent<platform::physics::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_GT(pivot->GetTransform().LocalPosition().y, box->Center().y + box->Size().y / 2.0f)
            << "the health bar sits above the fighter's body";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
