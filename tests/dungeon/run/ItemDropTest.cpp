/*
 * Follows a piece of equipment from a monster's death to the run's rewards, with scripted rolls
 * and recorded visuals in place of the real ones. A test queues pieces, kills monsters in a damage
 * world, and the drop system rolls, calls the presentation and lists what lies on the ground.
 * Pieces then move to the rewards when the hero stands close enough during a step, or when the
 * current stage's drops are collected at once. Blackboard, record and world are shared by all
 * these parts, so the fixture fills the board before it makes the system. Two derived fixtures
 * delay that: one to queue pieces first, the other to let the battle's own set-up make the system.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/SeededDraws.h"
#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/TemplateServices.h"
#include "battle/damage/InitDropItemSystemCmd.h"
#include "core/Errors.h"
#include "dungeon/drops/BattleItemDropPresentation.h"
#include "dungeon/drops/DungeonItemDropSystem.h"
#include "dungeon/drops/DungeonItemDrops.h"
#include "dungeon/drops/ItemDropPresentation.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/battle/DamageTestWorld.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/core/LogCapture.h"
#include "support/platform/GameLayers.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonItemDropSystem;
using platform::engine::Vector3;

// Drops the pieces it is given, one per roll, and notes every roll as
// "<monster id> <dungeon> <bonus> <hero group>_<sub>_<id>".
class ScriptedDropLogic final : public dungeon::DungeonEquipmentDropLogic {
public:
    bool Drop(const dungeon::CharacterId& characterId, int32_t fromDungeonId, const config::MonsterId& monsterId,
              userdata::EquipmentConfigId& dropped, float dropRateBonus) override {
        // The roll is noted before the queue is checked, so a roll that drops nothing is still
        // counted. In that case dropped is left untouched; otherwise pieces leave in the order
        // they were queued.
        rolls.push_back(fmt::format("{0} {1} {2} {3}_{4}_{5}", monsterId.RawValue(), fromDungeonId, dropRateBonus,
                                    characterId.groupId, characterId.subId, characterId.id));
        if (pieces.empty()) return false;
        dropped = pieces.front();
        pieces.erase(pieces.begin());
        return true;
    }
    // Counts what is still queued, so the answer depends on when it is asked. A test that cares
    // about the room made for rewards must queue its pieces before the system is created.
    int32_t MostDrops() const override { return static_cast<int32_t>(pieces.size()); }

    std::vector<userdata::EquipmentConfigId> pieces;
    std::vector<std::string> rolls;
};

// "load <path>", "souls <x>", "sfx <sound>".
class RecordingDropPresentation final : public dungeon::ItemDropPresentation {
public:
    // The null template means no model is available. The drop must still be listed and get its
    // entity, as the first test checks.
    std::shared_ptr<const platform::engine::SceneTemplate> LoadDropTemplate(const std::string& path) override {
        calls.push_back("load " + path);
        return nullptr;
    }
    void DropSoulToMainCharacter(Vector3 dropPosition) override { calls.push_back(fmt::format("souls {0}", dropPosition.x)); }
    void PlayDropSfx(av::UISfx sfx) override { calls.push_back("sfx " + std::string(helpers::EnumToString(sfx))); }

    std::vector<std::string> calls;
};

// The defaults, a rare weapon, account for the "load fx13" and "sfx DUNGEON_DROP_WEAPON" expected
// where a test names neither.
userdata::EquipmentConfigId DroppedPiece(int32_t collectId, config::Rarity rarity = config::Rarity::RARE,
                                         config::EquipmentType type = config::EquipmentType::WEAPON) {
    userdata::EquipmentConfigId piece;
    piece.collectId = collectId;
    piece.Rarity = rarity;
    piece.EquipmentType = type;
    return piece;
}

class ItemDropTest : public ::testing::Test {
protected:
    using Keys = battle::DungeonBlackBoardName;

    ItemDropTest() {
        test_support::LoadGameLayers();
        // These three ids come back as the "2_1_9" that ends each noted roll.
        tables.hero.groupId = 2;
        tables.hero.subId = 1;
        tables.hero.id = 9;
        board.SetEntry(Keys::ENTITY_WORLD, &w.world);
        board.SetEntry(Keys::ENTITY_TEMPLATE, &templates);
        board.SetEntry(Keys::DUNGEON_DATA_MANAGER, record.get());
        board.SetEntry(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE, &notices);
        templates.SetBattleScene(w.scene);
        templates.Init(w.world);
        hero = &w.Fighter("a", 0.0f, battle::testing::FighterSetup().Tag("m"));
        w.WithBody(*hero);
        board.SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, hero);
        // Records notices that are really shown. One still waiting in the cache does not appear in
        // notified.
        popup.AddListener([this](dungeon::DungeonPickupParameters shown) {
            notified.push_back(shown.itemInfo->EquipmentConfigId->collectId);
        });
        record->SetCurrentStage(1);
    }

    // Making the system here rather than in the constructor lets derived fixtures replace the
    // step, since a virtual call from a base constructor would not reach their override.
    void SetUp() override { MakeSystem(); }

    // The system over a logic that drops these pieces, as the battle's load
    // makes it.
    void MakeSystem(std::vector<userdata::EquipmentConfigId> pieces = {}) {
        // The pieces go in before the system is built, because that is when room for rewards is
        // made. Both drops and system are plain views: the world's system manager owns the system,
        // and the logic is shared with it, so a test can keep queuing pieces through drops. The
        // 0.25f reappears as the bonus in the noted rolls.
        auto logic = std::make_shared<ScriptedDropLogic>();
        logic->pieces = std::move(pieces);
        drops = logic.get();
        system = &w.world.SystemManager().SetSystem(
            std::make_unique<DungeonItemDropSystem>(
                logic, 0.25f,
                DungeonItemDropSystem::Services{board, *w.system, w.modifierWorld.EffectTable(), presentation}),
            core::GameLoopType::Update, DungeonItemDropSystem::kLayer);
    }

    // Ten hit points are far below the 100 damage that Kill deals, so one hit is enough. A
    // summoned monster differs by a marked component on its body.
    core::Entity& Monster(float x, bool summoned = false) {
        core::Entity& monster = w.Fighter("e", x, battle::testing::FighterSetup().Hp(10));
        platform::engine::SceneObject& body = w.WithBody(monster);
        monster.GetComponent<battle::CharacterMediatorComponent>()->SetPosition({x, 0.0f, 0.0f});
        if (summoned) body.AddComponent<battle::FighterSummonedMonster>(w.world, monster.Id()).MarkSpawnedByOtherFighter();
        return monster;
    }
    // Push hands in the hit and Step lets the world work it off. The same step runs the drop
    // system, so a hero standing close to a drop picks it up then; tests that need a piece to stay
    // on the ground keep him away.
    void Kill(core::Entity& monster) {
        w.Push(*hero, monster, 100.0f);
        w.Step();
    }
    void MoveHeroTo(Vector3 position) {
        hero->GetComponent<battle::CharacterMediatorComponent>()->SetPosition(position);
    }
    // Keeps the order in which the pieces joined the rewards, which the pick-up tests rely on.
    std::vector<int32_t> Rewards() const {
        std::vector<int32_t> ids;
        for (const auto& item : record->GetRewards()) ids.push_back(item.EquipmentConfigId->collectId);
        return ids;
    }

    test_support::LogCapture log;
    // Order of declaration counts: record is made from tables, notices from popup and templates
    // from board, so each source comes before its user and outlives it.
    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record = tables.Record(run_test::RunRecordTables::kTenKillDungeon);
    core::BlackBoard board;
    dungeon::ShowDungeonPickupPopupSignal popup;
    dungeon::DungeonEquipmentObtainedNotifyCache notices{popup};
    std::vector<int32_t> notified;
    RecordingDropPresentation presentation;
    battle::testing::DamageTestWorld w;
    battle::EntityTemplateManager templates{battle::TemplateServices(board)};
    core::Entity* hero = nullptr;
    // Null until a system's logic is made, here or in the port fixture below.
    ScriptedDropLogic* drops = nullptr;
    DungeonItemDropSystem* system = nullptr;
};

TEST_F(ItemDropTest, AKilledMonsterThrowsSoulsAndDropsThePieceTheLogicRolls) {
    drops->pieces.push_back(DroppedPiece(5));
    Kill(Monster(3.0f));
    // Reads as monster 3_2_1, dungeon 7, bonus 0.25, hero 2_1_9.
    EXPECT_EQ(drops->rolls, std::vector<std::string>{"3_2_1 7 0.25 2_1_9"});
    // The order is part of the check: model, then sound, then souls. The 3 is the monster's x. The
    // hero is still at x 0, three units off, so nothing is picked up.
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"load fx13", "sfx DUNGEON_DROP_WEAPON", "souls 3"}));
    ASSERT_EQ(system->ListDropDatas().size(), 1u);
    const auto& drop = system->ListDropDatas()[0];
    EXPECT_EQ(drop.stage, 1);
    EXPECT_EQ(drop.EquipmentConfigId.collectId, 5);
    const core::Entity* lying = w.world.GetEntity(drop.Entity);
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->GetComponent<battle::CharacterMediatorComponent>()->Position().x, 3.0f);
}

TEST_F(ItemDropTest, AMonsterKilledAtAStageClearDropsLikeOneKilledByTheHero) {
    drops->pieces.push_back(DroppedPiece(5));
    core::Entity& monster = Monster(3.0f);
    // Called directly, with no hit and no step: the roll, the listing and the souls all happen
    // within this call.
    w.system->OnEntityDeathNotBecauseOfZeroHealth(monster);
    EXPECT_EQ(drops->rolls.size(), 1u);
    EXPECT_EQ(system->ListDropDatas().size(), 1u);
    EXPECT_EQ(presentation.calls.back(), "souls 3");
}

TEST_F(ItemDropTest, SummonedMonstersAndTheHeroDropNothing) {
    // A piece is ready, so an empty result shows that the system never asked, not that the logic
    // had nothing to give. The tutorial test below does the same.
    drops->pieces.push_back(DroppedPiece(5));
    Kill(Monster(3.0f, /*summoned=*/true));
    w.system->OnEntityDeathNotBecauseOfZeroHealth(*hero);
    EXPECT_TRUE(drops->rolls.empty());
    EXPECT_TRUE(presentation.calls.empty()) << "no souls either";
}

