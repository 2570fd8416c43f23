#include "features/raidboss/RaidUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/json/Json.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using config::RaidBossConfig;
using config::ScenarioDifficulty;
using features::RaidTypeExtends;
using features::RaidUtils;
using userdata::ItemType;
using userdata::RaidDifficulty;

// Lab 1 is current; its NORMAL milestones scale 1, 1.25 and 2.5 at 0, 1000
// and 5000 kills. Season 1's NORMAL brackets end at ranks 1, 3, 10 and the
// last one.
constexpr const char* kRaidTable = R"({
    "constants": {"0": {"highestDifficulty": "HELL", "currentLabId": 1, "maxDailyEntry": 5}},
    "rooms": {
        "600": {"id": 600, "mapId": 2, "difficulty": "NORMAL", "limitTryPerDay": 9},
        "601": {"id": 601, "mapId": 1, "difficulty": "NORMAL", "limitTryPerDay": 3, "baseGlobalKill": 500},
        "602": {"id": 602, "mapId": 1, "difficulty": "HARD", "limitTryPerDay": 2}},
    "globalKillRewards": {
        "a": {"rewardId": 1, "difficulty": "NORMAL", "killThreshold": 0, "rewardScale": 1.0, "checkpointRewardScale": 1.0},
        "b": {"rewardId": 2, "difficulty": "NORMAL", "killThreshold": 1000, "rewardScale": 1.25,
              "checkpointRewardQuantity": 2, "checkpointRewardScale": 1.0},
        "c": {"rewardId": 3, "difficulty": "NORMAL", "killThreshold": 5000, "minRequireKill": 3, "rewardScale": 2.5,
              "checkpointRewardQuantity": 1, "checkpointRewardScale": 5.0}},
    "rewards_NORMAL": {
        "x": {"rank": 1, "id": 7, "rewardType": "Crystal", "configId": 0, "quantity": 10},
        "y": {"rank": 2, "id": 1, "rewardType": "Crystal", "configId": 0, "quantity": 99},
        "z": {"rank": 1, "id": 5, "rewardType": "Soul", "configId": 0, "quantity": 625},
        "w": {"rank": 1, "id": 3, "rewardType": "CraftingMaterial", "configId": 40, "quantity": 3}},
    "seasonalRewardsValue_1": {
        "n1": {"difficulty": "NORMAL", "lowestRank": 1, "crystal": 3, "soul": 1, "equipmentCard": 4},
        "n3": {"difficulty": "NORMAL", "lowestRank": 3, "crystal": 30},
        "n10": {"difficulty": "NORMAL", "lowestRank": 10, "crystal": 20},
        "nLast": {"difficulty": "NORMAL", "lowestRank": -1, "crystal": 1}},
    "seasonalRewardsId_1": {
        "n1": {"difficulty": "NORMAL", "lowestRank": 1, "equipmentCard": 31},
        "n3": {"difficulty": "NORMAL", "lowestRank": 3}, "n10": {"difficulty": "NORMAL", "lowestRank": 10},
        "nLast": {"difficulty": "NORMAL", "lowestRank": -1}}})";

// Takes the text as an argument so that a test can load an edited copy. The text is used twice,
// parsed for the creation and raw for OnMapValue.
std::shared_ptr<RaidBossConfig> LoadRaidTable(const std::string& text) {
    auto table = std::static_pointer_cast<RaidBossConfig>(RaidBossConfig::Type().create(platform::json::Parse(text)));
    table->OnMapValue(text);
    return table;
}

// GoogleTest builds a new fixture object for each test, so a table is not carried from one test to
// the next.
class RaidRules : public testing::Test {
protected:
    std::shared_ptr<RaidBossConfig> table = LoadRaidTable(kRaidTable);
};

