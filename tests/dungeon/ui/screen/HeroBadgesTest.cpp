/*
 * Builds the hero's corner of the battle screen and the picked-up item display from their shipped
 * templates, and checks which sprites, sides and positions they end up with. The corner fixture
 * first loads the pet and equipment looks and binds signals, battle mode and mediator; only then
 * does a test make a corner. Spawn signals carry a fighter to the mediated bar, whose pet badge
 * appears once that fighter's pet is out. The item display has no mediator bound here: it gets its
 * looks and hero ids directly and is called by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "battle/view/PetListComponent.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/ui/screen/BattlePetView.h"
#include "dungeon/ui/screen/MainCharacterHealtBarMediator.h"
#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/PickupItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/ScreenTestWorld.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::ui::Sprite;

// A battle mode that only knows its hero.
class HeroOnlyMode final : public dungeon_test::UnusedBattleMode {
public:
    // Keeps a reference, not a copy, so the hero data must outlive the mode. It also means that a
    // group id changed later in screen.hero is seen through the mode without binding it again.
    explicit HeroOnlyMode(const userdata::MainCharacterData& hero) : hero_(hero) {}
    const userdata::MainCharacterData& MainCharacterData() override { return hero_; }

private:
    const userdata::MainCharacterData& hero_;
};

// The hero's corner made from its shipped template, its bar mediated as in
// the battle, over the shipped pet and equipment looks, with the fighters
// in an entity world on the battle's blackboard.
class HeroCornerFixture : public ::testing::Test {
protected:
    HeroCornerFixture() {
        screen.configs->MapConfig<config::PetVisualConfig>(test_support::ShippedTableText("PetVisualConfig"));
        screen.configs->MapConfig<config::EquipmentVisualConfig>(test_support::ShippedTableText("EquipmentVisualConfig"));
        screen.board->SetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD, &world);
        // All bindings are made in the constructor, before MakeCorner creates the view, because
        // the mediator bound below is what connects the bar to these signals and to the battle
        // mode.
        screen.context.Injection().Bind<battle::OnSpawnMainCharacterSignal>().ToSingleton();
        screen.context.Injection().Bind<dungeon::IBattleModeLogic>().ToValue(std::make_shared<HeroOnlyMode>(screen.hero));
        screen.context.Mediation().Bind<dungeon::MainCharacterHealthBarView, dungeon::MainCharacterHealtBarMediator>();
    }

    SceneObject& MakeCorner() { return screen.Make("GUIPrefabs/Dungeon/MainCharacterInfoContainer"); }

    dungeon::MainCharacterHealthBarView& Bar(SceneObject& corner) {
        // The child must exist under the corner and carry the view. A template without it would
        // stop the test here on a null pointer instead of failing an expectation.
        return *corner.FindChild("MainCharacterHealthBarView")->GetComponent<dungeon::MainCharacterHealthBarView>();
    }

    core::Entity& Fighter(const char* group, const std::vector<userdata::PetConfigId>& pets) {
        core::Entity& entity = world.CreateEntity();
        // The group is the hero's side: "a" is the player's side and "e" the other one, for which
        // the badge is mirrored.
        entity.SetGroup(group);
        auto& list = entity.AddComponent(battle::PetListComponent());
        // Pets are added in the order given. The badge shows the first, so this order decides the
        // icon.
        for (const auto& pet : pets) list.AddPetData(userdata::PetCollectData{1, pet, 0, 0, {}});
        return entity;
    }

    static userdata::PetConfigId Pet(int32_t visualId, config::Rarity rarity) {
        userdata::PetConfigId pet;
        // Only the visual id and the rarity are set. The id selects the look in PetVisualConfig,
        // as 2 leads to "pet_1001_1_2", while the rarity selects the frame, as RARE leads to
        // "rarity_rare".
        pet.visualId = visualId;
        pet.Rarity = rarity;
        return pet;
    }

    static const Sprite& SpriteAt(const platform::engine::ObjectHandle& handle) {
        return *handle.Get()->GetComponent<Sprite>();
    }

    screen_test::ScreenTestWorld screen;
    core::EntityWorld world;
};

TEST_F(HeroCornerFixture, ThePetBadgeShowsTheHerosFirstPetOnItsSide) {
    struct Case {
        const char* label;
        const char* group;
        std::vector<userdata::PetConfigId> pets;
        bool shown;
        const char* icon;
        const char* frame;
        Sprite::Flip flip;
        platform::ui::Pivot namePivot;
        platform::engine::Vector3 namePosition;
    };
    // The first case never becomes visible, so its sprite, flip and position values are not
    // compared. In the second, the MAGIC pet with id 5 must leave no trace. The third is close to
    // a mirror image but not an exact one, with x at -33.4 against 34.6 and y at 11.0 against
    // 11.35, so the positions cannot be had by negating one side.
    const Case cases[] = {
        {"a hero without pets", "a", {}, false, "", "", Sprite::Flip::Nothing, platform::ui::Pivot::Left, {}},
        {"a hero of the player's side with two pets",
         "a",
         {Pet(2, config::Rarity::RARE), Pet(5, config::Rarity::MAGIC)},
         true,
         "pet_1001_1_2",
         "rarity_rare",
         Sprite::Flip::Nothing,
         platform::ui::Pivot::BottomLeft,
         {34.6f, 11.35f, 0.0f}},
        {"a hero of the other side",
         "e",
         {Pet(7, config::Rarity::LEGENDARY)},
         true,
         "pet_75015_1_7",
         "rarity_legendary",
         Sprite::Flip::Horizontally,
         platform::ui::Pivot::BottomRight,
         {-33.4f, 11.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a corner of its own, so a badge shown by an earlier case cannot make a
        // later one pass.
        dungeon::MainCharacterHealthBarView& bar = Bar(MakeCorner());
        dungeon::BattlePetView* badge = bar.PetBadge();
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->Owner().ActiveSelf()) << "hidden until the pet is out";
        EXPECT_EQ(badge->Owner().Parent()->Name(), "Pet");
        EXPECT_FLOAT_EQ(badge->Owner().GetTransform().LocalScale().x, 0.8f) << "at its template's scale";

        core::Entity& hero = Fighter(c.group, c.pets);
        // The hero has to be announced first, because the bar compares the owner of a spawned pet
        // with it. The next signal carries a different fighter of group "a" with a pet, which
        // shows that the entity counts and not its side.
        screen.Signal<battle::OnSpawnMainCharacterSignal>()->Dispatch(&hero);
        screen.Signal<dungeon::OnSpawnPetOfEntitySignal>()->Dispatch(&Fighter("a", {Pet(1, config::Rarity::MAGIC)}));
        EXPECT_FALSE(badge->Owner().ActiveSelf()) << "another fighter's pet is not the hero's";

        screen.Signal<dungeon::OnSpawnPetOfEntitySignal>()->Dispatch(&hero);
        ASSERT_EQ(badge->Owner().ActiveSelf(), c.shown);
        // A hero without pets sends the same signal but leaves the badge hidden, so there is
        // nothing more to compare.
        if (!c.shown) continue;
        const Sprite& icon = SpriteAt(badge->sp_icon);
        EXPECT_EQ(icon.spriteName, c.icon);
        // A sprite name alone proves little, as it is just a string. Find must also return a
        // sprite for it, which ties the name to the shipped atlases.
        EXPECT_NE(icon.Find(), nullptr) << "the icon is in its atlas";
        EXPECT_EQ(icon.flip, c.flip);
        const Sprite& frame = SpriteAt(badge->sp_rarity);
        EXPECT_EQ(frame.spriteName, c.frame);
        EXPECT_NE(frame.Find(), nullptr);
        const auto& name = *badge->lb_name.Get()->GetComponent<platform::ui::Label>();
        EXPECT_EQ(name.pivot, c.namePivot);
        EXPECT_EQ(name.text, "");
        const platform::engine::Vector3 at = badge->lb_name.Get()->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.namePosition.x);
        EXPECT_FLOAT_EQ(at.y, c.namePosition.y);
    }
}

TEST_F(HeroCornerFixture, ThePortraitIsTheHeroGroupsAvatar) {
    for (const auto& [groupId, sprite] : std::vector<std::pair<int32_t, std::string>>{
             {1, "avatar_char1"}, {2, "avatar_char2"}, {4, "avatar_char4"}, {5, "avatar_char5"}}) {
        SCOPED_TRACE(groupId);
        // The group is set before the corner is made, and a new corner is made for each group. The
        // portrait is read straight afterwards, without any signal: group 4 gives "avatar_char4".
        screen.hero.groupId = groupId;
        SceneObject& corner = MakeCorner();
        const Sprite& portrait = *corner.FindChild("Avatar")->FindChild("Portrait")->GetComponent<Sprite>();
        EXPECT_EQ(portrait.spriteName, sprite);
        EXPECT_NE(portrait.Find(), nullptr) << "the portrait is in its atlas";
    }
}

// The picked-up item display made from its shipped template.
class PickupItemFixture : public HeroCornerFixture {
protected:
    PickupItemFixture() {
        view = &screen.MakeView<dungeon::PickupItemView>("GUIPrefabs/Dungeon/PickupItemView");
        // The display finds the icon from the equipment looks together with the hero's group and
        // sub id, so all three are set before the first Show.
        view->equipmentLooks = screen.configs->GetConfig<config::EquipmentVisualConfig>();
        view->heroGroupId = 1;
        view->heroSubId = 1;
    }

    static userdata::ItemInfo Equipment(config::EquipmentType type, int32_t visualId, config::Rarity rarity) {
        userdata::ItemInfo item;
        item.type = userdata::ItemType::Equipment;
        // The equipment id is held by pointer and has to be created before its fields are filled.
        // Items of other types, like the souls further down, leave it unset.
        item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
        item.EquipmentConfigId->EquipmentType = type;
        item.EquipmentConfigId->visualId = visualId;
        item.EquipmentConfigId->Rarity = rarity;
        return item;
    }

    dungeon::PickupItemView* view = nullptr;
};

TEST_F(PickupItemFixture, EquipmentShowsTheBackgroundOfItsRarityAndItsIcon) {
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // Six rarities are shown one after another on the same view with the same helmet. Only the
    // background may change; the icon stays "item_helmet_1" throughout.
    const std::pair<config::Rarity, const char*> rarities[] = {
        {config::Rarity::DAMAGED, "bg_rarity_damaged"}, {config::Rarity::COMMON, "bg_rarity_common"},
        {config::Rarity::MAGIC, "bg_rarity_magic"},     {config::Rarity::RARE, "bg_rarity_rare"},
        {config::Rarity::LEGENDARY, "bg_rarity_legendary"}, {config::Rarity::ULTIMATE, "bg_rarity_ultimate"}};
    for (const auto& [rarity, background] : rarities) {
        SCOPED_TRACE(background);
        view->Show(Equipment(config::EquipmentType::HELMET, 1, rarity));
        EXPECT_TRUE(view->Owner().ActiveSelf());
        EXPECT_EQ(SpriteAt(view->sp_bg).spriteName, background);
        EXPECT_NE(SpriteAt(view->sp_bg).Find(), nullptr) << "the background is in its atlas";
        EXPECT_EQ(SpriteAt(view->sp_icon).spriteName, "item_helmet_1");
        EXPECT_NE(SpriteAt(view->sp_icon).Find(), nullptr) << "the icon is in its atlas";
    }
    view->Hide();
    EXPECT_FALSE(view->Owner().ActiveSelf());
}

TEST_F(PickupItemFixture, OtherItemsKeepWhatTheDisplayShowed) {
    // RARE and visual id 2 leave recognisable sprites behind, "bg_rarity_rare" and
    // "item_helmet_2", for the souls to keep.
    view->Show(Equipment(config::EquipmentType::HELMET, 2, config::Rarity::RARE));
    userdata::ItemInfo souls;
    souls.type = userdata::ItemType::Soul;
    souls.quantity = 40;
    // Hiding in between shows that Show makes the display visible again even for an item that
    // changes neither sprite.
    view->Hide();
    view->Show(souls);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(SpriteAt(view->sp_bg).spriteName, "bg_rarity_rare");
    EXPECT_EQ(SpriteAt(view->sp_icon).spriteName, "item_helmet_2");
}

}  // namespace GAME_FILE_LOCAL
