/*
 * Drives the pet's skill button through its shipped template and checks what it queues, counts
 * down and hides. Each test loads pet skill rows, makes a goblin as the pet and hands it to the
 * button with Init. From there a press travels from the button into the battle world's input
 * queue, while the countdown is read back from the pet's own cooldown collection. The rows are
 * loaded before Init, because the tests look at the button's skill and visibility straight after
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/UniversalInputSystem.h"
#include "config/economy/pets/PetConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/screen/PetButtonSkillView.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using battle::ActionType;

// The pet table's row of a second skill for the kind 1002_1 (the goblin the
// battle world builds stands in for the pet).
constexpr const char* kPetSkills = R"({"skillStats": {"1002_1_2": {"groupId": 1002, "subId": 1, "skillId": 2,
    "isActiveSkill": true, "cooldown": 20, "icon": "skill_1001_1_2"}}})";

// The pet skill button made from its shipped template, reading the battle
// world's pets and input.
class PetButtonSkillViewTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the scene, the interface kit and the asset store
    // are ready when the template is instantiated under the UI root. The button belongs to the
    // scene; the fixture keeps a plain pointer to it.
    PetButtonSkillViewTest() {
        auto made = platform::engine::InstantiateTemplate(assets, ui.scene, "GUIPrefabs/Dungeon/PetButtonSkillView",
                                                          &ui.Root());
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        button = made.Value()->GetComponent<dungeon::PetButtonSkillView>();
        button->board = &battle.board;
    }

    // Maps the JSON as the PetConfig table and then points the button at the mapped table, in that
    // order, so the button reads the rows of this test.
    void UseSkillRows(const std::string& rows) {
        battle.configs->MapConfig<config::PetConfig>(rows);
        button->petConfig = battle.configs->GetConfig<config::PetConfig>();
    }

    // The pet's actions queued for the next battle step.
    std::vector<ActionType> Queued(const core::Entity& pet) const {
        std::vector<ActionType> queued;
        for (const auto& request : battle.input->QueuedRequests())
            if (request.entityId == pet.Id()) queued.push_back(request.actionType);
        return queued;
    }

    // Advances the UI scene alone. No battle step runs here, so requests stay in the input queue
    // and a test can count them over several frames.
    void Frame() {
        ui.scene.Update(0.02f);
        ui.scene.LateUpdate(0.02f);
    }

    battle::testing::BattleSystemsWorld battle{5};
    test_support::UiTestScene ui;
    dungeon_test::ShippedInterfaceKit kit{ui.registry};
    platform::engine::MainThreadQueue queue;
    // The store takes a reference to the queue, so the queue is declared before it; likewise the
    // kit follows the scene whose registry it fills.
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon::PetButtonSkillView* button = nullptr;
};

TEST_F(PetButtonSkillViewTest, APressCastsThePetsSecondSkillAndReleasesItAFrameLater) {
    UseSkillRows(kPetSkills);
    core::Entity& pet = battle.CreateGoblin(2.0f);
    button->Init(pet);
    ASSERT_NE(button->PetSkillStats(), nullptr);
    EXPECT_TRUE(button->Owner().ActiveSelf());
    const auto* icon = button->sp_icon.Get()->GetComponent<platform::ui::Sprite>();
    EXPECT_EQ(icon->spriteName, "skill_1001_1_2");
    EXPECT_NE(icon->Find(), nullptr) << "the icon is in its atlas";
    Frame();

    button->OnUiPress(true);
    EXPECT_EQ(Queued(pet), std::vector<ActionType>{ActionType::CAST_SKILL2});
    Frame();
    // The first cast is still listed because nothing has consumed the queue; the frame after the
    // press added just the release.
    EXPECT_EQ(Queued(pet), (std::vector<ActionType>{ActionType::CAST_SKILL2, ActionType::CAST_SKILL2_RELEASE}));
    Frame();
    EXPECT_EQ(Queued(pet).size(), 2u) << "one release per press";
}

TEST_F(PetButtonSkillViewTest, TheCountdownIsThePetsOwnCooldownOfTheSkill) {
    UseSkillRows(kPetSkills);
    core::Entity& pet = battle.CreateGoblin(2.0f);
    EXPECT_FLOAT_EQ(button->GetCooldown(), 0.0f) << "no pet yet: a cooldown never started";
    button->Init(pet);
    EXPECT_FLOAT_EQ(button->GetCooldown(), 0.0f) << "the pet has not counted the skill's cooldown";
    // The cooldown is filed under 1002_1_2, the key of the pet's skill row, which is how the
    // button finds it. After 4.5 of its 20 seconds, 20 - 4.5 = 15.5 are left.
    auto counted = std::make_shared<skills::TimeCooldown>(20.0f);
    pet.GetComponent<skills::SkillComponent>()->GetCooldownsCollection().AddCooldown("1002_1_2", counted);
    counted->Start();
    counted->Update(4.5f);
    EXPECT_FLOAT_EQ(button->GetCooldown(), 15.5f);
    // Compares pointers: the button hands out the pet's cooldown object itself, not a copy with
    // equal numbers.
    EXPECT_EQ(button->GetCooldownData(), counted);
}

TEST_F(PetButtonSkillViewTest, APetWithoutASecondSkillHidesTheButton) {
    // The only row has skillId 1, so the search for the pet's second skill finds nothing and Init
    // switches the button off.
    UseSkillRows(R"({"skillStats": {"1002_1_1": {"groupId": 1002, "subId": 1, "skillId": 1, "icon": "skill_1001_1_1"}}})");
    core::Entity& pet = battle.CreateGoblin(2.0f);
    button->Init(pet);
    EXPECT_EQ(button->PetSkillStats(), nullptr);
    EXPECT_FALSE(button->Owner().ActiveSelf());
    // Hide(false) shows the button again even though it still has no skill.
    button->Hide(false);
    EXPECT_TRUE(button->Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
