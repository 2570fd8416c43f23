/*
 * Checks how pets are built from template args and how a summon places them beside an owner. Owner
 * makes a fighter on side "a", PetArgs makes args for calling CreatePet or Pos directly, and
 * Summon makes a SummonPet bound to the fixture's loader, configs, board and scene. Executing a
 * summon for a look that has a model leaves a request in the held loader; the test then calls that
 * request's onSuccess or onFailure, and the pet is listed on its owner, or an error logged, within
 * that call. A test must therefore answer the request before it looks at the owner's pet list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/camera/MonsterIndicatorComponent.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/PrioritizedCharacterInput.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/PetTemplate.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/templates/SummonPet.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/economy/pets/PetConfig.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/monsters/MonsterConfig.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "skills/assembly/SkillComponent.h"
#include "support/battle/MonsterTemplateWorld.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace battle {
namespace GAME_FILE_LOCAL {

constexpr const char* kGoblin = "Characters/Group_1002/1/1002_1_Prefab";
constexpr const char* kWolfModel = "Characters/Group_1001/1/1001_1_Prefab";

// Keeps the model loads for the test to answer.
class HeldModelLoader final : public core::ResourcesLoader {
public:
    // Storing the request without calling back leaves the summon half done, so a test can look at
    // the state before the model arrives and choose success or failure itself.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return store; }

    // Kept in the order of the Load calls and not emptied between summons: the newest request is
    // at the back.
    std::vector<core::LoadAssetRequest> requests;
    test_support::QueuedAssetStore store;
};

// A hero-side owner (the shipped goblin, on the player's side) and its pet,
// the wolf 1001_1, whose model is the goblin's.
class PetTemplateTest : public ::testing::Test {
protected:
    // Each call instantiates the model anew, so several owners can live in one test without
    // sharing a scene object. The group is overwritten after creation, because the mob template is
    // used here for a fighter of the player's side.
    core::Entity& Owner(Direction facing) {
        auto args = battle.GoblinArgs(battle.Instantiate(*goblin));
        core::Entity* owner = battle.templates.CreateNormalMob(*args);
        EXPECT_NE(owner, nullptr);
        owner->SetGroup("a");
        owner->GetComponent<CharacterMediatorComponent>()->UpdateDirection(facing);
        return *owner;
    }
    // Starts from the goblin's args and replaces the hero data with that of the given group,
    // keeping the goblin's level stats. The skills and the position offset then follow the group
    // id while the model stays the goblin's.
    std::shared_ptr<BaseHeroTemplateArgs> PetArgs(int32_t groupId, bool clampToGround = false) {
        auto args = battle.GoblinArgs(battle.Instantiate(*goblin), {}, groupId, 1);
        // The basic stats are copied before the flag is set, so the object the goblin's args came
        // with keeps its own value.
        auto basic = std::make_shared<config::HeroBasicStats>(*args->heroData->GetHeroBasicStats());
        basic->clampPositionToGround = clampToGround;
        args->heroData = std::make_shared<testing::TableMonsterData>(groupId, 1, 1, basic,
                                                                     args->heroData->GetHeroLevelStats());
        args->groupOverride = "a";
        return args;
    }
    // An empty visualId gives a summon without any pet data, which differs from a pet whose look
    // has no model, such as 999.
    SummonPet Summon(const core::Entity& owner, std::optional<int32_t> visualId) {
        std::optional<userdata::PetCollectData> pet;
        if (visualId) {
            pet.emplace();
            pet->PetConfigId.visualId = *visualId;
        }
        return SummonPet(pet, "a", loader, battle.configs, owner, battle.board, battle.map.scene);
    }

    testing::MonsterTemplateWorld battle;
    HeldModelLoader loader;
    // Its initialiser calls into the battle world, so it has to stay declared after that member.
    std::shared_ptr<const platform::engine::SceneTemplate> goblin = battle.FittedModel(kGoblin);
};

TEST_F(PetTemplateTest, APetFightsForItsOwnersSideUntouchableOnTheCorpseLayer) {
    core::Entity& pet = battle.templates.CreatePet(*PetArgs(1001));
    EXPECT_EQ(pet.Group(), "a");
    EXPECT_EQ(pet.Tag(), "");
    EXPECT_FALSE(pet.GetComponent<HealthComponent>()->IsBeatable());
    EXPECT_EQ(pet.GetComponent<CharacterMediatorComponent>()->LayerMask(), "Corpse");
    // CreatePet on its own leaves the pet facing left; a summoned pet ends up with its owner's
    // direction instead, as the summon test below shows.
    EXPECT_EQ(pet.GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Left);
    for (const bool has : {pet.HasComponent<MonsterNavigatorComponent>(), pet.HasComponent<MonsterIndicatorComponent>(),
                           pet.HasComponent<SpawnedMonsterTicketComponent>(), pet.HasComponent<MonsterIdEntityComponent>()}) {
        EXPECT_FALSE(has) << "a pet has none of the monster kinds' parts";
    }
    // The cast tells the kind of input apart: a null result means the pet was given another kind
    // of character input, or none.
    EXPECT_NE(dynamic_cast<PrioritizedCharacterInput*>(pet.GetComponent<CharacterInputComponent>()->characterInput.get()),
              nullptr);

    const auto& skills = *pet.GetComponent<skills::SkillComponent>();
    struct Case {
        const char* skillId;
        float cooldown;
    };
    // Both skills need a counted cooldown. The ASSERT stops the test before a missing one is
    // dereferenced.
    for (const Case& c : {Case{"1001_1_1", 3.0f}, Case{"1001_1_2", 20.0f}}) {
        std::shared_ptr<skills::Cooldown> counted;
        ASSERT_TRUE(skills.GetCooldownsCollection().TryGetCooldown(c.skillId, counted)) << c.skillId;
        EXPECT_FLOAT_EQ(counted->Duration(), c.cooldown) << c.skillId << ": the pet table's cooldown";
    }
}

TEST_F(PetTemplateTest, APetSkillWithoutARowCoolsDownForNothingAndIsLogged) {
    PetTemplate::PetConfigToFactoryMonsterConfig pets(battle.configs->GetConfig<config::PetConfig>());
    test_support::LogCapture log;
    // The missing row yields zero and an error line instead of a throw, so the same table object
    // can go on to answer for 75014_1_1 below.
    EXPECT_FLOAT_EQ(pets.ShowSkillCooldown("1001_1_9"), 0.0f);
    EXPECT_TRUE(log.HasError("PetTemplate: Cannot find SkillState for skill of id: 1001_1_9")) << log.Text();
    EXPECT_FLOAT_EQ(pets.ShowSkillCooldown("75014_1_1"), 4.0f);
}

TEST_F(PetTemplateTest, PetsAppearInFrontOfTheirOwnersHead) {
    // x is an offset from the owner's head and changes sign with the facing, while y is the
    // absolute height expected. Group 75015 shares the x offset of 1001 but appears lower, at 1.6
    // instead of 2.3.
    struct Case {
        Direction facing;
        int32_t petGroup;
        float x;
        float y;
    };
    const std::vector<Case> cases = {
        {Direction::Right, 1001, 1.5f, 2.3f},
        {Direction::Left, 1001, -1.5f, 2.3f},
        {Direction::Right, 75015, 1.5f, 1.6f},
    };
    for (const Case& c : cases) {
        core::Entity& owner = Owner(c.facing);
        const platform::engine::Vector3 head =
            owner.GetComponent<CachingComponent>()->GetHeadPivot()->GetTransform().Position();
        auto args = PetArgs(c.petGroup);
        // The look is 1 in each case; only the hero data handed to Pos carries the pet's group.
        // With the head at x = 4, a right-facing owner would get its pet at 5.5 and a left-facing
        // one at 2.5.
        const platform::engine::Vector3 at = Summon(owner, 1).Pos(*args->heroData);
        EXPECT_FLOAT_EQ(at.x, head.x + c.x) << c.petGroup;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.petGroup;
        EXPECT_FLOAT_EQ(at.z, head.z) << c.petGroup;
    }
}

TEST_F(PetTemplateTest, TheSummonedPetJoinsItsOwnerAndFacesItsWay) {
    core::Entity& owner = Owner(Direction::Right);
    SummonPet summon = Summon(owner, 1);
    std::vector<std::size_t> petsListedWhenTold;
    // Set before Execute, and it records the list's size at the moment of the call. A callback
    // fired before the pet was listed would record 0, and a second call would add a second entry.
    summon.onPetSpawned = [&petsListedWhenTold, &owner](core::Entity& told) {
        EXPECT_EQ(&told, &owner);
        petsListedWhenTold.push_back(told.GetComponent<PetListComponent>()->PetEntities().size());
    };
    summon.Execute();
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].resourcePath, kWolfModel);
    // Answers the load with the goblin's template although the wolf's path was asked for; the pet
    // is built from whatever the answer hands over.
    loader.requests[0].onSuccess(goblin);
    EXPECT_EQ(petsListedWhenTold, std::vector<std::size_t>{1u}) << "the owner is told once, with its pet listed";

    const auto& pets = *owner.GetComponent<PetListComponent>();
    ASSERT_EQ(pets.PetEntities().size(), 1u);
    // The list holds what the world needs to look the pet up, not the entity itself, so the lookup
    // can give null and is asserted first.
    core::Entity* pet = battle.map.world.GetEntity(pets.PetEntities()[0]);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Group(), "a");
    EXPECT_EQ(pet->GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Right);
    EXPECT_EQ(pet->GetComponent<MovementComponent>()->Direction, Direction::Right);
    EXPECT_EQ(pets.PetDatas().size(), 1u);
}

TEST_F(PetTemplateTest, TheSummonedPetFightsWithWhatItWears) {
    // Runs one whole summon and returns the pet's final attack, read from the args cached on the
    // pet. Each run makes its own owner, so the two results compared below don't depend on which
    // is worked out first.
    const auto attackOf = [this](std::vector<userdata::EquipmentCollectData> worn) {
        core::Entity& owner = Owner(Direction::Right);
        SummonPet summon = Summon(owner, 1);
        summon.equipment = std::move(worn);
        summon.Execute();
        // The loader still holds the request of the earlier run, so the one to answer is the last.
        loader.requests.back().onSuccess(goblin);
        const auto& pets = *owner.GetComponent<PetListComponent>();
        EXPECT_EQ(pets.PetEntities().size(), 1u);
        const core::Entity* pet = battle.map.world.GetEntity(pets.PetEntities().front());
        const auto* cached = pet ? pet->GetComponent<CacheTemplateArgsComponent>() : nullptr;
        EXPECT_NE(cached, nullptr);
        // Falls back to 0 so that a missing pet fails the expectation above instead of crashing
        // the test.
        return cached ? cached->args->heroData->GetTotalStats()->FinalAttack() : 0.0;
    };
    userdata::EquipmentCollectData sword;
    sword.configId.FakeData(config::EquipmentType::WEAPON, config::EquipmentTier::ONE, config::Rarity::RARE,
                            userdata::EquipmentStat{40, config::StatType::BONUS_ATK}, {});
    EXPECT_GT(attackOf({sword}), attackOf({})) << "the worn sword's attack reaches the battle";
}

TEST_F(PetTemplateTest, NoPetOrNoModelSummonsNothing) {
    core::Entity& owner = Owner(Direction::Right);
    // Two ways to end early: no pet data at all, and a look that has no model path. Neither may
    // reach the loader.
    Summon(owner, std::nullopt).Execute();
    Summon(owner, 999).Execute();
    EXPECT_TRUE(loader.requests.empty()) << "no pet, and a look without a model, load nothing";

    Summon(owner, 1).Execute();
    ASSERT_EQ(loader.requests.size(), 1u);
    test_support::LogCapture log;
    // A failed load ends in one logged error that names the path and the reason, with the owner's
    // list left empty.
    loader.requests[0].onFailure("not found");
    EXPECT_TRUE(log.HasError(std::string("Pet model '") + kWolfModel + "' cannot be loaded: not found")) << log.Text();
    EXPECT_TRUE(owner.GetComponent<PetListComponent>()->PetEntities().empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