TEST_F(ItemDropTest, TheTutorialDropsSoulsButNeverEquipment) {
    auto tutorial = tables.Record(run_test::RunRecordTables::kTutorialDungeon);
    // The record is swapped after SetUp has made the system, so the system has to look it up on
    // the board at the time of the death.
    board.SetEntry(Keys::DUNGEON_DATA_MANAGER, tutorial.get());
    drops->pieces.push_back(DroppedPiece(5));
    Kill(Monster(3.0f));
    EXPECT_TRUE(drops->rolls.empty());
    EXPECT_EQ(presentation.calls, std::vector<std::string>{"souls 3"});
}

TEST_F(ItemDropTest, ARollThatDropsNothingLeavesSoulsAlone) {
    // Nothing is queued, so Drop returns false: one roll is noted, but no model is loaded and no
    // sound played.
    Kill(Monster(3.0f));
    EXPECT_EQ(drops->rolls.size(), 1u);
    EXPECT_EQ(presentation.calls, std::vector<std::string>{"souls 3"});
    EXPECT_TRUE(system->ListDropDatas().empty());
}

TEST_F(ItemDropTest, EachRarityHasItsModelAndEachCategoryItsSound) {
    using config::Rarity;
    using skills::EffectPathIndex;
    struct RarityCase {
        Rarity rarity;
        EffectPathIndex model;
    };
    // Six rarities share five models, as ULTIMATE uses the legendary one.
    for (const RarityCase& c : {RarityCase{Rarity::DAMAGED, EffectPathIndex::DropItemDamaged},
                                RarityCase{Rarity::COMMON, EffectPathIndex::DropItemCommon},
                                RarityCase{Rarity::MAGIC, EffectPathIndex::DropItemMagic},
                                RarityCase{Rarity::RARE, EffectPathIndex::DropItemRare},
                                RarityCase{Rarity::LEGENDARY, EffectPathIndex::DropItemLegendary},
                                RarityCase{Rarity::ULTIMATE, EffectPathIndex::DropItemLegendary}}) {
        EXPECT_EQ(DungeonItemDropSystem::DropTemplateIndex(c.rarity), c.model) << static_cast<int>(c.rarity);
    }
    using config::EquipmentCategory;
    EXPECT_EQ(DungeonItemDropSystem::GetUISFX(EquipmentCategory::WEAPON), av::UISfx::DUNGEON_DROP_WEAPON);
    EXPECT_EQ(DungeonItemDropSystem::GetUISFX(EquipmentCategory::ARMOR), av::UISfx::DUNGEON_DROP_ARMOR);
    EXPECT_EQ(DungeonItemDropSystem::GetUISFX(EquipmentCategory::ACCESSORY), av::UISfx::DUNGEON_DROP_ACCESSORY);
    // NONE stands for silence; the second kill below shows that no sound call is made for it.
    EXPECT_EQ(DungeonItemDropSystem::GetUISFX(EquipmentCategory::COSMETIC), av::UISfx::NONE);

    drops->pieces.push_back(DroppedPiece(6, Rarity::ULTIMATE, config::EquipmentType::RING));
    drops->pieces.push_back(DroppedPiece(7, Rarity::COMMON, config::EquipmentType::COSMETIC_WING));
    Kill(Monster(3.0f));
    Kill(Monster(5.0f));
    // The ultimate ring takes the legendary model fx14 and the accessory sound. The common
    // cosmetic takes fx11 and goes straight on to its souls.
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"load fx14", "sfx DUNGEON_DROP_ACCESSORY", "souls 3",
                                                             "load fx11", "souls 5"}))
        << "a cosmetic plays no sound";
}