TEST(RaidTypeExtendsTest, TheTwoScalesMeetOneToOneAndStrayNumbersReadAsNormal) {
    struct Case {
        int32_t scenario;
        int32_t raid;
    };
    // The scenario scale starts at 0 and the raid scale at 1, so raid = scenario + 1. That is why
    // raid 0 below is a stray number while scenario 0 is a valid one.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}}) {
        EXPECT_EQ(RaidTypeExtends::ConvertToRaidDifficulty(static_cast<ScenarioDifficulty>(c.scenario)),
                  static_cast<RaidDifficulty>(c.raid));
        EXPECT_EQ(RaidTypeExtends::ConvertToScenarioDifficulty(static_cast<RaidDifficulty>(c.raid)),
                  static_cast<ScenarioDifficulty>(c.scenario));
    }
    EXPECT_EQ(RaidTypeExtends::ConvertToRaidDifficulty(static_cast<ScenarioDifficulty>(7)), RaidDifficulty::Normal);
    EXPECT_EQ(RaidTypeExtends::ConvertToScenarioDifficulty(static_cast<RaidDifficulty>(0)), ScenarioDifficulty::NORMAL);
    EXPECT_EQ(RaidTypeExtends::ConvertToScenarioDifficulty(static_cast<RaidDifficulty>(9)), ScenarioDifficulty::NORMAL);
}

TEST_F(RaidRules, TheCurrentLabsRoomsAndTheOpenDifficultiesDecideTheCounters) {
    EXPECT_EQ(RaidUtils::GetAvailableDifficulties(*table),
              (std::vector<RaidDifficulty>{RaidDifficulty::Normal, RaidDifficulty::Hard, RaidDifficulty::Hell}));
    std::string insane = kRaidTable;
    // HELL stands once in the text, as the highest difficulty, and 4 is its length. Raising it to
    // INSANE opens the fourth difficulty.
    insane.replace(insane.find("HELL"), 4, "INSANE");
    EXPECT_EQ(RaidUtils::GetAvailableDifficulties(*LoadRaidTable(insane)).size(), 4u);

    // Rooms 600 and 601 are both NORMAL. currentLabId 1 picks the one with mapId 1, so the limit
    // is 3 and not 9.
    EXPECT_EQ(RaidUtils::GetMaxEntryCount(*table, RaidDifficulty::Normal), 3) << "lab 2's room is not current";
    EXPECT_EQ(RaidUtils::GetMaxEntryCount(*table, RaidDifficulty::Hard), 2);
    EXPECT_EQ(RaidUtils::GetMaxEntryCount(*table, RaidDifficulty::Hell), 0) << "no room";
    EXPECT_EQ(RaidUtils::GetBaseKill(*table, RaidDifficulty::Normal), 500);

    userdata::MainCharacterData hero;
    RaidUtils::ValidateRaidEntry(*table, hero);
    userdata::RaidData& raid = hero.GetRaidData();
    EXPECT_EQ(raid.DailyEntryRemaining(), 5);
    // 0 is passed and 2 comes back: validation has already made the entry from the table, and the
    // argument does not replace its maximum.
    EXPECT_EQ(raid.GetEntryData(RaidDifficulty::Hard, 0).maxKey, 2);
    // An open difficulty gets an entry even without a room, with a limit of 0. One above the
    // highest difficulty gets none.
    EXPECT_TRUE(raid.entries.Contains("Hell"));
    EXPECT_FALSE(raid.entries.Contains("Insane"));
}

TEST(RaidSeasonTextsTest, SeasonsShareOneNameSetAndCountInFours) {
    struct Case {
        int32_t seasonCount;
        const char* name;
        const char* icon;
    };
    // The numeral and icon follow (n - 1) mod 4 + 1: season 5 gives 1 and season 8 gives 4. Season
    // 0 has no numeral, so its name ends in the bare space, and its icon is 0. The background is
    // the same for all of them.
    for (const Case& c : {Case{1, "RAID_SEASON_1_NAME I", "icon_season_1"}, Case{4, "RAID_SEASON_1_NAME IV", "icon_season_4"},
                          Case{5, "RAID_SEASON_1_NAME I", "icon_season_1"}, Case{8, "RAID_SEASON_1_NAME IV", "icon_season_4"},
                          Case{0, "RAID_SEASON_1_NAME ", "icon_season_0"}}) {
        EXPECT_EQ(RaidUtils::GetCurrentSeasonName(c.seasonCount), c.name) << c.seasonCount;
        EXPECT_EQ(RaidUtils::SeasonIconName(c.seasonCount), c.icon) << c.seasonCount;
        EXPECT_EQ(RaidUtils::SeasonBgName(c.seasonCount), "icon_raid_seasonBg_1") << c.seasonCount;
    }
}

