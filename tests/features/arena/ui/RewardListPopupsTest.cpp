/*
 * Checks the arena's reward lists: the rank wording of a row, then the season and promotion popups
 * filled from a small table. The rank texts are static functions and run without a world. The
 * popup tests swap in that table before a popup is made, choose a tier's tab and read the reused
 * row views. Requests for the chooser are recorded as strings, which tells the close button from
 * the back key.
 */
#include "features/arena/ui/RewardListPopups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/rewards/SeasonalRankRewards.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ui/RewardListItemView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/json/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "dungeon/ports/GameStaticData.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RewardListRowData;
using features::RewardListRowView;
using features::RewardPromotionListRowData;
using platform::ui::parts::TextOf;
using userdata::ArenaTier;

// Sets the two fields the rank text depends on and leaves the rewards at their defaults.
config::SeasonalRankRewardValue SeasonRow(const char* tier, int32_t rank) {
    config::SeasonalRankRewardValue row;
    row.tier = tier;
    row.rank = rank;
    return row;
}

config::PromotionRankRewardValue PromotionRow(const char* tier, int32_t rank) {
    config::PromotionRankRewardValue row;
    row.tier = tier;
    row.rank = rank;
    return row;
}

// The key's text, a blank and the number.
std::string Worded(const char* key, int number) { return av::LocalizationText::GetString(key, true) + " " + std::to_string(number); }

// Expected texts are built from the same localization keys the rows use, so the test checks which
// key and number are chosen and not the wording behind them.
TEST(ArenaRewardListRankTexts, NameTheRanksEachRowPaysFor) {
    struct Case {
        const char* name;
        config::SeasonalRankRewardValue row;
        // The row listed just above, if the case needs one; without it a null pointer is passed.
        std::optional<config::SeasonalRankRewardValue> before;
        const char* key;
        int number;
    };
    // Rank 0 has no number of its own and takes it from the row before: 10 after GOLD 10, 100
    // after CHAMPION 100. A champion's rank 100 without a row before counts from 100 - 1 = 99.
    for (const Case& c : {
             Case{"a division", SeasonRow("GOLD", 3), std::nullopt, "DIVISION", 3},
             Case{"every rank past the row before", SeasonRow("GOLD", 0), SeasonRow("GOLD", 10), "ARENA_REWARD_LIST_ROW_FORMAT_2", 10},
             Case{"a champion's first three places", SeasonRow("CHAMPION", 3), std::nullopt, "ARENA_RANK", 3},
             Case{"a champion's top places", SeasonRow("CHAMPION", 50), std::nullopt, "ARENA_REWARD_LIST_ROW_FORMAT_1", 50},
             Case{"a champion past the fiftieth place, counted from the place before", SeasonRow("CHAMPION", 100),
                  std::nullopt, "ARENA_REWARD_LIST_ROW_FORMAT_2", 99},
             Case{"a champion's rank-0 row follows its row before", SeasonRow("CHAMPION", 0), SeasonRow("CHAMPION", 100),
                  "ARENA_REWARD_LIST_ROW_FORMAT_2", 100},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardListRowData::RankText(c.row, c.before ? &*c.before : nullptr), Worded(c.key, c.number));
    }
    // A named object, because its address is needed below and a temporary has none to take.
    const config::PromotionRankRewardValue tenth = PromotionRow("GOLD", 10);
    EXPECT_EQ(RewardPromotionListRowData::RankText(PromotionRow("GOLD", 2), nullptr), Worded("DIVISION", 2));
    // Promotion rows use the plain rank key for a champion even at 60, where a season row would
    // change to a range wording.
    EXPECT_EQ(RewardPromotionListRowData::RankText(PromotionRow("CHAMPION", 60), nullptr), Worded("ARENA_RANK", 60));
    EXPECT_EQ(RewardPromotionListRowData::RankText(PromotionRow("GOLD", 0), &tenth), Worded("ARENA_REWARD_LIST_ROW_FORMAT_2", 10));
}

// Gold holds twelve season rows (divisions 1 to 11 and one of rank 0) paying
// 500 crystals and two rune cards, and two promotion rows of rank ids 21
// and 22.
std::string RewardTable() {
    // The two season tables share their keys: values holds how much a row pays, ids holds which
    // item it is. Crystals need no id, so they appear in values alone.
    platform::json::Json values = platform::json::Json::object();
    platform::json::Json ids = platform::json::Json::object();
    // Rank 0 is written first, yet the list test expects Division 1 on top. The order of writing
    // is not the order shown.
    for (int rank = 0; rank <= 11; ++rank) {
        const std::string key = fmt::format("g{0}", rank);
        values[key] = {{"tier", "GOLD"}, {"rank", rank}, {"crystal", 500}, {"runeCard", 2}};
        ids[key] = {{"tier", "GOLD"}, {"rank", rank}, {"runeCard", 1}};
    }
    platform::json::Json table = {
        {"constant", {{"1", {{"staminaRequire", 1}}}}},
        {"seasonalRewardsValue_0", values},
        {"seasonalRewardsId_0", ids},
        {"PromotionArenaRankReward",
         {{"a", {{"tier", "GOLD"}, {"rank", 1}, {"RankID", 22}, {"crystalID", 80}}},
          {"b", {{"tier", "GOLD"}, {"rank", 2}, {"RankID", 21}, {"crystalID", 70}}}}}};
    return platform::json::Dump(table);
}