TEST_F(ItemDropTest, TheHeroPicksUpAPieceWithinHalfAUnitOnEachAxis) {
    struct Case {
        Vector3 hero;
        bool picked;
    };
    // With the drop at x 3 and y 0, an offset of exactly 0.5 still counts, while 0.6 on either
    // axis does not. The axes are judged apart, not by distance: offsets of -0.5 and -0.5 are
    // about 0.71 away in a straight line and are still picked up.
    for (const Case& c : {Case{{3.5f, 0.4f, 0.0f}, true}, Case{{2.5f, -0.5f, 0.0f}, true}, Case{{3.6f, 0.0f, 0.0f}, false},
                          Case{{3.0f, 0.6f, 0.0f}, false}}) {
        drops->pieces.push_back(DroppedPiece(5));
        // The round before left the hero near x 3, where he would pick up the new piece in the
        // very step that kills the monster.
        MoveHeroTo({-10.0f, 0.0f, 0.0f});
        Kill(Monster(3.0f));
        ASSERT_EQ(system->ListDropDatas().size(), 1u);
        // The id is copied now because a pick-up removes the list entry it comes from.
        const int32_t dropEntity = system->ListDropDatas()[0].Entity;
        MoveHeroTo(c.hero);
        w.Step();
        EXPECT_EQ(system->ListDropDatas().empty(), c.picked) << c.hero.x << ", " << c.hero.y;
        EXPECT_EQ(w.world.GetEntity(dropEntity) == nullptr, c.picked) << c.hero.x << ", " << c.hero.y;
        // Clears a piece left lying so the next round starts with an empty list. It also explains
        // why all four pieces end up in the rewards.
        if (!c.picked) system->AutoPickAllEquipmentOfCurrentStage();
    }
    EXPECT_EQ(Rewards(), (std::vector<int32_t>{5, 5, 5, 5}));
}

