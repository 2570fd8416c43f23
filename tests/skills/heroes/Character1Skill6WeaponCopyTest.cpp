#include "skills/heroes/Character1Skill6WeaponCopy.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// A saved hero wearing, in its weapon slot, the piece of that look.
std::shared_ptr<userdata::MainCharacterData> HeroWearing(int32_t visualId) {
    auto hero = std::make_shared<userdata::MainCharacterData>();
    auto inventory = std::make_unique<userdata::InventoryData>();
    userdata::EquipmentCollectData piece;
    piece.collectID = 5;
    piece.configId.visualId = visualId;
    inventory->equipmentCollectDatas.Set("5", piece);
    auto worn = std::make_unique<userdata::CharacterEquippedEquipmentData>();
    worn->equippedEquipmentData.Set("WEAPON", 5);
    hero->SetInventoryData(std::move(inventory));
    hero->SetEquipEquipmentData(std::move(worn));
    return hero;
}

TEST(WornWeaponVisualIdTest, EachCasterShowsTheWeaponItsOwnSavedHeroWears) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    core::EntityWorld world;
    // The player's hero and an arena opponent wearing another look.
    core::Entity& player = world.CreateEntity();
    core::Entity& opponent = world.CreateEntity();
    core::Entity& monster = world.CreateEntity();
    for (auto [entity, look] : {std::pair{&player, 4}, std::pair{&opponent, 6}}) {
        auto args = std::make_shared<battle::MainCharacterTemplateArgs>(
            nullptr, nullptr, platform::engine::Vector3{}, scene.CreateObject("hero"), HeroWearing(look),
            battle::HpBarType::NONE);
        entity->AddComponent(battle::CacheTemplateArgsComponent(args));
    }
    EXPECT_EQ(character1_skill6::WornWeaponVisualId(&world, player.Id()), 4);
    EXPECT_EQ(character1_skill6::WornWeaponVisualId(&world, opponent.Id()), 6);
    EXPECT_EQ(character1_skill6::WornWeaponVisualId(&world, monster.Id()), 0) << "no saved hero";
    EXPECT_EQ(character1_skill6::WornWeaponVisualId(&world, 999), 0) << "no such fighter";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