// The shipped reward lists over that table in the game's application
// context; the chooser the close button opens is counted.
class ArenaRewardListPopups : public testing::Test {
protected:
    void SetUp() override {
        // The table has to be in place before a popup fills its rows from it.
        world.Get<dungeon::GameStaticData>().GetConfigManager()->MapConfig<config::ArenaConfig>(RewardTable());
        // Without this the command would also answer the signal, next to the recorder below.
        world.Commands().Unbind<features::ShowArenaRankRewardConfirmPopupSignal>();
        world.Get<features::ShowArenaRankRewardConfirmPopupSignal>().AddListener(
            [this](const features::ShowConfirmWithArenaRankRewardsParameter& p) { choosers.push_back(p.content); });
    }
    template <class P>
    P& Make() {
        // Each popup type brings its own template path, and the component must sit on the
        // template's root because it is dereferenced unchecked.
        return *dungeon::InstantiateUnderPopupCamera(world.Scene(), world.Get<core::ResourcesLoader>(), helpers::PopupCamera::UI_2,
                                                     P::kTemplatePath)
                    .template GetComponent<P>();
    }
    // Looks at a row's own switch and not at its parents, so rows still count while the popup
    // itself is hidden.
    static int ShownRows(const features::RewardListPopupBase& popup) {
        int shown = 0;
        for (const RewardListRowView* row : popup.rowViews) shown += row->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    ui_test::ShellWorld world;
    // The text of each chooser request in order; its size also tells how often the chooser was
    // asked for.
    std::vector<std::string> choosers;
};

TEST_F(ArenaRewardListPopups, ASeasonListShowsATiersFirstTenRowsTintedByPlace) {
    auto& popup = Make<features::RewardListPopup>();
    popup.Show(1);
    world.Frames(1);
    // The ten row views exist even when a tier pays nothing. Rows are switched on and off, not
    // created per tab.
    ASSERT_EQ(popup.rowViews.size(), 10u);
    EXPECT_EQ(ShownRows(popup), 0) << "bronze opens first, and this table pays nothing there";
    popup.SelectTab(ArenaTier::GOLD);
    EXPECT_EQ(ShownRows(popup), 10) << "the eleventh row and the row of rank 0 are not shown";
    EXPECT_EQ(TextOf(popup.rowViews[0]->lb_rank), "Division 1");
    EXPECT_EQ(TextOf(popup.rowViews[9]->lb_rank), "Division 10");
    // The tint goes by the row's index in the list, not by its rank field, so it is compared with
    // RankColor of the same index.
    for (int i = 0; i < 4; ++i) {
        const auto* label = platform::ui::parts::ComponentOf<platform::ui::Label>(popup.rowViews[static_cast<std::size_t>(i)]->lb_rank);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->color, RewardListRowView::RankColor(i)) << i;
    }
    EXPECT_EQ(RewardListRowView::RankColor(0), (platform::engine::Color{1.0f, 50.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(RewardListRowView::RankColor(7), (platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    const std::vector<features::RewardListItemView*>& items = popup.rowViews[0]->items;
    // Guards the three indexes below; the row has more item views than the two rewards it pays.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(TextOf(items[0]->lb_quantity), "x2") << "the rune cards";
    EXPECT_EQ(TextOf(items[1]->lb_quantity), "") << "one lot of crystals";
    // The amount of crystals goes into the name, while the two rune cards are counted in the
    // quantity label.
    EXPECT_EQ(TextOf(items[1]->lb_name), "[b]500[/b]");
    // The row pays two kinds of reward, so the third item view is switched off.
    EXPECT_FALSE(items[2]->Owner().ActiveSelf());

    // Closing hides the list and asks for the chooser once.
    popup.Close();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(choosers, (std::vector<std::string>{"Which rewards would you like to see?"}));
    // The hidden popup is shown again, not made anew, so the recorder still holds the one request
    // from Close.
    popup.Show(1);
    popup.ExecuteBack();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(choosers.size(), 1u) << "the back key only hides the list";
}

TEST_F(ArenaRewardListPopups, APromotionRowIsMarkedWhenItsRankIdIsInTheRecordWhateverItSays) {
    // The id is recorded with false on purpose: the mark must follow from the id being in the
    // record, not from the stored flag.
    world.Hero().GetDuelArenaData().AddToPromotionRewardDataDict(22, false);
    auto& popup = Make<features::RewardArenaPromotionRankPopup>();
    popup.Show();
    popup.SelectTab(ArenaTier::GOLD);
    ASSERT_EQ(ShownRows(popup), 2);
    // Rank 1 carries id 22 and lands in row 0, so it is the marked one; rank 2 with id 21 isn't in
    // the record and stays unmarked.
    EXPECT_EQ(TextOf(popup.rowViews[0]->lb_rank), "Division 1") << "rank id 22 first";
    EXPECT_TRUE(popup.rowViews[0]->wg_received.Get()->ActiveSelf());
    EXPECT_FALSE(popup.rowViews[1]->wg_received.Get()->ActiveSelf());
    // Silver has no rows in the table, so changing tabs must also switch off the two rows gold had
    // filled.
    popup.SelectTab(ArenaTier::SILVER);
    EXPECT_EQ(ShownRows(popup), 0);
}

}  // namespace GAME_FILE_LOCAL