TEST_F(RaidRules, RankPicturesFollowTheNormalBracketsAndLabelsShowTheRank) {
    struct Case {
        int32_t rank;
        const char* sprite;
    };
    // A rank takes the picture of the first bracket whose lowest rank it does not exceed: 2 falls
    // in the bracket ending at 3. Past 10 the open last bracket gives the default picture, and
    // ranks below 1 count as unranked.
    for (const Case& c : {Case{0, "raid_unrank"}, Case{-1, "raid_unrank"}, Case{1, "raid_rank_1"}, Case{2, "raid_rank_3"},
                          Case{10, "raid_rank_10"}, Case{11, "raid_rank_default"}}) {
        EXPECT_EQ(RaidUtils::RaidRankIconName(*table, 1, c.rank), c.sprite) << c.rank;
    }
    EXPECT_EQ(RaidUtils::RaidRankName(0), "RAID_UNRANK");
    // The label shows the rank itself, not its bracket.
    EXPECT_EQ(RaidUtils::RaidRankName(25), "25");
}

TEST_F(RaidRules, SeasonalRewardsShrinkWithTheGlobalProgressButNeverBelowOne) {
    struct Case {
        int32_t globalKill;
        int32_t rank;
        int32_t crystals;
        int32_t souls;  // -1: no souls in that bracket
    };
    // Scales over the top 2.5: 0.4 from 0 kills, 0.5 from 1000, 1 from 5000.
    for (const Case& c : {Case{1000, 1, 1, 1}, Case{5000, 1, 3, 1}, Case{99999, 1, 3, 1}, Case{0, 10, 8, -1}, Case{999, 7, 8, -1},
                          Case{0, 50, 1, -1}}) {
        const auto items = RaidUtils::GetSeasonalRewardsByGlobalProgress(*table, RaidDifficulty::Normal, 1, c.rank, c.globalKill);
        // Left empty when the bracket has no such item, which the checks read as -1 and so keep
        // apart from an amount of 0.
        std::optional<int32_t> crystals, souls;
        for (const auto& item : items) {
            if (item.type == ItemType::Crystal) crystals = item.value;
            if (item.type == ItemType::Soul) souls = item.value;
        }
        EXPECT_EQ(crystals.value_or(-1), c.crystals) << c.globalKill << " kills, rank " << c.rank;
        EXPECT_EQ(souls.value_or(-1), c.souls) << c.globalKill << " kills, rank " << c.rank;
    }
    // An unranked hero gets nothing, not the last bracket's reward.
    EXPECT_TRUE(RaidUtils::GetSeasonalRewardsByGlobalProgress(*table, RaidDifficulty::Normal, 1, -1, 0).empty());
    // HARD has no milestone rows: its amounts stay as the table has them.
    EXPECT_DOUBLE_EQ(RaidUtils::GlobalProgressRatio(*table, RaidDifficulty::Hard, 100), 1.0);
}

TEST_F(RaidRules, MilestonesAreReachedByThresholdAndShownWithTheBaseKills) {
    struct Case {
        int32_t globalKill;
        int32_t rewardId;  // 0: none
    };
    // The highest threshold not above the kills wins, and meeting it exactly is enough: 999 is
    // still milestone 1, 1000 is milestone 2.
    for (const Case c : {Case{0, 1}, Case{999, 1}, Case{1000, 2}, Case{4999, 2}, Case{5000, 3}}) {
        const auto* row = RaidUtils::GetGlobalReward(*table, RaidDifficulty::Normal, c.globalKill);
        EXPECT_EQ(row ? row->rewardId : 0, c.rewardId) << c.globalKill;
    }
    EXPECT_EQ(RaidUtils::GetGlobalReward(*table, RaidDifficulty::Hard, 10), nullptr);
    const auto checkpoints = RaidUtils::GetAvailableCheckpointRewards(*table, RaidDifficulty::Normal);
    // Milestone 1 has no checkpointRewardQuantity in the table and is left out.
    ASSERT_EQ(checkpoints.size(), 2u);
    EXPECT_EQ(checkpoints[0]->rewardId, 2);
    EXPECT_EQ(checkpoints[1]->rewardId, 3);

    RaidBossConfig::GlobalReward mark;
    struct Text {
        int32_t baseKill;
        int32_t threshold;
        const char* text;
    };
    // The text shows threshold plus base kills in thousands: 1000 + 500 gives 1.5K. A whole number
    // drops its decimal, as in 12K, and zero keeps the K.
    for (const Text& t : {Text{500, 1000, "1.5K"}, Text{0, 12000, "12K"}, Text{0, 1500, "1.5K"}, Text{0, 0, "0K"}}) {
        mark.killThreshold = t.threshold;
        EXPECT_EQ(RaidUtils::GlobalKillFormat(mark, t.baseKill), t.text) << t.baseKill << " + " << t.threshold;
    }
}

