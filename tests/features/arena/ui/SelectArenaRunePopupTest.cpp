/*
 * Checks the rune choice at three levels: the draw of an offer from a table, the text a card shows
 * for a rune, and the popup running frame by frame. The fixture gives the popup a table and a ten
 * second countdown, then calls Show with a callback that writes the reported rune type into picks.
 * The popup tests move time on by frames or seconds and read the countdown label, hasSelect and
 * picks separately, because a pick and its report happen at different moments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "features/arena/ui/SelectArenaRunePopup.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using features::SelectArenaRunePopup;

// The text keys are built from the type, so "POWER" gives ARENA_RUNE_POWER_NAME and
// ARENA_RUNE_POWER_DESC. The icon is the same whatever the type, so tests tell runes apart by
// runeType.
config::ArenaRuneInfo Rune(const char* type, double power = 0.2, double duration = 15) {
    config::ArenaRuneInfo rune;
    rune.runeType = type;
    rune.runePower = power;
    rune.runeDuration = duration;
    rune.nameLocalize = std::string("ARENA_RUNE_") + type + "_NAME";
    rune.descLocalize = std::string("ARENA_RUNE_") + type + "_DESC";
    rune.icon = "rune_power";
    return rune;
}

// Four rows for an offer of three: a draw has to leave one out, and the types differ, so a
// repeated type means a repeated row.
const std::vector<config::ArenaRuneInfo> kTable{Rune("POWER"), Rune("ARCANE"), Rune("HASTE"), Rune("HEALTH")};

TEST(ArenaRuneOfferTest, ThreeDifferentRunesOfTheTableAreOffered) {
    // Fixed seeds make the forty draws repeatable, and the seed in the message tells which one to
    // replay. The set drops repeated types, so a size of 3 means three different runes.
    for (int32_t seed = 0; seed < 40; ++seed) {
        platform::engine::Random random(seed);
        const std::vector<config::ArenaRuneInfo> offered = SelectArenaRunePopup::Offer(kTable, random);
        ASSERT_EQ(offered.size(), 3u);
        std::set<std::string> types;
        for (const auto& rune : offered) types.insert(rune.runeType);
        EXPECT_EQ(types.size(), 3u) << "seed " << seed;
    }
    platform::engine::Random random(1);
    // Two rows cannot fill three different places; the draw has to throw instead of repeating a
    // rune or returning a short offer.
    EXPECT_THROW(SelectArenaRunePopup::Offer({Rune("POWER"), Rune("HASTE")}, random), core::InvalidOperationError);
}

TEST(ArenaRuneViewTest, TheDescriptionReadsThePowerInHundredthsAndTheDuration) {
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    struct Case {
        double power;
        double duration;
        const char* shown;
    };
    // A power of 0.255 is 25.5 hundredths and is shown as 25, so the fraction is cut off and not
    // rounded up. A duration keeps its fraction, as 12.5 shows.
    for (const Case& c : {Case{0.25, 15, "+25% attack for 15 s"}, Case{0.255, 15, "+25% attack for 15 s"},
                          Case{0.2, 12.5, "+20% attack for 12.5 s"}})
        EXPECT_EQ(features::ArenaRuneView::Description(Rune("POWER", c.power, c.duration)), c.shown) << c.power;
    config::ArenaRuneInfo broken = Rune("POWER");
    broken.descLocalize = "ARENA_CHOOSE_RUNE";
    EXPECT_EQ(features::ArenaRuneView::Description(broken), "Choose a rune") << "a text without places reads as it is";
}

// The popup made from its shipped template in the game's application
// context, on its 20 ms frames, counting down from 10 seconds.
class SelectArenaRunePopupTest : public testing::Test {
protected:
    void SetUp() override {
        auto& object = dungeon::InstantiateUnderPopupCamera(world.Scene(), world.Get<core::ResourcesLoader>(),
                                                            helpers::PopupCamera::UI_1, SelectArenaRunePopup::kTemplatePath);
        popup = object.GetComponent<SelectArenaRunePopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->arenaRuneViews.size(), 3u);
        // Both are set before Show, so that the offer is drawn from kTable and the label starts at
        // 10.
        popup->runeTable = kTable;
        popup->timeToAutoSelectRune = 10;
        popup->Show([this](const config::ArenaRuneInfo& rune) { picks.push_back(rune.runeType); });
    }
    std::string Countdown() const { return platform::ui::parts::TextOf(popup->lb_time); }

    ui_test::ShellWorld world;
    // Borrowed from the scene inside world, not owned. Tests still read it after the popup closes,
    // since closing makes the object inactive and leaves it in place.
    SelectArenaRunePopup* popup = nullptr;
    std::vector<std::string> picks;
};

TEST_F(SelectArenaRunePopupTest, TheCountdownReadsTenToOneThenOneOfTheOfferIsPicked) {
    std::vector<std::string> shown;
    // 500 frames of 20 ms make up the 10 seconds. The loop ends early at the pick, and the bound
    // keeps a popup that does not pick from hanging the run.
    for (int frame = 0; frame < 500 && !popup->hasSelect; ++frame) {
        world.Frames(1);
        // Stores the label when it differs from the last one, so the many frames that read "9"
        // leave a single entry and the list becomes the sequence a player sees.
        if (shown.empty() || shown.back() != Countdown()) shown.push_back(Countdown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(picks.empty()) << "the popup closes a second after the pick";
    // One second of delay and five frames of margin.
    world.Seconds(1.1f);
    ASSERT_EQ(picks.size(), 1u);
    bool offered = false;
    // The test does not know which card the popup takes, so it asks that the reported type be
    // among those offered.
    for (const auto& rune : popup->runeInfos) offered = offered || rune.runeType == picks.front();
    EXPECT_TRUE(offered) << picks.front();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    world.Seconds(2.0f);
    EXPECT_EQ(picks.size(), 1u) << "reported once";
}

TEST_F(SelectArenaRunePopupTest, ATapStopsTheCountdownAndReportsThatCard) {
    world.Seconds(3.0f);
    features::ArenaRuneView& second = *popup->arenaRuneViews[1];
    const std::string tapped = second.runeInfo->runeType;
    second.Select();
    const std::string stopped = Countdown();
    // 0.9 s stays short of the one second delay, and the 0.2 s further on brings the total to 1.1
    // s, so the report must fall between the two checks.
    world.Seconds(0.9f);
    EXPECT_EQ(Countdown(), stopped) << "the countdown stopped at the tap";
    EXPECT_TRUE(picks.empty());
    world.Seconds(0.2f);
    EXPECT_EQ(picks, (std::vector<std::string>{tapped}));
    popup->arenaRuneViews[0]->Select();
    world.Seconds(1.2f);
    EXPECT_EQ(picks.size(), 1u) << "a second tap after the pick does nothing";
}

TEST_F(SelectArenaRunePopupTest, OfferingAgainRestartsTheCountdownForTheSameFinishUntilThePick) {
    world.Seconds(5.0f);
    popup->OfferAgain();
    world.Frames(1);
    EXPECT_EQ(Countdown(), "10");
    ASSERT_EQ(popup->runeInfos.size(), 3u);
    // 13 seconds have now passed since Show, more than the first countdown lasts, but only about 8
    // since the new offer, which leaves it about two.
    world.Seconds(8.0f);
    EXPECT_FALSE(popup->hasSelect) << "the first countdown would have picked by now";
    features::ArenaRuneView& first = *popup->arenaRuneViews[0];
    const std::string tapped = first.runeInfo->runeType;
    first.Select();
    // Falls between the pick and its report; the card already picked must still be the one
    // reported, and the popup must still close.
    popup->OfferAgain();
    world.Seconds(1.2f);
    EXPECT_EQ(picks, (std::vector<std::string>{tapped})) << "no new offer once a card is picked";
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    popup->OfferAgain();
    EXPECT_FALSE(popup->Owner().ActiveSelf()) << "a closed choice stays closed";
}

}  // namespace GAME_FILE_LOCAL
