/*
 * Checks what the sections of the win popup show once the stars are through: the experience bar,
 * the run's figures, the reward cells and the bonus offers, and then the separate double-reward
 * popup. Most tests fill a WinRun, call ShowWin for kStarFrames + 1 frames and read texts, sprites
 * and visibility by path or through the small accessors below. ShowWin hands back the parameter of
 * the shown run, which later checks use to see what a granted bonus changed. Grants are played by
 * dispatching the signals that follow a watched video. The double-reward tests share a fixture
 * with a preference store in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/DungeonWinUserInfoContainer.h"
#include "dungeon/ui/win/ProgressBarTwoColor.h"
#include "dungeon/ui/win/WinScreenWorld.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::Rarity;
using userdata::ItemType;
using win_test::Counted;
using win_test::Equipment;
using win_test::WinRun;
using win_test::WinScreenWorld;

// The sequence of the first second: the stars' second plus three stars.
constexpr int kStarFrames = 100;

// Fetches the component from the popup on each call instead of keeping a pointer. It needs a popup
// that has been shown, since the links are followed without a null check; Rewards and Bar work the
// same way.
dungeon::DungeonWinUserInfoContainer& Info(WinScreenWorld& world) {
    return *world.Popup().UserInfoContainer.Get()->GetComponent<dungeon::DungeonWinUserInfoContainer>();
}

dungeon::DungeonWinRewardContainer& Rewards(WinScreenWorld& world) {
    return *world.Popup().DungeonWinRewardContainer.Get()->GetComponent<dungeon::DungeonWinRewardContainer>();
}

const dungeon::ProgressBarTwoColor& Bar(WinScreenWorld& world) {
    return *Info(world).expBar.Get()->GetComponent<dungeon::ProgressBarTwoColor>();
}

// Needs a part that is linked and carries a Sprite, as neither is checked.
std::string SpriteOf(const platform::engine::ObjectHandle& part) {
    return part.Get()->GetComponent<platform::ui::Sprite>()->spriteName;
}

// Runs frames until the bar stops, noting every level it showed.
std::vector<int32_t> LevelsUntilSettled(WinScreenWorld& world, int maxFrames = 1000) {
    // Starts with the level shown now, so the list is never empty and a bar that stands still
    // gives exactly one entry.
    std::vector<int32_t> levels{Info(world).LevelShown()};
    // The frame limit makes a bar that keeps running end in the failed expectation below instead
    // of hanging the test.
    for (int i = 0; i < maxFrames && Info(world).IsAnimating(); ++i) {
        world.screen.Tick();
        // A level is noted when it differs from the last one noted, so frames within a level add
        // nothing. A level passed over within a single frame would be missing from the list.
        if (Info(world).LevelShown() != levels.back()) levels.push_back(Info(world).LevelShown());
    }
    EXPECT_FALSE(Info(world).IsAnimating());
    return levels;
}

// The experience of one run and how the bar must stand when it stops. All three amounts count
// towards the level, but collected and bonus experience are drawn in different colours.
struct ExpCase {
    const char* name;
    int32_t expBefore;
    int32_t expCollected;
    int32_t expBonus;
    std::vector<int32_t> levels;
    // Rounded down: 100 of 205 is 48.8 and reads 48%, and 475 of 645 is 73.6 and reads 73%. At the
    // highest level a text takes the place of the number.
    std::string percent;
    // Where the first colour ends and where the second does (nothing of the
    // second shows while they are equal).
    float base;
    float total;
};

// Hero 1_1 needs 205 experience for level 2, 625 for 3, 1270 for 4 and
// 705050 for its highest, 60 (59 at 675845).
TEST(WinExperienceBarTest, TheBarFillsLevelByLevelToTheFinalFraction) {
    // Fractions are taken within the level reached. 100 + 1000 is 1100, level 3, so 1100 - 625 =
    // 475 out of 1270 - 625 = 645. With the bonus, 100 + 100 + 200 is 400, level 2, or 195 of 420;
    // the collected part ended in level 1, so the first colour is 0 there. Where nothing is added,
    // or the hero is already at the top, both values stay 0.
    const std::vector<ExpCase> cases = {
        {"no experience", 100, 0, 0, {1}, "48%", 0.0f, 0.0f},
        {"within the level", 100, 50, 0, {1}, "73%", 150.0f / 205.0f, 150.0f / 205.0f},
        {"two levels crossed", 100, 1000, 0, {1, 2, 3}, "73%", 475.0f / 645.0f, 475.0f / 645.0f},
        {"bonus over a level", 100, 100, 200, {1, 2}, "46%", 0.0f, 195.0f / 420.0f},
        {"to the highest level", 690000, 20000, 0, {59, 60}, "Max level", 1.0f, 1.0f},
        {"at the highest level", 705050, 500, 0, {60}, "Max level", 0.0f, 0.0f},
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        WinRun run;
        run.expBefore = c.expBefore;
        run.expCollected = c.expCollected;
        run.expBonus = c.expBonus;
        // One frame past the stars, so the user section is out and the bar has its start level
        // when the noting of levels begins.
        world.ShowWin(run, kStarFrames + 1);
        EXPECT_EQ(LevelsUntilSettled(world), c.levels);
        EXPECT_EQ(world.Text("UserInfoContainer/ExpBar/Percent"), c.percent);
        EXPECT_EQ(world.Text("UserInfoContainer/Level"),
                  av::LocalizationText::LV() + " " + std::to_string(c.levels.back()) + ".");
        EXPECT_NEAR(Bar(world).BaseValue(), c.base, 1e-3f);
        EXPECT_NEAR(Bar(world).TotalValue(), c.total, 1e-3f);
    }
}

// Collecting 205 from zero fills level 1 exactly, so the bar has to cross one whole level, the
// simplest case for measuring its speed.
TEST(WinExperienceBarTest, AFullLevelTakesASecondOfSteps) {
    WinScreenWorld world;
    WinRun run;
    run.expBefore = 0;
    run.expCollected = 205;
    world.ShowWin(run);
    while (!world.Shown("UserInfoContainer")) world.screen.Tick();
    // The clock starts at the frame in which the section appears, not at ShowWin, so the length of
    // the star sequence does not enter into the measurement.
    world.Seconds(0.5f);
    EXPECT_EQ(Info(world).LevelShown(), 1);
    EXPECT_NEAR(Bar(world).BaseValue(), 0.5f, 0.05f);
    // 1.06 s in all, a little over the second, which leaves room for the frame steps.
    world.Seconds(0.56f);
    EXPECT_EQ(Info(world).LevelShown(), 2);
}

// The hours appear when there are some: 95 s is 1 minute 35 and reads 01:35, while 3725 s is 3600
// + 120 + 5 and reads 01:02:05. The remaining figures come from the defaults of the run, so both
// cases expect the same ones.
TEST(WinUserInfoTest, TheRunsFiguresShowWithTheStars) {
    struct Case {
        int32_t battleTime;
        int32_t soulBonus;
        std::string time;
        bool bonusShown;
    };
    for (const Case& c : std::vector<Case>{{95, 0, "01:35", false}, {3725, 40, "01:02:05", true}}) {
        SCOPED_TRACE(c.time);
        WinScreenWorld world;
        WinRun run;
        run.battleTime = c.battleTime;
        run.soulBonus = c.soulBonus;
        world.ShowWin(run, kStarFrames + 1);
        EXPECT_EQ(world.Text("UserInfoContainer/Name"), "Daz");
        EXPECT_EQ(world.Text("UserInfoContainer/Time/Value"), c.time);
        EXPECT_EQ(world.Text("UserInfoContainer/Damage/Value"), "340");
        EXPECT_EQ(world.Text("UserInfoContainer/Soul/Value"), "120");
        EXPECT_EQ(world.Shown("UserInfoContainer/Soul/Bonus"), c.bonusShown);
        // The bonus text is filled in even when its row is hidden, so the first case still reads a
        // zero here. The two spaces after the plus sign belong to the text.
        EXPECT_EQ(world.Text("UserInfoContainer/Soul/Bonus/Value"), "+  " + std::to_string(c.soulBonus));
        EXPECT_FALSE(world.Shown("UserInfoContainer/DoubleExp"));
    }
}

// Goes through the cells in order and skips the inactive ones, so the result tells both which
// rewards show and in what order.
std::vector<std::string> ShownNames(WinScreenWorld& world) {
    std::vector<std::string> names;
    for (auto* cell : Rewards(world).RewardItemViews())
        if (cell->Owner().ActiveSelf()) names.push_back(platform::ui::parts::TextOf(cell->lb_name));
    return names;
}

// Seven rewards go in and the first five come out, so the order of the run decides and not the
// kind. The cells are a fixed set of five that is switched on and off.
TEST(WinRewardCellsTest, AtMostFiveRewardsShowInTheirOrder) {
    WinScreenWorld world;
    WinRun run;
    for (ItemType type : {ItemType::Soul, ItemType::Crystal, ItemType::Stamina, ItemType::Rune, ItemType::Exp,
                          ItemType::VideoTicket, ItemType::Soul})
        run.rewards.push_back(Counted(type, 1));
    world.ShowWin(run, kStarFrames + 1);
    ASSERT_EQ(Rewards(world).RewardItemViews().size(), 5u);
    EXPECT_EQ(ShownNames(world), (std::vector<std::string>{"Soul", "Crystal", "Stamina", "Rune", "EXP"}));

    // The same popup is shown again with fewer rewards, which proves that cells left over from the
    // first showing are switched off.
    run.rewards.resize(2);
    world.ShowWin(run, kStarFrames + 1);
    EXPECT_EQ(ShownNames(world), (std::vector<std::string>{"Soul", "Crystal"}));
}

// A quantity of 1 is left blank and larger ones get a thousands separator. Souls go by the item's
// value instead of its count, and a piece of equipment shows no quantity.
TEST(WinRewardCellsTest, CountedKindsShowTheirQuantityFromTwoUp) {
    struct Case {
        const char* name;
        userdata::ItemInfo item;
        std::string quantity;
    };
    // Filled one by one so that items can be moved in; a braced list would copy them. They are
    // moved out again in the loop, which is why it runs over non-const cases and uses each item
    // once.
    std::vector<Case> cases;
    cases.push_back({"one material", Counted(ItemType::CraftingMaterial, 1), ""});
    cases.push_back({"many materials", Counted(ItemType::CraftingMaterial, 1500), "1,500"});
    cases.push_back({"two runes", Counted(ItemType::Rune, 2), "2"});
    cases.push_back({"one random piece", Counted(ItemType::RandomEquipment, 1), ""});
    auto souls = Counted(ItemType::Soul, 1);
    // The count stays 1, so the 2,500 expected below can come from this value alone.
    souls.value = 2500;
    cases.push_back({"souls by value", std::move(souls), "[b]2,500[/b]"});
    cases.push_back({"equipment", Equipment(EquipmentType::RING, Rarity::RARE), ""});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        WinRun run;
        run.rewards.push_back(std::move(c.item));
        world.ShowWin(run, kStarFrames + 1);
        EXPECT_EQ(platform::ui::parts::TextOf(Rewards(world).RewardItemViews().at(0)->lb_quantity), c.quantity);
    }
}

// The badge compares a reward with what is worn in the slot of its own type. The gain of 30 over
// 20.7 reads +10, as 30 - 20 does with the worn stat cut to its whole part. For a slot with
// nothing in it the whole stat counts as gain, so the helmet reads +12.
TEST(WinRewardCellsTest, AStrongerPieceThanTheWornOneShowsItsGain) {
    struct Case {
        const char* name;
        EquipmentType type;
        float mainStat;
        bool badge;
        std::string gain;
    };
    // The hero wears a weapon of main stat 20.7; nothing else.
    const std::vector<Case> cases = {
        {"weaker weapon", EquipmentType::WEAPON, 15.0f, false, ""},
        {"as strong as the worn part", EquipmentType::WEAPON, 20.0f, false, ""},
        {"stronger weapon", EquipmentType::WEAPON, 30.0f, true, "+10"},
        {"helmet for an empty slot", EquipmentType::HELMET, 12.0f, true, "+12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        userdata::EquipmentCollectData worn;
        // The worn piece is found in two steps: the slot "WEAPON" gives the id 7, and the
        // collection gives the piece stored under "7". Both entries are needed, and the ids must
        // agree, or the slot would not lead to this weapon.
        worn.collectID = 7;
        worn.configId.EquipmentType = EquipmentType::WEAPON;
        worn.configId.MainStat.value = 20.7f;
        world.screen.hero.GetInventoryData()->equipmentCollectDatas.Set("7", worn);
        world.screen.hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 7);
        WinRun run;
        run.rewards.push_back(Equipment(c.type, Rarity::MAGIC, c.mainStat));
        world.ShowWin(run, kStarFrames + 1);
        const auto* cell = Rewards(world).RewardItemViews().at(0);
        EXPECT_EQ(cell->wg_statDiff.Get()->ActiveSelf(), c.badge);
        // The label is read just where the badge shows; the other cases leave the gain empty.
        if (c.badge) {
            EXPECT_EQ(world.Text("DungeonWinRewardContainer/Table/BaseInventoryItem/StatDiff/Label"), c.gain);
        }
        EXPECT_EQ(SpriteOf(cell->sp_rarity), "item_frame_MAGIC");
    }
}

// How many bonus videos of each kind have been watched, with the labels that must follow from it.
struct MultiplierCase {
    int32_t expWatched;
    int32_t soulWatched;
    std::string exp;
    std::string soul;
};

// The experience rates are [1, 0] and the soul rates [2]: the multiplier is
// the rate of the next video plus one, past the end the last rate.
TEST(WinBonusOffersTest, TheMultipliersFollowTheRatesOfTheNextVideo) {
    // With 0 videos watched the first experience rate, 1, gives X2; with 1 watched the second, 0,
    // gives X1. A count of 5 is past the end and stays with the last rate, again X1. Souls have
    // the single rate 2, so each count gives X3.
    const std::vector<MultiplierCase> cases = {
        {0, 0, "X2 EXP", "X3 Soul"},
        {1, 1, "X1 EXP", "X3 Soul"},
        {5, 9, "X1 EXP", "X3 Soul"},
    };
    for (const MultiplierCase& c : cases) {
        SCOPED_TRACE(c.exp);
        WinScreenWorld world;
        // Set before the popup is shown, as the labels are read without a further change.
        world.screen.hero.GetDungeonWatchVodData().watchVodBonusExpCount = c.expWatched;
        world.screen.hero.GetDungeonWatchVodData().watchVodBonusSoulCount = c.soulWatched;
        world.ShowWin(WinRun{}, kStarFrames + 1);
        EXPECT_EQ(world.Text("DungeonWinBonusRewardContainer/Exp/Label"), c.exp);
        EXPECT_EQ(world.Text("DungeonWinBonusRewardContainer/Soul/Label"), c.soul);
    }
}

// Among pieces of equal rarity the later one wins, so the amulet beats the helmet although both
// are legendary. A common ring after an ultimate piece changes nothing.
TEST(WinBonusOffersTest, TheEquipmentOfferCopiesTheLastPieceOfTheHighestRarity) {
    struct Case {
        const char* name;
        std::vector<std::pair<EquipmentType, Rarity>> pieces;
        bool offered;
        std::string icon;
        std::string frame;
    };
    const std::vector<Case> cases = {
        {"one piece", {{EquipmentType::RING, Rarity::RARE}}, true, "icon_slot_RING", "item_frame_RARE"},
        {"the last of the highest",
         {{EquipmentType::WEAPON, Rarity::RARE}, {EquipmentType::HELMET, Rarity::LEGENDARY},
          {EquipmentType::RING, Rarity::MAGIC}, {EquipmentType::AMULET, Rarity::LEGENDARY}},
         true, "icon_slot_AMULET", "item_frame_LEGENDARY"},
        {"a lower piece after the best", {{EquipmentType::PANT, Rarity::ULTIMATE}, {EquipmentType::RING, Rarity::COMMON}},
         true, "icon_slot_PANT", "item_frame_ULTIMATE"},
        {"no piece", {}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        WinRun run;
        // A reward that is not equipment comes first in each case. It must be passed over, and it
        // keeps the list from being empty where no piece is there and the offer has to stay
        // hidden.
        run.rewards.push_back(Counted(ItemType::CraftingMaterial, 3));
        for (const auto& [type, rarity] : c.pieces) run.rewards.push_back(Equipment(type, rarity));
        world.ShowWin(run, kStarFrames + 1);
        EXPECT_EQ(world.Shown("DungeonWinBonusRewardContainer/Equipment"), c.offered);
        // Without an offer there is no icon, frame or name to compare.
        if (!c.offered) continue;
        auto& popup = world.Popup();
        const auto* bonus = popup.DungeonWinBonusRewardContainer.Get();
        EXPECT_EQ(SpriteOf(dungeon::FindControlBelow(*bonus, "Equipment/Icon")->Handle()), c.icon);
        EXPECT_EQ(SpriteOf(dungeon::FindControlBelow(*bonus, "Equipment/Quality")->Handle()), c.frame);
        // The offer copies slot and rarity but goes by a general name, so the test looks for that
        // wording anywhere in the text.
        EXPECT_NE(world.Text("DungeonWinBonusRewardContainer/Equipment/Name").find("Random equipment"), std::string::npos);
    }
}

// Both conditions are needed: no points with a ready video gives no badge, and neither do four
// points without one. The offers themselves show in all three cases.
TEST(WinBonusOffersTest, TheBadgeNeedsAVideoPointAndAReadyVideoWhileTheOffersStay) {
    struct Case {
        int32_t points;
        bool ready;
        bool badge;
    };
    for (const Case& c : std::vector<Case>{{0, true, false}, {1, true, true}, {4, false, false}}) {
        SCOPED_TRACE(c.points);
        WinScreenWorld world;
        world.videos->points = c.points;
        world.videos->ready = c.ready;
        world.ShowWin(WinRun{}, kStarFrames + 1);
        EXPECT_EQ(world.Shown("DungeonWinBonusRewardContainer/Notify"), c.badge);
        EXPECT_TRUE(world.Shown("DungeonWinBonusRewardContainer/Exp"));
        EXPECT_TRUE(world.Shown("DungeonWinBonusRewardContainer/Soul"));
    }
}

// A tap just sends a request; hiding the offer is left to the grant, so all three offers must
// still show at the end.
TEST(WinBonusOffersTest, AnOfferTapAsksForTheBonusOfTheShownRunAndStaysUntilGranted) {
    WinScreenWorld world;
    WinRun run;
    run.rewards.push_back(Equipment(EquipmentType::RING, Rarity::RARE));
    const auto parameter = world.ShowWin(run, kStarFrames + 1);
    for (const char* offer : {"Exp", "Soul", "Equipment"})
        EXPECT_TRUE(world.Driver().Tap(std::string("UI/Screen/DungeonWinPopup/DungeonWinBonusRewardContainer/") + offer));
    // Stops the test here if a request is missing, since the lines below index into the list.
    ASSERT_EQ(world.bonusRequests.size(), 3u);
    EXPECT_EQ(world.bonusRequests[0].first, dungeon::BonusItemType::Exp);
    EXPECT_EQ(world.bonusRequests[1].first, dungeon::BonusItemType::Soul);
    EXPECT_EQ(world.bonusRequests[2].first, dungeon::BonusItemType::Item);
    // The request must carry the very parameter that ShowWin handed back, so the bonus is worked
    // out for the run on the screen.
    for (const auto& request : world.bonusRequests) EXPECT_EQ(request.second, parameter);
    for (const char* offer : {"Exp", "Soul", "Equipment"})
        EXPECT_TRUE(world.Shown(std::string("DungeonWinBonusRewardContainer/") + offer)) << offer;
}

// Plays the three grants one after another on one popup. Each must hide its own offer and leave
// those still open, which is why the equipment offer is checked again after the souls.
TEST(WinBonusOffersTest, AGrantedBonusHidesItsOfferAndPlaysOnTheScreen) {
    WinScreenWorld world;
    WinRun run;
    run.expBefore = 100;
    run.expCollected = 50;
    run.soulBonus = 20;
    run.rewards.push_back(Counted(ItemType::Soul, 1));
    run.rewards.push_back(Equipment(EquipmentType::RING, Rarity::RARE));
    const auto parameter = world.ShowWin(run, kStarFrames + 1);
    // Lets the first fill come to rest at 150 experience, level 1. Otherwise the levels noted
    // after the grant would mix both movements.
    LevelsUntilSettled(world);

    world.screen.Signal<dungeon::AddBonusExpFromWatchVodSignal>()->Dispatch(500);
    EXPECT_FALSE(world.Shown("DungeonWinBonusRewardContainer/Exp"));
    // 150 + 500 is 650, past the 625 needed for level 3, so the bar runs through level 2 on its
    // way.
    EXPECT_EQ(LevelsUntilSettled(world), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(world.tutorial->dispatched.size(), 2u) << "the tutorial hears of the popup again once the bonus is in";
    EXPECT_EQ(parameter->rewards->size(), 2u) << "experience adds no reward";
    // The bonus is played on the screen and leaves the figure in the shown parameter as it was.
    EXPECT_EQ(parameter->expBonus, 0);

    world.screen.Signal<dungeon::AddBonusSoulFromWatchVodSignal>()->Dispatch(300);
    EXPECT_FALSE(world.Shown("DungeonWinBonusRewardContainer/Soul"));
    // Half a second in, the count must have left 20 and not yet reached 20 + 300 = 320. The 0.6 s
    // after it bring the total to 1.1 s, by which time the end value must stand.
    world.Seconds(0.5f);
    const std::string midway = world.Text("UserInfoContainer/Soul/Bonus/Value");
    EXPECT_NE(midway, "+  20");
    EXPECT_NE(midway, "+  320");
    world.Seconds(0.6f);
    EXPECT_EQ(world.Text("UserInfoContainer/Soul/Bonus/Value"), "+  320");
    EXPECT_EQ(parameter->rewards->size(), 2u) << "souls add no reward";

    EXPECT_TRUE(world.Shown("DungeonWinBonusRewardContainer/Equipment"));
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = EquipmentType::RING;
    piece.Rarity = Rarity::RARE;
    world.screen.Signal<dungeon::AddEquipmentFromWatchVodSignal>()->Dispatch(
        std::make_shared<const userdata::EquipmentConfigId>(piece));
    EXPECT_FALSE(world.Shown("DungeonWinBonusRewardContainer/Equipment"));
    // Unlike experience and souls, a granted piece joins the rewards of the shown run, so the list
    // grows from 2 to 3.
    ASSERT_EQ(parameter->rewards->size(), 3u);
    const auto& cells = Rewards(world).RewardItemViews();
    // Index 2 is the cell that was empty before the grant. The cell at index 1 holds a rare ring
    // too and must stay without the effect, so the highlight goes by place and not by kind.
    EXPECT_TRUE(cells.at(2)->Owner().ActiveSelf());
    EXPECT_NE(cells.at(2)->Owner().FindChild("EquipmentUpgradeFx"), nullptr) << "the new piece is highlighted";
    EXPECT_EQ(cells.at(1)->Owner().FindChild("EquipmentUpgradeFx"), nullptr);
}

// The double-reward offer over a preference store of the test's own.
class DoubleRewardPopupTest : public ::testing::Test {
protected:
    // The preferences are reached through static functions that keep a plain pointer to this
    // store. The fixture's members are built before SetUp runs and destroyed after TearDown, so
    // clearing the pointer there keeps it from outliving the store.
    void SetUp() override { helpers::PlayerPrefsX::SetStore(&store); }
    void TearDown() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    // Called once per test, with the reference kept. Bindings that the view should pick up have to
    // be made before this call.
    dungeon::DungeonWinBonusRewardPopup& Popup() {
        return world.screen.MakeView<dungeon::DungeonWinBonusRewardPopup>(
            dungeon::DungeonWinBonusRewardPopup::kTemplatePath);
    }
    static dungeon::ItemInfoList Items(int count) {
        dungeon::ItemInfoList items;
        for (int i = 0; i < count; ++i) items.push_back(std::make_shared<const userdata::ItemInfo>(Counted(ItemType::Soul, 1)));
        return items;
    }

    test_support::MemoryPreferenceStore store;
    WinScreenWorld world;
};

// Skip works as a toggle: the first call stores true, the second false. Showing the popup again in
// between proves that the mark is restored from the store.
TEST_F(DoubleRewardPopupTest, ItShowsItsRewardsAndTheSkipToggleKeepsItsChoice) {
    auto& popup = Popup();
    popup.Show(Items(3));
    ASSERT_EQ(popup.RewardItemViews().size(), 5u);
    std::vector<bool> shown;
    for (auto* cell : popup.RewardItemViews()) shown.push_back(cell->Owner().ActiveSelf());
    // Three rewards fill the first three of five cells and the rest are switched off, as in the
    // win popup.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_FALSE(popup.wg_activeSkip.Get()->ActiveSelf());

    popup.Skip();
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS));
    EXPECT_TRUE(popup.wg_activeSkip.Get()->ActiveSelf());
    popup.Show(Items(1));
    EXPECT_TRUE(popup.wg_activeSkip.Get()->ActiveSelf()) << "read back from the preferences";
    popup.Skip();
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS));
}

// The generic item keeps the parts its view binds: the double-reward cells
// have no stat badge, the win popup's cells do.
TEST_F(DoubleRewardPopupTest, EachCellKeepsOnlyThePartsItsViewBinds) {
    auto& popup = Popup();
    for (auto* cell : popup.RewardItemViews()) {
        world.screen.Tick();
        EXPECT_EQ(cell->Owner().FindChild("StatDiff"), nullptr);
        EXPECT_NE(cell->Owner().FindChild("Icon"), nullptr);
        EXPECT_NE(cell->sp_icon.Get(), nullptr);
    }
    // The same world now shows the win popup, whose cells are built from the same generic item.
    // Here the badge part must be present, and the view's link must point at that very child.
    world.ShowWin(WinRun{}, 1);
    for (auto* cell : Rewards(world).RewardItemViews()) {
        EXPECT_NE(cell->Owner().FindChild("StatDiff"), nullptr);
        EXPECT_EQ(cell->wg_statDiff.Get(), cell->Owner().FindChild("StatDiff"));
    }
}

TEST_F(DoubleRewardPopupTest, ItFadesInAMomentAfterItIsShown) {
    // In the tests that bind no runner of their own the popup is active as soon as Show returns.
    // With this one it waits until the test has stepped the runner far enough.
    test_support::SteppedRoutineRunner routines;
    // The shared pointer is built with an empty owner, so it carries the address of the local
    // runner without ever deleting it.
    world.screen.context.Injection().Bind<core::RoutineRunner>().ToValue(
        std::shared_ptr<core::RoutineRunner>(std::shared_ptr<void>(), &routines));
    auto& popup = Popup();
    popup.Show(Items(1));
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    // A tick counts 0.02 s, so 14 ticks make 0.28 s and two more make 0.32 s. The popup has to
    // appear between these two reads.
    for (int i = 0; i < 14; ++i) routines.Tick();
    EXPECT_FALSE(popup.Owner().ActiveSelf()) << "0.28 s";
    for (int i = 0; i < 2; ++i) routines.Tick();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "0.32 s";
}

// Claiming and closing are two steps: Claim sends the rewards out and leaves the popup open, and
// the answering signal closes it.
TEST_F(DoubleRewardPopupTest, ClaimingAsksForTheRewardsAndTheGrantClosesIt) {
    auto& popup = Popup();
    const auto items = Items(2);
    popup.Show(items);
    std::vector<dungeon::ItemInfoList> claimed;
    world.screen.Signal<dungeon::ReceiveX2ItemSignal>()->AddListener(
        [&claimed](const dungeon::ItemInfoList& rewards) { claimed.push_back(rewards); });
    popup.Claim();
    ASSERT_EQ(claimed.size(), 1u);
    // The list holds shared pointers, so equality means the same item objects and not copies with
    // equal contents.
    EXPECT_EQ(claimed[0], items);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    world.screen.Signal<dungeon::OnReceiveX2ItemSignal>()->Dispatch();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