TEST_F(RaidRules, MilestoneItemsAreTheFirstPlaceRowsScaledByTheirCheckpoint) {
    struct Item {
        ItemType type;
        int32_t value;
        int32_t quantity;
    };
    // Dereferences the row it looks up, so the id must be in the table.
    const auto itemsOf = [&](int32_t rewardId) {
        std::vector<Item> items;
        for (const auto& item : RaidUtils::GenerateGlobalRewards(*table, *table->GetGlobalReward(ScenarioDifficulty::NORMAL, rewardId)))
            items.push_back({item.type, item.value, item.quantity});
        return items;
    };
    // Milestone 2: two rows by id at 1 / 2.5; 625 souls x 0.4 = 250 rounds to 300.
    const auto second = itemsOf(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].type, ItemType::CraftingMaterial);
    // First-place rows are taken by ascending id, 3, 5, 7, and checkpointRewardQuantity 2 stops
    // after two. The material row gives 3 x 0.4 = 1.2, rounded to 1. A material's amount is in
    // `quantity`, while souls and crystals have theirs in `value`.
    EXPECT_EQ(second[0].quantity, 1);
    EXPECT_EQ(second[1].type, ItemType::Soul);
    EXPECT_EQ(second[1].value, 300);
    // Milestone 3: one row at 5 / 2.5.
    const auto third = itemsOf(3);
    ASSERT_EQ(third.size(), 1u);
    // The checkpoint scale may exceed the top one: 5.0 / 2.5 = 2, so 3 materials become 6. The
    // count of 1 keeps only the row with the lowest id.
    EXPECT_EQ(third[0].quantity, 6);
    // Milestone 1 pays no checkpoint count: every first-place row, 10
    // crystals x 0.4 = 4.
    const auto first = itemsOf(1);
    // The rank 2 row with 99 crystals stays out, although its id is the lowest of all.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2].type, ItemType::Crystal);
    EXPECT_EQ(first[2].value, 4);
}

TEST_F(RaidRules, RewardRowsShowTheirBracketAndTheReachedBonus) {
    userdata::MainCharacterData hero;
    const auto* top = table->GetSeasonalRankRewardValue(ScenarioDifficulty::NORMAL, 1, 1);
    // Rank 99 lies beyond the bracket ending at 10 and so finds the open last row.
    const auto* last = table->GetSeasonalRankRewardValue(ScenarioDifficulty::NORMAL, 1, 99);
    EXPECT_EQ(features::RaidSeasonalRewardRowData(*table, *top, 1, hero).GetRankText(), "RAID_SEASONAL_REWARD_TOP");
    // Set after the first row was checked, whose header shows no bonus because no kills were
    // counted yet. 1000 kills reach the scale 1.25, shown as +25%.
    hero.GetRaidData().SetGlobalKill(RaidDifficulty::Normal, 1000);
    const features::RaidSeasonalRewardRowData bonus(*table, *last, 1, hero);
    EXPECT_EQ(bonus.GetRankText(), "RAID_SEASONAL_REWARD_LAST_ROW (+25%)");
    ASSERT_EQ(bonus.GetRewards().size(), 1u);
    // 1 crystal x 0.5 is lifted to 1, the same floor as in the seasonal amounts.
    EXPECT_EQ(bonus.GetRewards()[0].value, 1);

    const features::RaidGlobalRewardRowData milestone(*table, *table->GetGlobalReward(ScenarioDifficulty::NORMAL, 2), 1, 500);
    EXPECT_EQ(milestone.GetRankText(), "RAID_GLOBAL_REWARD_ROW_HEADER");
    EXPECT_EQ(milestone.GetRewards().size(), 2u);
}

