/*
 * Drives the daily challenge's screens in a shell world: the lobby, the buff choice and the
 * result, with the hero's record and the config tables behind them. A test typically opens a popup
 * by a signal or a command, lets frames pass, fetches the popup through its binding and compares
 * texts, visible parts and the record. Time is stepped through the world, so delays such as the
 * second after a choice are tested too. Expected names, prices and ids follow the loaded tables
 * and change with them. The last test looks instead at what a battle scene gets bound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/challenge/ChallengeEndParameters.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/DailyChallengeBattleScreensPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/ChallengeWinPopup.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "services/state/GameStaticData.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::ScenarioDifficulty;
using platform::ui::parts::TextOf;
using ui_test::ShellWorld;

constexpr const char* kLobby = "UI_Camera2/DailyChallengePopup";
constexpr const char* kChoice = "UI_Camera2/ChallengeSelectBuffPopup";
constexpr const char* kResult = "UI_Camera2/ChallengeWinPopup";

// A handle whose object is gone counts as hidden. ActiveInHierarchy also takes the parents into
// account, so a part that is switched on inside a hidden parent is not shown.
bool Shown(const platform::engine::ObjectHandle& part) {
    const auto* object = part.Get();
    return object != nullptr && object->ActiveInHierarchy();
}

// Whether the picture holds a pixel of that colour (within 3 per channel).
bool PictureShows(ShellWorld& world, const std::string& name, int red, int green, int blue) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / (name + ".png");
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    if (!picture) {
        // An unreadable picture is reported here with its reason; the false returned then also
        // fails the caller's expectation, which alone would look like a missing colour.
        ADD_FAILURE() << error;
        return false;
    }
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) {
            const auto pixel = picture->At(x, y);
            // With red 0x16, which is 22, values from 19 to 25 match. One matching pixel is
            // enough, so this proves that the colour is in the picture, not where or how much of
            // it.
            if (std::abs(pixel[0] - red) <= 3 && std::abs(pixel[1] - green) <= 3 && std::abs(pixel[2] - blue) <= 3)
                return true;
        }
    return false;
}

// A shell world with the challenge's tables and the current hero's record.
struct ChallengeWorld {
    ShellWorld world;

    std::shared_ptr<config::ConfigManager> Configs() { return world.Get<dungeon::GameStaticData>().GetConfigManager(); }
    const config::DailyChallengeConfig& Table() { return *Configs()->GetConfig<config::DailyChallengeConfig>(); }
    // A reference into the hero's own record: what a test writes here is what the next opened
    // lobby shows.
    userdata::DailyChalllengeData& Record() { return world.Hero().GetDailyChalllengeData(); }
    // The object is bound under the dungeon's interface, and the cast reaches the app's class with
    // its setters. Being a cast to a reference, it throws std::bad_cast if something else is
    // bound.
    app::GameStaticData& PlayState() { return dynamic_cast<app::GameStaticData&>(world.Get<dungeon::GameStaticData>()); }

    template <class Popup>
    Popup& Bound() {
        // An absent binding and a binding without a popup both end in an exception, which fails
        // the test with a clear message instead of dereferencing null. The returned reference owns
        // nothing and is valid only as long as the popup itself.
        const auto bound = world.Binder().TryGet<dungeon::PopupBinding<Popup>>("");
        if (!bound || bound->Get() == nullptr) throw std::runtime_error("The popup did not open");
        return *bound->Get();
    }
    features::DailyChallengePopup& OpenLobby() {
        world.Get<dungeon::ShowDailyChallengePopupSignal>().Dispatch();
        // Frames pass between the signal and the lookup so that the popup is bound and filled in
        // when the test reads it.
        world.Frames(3);
        return Bound<features::DailyChallengePopup>();
    }
};

// The tabs go up to the table's highest difficulty (HARD here): the two
// others hide; the tabs read the difficulty's name in capitals. Opening
// puts the challenge map's badge out.
TEST(DailyChallengeLobbyTest, TabsGoUpToTheHighestDifficulty) {
    ChallengeWorld challenge;
    // Set to true first, so that the false read after opening can only come from the lobby.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, true);
    // Checked as a precondition: if the table's highest difficulty changes, the test stops here
    // and not at a puzzling tab mismatch.
    ASSERT_EQ(challenge.Table().GetConfigConstants().GetHighestDifficulty(), ScenarioDifficulty::HARD);
    features::DailyChallengePopup& lobby = challenge.OpenLobby();
    // The fallback is true as well, so a key that is merely missing does not pass as a badge put
    // out.
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, true));
    // The tabs stand in the order of difficulty from NORMAL, index 0, to HARD, index 1; indexes 2
    // and 3 lie above the table's highest.
    const std::vector<bool> shown{true, true, false, false};
    ASSERT_EQ(lobby.tabViews.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Shown(lobby.tabViews[i]), shown[i]) << "tab " << i;
    EXPECT_EQ(challenge.world.Driver().Text(std::string(kLobby) + "/Tabs/Tab1/Idle"), "HARD");
    EXPECT_EQ(lobby.curDifficulty, ScenarioDifficulty::NORMAL);
    ASSERT_TRUE(lobby.dungeon);
    EXPECT_EQ(lobby.dungeon->GetDifficulty(), ScenarioDifficulty::NORMAL);
}

// One free entry a day and at most two entries: free, then the price of
// entry 2, then the start button gives way to the disabled one.
TEST(DailyChallengeLobbyTest, EntriesShowTheCounterThenThePriceThenNoStart) {
    ChallengeWorld challenge;
    struct Case {
        int32_t used;
        std::string counter;
        bool free;
        std::string price;
        bool start;
    };
    // With one free entry, one used gives "0/1" and the price 10 for the second. With two used the
    // counter stays at "0/1" and does not go below zero, and the price label still reads 30
    // although the start button is gone.
    const std::vector<Case> cases = {
        {0, "1/1", true, "0", true},
        {1, "0/1", false, "10", true},
        {2, "0/1", false, "30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        // The count has to be written before the lobby opens, because the labels are read straight
        // after the opening.
        challenge.Record().entryCount = c.used;
        features::DailyChallengePopup& lobby = challenge.OpenLobby();
        EXPECT_EQ(TextOf(lobby.lb_entries), c.counter);
        EXPECT_EQ(Shown(lobby.objEntries), c.free);
        EXPECT_EQ(Shown(lobby.objCrystalRequire), !c.free);
        EXPECT_EQ(TextOf(lobby.lb_crystalRequire), c.price);
        EXPECT_EQ(Shown(lobby.btnStart), c.start);
        EXPECT_EQ(Shown(lobby.btnDisable), !c.start);
        // Closes the lobby so that the next case opens it again with its own entry count.
        lobby.Hide();
    }
}

// A tab shows its difficulty's record and rewards; the start asks the
// entry check for that difficulty's row; the lobby reopens on it.
TEST(DailyChallengeLobbyTest, ATabShowsItsRecordAndRewardsAndStartsItsRow) {
    ChallengeWorld challenge;
    // One run of 5 rounds, 20 enemies and 300 seconds. As it is the only one, the rounds defeated
    // and the highest round both read 5 below, and 300 seconds read "5m".
    challenge.Record().AddLocalResult(ScenarioDifficulty::HARD, 5, 20, 300);
    std::vector<int32_t> entered;
    // Notes the id of the row that the start button asks to enter, which shows whether the tab's
    // choice reached the start.
    challenge.world.Get<features::CheckEnterDailyChallengeOfflineSignal>().AddListener(
        [&entered](const config::DailyChallengeConfig::Dungeon& row) { entered.push_back(row.id); });
    features::DailyChallengePopup& lobby = challenge.OpenLobby();
    challenge.world.Opened();
    ASSERT_TRUE(challenge.world.Driver().Tap(std::string(kLobby) + "/Tabs/Tab1"));
    EXPECT_EQ(lobby.curDifficulty, ScenarioDifficulty::HARD);
    auto& personal = *platform::ui::parts::ComponentOf<features::DailyChallengePersonalInfoView>(lobby.personalInfoView);
    EXPECT_EQ(TextOf(personal.lb_difficulty), "Hard");
    EXPECT_EQ(TextOf(personal.lb_battleCount), "1");
    EXPECT_EQ(TextOf(personal.lb_roundDefeated), "5");
    EXPECT_EQ(TextOf(personal.lb_highestRound), "5");
    EXPECT_EQ(TextOf(personal.lb_enemiesKilled), "20");
    EXPECT_EQ(TextOf(personal.lb_playedTime), "5m");
    EXPECT_EQ(TextOf(personal.lb_powerRecommend), "2,500");
    EXPECT_EQ(TextOf(personal.lb_attackpower), "317") << "level 1 of the table: attack 100, defence 50, health 1000";
    EXPECT_EQ(TextOf(personal.lb_divisionPoint), "Unranked");

    auto& rewards = *platform::ui::parts::ComponentOf<features::DailyChallengeRewardContainer>(lobby.rewardContainer);
    const auto pools =
        challenge.Configs()->GetConfig<config::DailyChallengeRewardConfig>()->GetPools(ScenarioDifficulty::HARD);
    ASSERT_FALSE(pools.empty());
    ASSERT_EQ(rewards.rewardViews.size(), 10u);
    for (std::size_t i = 0; i < rewards.rewardViews.size(); ++i) {
        features::DailyChallengeRewardView& row = *rewards.rewardViews[i];
        // With 3 pools, rows 0 to 2 would be on and rows 3 to 9 off. ActiveSelf reads the row's
        // own switch, so the result does not depend on whether its parents are visible.
        EXPECT_EQ(row.Owner().ActiveSelf(), i < pools.size()) << "row " << i;
        if (i < pools.size()) {
            EXPECT_EQ(TextOf(row.lbRound), std::to_string(pools[i]->roundOrder));
        }
    }

    ASSERT_TRUE(challenge.world.Driver().Tap(std::string(kLobby) + "/Bottom/Start"));
    // 702 is the HARD row and 701 the NORMAL one, so a start that ignored the chosen tab would
    // show up here.
    EXPECT_EQ(entered, std::vector<int32_t>{702});
    // The reference is used again after hiding and reopening, so the test relies on the lobby
    // object being kept and shown again, not rebuilt.
    lobby.Hide();
    challenge.OpenLobby();
    EXPECT_EQ(lobby.curDifficulty, ScenarioDifficulty::HARD) << "the difficulty chosen last";
}

// The event part counts the entries' reset down to the next UTC midnight.
TEST(DailyChallengeLobbyTest, TheResetTimeCountsDownToMidnight) {
    ChallengeWorld challenge;
    features::DailyChallengePopup& lobby = challenge.OpenLobby();
    auto& event = *platform::ui::parts::ComponentOf<features::DailyChallengeEventInfoView>(lobby.eventInfoView);
    // The expected text goes through the same formatting as the label, so this checks which time
    // the label shows; the wording has to be tested with fixed seconds.
    EXPECT_EQ(TextOf(event.lbTimeResetEntry),
              features::DailyChallengeEventInfoView::ResetTimeText(helpers::TimeUtils::TimeToNextDayInSecond()));
    EXPECT_EQ(TextOf(event.lbEntryPerDay), "Entries per day: 2");
    EXPECT_TRUE(event.endTime) << "the war table's window";
}

TEST(DailyChallengeLobbyTest, APictureOfTheLobbyShowsItsStartButton) {
    ChallengeWorld challenge;
    challenge.OpenLobby();
    // Lets half a second pass so that the picture is of the opened lobby and not of its first
    // frames.
    challenge.world.Seconds(0.5f);
    EXPECT_TRUE(PictureShows(challenge.world, "lobby", 0x16, 0xA3, 0x4A)) << "the green start button";
}

// The buff choice over a level-up round: the cards of the known offers.
struct BuffChoice {
    ChallengeWorld challenge;
    // The ids handed to onFinish, in order. Empty means that the popup has not yet ended with a
    // choice.
    std::vector<int32_t> finished;

    // Opens the choice with delay as the start of its countdown and returns after one frame, so
    // the count has already begun to run when the test reads it.
    features::ChallengeSelectBuffPopup& Show(std::vector<int32_t> ids, float delay) {
        config::DailyChallengeConfig::Round round;
        round.delayChangeRound = delay;
        // The ids are copied here before they are moved into the parameters below; the other way
        // round the round would get an emptied list.
        round.buffIds = ids;
        auto parameters = std::make_shared<features::ChallengeSelectBuffPopupParameters>();
        parameters->round = round;
        parameters->buffIds = std::move(ids);
        // The callback keeps a pointer to this object, so a BuffChoice must not be moved or
        // destroyed while its popup can still finish.
        parameters->onFinish = [this](int32_t id) { finished.push_back(id); };
        challenge.world.Get<features::ShowChallengeSelectBuffPopupSignal>().Dispatch(parameters);
        challenge.world.Frames(1);
        return challenge.Bound<features::ChallengeSelectBuffPopup>();
    }
};

// Two known offers of three: two cards, the third place hidden; the count
// starts at the round's delay; a touch chooses, the others hide, and a
// second later the popup closes with the chosen id. The back key does
// nothing meanwhile.
TEST(ChallengeSelectBuffPopupTest, ATouchChoosesTheCardAndClosesASecondLater) {
    BuffChoice choice;
    // The table has no buff 999. Known offers are counted in buffInfos, here 2, while buffViews
    // counts the places, here 3, whether used or not.
    features::ChallengeSelectBuffPopup& popup = choice.Show({1, 2, 999}, 10.0f);
    ASSERT_EQ(popup.buffViews.size(), 3u);
    ASSERT_EQ(popup.buffInfos.size(), 2u);
    EXPECT_TRUE(Shown(popup.runeContainer[0]));
    EXPECT_TRUE(Shown(popup.runeContainer[1]));
    EXPECT_FALSE(Shown(popup.runeContainer[2]));
    EXPECT_EQ(TextOf(popup.buffViews[0]->lb_name), "Fury");
    EXPECT_EQ(TextOf(popup.buffViews[1]->lb_name), "Bulwark");
    // A frame has gone by, so the count is just under 10, and whole seconds are cut off, not
    // rounded: 9.98 reads "9".
    EXPECT_EQ(TextOf(popup.lb_time), "9");
    choice.challenge.world.PressBack();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "the back key does nothing";
    // About seven of the ten seconds are left after this, so the choice below comes from the tap
    // and not from the countdown.
    choice.challenge.world.Seconds(3.0f);
    int blocked = 0;
    // Added just before the tap, so it counts only input blocks asked for from the choice on.
    choice.challenge.world.Get<ui::ShowBlockInputPopupSignal>().AddListener([&blocked] { ++blocked; });
    // The card objects are numbered from 1, so Card2 is buffViews[1] and holds the offer with id
    // 2, which is the id expected at the end.
    ASSERT_TRUE(choice.challenge.world.Driver().Tap(std::string(kChoice) + "/Grid/Card2/ChallengeBuffView"));
    EXPECT_TRUE(popup.hasSelect);
    EXPECT_EQ(blocked, 1);
    // The two steps enclose the one-second wait: at 0.9 s nothing has been handed on, at 1.1 s the
    // id has arrived and the popup is closed.
    choice.challenge.world.Seconds(0.9f);
    EXPECT_TRUE(choice.finished.empty());
    choice.challenge.world.Seconds(0.2f);
    EXPECT_EQ(choice.finished, std::vector<int32_t>{2});
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

// Left alone, the count ends at 0.1 s: the label empties and a card is
// chosen; with no known offer the choice still ends, with id 0. More known
// offers than places show one card per place.
TEST(ChallengeSelectBuffPopupTest, TheCountdownChoosesForThePlayer) {
    {
        // Each block has a world of its own, so no popup, countdown or finished id carries over
        // from one part to the next.
        BuffChoice choice;
        features::ChallengeSelectBuffPopup& popup = choice.Show({3, 4}, 0.5f);
        // From 0.5 s the count reaches 0.1 s after 0.4 s. At 0.45 s the card is therefore chosen,
        // but the second before closing has only just begun.
        choice.challenge.world.Seconds(0.45f);
        EXPECT_EQ(TextOf(popup.lb_time), "");
        EXPECT_TRUE(popup.hasSelect);
        // The closing is due at about 0.4 + 1.0 = 1.4 s, and this step brings the total to 1.55 s.
        choice.challenge.world.Seconds(1.1f);
        ASSERT_EQ(choice.finished.size(), 1u);
        // Either card is accepted, as the test does not fix which one the countdown takes.
        EXPECT_TRUE(choice.finished[0] == 3 || choice.finished[0] == 4) << choice.finished[0];
    }
    {
        BuffChoice choice;
        choice.Show({999}, 0.5f);
        // Half a second is enough here, unlike in the block above: with no card to choose, the
        // popup ends with the count and does not wait another second.
        choice.challenge.world.Seconds(0.5f);
        EXPECT_EQ(choice.finished, std::vector<int32_t>{0});
    }
    {
        BuffChoice choice;
        features::ChallengeSelectBuffPopup& popup = choice.Show({1, 2, 3, 4}, 5.0f);
        // Four known offers for three places: the list itself is cut to three, so the countdown
        // can only pick a card that is on show.
        EXPECT_EQ(popup.buffInfos.size(), 3u);
    }
}

TEST(ChallengeSelectBuffPopupTest, APictureOfTheChoiceShowsItsCards) {
    BuffChoice choice;
    choice.Show({1, 2, 3}, 10.0f);
    // Four of the ten seconds pass, so the cards are still open and none has been chosen when the
    // picture is taken.
    choice.challenge.world.Seconds(4.0f);
    EXPECT_TRUE(PictureShows(choice.challenge.world, "buffs", 0x31, 0x2E, 0x81)) << "the cards' violet";
}

// A run's end at a difficulty, as the battle hands it on.
std::shared_ptr<dungeon::ChallengeEndParameters> Result(int32_t dungeonId, ScenarioDifficulty difficulty, bool win,
                                                        int32_t round, int32_t enemies, int32_t seconds) {
    // The dungeon id and the play time travel in the win parameter, the rest directly in the end
    // parameters. The id and the difficulty are set separately and nothing here makes them agree,
    // so a caller that needs a matching pair must pass one.
    auto end = std::make_shared<dungeon::ChallengeEndParameters>();
    end->winParameter = std::make_shared<dungeon::DungeonWinParameter>(
        "Hero", 0, dungeonId, 0, 0, 0, 0, 0, seconds, nullptr, nullptr, nullptr, nullptr, std::nullopt);
    end->isWin = win;
    end->roundOrder = round;
    end->enemiesKilled = enemies;
    end->difficulty = difficulty;
    return end;
}

// A loss and then a win book one run each at their difficulty: runs,
// rounds summed, and the better of the two as the best run.
TEST(ChallengeResultsTest, ALossAndAWinAreBookedAtTheirDifficulty) {
    ChallengeWorld challenge;
    auto& booking = challenge.world.Get<features::UpdateChallengeResultSignal>();
    booking.Dispatch(Result(701, ScenarioDifficulty::NORMAL, false, 4, 12, 200));
    // Held by reference, so the checks after the second dispatch see the updated progress without
    // fetching it again.
    const userdata::DailyChallengeProgress& normal = challenge.Record().GetProgress(ScenarioDifficulty::NORMAL);
    EXPECT_EQ(normal.battleCount, 1);
    EXPECT_EQ(normal.roundPassed, 4);
    EXPECT_EQ(normal.highestRecord.round, 4);
    booking.Dispatch(Result(701, ScenarioDifficulty::NORMAL, true, 6, 30, 500));
    EXPECT_EQ(normal.battleCount, 2);
    // The rounds add up, 4 + 6 = 10, and so do the times, 200 + 500 = 700, whereas the best run
    // below is taken whole from the win: round 6, 30 enemies and 500 seconds.
    EXPECT_EQ(normal.roundPassed, 10);
    EXPECT_EQ(normal.totalPlayTime, 700);
    EXPECT_EQ(normal.highestRecord.round, 6);
    EXPECT_EQ(normal.highestRecord.enemiesDefeated, 30);
    EXPECT_EQ(normal.highestRecord.battleTime, 500);
    // The other difficulty must stay untouched, which shows that the results are booked
    // separately.
    EXPECT_EQ(challenge.Record().GetProgress(ScenarioDifficulty::HARD).battleCount, 0);
}

// Runs the command directly, without the signal. The null second argument means a result without
// the invasion's part, so the plain result popup is the one looked up.
features::ChallengeWinPopup& ShowResult(ChallengeWorld& challenge, std::shared_ptr<dungeon::ChallengeEndParameters> end) {
    auto command = std::make_shared<features::ShowChallengeWinPopupCmd>(challenge.world.Binder());
    command->Execute(std::move(end), nullptr);
    challenge.world.Frames(2);
    return challenge.Bound<features::ChallengeWinPopup>();
}

// The result's texts, won or lost, and the stage's difficulty (none for a
// dungeon the table lacks).
TEST(ChallengeResultsTest, TheResultReadsItsTitleRoundTimeAndDifficulty) {
    ChallengeWorld challenge;
    struct Case {
        int32_t dungeonId;
        bool win;
        std::string title;
        std::string stage;
    };
    // The unknown dungeon 999 still opens a complete result; only its stage name stays empty.
    const std::vector<Case> cases = {
        {701, true, "Victory", "Normal"}, {702, false, "Challenge over", "Hard"}, {999, false, "Challenge over", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeonId);
        // The difficulty passed in is NORMAL for each case, yet 702 must read "Hard": the stage
        // name follows the dungeon id's row in the table and not the run's difficulty.
        features::ChallengeWinPopup& popup =
            ShowResult(challenge, Result(c.dungeonId, ScenarioDifficulty::NORMAL, c.win, 4, 12, 125));
        EXPECT_EQ(TextOf(popup.lb_title), c.title);
        EXPECT_EQ(TextOf(popup.lb_stageName), c.stage);
        EXPECT_EQ(TextOf(popup.lb_rounds), "Round 4");
        // 125 seconds are 2 minutes and 5 seconds, both padded to two digits.
        EXPECT_EQ(TextOf(popup.lb_battleTime), "02:05");
        EXPECT_TRUE(Shown(popup.btn_lobby));
    }
}

// The lobby button loads the main scene once; a press while another scene
// load goes on is not taken, so a later press still works.
TEST(ChallengeResultsTest, TheLobbyButtonLoadsTheMainSceneOnce) {
    ChallengeWorld challenge;
    int loads = 0;
    challenge.world.Get<dungeon::CheckAndLoadMainSceneSignal>().AddListener(
        [&loads](bool, const std::function<void()>&, int32_t value) {
            ++loads;
            EXPECT_EQ(value, 1);
        });
    features::ChallengeWinPopup& popup = ShowResult(challenge, Result(701, ScenarioDifficulty::NORMAL, true, 6, 30, 90));
    challenge.PlayState().SetInLoadingScene(true);
    popup.BackLobby();
    EXPECT_EQ(loads, 0);
    // The flag must stay false after a press that was not taken. Were it set before the check for
    // a running load, the button would be dead once that load ended.
    EXPECT_FALSE(popup.isClickBtnLobby);
    challenge.PlayState().SetInLoadingScene(false);
    popup.BackLobby();
    // Neither a second press nor the back key may load the scene again, so the count stays at 1.
    popup.BackLobby();
    popup.ExecuteBack();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(popup.isClickBtnLobby);
}

TEST(ChallengeResultsTest, APictureOfTheResultShowsItsLobbyButton) {
    ChallengeWorld challenge;
    ShowResult(challenge, Result(701, ScenarioDifficulty::NORMAL, true, 6, 30, 90));
    challenge.world.Seconds(0.5f);
    EXPECT_TRUE(PictureShows(challenge.world, "result", 0x25, 0x63, 0xEB)) << "the blue lobby button";
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// The grants asked for, written down.
class RecordedGrants final : public dungeon::RewardGrants {
public:
    // Keeps the whole request without paying anything out, so the test can check the items, the
    // source and the reason as they were asked for.
    void AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) override { grants.push_back(std::move(parameter)); }
    std::vector<dungeon::AddRewardParameter> grants;
};

// While the invasion runs (its feature unlocked at the hero's level), the
// result is the invasion's: the rank's name, its rewards listed and
// granted, and the best rank kept on the invasion's record.
TEST(ChallengeResultsTest, DuringTheInvasionTheResultShowsAndGrantsTheRanksRewards) {
    ChallengeWorld challenge;
    // Enough experience to lift the hero to the level at which the invasion's feature is unlocked.
    challenge.world.Hero().SetExp(100000000);
    // Starts from the shipped values and replaces two: the version, set to that of the loaded
    // tables, and the event window, made so wide that the outcome does not hang on the day the
    // test runs.
    auto remote = test_support::ShippedRemoteValues();
    remote.Set(features::DemonInvasionUtils::kVersionKey, challenge.Configs()->Version());
    remote.Set(features::DemonInvasionUtils::kEventWindowKey, std::string("2000-01-01T00:00:00|2099-01-01T00:00:00"));
    challenge.world.Get<platform::cloud::RemoteConfig>().SetDefaults(remote);
    // A precondition for the rest: without a running event the command would not open the
    // invasion's popup, and Bound below would throw.
    ASSERT_TRUE(features::DemonInvasionUtils::Of(challenge.world.Binder()).IsEventAvailable());
    auto grants = std::make_shared<RecordedGrants>();
    // The world already has a grants service, so it is unbound before the recorder takes its
    // place. Both steps must come before the command runs, or the request would not reach the
    // recorder.
    challenge.world.Binder().Unbind<dungeon::RewardGrants>();
    challenge.world.Binder().Bind<dungeon::RewardGrants>().ToValue(grants);
    auto invasion = std::make_shared<dungeon::ChallengeEndParametersWithDemonInvasion>();
    invasion->idRank = 2;
    invasion->rewards.emplace_back(userdata::ItemType::Soul, 3000, 1);
    invasion->rewards.emplace_back(userdata::ItemType::WarToken, 30, 1);
    auto command = std::make_shared<features::ShowChallengeWinPopupCmd>(challenge.world.Binder());
    command->Execute(Result(701, ScenarioDifficulty::NORMAL, true, 6, 30, 300), invasion);
    challenge.world.Frames(2);
    // The invasion's result is a popup type with its own binding, so finding it here also proves
    // that the command chose it over the plain one.
    auto& popup = challenge.Bound<features::ChallengeWinWithDemonInvasionPopup>();
    EXPECT_EQ(TextOf(popup.lb_rankName), "A");
    auto& bonus = *platform::ui::parts::ComponentOf<dungeon::DungeonWinRewardContainer>(popup.DungeonWinRewardBounsContainer);
    // The container may hold more views than there are rewards, so only a minimum is asked for,
    // and the two that are needed must be switched on.
    ASSERT_GE(bonus.RewardItemViews().size(), 2u);
    EXPECT_TRUE(bonus.RewardItemViews()[0]->Owner().ActiveSelf());
    EXPECT_TRUE(bonus.RewardItemViews()[1]->Owner().ActiveSelf());
    ASSERT_EQ(grants->grants.size(), 1u);
    const dungeon::AddRewardParameter& granted = grants->grants[0];
    ASSERT_EQ(granted.ItemInfos.size(), 2u);
    EXPECT_EQ(granted.ItemInfos[0]->type, userdata::ItemType::Soul);
    EXPECT_EQ(granted.ItemInfos[0]->GetTrueQuantity(), 3000);
    EXPECT_EQ(granted.ItemInfos[1]->type, userdata::ItemType::WarToken);
    // The rewards are already listed on the result, so the request must not ask for a reward popup
    // as well.
    EXPECT_FALSE(granted.showPopup);
    EXPECT_EQ(granted.source, "Challenge.End");
    EXPECT_EQ(granted.rewardReason, userdata::RewardReason::Challenge);
    EXPECT_EQ(challenge.world.Hero().GetDemonInvasionData().indexRank, 2);
    // The same parameters are used again with a lower index: 1 after 2 must leave 2 on the record.
    invasion->idRank = 1;
    command->Execute(Result(701, ScenarioDifficulty::NORMAL, false, 2, 3, 30), invasion);
    EXPECT_EQ(challenge.world.Hero().GetDemonInvasionData().indexRank, 2) << "only a greater rank index is kept";
}

// Every battle scene gets the run's results and the two result commands.
TEST(ChallengeResultsTest, TheBattleSceneBindsTheResultsAndTheResultCommands) {
    ChallengeWorld challenge;
    const auto screens = challenge.world.Binder().TryGet<dungeon::DailyChallengeBattleScreens>();
    ASSERT_TRUE(screens);
    // The battle context is a child of the shell's, so whatever it does not bind itself can be
    // found in the parent.
    platform::inject::Context battle(&core::DLog::LogException, challenge.world.Binder().TryGet<platform::inject::Context>().get());
    // Both signals are bound before MapBindings, which attaches its commands to them. As
    // singletons they are the same objects when fetched again below, so the commands can be
    // counted.
    battle.Injection().Bind<dungeon::ShowChallengeWinSignal>().ToSingleton();
    battle.Injection().Bind<dungeon::ShowChallengeWinPopupSignal>().ToSingleton();
    screens->MapBindings(battle.Injection(), battle.Commands());
    // Asks for a binding of the battle context itself; one inherited from the shell would not
    // pass.
    EXPECT_TRUE(battle.Injection().HasOwnBinding<dungeon::DailyChallengeResults>());
    // Exactly one command per signal: none would leave the result without a reaction, and a second
    // would handle it twice.
    EXPECT_EQ(battle.Injection().Get<dungeon::ShowChallengeWinSignal>()->BoundCommands().CommandCount(), 1u);
    EXPECT_EQ(battle.Injection().Get<dungeon::ShowChallengeWinPopupSignal>()->BoundCommands().CommandCount(), 1u);
    // Looked up in the shell's binder and not in the battle context, so this service must be there
    // without any battle scene.
    EXPECT_TRUE(challenge.world.Binder().TryGet<dungeon::LiveEventAvailability>());
}

}  // namespace GAME_FILE_LOCAL
