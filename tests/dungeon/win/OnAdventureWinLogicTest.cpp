/*
 * Checks what winning an adventure battle books, saves, reports and plays. The tests set the
 * doubles of a WinBookingRig and the run record, call OnExcute, and then compare the rig's call
 * log and the hero's data with the result. The base fixture pairs one rig with one win logic, and
 * its subclasses change the node, the shard rate or add a battle with item drops. The piggy bank
 * cases build their own rig for each row, because held amounts and logged calls would otherwise
 * carry over. Most expected amounts are derived from the generated win parameter, so they follow
 * the node's tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/sound/UISfx.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/TemplateServices.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/drops/DungeonItemDropSystem.h"
#include "dungeon/drops/ItemDropPresentation.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/battle/DamageTestWorld.h"
#include "support/platform/GameLayers.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/win/OnAdventureWinLogic.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/WinBookingRig.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::CallLog;
using dungeon_test::WinBookingRig;
using run_test::RunRecordTables;
using userdata::PiggyBankType;

// The visualId is the mark by which the tests recognise a piece again after it was granted.
userdata::ItemInfo PickedPiece(int32_t visualId) {
    userdata::ItemInfo item;
    item.type = userdata::ItemType::Equipment;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item.EquipmentConfigId->visualId = visualId;
    item.quantity = 1;
    return item;
}

// The fourth value is one above the purchases made, so a purchasedCount of 0 gives 1.
dungeon::PiggyBankItem Level(PiggyBankType type, int32_t purchasedCount, double saveMultiple, int32_t max) {
    return dungeon::PiggyBankItem{type, saveMultiple, max, purchasedCount + 1, purchasedCount};
}

class OnAdventureWinLogicTest : public ::testing::Test {
protected:
    // The defaults give a node with kills and no shard drop. The logic is built from the rig's
    // binder and hero, so rig has to stay declared before win.
    explicit OnAdventureWinLogicTest(int32_t node = RunRecordTables::kTenKillDungeon, int32_t shardRate = 0)
        : rig(node, shardRate), win(rig.binder, rig.tables.hero) {}

    // Relies on the logic handing out its kept result again and not a new one; the order test
    // compares this address with the one the effect received.
    const dungeon::DungeonWinParameter& Won() const { return *win.GenerateDungeonWinParameter(); }
    int32_t Souls() const { return Won().soulCollected + Won().soulBonus; }

    WinBookingRig rig;
    dungeon::OnAdventureWinLogic win;
};

TEST_F(OnAdventureWinLogicTest, BooksEverythingInTheOrderTheScreensAfterTheBattleRelyOn) {
    // The doubles are switched on so that the optional steps leave entries too: the unlocked banks
    // give the two notices, the picked piece gives the reward count of 1.
    rig.events->questEventOn = true;
    rig.features->piggyBankUnlocked = true;
    rig.piggyBanks->levels = {Level(PiggyBankType::CRYSTAL, 0, 0.5, 1000), Level(PiggyBankType::SOUL, 0, 0.25, 1000)};
    rig.levelUps->levelUp = true;
    rig.record->AddReward(PickedPiece(41));

    win.OnExcute();

    const dungeon::DungeonWinParameter& won = Won();
    // Guards the notices expected below: a win of 0 souls still saves 1, which would not match the
    // half and the quarter computed here.
    ASSERT_GT(Souls(), 0) << "the node's star grade pays souls";
    const std::string souls = std::to_string(Souls());
    // The whole log is compared, so a missing, additional or moved call fails. Integer division
    // matches the truncated shares: 150 souls would give CRYSTAL 75 and SOUL 37, both under the
    // maximum of 1000.
    const CallLog expected = {
        "progress 7 " + std::to_string(won.star),
        "soul " + souls + " Dungeon.End DungeonEnd",
        "exp " + std::to_string(won.expCollected + won.expBonus),
        "rewards 1 Dungeon.End DungeonEnd",
        "quest 4 1",
        "quest 0 0",
        "war Adventure NORMAL 0",
        "ask rate",
        "ask save",
        "feature PiggyBank",
        "notice CRYSTAL " + std::to_string(Souls() / 2),
        "notice SOUL " + std::to_string(Souls() / 4),
        "check raid",
        "check tower",
        "completed 7",
        "daily 1 1",
        "mask off",
        "win effect slow motion",
    };
    EXPECT_EQ(rig.calls, expected);
    // Metric events are kept in a list of their own, so their place among the calls above is not
    // checked.
    EXPECT_EQ(rig.metric->events, (std::vector<std::string>{"level up node 7 exp " +
                                                            std::to_string(won.expCollected + won.expBonus)}));
    EXPECT_TRUE(rig.Saved()) << "the win forces the save the battle holds back";
    EXPECT_EQ(rig.lastEffectParameter.get(), &won) << "the effect and the popup show the booked result";
}

TEST_F(OnAdventureWinLogicTest, AWinWithoutALevelUpSendsNoLevelUpEvent) {
    win.OnExcute();
    EXPECT_TRUE(rig.metric->events.empty());
}

TEST_F(OnAdventureWinLogicTest, SoulsCollectedBackFromTombstonesJoinTheSoulBonusAndSkipTheSoulEvent) {
    rig.tombstones->souls = 25;
    // Read from the run record before the win is booked, so it lacks the 25 souls: a bonus of 10
    // here has to become 35.
    const int32_t bonusWithout = rig.record->GenerateWinParameter().soulBonus;

    win.OnExcute();

    // Comparing the whole list also shows that the tombstones were asked once, for this node.
    EXPECT_EQ(rig.tombstones->asked, (std::vector<int32_t>{7}));
    EXPECT_EQ(Won().soulBonus, bonusWithout + 25);
    // Index 1 is the entry after the progress. Its amount is the full sum, with the 25 souls
    // included.
    EXPECT_EQ(rig.calls.at(1), "soul " + std::to_string(Souls()) + " Dungeon.End DungeonEnd tombstone")
        << "the gain is marked as brought back while it is booked";
}

TEST_F(OnAdventureWinLogicTest, ItemsOfTheRunAreReadFromTheWinResultWhichSharesTheRunsList) {
    rig.record->AddReward(PickedPiece(1));
    rig.record->AddReward(PickedPiece(2));

    win.OnExcute();

    // Compares the pointers and not the contents: a piece added to the run's list later has to
    // show up in the result too.
    EXPECT_EQ(Won().rewards, rig.record->ListReward);
    // Stops the test when a piece is missing, since the index below is not checked by the vector.
    ASSERT_EQ(rig.rewards->granted.size(), 2u);
    EXPECT_EQ(rig.rewards->granted[1]->EquipmentConfigId->visualId, 2);
}

class TutorialWinTest : public OnAdventureWinLogicTest {
protected:
    TutorialWinTest() : OnAdventureWinLogicTest(RunRecordTables::kTutorialDungeon) {}
};

TEST_F(TutorialWinTest, BooksNothingButStillPlaysTheEffectSavesAndReportsALevelUp) {
    // A reward, an unlocked bank and tombstone souls are all present, so the short log below comes
    // from the tutorial node and not from a run with nothing to book.
    rig.record->AddReward(PickedPiece(9));
    rig.features->piggyBankUnlocked = true;
    rig.tombstones->souls = 30;
    rig.levelUps->levelUp = true;

    win.OnExcute();

    EXPECT_EQ(rig.calls, (CallLog{"mask off", "win effect slow motion"}));
    // The result still carries a list, an empty one, so readers may go through it without a null
    // check.
    EXPECT_TRUE(Won().rewards->empty()) << "the run's pieces are not the tutorial's to pay";
    EXPECT_EQ(Won().soulCollected + Won().soulBonus + Won().expCollected + Won().expBonus, 0);
    EXPECT_TRUE(rig.rewards->granted.empty());
    EXPECT_TRUE(rig.Saved());
    // The level-up report does not depend on experience being booked: it is sent with 0.
    EXPECT_EQ(rig.metric->events, (std::vector<std::string>{"level up node 0 exp 0"}));
}

class ShardWinTest : public OnAdventureWinLogicTest {
protected:
    // A rate of 100 makes the shard drop certain, where the default of 0 rules it out.
    ShardWinTest() : OnAdventureWinLogicTest(RunRecordTables::kTenKillDungeon, 100) {}
};

TEST_F(ShardWinTest, AddsTheShardOnceAndPlaysTheWinWithoutSlowMotion) {
    // Has to exist before the win runs to catch the line counted below.
    test_support::LogCapture log;

    win.OnExcute();

    ASSERT_TRUE(Won().memoryShardInfo.has_value());
    const userdata::InventoryData& inventory = *rig.tables.hero.GetInventoryData();
    EXPECT_TRUE(inventory.HasCollectedShard(5, 2));
    // Won() has asked for the result again by now, so a count of 1 also shows that reading it does
    // not add the shard a second time.
    EXPECT_EQ(inventory.memoryShardCollectDatas.Count(), 1u);
    EXPECT_EQ(log.Count("Drop shard, mirror: 5|shard: 2"), 1);
    EXPECT_EQ(rig.calls.back(), "win effect") << "the shard's drop plays instead of the slow motion";
    ASSERT_TRUE(rig.lastCinematic);
    EXPECT_FALSE(rig.lastCinematic->enableSlowMotion);
}

// The piggy banks after one win: what each bank held and what the shop's
// table has, against what each bank holds after it and the notices queued.
struct PiggyBankCase {
    const char* label;
    int32_t node;
    bool unlocked;
    // The shop's rows for this case; a bank without a row here has no level.
    std::vector<dungeon::PiggyBankItem> levels;
    int32_t crystalHeld;
    int32_t soulHeld;
    // -1: the win's souls times the level's multiple.
    int32_t crystalSaved;
    // Follows the same rule for -1 as crystalSaved.
    int32_t soulSaved;
};

TEST(PiggyBankSavingTest, EachBankSavesItsShareUpToItsMaximumAndAMissingLevelStopsTheLoop) {
    // In the first row a multiple of 100 asks for far more than fits: CRYSTAL goes from 490 to 500
    // and receives 10, SOUL starts at 0 and receives 500. The third and fourth rows differ in how
    // the loop goes on: a missing CRYSTAL level ends it before SOUL, while a full CRYSTAL bank is
    // skipped and SOUL still saves.
    const PiggyBankCase cases[] = {
        {"a bank 10 below its maximum receives 10", RunRecordTables::kTenKillDungeon, true,
         {Level(PiggyBankType::CRYSTAL, 0, 100.0, 500), Level(PiggyBankType::SOUL, 0, 100.0, 500)}, 490, 0, 10, 500},
        {"a win of 0 souls saves 1", RunRecordTables::kNoKillDungeon, true,
         {Level(PiggyBankType::CRYSTAL, 0, 0.5, 500), Level(PiggyBankType::SOUL, 0, 0.5, 500)}, 0, 0, 1, 1},
        {"a CRYSTAL bank without a level stops the SOUL bank", RunRecordTables::kTenKillDungeon, true,
         {Level(PiggyBankType::SOUL, 0, 0.5, 500)}, 0, 0, 0, 0},
        {"a full bank is passed over", RunRecordTables::kTenKillDungeon, true,
         {Level(PiggyBankType::CRYSTAL, 0, 0.5, 500), Level(PiggyBankType::SOUL, 0, 0.5, 500)}, 500, 0, 0, -1},
        {"a locked feature saves nothing", RunRecordTables::kTenKillDungeon, false,
         {Level(PiggyBankType::CRYSTAL, 0, 0.5, 500), Level(PiggyBankType::SOUL, 0, 0.5, 500)}, 0, 0, 0, 0},
    };
    for (const PiggyBankCase& c : cases) {
        SCOPED_TRACE(c.label);
        WinBookingRig rig(c.node);
        rig.features->piggyBankUnlocked = c.unlocked;
        rig.piggyBanks->levels = c.levels;
        // SaveValue adds to what a bank holds, so on the new rig's bank it sets the starting
        // amount.
        rig.tables.hero.GetPiggyBankData(PiggyBankType::CRYSTAL).SaveValue(c.crystalHeld);
        rig.tables.hero.GetPiggyBankData(PiggyBankType::SOUL).SaveValue(c.soulHeld);
        dungeon::OnAdventureWinLogic win(rig.binder, rig.tables.hero);

        win.OnExcute();

        const auto& won = *win.GenerateDungeonWinParameter();
        // The multiple is fixed at 0.5, so a row may use -1 where its level has that multiple; any
        // other row has to state its amount. The cast drops the fraction: 75 souls give 37.
        const int32_t share = static_cast<int32_t>((won.soulCollected + won.soulBonus) * 0.5);
        const int32_t crystalSaved = c.crystalSaved < 0 ? share : c.crystalSaved;
        const int32_t soulSaved = c.soulSaved < 0 ? share : c.soulSaved;
        EXPECT_EQ(rig.tables.hero.GetPiggyBankData(PiggyBankType::CRYSTAL).GetSavedValue(), c.crystalHeld + crystalSaved);
        EXPECT_EQ(rig.tables.hero.GetPiggyBankData(PiggyBankType::SOUL).GetSavedValue(), c.soulHeld + soulSaved);
        // Keeps the notices in the order they were sent, so CRYSTAL has to come before SOUL.
        CallLog notices;
        for (const std::string& call : rig.calls)
            if (call.starts_with("notice ")) notices.push_back(call);
        CallLog expected;
        // A notice names the amount that went in after the cap, 10 in the first row, and a bank
        // that received nothing sends none.
        if (crystalSaved > 0) expected.push_back("notice CRYSTAL " + std::to_string(crystalSaved));
        if (soulSaved > 0) expected.push_back("notice SOUL " + std::to_string(soulSaved));
        EXPECT_EQ(notices, expected);
    }
}

TEST(PiggyBankDataTest, AnAmountOfTheOlderLayoutMovesIntoTheAmountHeldWhenFirstRead) {
    userdata::PiggyBankData bank;
    // The 40 of the older field joins the 2 saved and reads as 42. The field has to be cleared on
    // that move, or the second read would give 82.
    bank.soulSaved = 40;
    bank.SaveValue(2);
    EXPECT_EQ(bank.GetSavedValue(), 42);
    EXPECT_EQ(bank.soulSaved, 0);
    EXPECT_EQ(bank.GetSavedValue(), 42) << "moved once";
}

// Drops the pieces it is given, one per kill.
class GivenPieces final : public dungeon::DungeonEquipmentDropLogic {
public:
    bool Drop(const dungeon::CharacterId&, int32_t, const config::MonsterId&, userdata::EquipmentConfigId& dropped,
              float) override {
        // Killer, monster and rate play no part: pieces leave in the order given, and once they
        // run out a kill drops nothing and leaves dropped untouched.
        if (pieces.empty()) return false;
        dropped = pieces.front();
        pieces.erase(pieces.begin());
        return true;
    }
    // Shrinks with each drop, as it counts the pieces still waiting.
    int32_t MostDrops() const override { return static_cast<int32_t>(pieces.size()); }
    std::vector<userdata::EquipmentConfigId> pieces;
};

// Supplies no template, sound or soul effect; the drop system still has to list the piece on the
// ground without them.
class NoDropPresentation final : public dungeon::ItemDropPresentation {
public:
    std::shared_ptr<const platform::engine::SceneTemplate> LoadDropTemplate(const std::string&) override {
        return nullptr;
    }
    void DropSoulToMainCharacter(platform::engine::Vector3) override {}
    void PlayDropSfx(av::UISfx) override {}
};

// The last stage's battle with the item drops on: a piece lies where its
// monster died, far from the hero.
class LastStageDropsTest : public OnAdventureWinLogicTest {
protected:
    using Keys = battle::DungeonBlackBoardName;

    // The board is given addresses of this fixture's members, so the battle may use them no longer
    // than the fixture lives. The entries are set before the templates are initialised and before
    // the drop system is built on the same board.
    LastStageDropsTest() {
        test_support::LoadGameLayers();
        rig.board->SetEntry(Keys::ENTITY_WORLD, &w.world);
        rig.board->SetEntry(Keys::ENTITY_TEMPLATE, &templates);
        rig.board->SetEntry(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE, &notices);
        templates.SetBattleScene(w.scene);
        templates.Init(w.world);
        hero = &w.Fighter("a", -10.0f, battle::testing::FighterSetup().Tag("m"));
        w.WithBody(*hero);
        rig.board->SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, hero);
        rig.record->SetCurrentStage(2);
        auto logic = std::make_shared<GivenPieces>();
        // One piece means that the first kill drops it and later kills drop nothing. It is copied
        // out of the temporary item, which is gone after this statement.
        logic->pieces = {*PickedPiece(77).EquipmentConfigId};
        w.world.SystemManager().SetSystem(
            std::make_unique<dungeon::DungeonItemDropSystem>(
                logic, 0.0f,
                dungeon::DungeonItemDropSystem::Services{*rig.board, *w.system, w.modifierWorld.EffectTable(), presentation}),
            core::GameLoopType::Update, dungeon::DungeonItemDropSystem::kLayer);
    }

    // Kills within a single step: the hit of 100 is well above the monster's 10 hit points. The
    // position is set after the body is added, so the monster dies, and its piece falls, at x.
    void KillMonsterAt(float x) {
        core::Entity& monster = w.Fighter("e", x, battle::testing::FighterSetup().Hp(10));
        w.WithBody(monster);
        monster.GetComponent<battle::CharacterMediatorComponent>()->SetPosition({x, 0.0f, 0.0f});
        w.Push(*hero, monster, 100.0f);
        w.Step();
    }

    // Declared before notices, which takes it when constructed.
    dungeon::ShowDungeonPickupPopupSignal popup;
    dungeon::DungeonEquipmentObtainedNotifyCache notices{popup};
    NoDropPresentation presentation;
    battle::testing::DamageTestWorld w;
    battle::EntityTemplateManager templates{battle::TemplateServices(*rig.board)};
    core::Entity* hero = nullptr;
};

TEST_F(LastStageDropsTest, APieceTheHeroDidNotWalkOverIsPaidWithTheWin) {
    // The hero stands at -10, 13 units away, and so does not collect the piece before the battle
    // is won.
    KillMonsterAt(3.0f);
    auto* drops = w.world.SystemManager().GetSystem<dungeon::DungeonItemDropSystem>();
    // Without this check the test could also pass with a piece the hero had already picked up, as
    // that one is granted too.
    ASSERT_EQ(drops->ListDropDatas().size(), 1u) << "the piece lies on the ground";

    win.OnExcute();

    // The win has to take the piece off the ground and into the run's rewards before it books
    // them; the counts of 1 below show that it is neither lost nor paid twice.
    EXPECT_TRUE(drops->ListDropDatas().empty());
    ASSERT_EQ(rig.rewards->granted.size(), 1u);
    EXPECT_EQ(rig.rewards->granted[0]->EquipmentConfigId->visualId, 77);
    EXPECT_EQ(Won().rewards->size(), 1u) << "and is shown with it";
}

}  // namespace GAME_FILE_LOCAL