// Rolls that mark what they roll with the random id asked for (a pet's
// visual, a piece's skill level, a rune's collect id); id 0 finds no row.
features::RandomRewardRolls MarkingRolls(std::vector<std::string>& asked) {
    features::RandomRewardRolls rolls;
    // Notes the request before deciding, so a roll that finds no row still shows in `asked`. The
    // lambdas hold a reference to that list, which must outlive them.
    rolls.pet = [&asked](int32_t id) -> std::optional<userdata::PetConfigId> {
        asked.push_back("pet " + std::to_string(id));
        if (id == 0) return std::nullopt;
        userdata::PetConfigId pet;
        pet.visualId = id;
        return pet;
    };
    rolls.equipment = [&asked](int32_t id) -> std::optional<userdata::EquipmentConfigId> {
        asked.push_back("equipment " + std::to_string(id));
        if (id == 0) return std::nullopt;
        userdata::EquipmentConfigId piece;
        piece.skillLevel = id;
        return piece;
    };
    rolls.rune = [&asked](int32_t id) -> std::optional<userdata::Rune> {
        asked.push_back("rune " + std::to_string(id));
        if (id == 0) return std::nullopt;
        // The roll is given only the id, so the row's quantity can reach the rune's count only
        // afterwards, in the conversion.
        return userdata::Rune::WithInitialCount(id, 1, userdata::RuneType::OFFENSE, userdata::RuneRarity::DAMAGED);
    };
    return rolls;
}

TEST(RaidBattleRewardToItemTest, RandomKindsAreRolledNowAndKeepTheRowsRandomId) {
    struct Case {
        const char* rewardType;
        int32_t configId;
        std::string asked;  // empty: nothing is rolled
        bool paid;
        ItemType type;
        int32_t value;
        int32_t quantity;
        int32_t rolledMark;  // the mark the rolled item carries; 0 for none
        int32_t runeCount;   // 0 when the item carries no rune
    };
    // Each row has quantity 3. A random pet or piece comes as a single item, random runes as one
    // stack that counts 3, and fixed kinds keep the 3 as their quantity. In all paid cases `value`
    // holds the row's configId.
    const Case cases[] = {
        {"RandomPet", 12, "pet 12", true, ItemType::Pet, 12, 1, 12, 0},
        {"RandomEquipment", 31, "equipment 31", true, ItemType::Equipment, 31, 1, 31, 0},
        // One stack of the row's three runes.
        {"RandomRune", 2, "rune 2", true, ItemType::Rune, 2, 1, 2, 3},
        {"RandomPet", 0, "pet 0", false, ItemType::Pet, 0, 0, 0, 0},
        {"RandomRune", 0, "rune 0", false, ItemType::Rune, 0, 0, 0, 0},
        {"Crystal", 25, "", true, ItemType::Crystal, 25, 3, 0, 0},
        {"CraftingMaterial", 40, "", true, ItemType::CraftingMaterial, 40, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rewardType) + " " + std::to_string(c.configId));
        std::vector<std::string> asked;
        RaidBossConfig::BattleReward row;
        row.id = 9;
        row.rewardType = c.rewardType;
        row.configId = c.configId;
        row.quantity = 3;
        const auto item = RaidUtils::ConvertBattleRewardToItemInfo(MarkingRolls(asked), row);
        // Compared before the payment, so a fixed kind that asked for a roll, or a random one that
        // asked twice, fails here.
        EXPECT_EQ(asked, c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
        ASSERT_EQ(item.has_value(), c.paid);
        // An unpaid case ends here; the item fields in its row are fillers that nothing reads.
        if (!item) continue;
        EXPECT_EQ(item->type, c.type);
        EXPECT_EQ(item->value, c.value);
        EXPECT_EQ(item->quantity, c.quantity);
        // An item carries at most one of the three in these cases, so the first one set names the
        // mark.
        const int32_t mark = item->PetConfigId        ? item->PetConfigId->visualId
                             : item->EquipmentConfigId ? item->EquipmentConfigId->skillLevel
                             : item->Rune              ? item->Rune->collectId
                                                       : 0;
        EXPECT_EQ(mark, c.rolledMark);
        EXPECT_EQ(item->Rune ? item->Rune->count() : 0, c.runeCount);
    }
}

