/*
 * Builds a fighter from each model in the shipped list and checks that it starts in its spawn
 * state, plays the matching clip and has its head pivot above its body. The table gives the group
 * and sub id, from which the model path and the template args are made, with heroes and other
 * fighters taking their args from different helpers. A model added to the table is covered without
 * any change here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FighterTemplateWorld.h"
#include "ShippedFighterModels.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/view/CachingComponent.h"
#include "helpers/utils/TextUtils.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::TestFighterData;
using template_testing::kShippedModels;
using template_testing::ShippedModel;

TEST(ShippedFighterModelsTest, EveryModelBuildsAFighterThatSpawnsUnderItsHeadPivot) {
    for (const ShippedModel& shipped : kShippedModels) {
        const std::string path = helpers::Utils::GetCharacterTemplatePath(shipped.groupId, shipped.subId);
        SCOPED_TRACE(path);
        // A new world for each model keeps one fighter's entities and scene objects out of the
        // next check.
        FighterTemplateWorld fixture;
        platform::engine::SceneObject& model = fixture.Model(path);
        // Heroes get args from the fixture itself; monsters and pets use plain test data that
        // carries just their ids.
        const auto args = shipped.hero ? fixture.Args(model, shipped.groupId, shipped.subId)
                                       : FighterTemplateWorld::ArgsOf(
                                             model, std::make_shared<TestFighterData>(shipped.groupId, shipped.subId));
        core::Entity* fighter = nullptr;
        ASSERT_NO_THROW(fighter = &fixture.Build(*args));
        EXPECT_EQ(fighter->GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName(), "Spawn");
        // A fighter plays its spawn on its clip table, or on its skeleton.
        if (const auto* clips = model.GetComponent<platform::anim::ClipAnimation>()) {
            EXPECT_TRUE(clips->IsPlaying("Spawn"));
        } else {
            // Without a clip table there must be exactly one skeleton below the model, and its
            // track 0 has to hold the spawn.
            const auto skeletons = platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(model);
            ASSERT_EQ(skeletons.size(), 1u) << "neither a clip table nor one skeleton";
            const platform::anim::TrackEntry* current = skeletons.front()->State().GetCurrent(0);
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->name(), "Spawn");
        }
        const platform::engine::SceneObject* pivot = model.FindChild("HeadPivot");
        ASSERT_NE(pivot, nullptr);
        // Compared by address: the cache must hold this very object, not a fallback.
        EXPECT_EQ(fighter->GetComponent<CachingComponent>()->GetHeadPivot(), pivot);
        const auto* box = model.GetComponent<platform::physics::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box's top is its centre plus half its height. With a centre at 0.8 and a height of
        // 1.6 the top is at 1.6, and a pivot at exactly 1.6 would fail.
        EXPECT_GT(pivot->GetTransform().LocalPosition().y, box->Center().y + box->Size().y / 2.0f)
            << "the health bar sits above the fighter's body";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