TEST_F(ItemDropTest, TwoPiecesUnderTheHeroArePickedUpInOneTickTheLaterFirst) {
    drops->pieces = {DroppedPiece(1), DroppedPiece(2)};
    MoveHeroTo({-10.0f, 0.0f, 0.0f});
    Kill(Monster(3.0f));
    Kill(Monster(3.2f));
    // From 3.1 both drops, at 3.0 and 3.2, are only about 0.1 away, so one step must take the two.
    MoveHeroTo({3.1f, 0.0f, 0.0f});
    w.Step();
    EXPECT_TRUE(system->ListDropDatas().empty());
    EXPECT_EQ(Rewards(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(notified, std::vector<int32_t>{2}) << "the second notice waits for the first to hide";
    EXPECT_EQ(notices.queue.size(), 1u);
}

TEST_F(ItemDropTest, AutoPickUpTakesOnlyTheDropsOfTheCurrentStage) {
    drops->pieces = {DroppedPiece(1), DroppedPiece(2), DroppedPiece(3)};
    MoveHeroTo({-10.0f, 0.0f, 0.0f});
    Kill(Monster(3.0f));
    // A drop keeps the stage in which it fell: piece 1 belongs to stage 1, pieces 2 and 3 to stage
    // 2.
    record->SetCurrentStage(2);
    Kill(Monster(5.0f));
    Kill(Monster(7.0f));
    // Distance plays no part here, as the hero is still at x -10. The later piece again comes
    // first, giving 3 and then 2.
    system->AutoPickAllEquipmentOfCurrentStage();
    EXPECT_EQ(Rewards(), (std::vector<int32_t>{3, 2}));
    ASSERT_EQ(system->ListDropDatas().size(), 1u);
    EXPECT_EQ(system->ListDropDatas()[0].stage, 1) << "the earlier stage's drop stays";
}

// The system is made in each test, once its logic holds the pieces.
class ItemDropRoomTest : public ItemDropTest {
protected:
    // Leaves out the base step, which would make a system whose logic holds no pieces and so asks
    // for no room.
    void SetUp() override {}
};

// The load makes room for the most pieces the battle drops: the rewards take
// them without growing, each a whole copy of its piece.
TEST_F(ItemDropRoomTest, PickedUpPiecesJoinTheRewardsInTheRoomMadeAtTheLoad) {
    const auto piece = [](int32_t collectId) {
        userdata::EquipmentConfigId rolled = DroppedPiece(collectId);
        // Fills the members beyond the plain ids, since a partial copy into the rewards would lose
        // these.
        rolled.Stats = {{1.5f, config::StatType::BONUS_HP, 0.0f}, {2.0f, config::StatType::BONUS_ATK, 0.0f}};
        rolled.AddActiveSkill("2_1_7", 3);
        rolled.SetVisualCategory("equipment");
        return rolled;
    };
    MakeSystem({piece(1), piece(2)});
    // A non-null address with nothing picked up yet shows that storage is already set aside. If
    // the list had to grow, its elements would move, so finding the same address after both
    // pick-ups proves it did not.
    const userdata::ItemInfo* room = record->ListReward->data();
    ASSERT_NE(room, nullptr);
    MoveHeroTo({-10.0f, 0.0f, 0.0f});
    Kill(Monster(3.0f));
    Kill(Monster(3.2f));
    MoveHeroTo({3.1f, 0.0f, 0.0f});
    w.Step();

    ASSERT_EQ(record->ListReward->size(), 2u);
    EXPECT_EQ(record->ListReward->data(), room) << "the rewards did not grow";
    for (const userdata::ItemInfo& reward : *record->ListReward) {
        const userdata::EquipmentConfigId& kept = *reward.EquipmentConfigId;
        // The rewards arrive in reverse order, so the expected piece is rebuilt from the id of the
        // one kept rather than by position.
        const userdata::EquipmentConfigId expected = piece(kept.collectId);
        EXPECT_EQ(kept.ToString(), expected.ToString());
        EXPECT_EQ(kept.skillId, expected.skillId);
        EXPECT_EQ(kept.GetVisualCategory(), expected.GetVisualCategory());
    }
}

// The run's drops as the battle set-up registers them.
class ItemDropPortsTest : public ItemDropTest,
                          public dungeon::DungeonEquipmentDrops,
                          public dungeon::SoulLinkDropRates {
protected:
    // Creating the system is the job of the code under test here, so the fixture must not make one
    // itself.
    void SetUp() override {}

    // The fixture plays both ports itself. It answers 0.5 where the base fixture uses 0.25, so a
    // noted roll tells which path made the system. The address checks in both ports make sure the
    // run's own record and draws are passed through, not copies.
    float SoulLinkDropRateBonus(const dungeon::DungeonDataManager& run) override {
        EXPECT_EQ(&run, record.get());
        return 0.5f;
    }
    std::shared_ptr<dungeon::DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(
        const dungeon::DungeonDataManager& run, battle::SeededDraws& battleDraws) override {
        EXPECT_EQ(&run, record.get());
        EXPECT_EQ(&battleDraws, &draws);
        auto logic = std::make_shared<ScriptedDropLogic>();
        drops = logic.get();
        return logic;
    }

    battle::SeededDraws draws{3};
    // Passing *this twice hands over the fixture as both ports. The draws are declared just before
    // because this member takes them too.
    dungeon::DungeonItemDrops itemDrops{board, {*this, *this, draws}, w.modifierWorld.EffectTable(), presentation};
};

TEST_F(ItemDropPortsTest, TheSetUpStepAddsTheRunsDropSystemWithTheSoulLinkBonus) {
    // A board of its own with no MAIN_CHARACTER entry, so the bonus in the roll is the 0.5 of the
    // soul links alone.
    auto shared = std::make_shared<core::BlackBoard>();
    shared->SetEntry(Keys::ENTITY_WORLD, &w.world);
    shared->SetEntry(Keys::DUNGEON_DATA_MANAGER, record.get());
    platform::inject::InjectionBinder injection;
    injection.Bind<core::BlackBoard>().ToValue(shared);
    // Aliasing an empty shared_ptr gives a pointer that owns nothing, so the binder never deletes
    // itemDrops, a member of the fixture. The binder is local and is gone before that member.
    injection.Bind<battle::ItemDropPorts>().ToValue(
        std::shared_ptr<battle::ItemDropPorts>(std::shared_ptr<void>(), &itemDrops));
    battle::InitDropItemSystemCmd(injection).Execute();
    ASSERT_NE(w.world.SystemManager().GetSystem<DungeonItemDropSystem>(), nullptr);
    Kill(Monster(3.0f));
    EXPECT_EQ(drops->rolls, std::vector<std::string>{"3_2_1 7 0.5 2_1_9"}) << "the board has no hero: no stat bonus";
}

TEST_F(ItemDropPortsTest, ABattleWithoutARecordOrADamageSystemCannotDrop) {
    core::BlackBoard bare;
    dungeon::DungeonItemDrops early{bare, {*this, *this, draws}, w.modifierWorld.EffectTable(), presentation};
    EXPECT_THROW(early.CreateDungeonItemDropSystem(0.0f), core::NullReferenceError);
    // With the record in place the first cause is gone; what remains is a world without any damage
    // system.
    bare.SetEntry(Keys::DUNGEON_DATA_MANAGER, record.get());
    core::EntityWorld empty;
    bare.SetEntry(Keys::ENTITY_WORLD, &empty);
    EXPECT_THROW(early.CreateDungeonItemDropSystem(0.0f), core::NullReferenceError);
}

TEST(BattleItemDropPresentationTest, LoadsDropModelsByPathAndShowsNothingWithoutSoulsOrSounds) {
    // Created first so that the error logged for the missing path is captured.
    test_support::LogCapture log;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
    dungeon_test::SynchronousResources resources(assets);
    core::BlackBoard board;
    dungeon::BattleItemDropPresentation presentation(board, resources, nullptr, nullptr);
    const auto rare = presentation.LoadDropTemplate("Effect/Fx/DropItemRare");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->Path(), "Effect/Fx/DropItemRare");
    // A path that cannot be loaded gives null and a logged error rather than an exception, so a
    // missing model does not stop the battle.
    EXPECT_EQ(presentation.LoadDropTemplate("Effect/Fx/NoSuchDrop"), nullptr);
    EXPECT_TRUE(log.HasError("Cannot load drop item template: Effect/Fx/NoSuchDrop"));
    // Both services were passed as null, so these two calls must simply return. There is nothing
    // to compare: getting through them is the check.
    presentation.DropSoulToMainCharacter({1.0f, 0.0f, 0.0f});
    presentation.PlayDropSfx(av::UISfx::DUNGEON_DROP_WEAPON);
}

}  // namespace GAME_FILE_LOCAL