TEST(RaidBattleRewardToItemTest, ARandomKindWithoutItsRollPaysNothing) {
    RaidBossConfig::BattleReward row;
    row.rewardType = "RandomEquipment";
    row.configId = 31;
    row.quantity = 1;
    // The row has the same id that rolls fine above; what is missing is the function itself. The
    // conversion returns nothing instead of calling an empty one.
    EXPECT_FALSE(RaidUtils::ConvertBattleRewardToItemInfo(features::RandomRewardRolls{}, row).has_value());
}

TEST(RaidKickOutTest, TheErrorPopupBringsThePlayerBackToTheChallengeMap) {
    services::ShowErrorPopupSignal errorPopup;
    auto challengeMap = std::make_shared<ui::ShowChallengeMapPopupSignal>();
    std::optional<services::ShowErrorPopupParameter> shown;
    int mapShown = 0;
    // Keeps the whole parameter, so that the button's action can be run later as a click would.
    errorPopup.AddListener([&](services::ShowErrorPopupParameter parameter) { shown = std::move(parameter); });
    challengeMap->AddListener([&] { ++mapShown; });
    RaidUtils::KickOut(errorPopup, challengeMap, features::StatusCode::ERROR_SEASON_UNDER_TRANSITION, "server words");
    ASSERT_TRUE(shown.has_value());
    // Built from the status code's name and number; the server's own words do not appear in it.
    EXPECT_EQ(shown->content, "ARENA_REQUEST_ERROR_SEASON_UNDER_TRANSITION (111)");
    EXPECT_EQ(shown->btnText, "BTN_OK");
    EXPECT_TRUE(shown->hidePopupAfterClick);
    // The map waits for the click: KickOut itself opens nothing but the popup.
    EXPECT_EQ(mapShown, 0);
    ASSERT_TRUE(shown->onClick);
    shown->onClick();
    EXPECT_EQ(mapShown, 1);
}

TEST(RaidUnlockTest, TheFeatureOpensOnceAndLightsItsBadgesOnce) {
    test_support::MemoryPreferenceStore preferences;
    // The store is shared by the whole program and points at a local object, so it must be taken
    // back before this test returns. The checks in between are EXPECTs, which let the last line
    // run even after a failure; an ASSERT would return early.
    helpers::PlayerPrefsX::SetStore(&preferences);
    using helpers::PlayerPrefsX;
    userdata::RaidData raid;
    EXPECT_FALSE(RaidUtils::CheckUnlockRaid(raid, false));
    EXPECT_FALSE(raid.hasUnlock);
    EXPECT_FALSE(PlayerPrefsX::GetBool(PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY));
    // True is returned only on the call that opens the feature. The refused call before it has
    // changed neither the flag nor the badges.
    EXPECT_TRUE(RaidUtils::CheckUnlockRaid(raid, true));
    EXPECT_TRUE(raid.hasUnlock);
    EXPECT_TRUE(PlayerPrefsX::GetBool(PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY));
    EXPECT_TRUE(PlayerPrefsX::GetBool(PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY));
    // Opening the challenge map clears its badge; a second check lights nothing.
    PlayerPrefsX::SetBool(PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, false);
    // hasUnlock is already set, so the badge cleared above stays cleared.
    EXPECT_FALSE(RaidUtils::CheckUnlockRaid(raid, true));
    EXPECT_FALSE(PlayerPrefsX::GetBool(PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY));
    helpers::PlayerPrefsX::SetStore(nullptr);
}

}  // namespace GAME_FILE_LOCAL
