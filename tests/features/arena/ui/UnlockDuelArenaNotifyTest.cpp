/*
 * Checks the one-time notice that the duel arena is open: when it is due, what it asks the popup
 * to show, and when it lets the queue of notices go on. Process dispatches the popup's signal and
 * hands over a close callback, and Show writes the unlock into the hero's data and saves it, after
 * which IsNotify turns false. The fixture listens to the signal in place of a real popup, so a
 * test closes the popup by calling OnHide itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "features/arena/ui/UnlockDuelArenaNotify.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "support/ui/GameNoticeWorld.h"
#include "ui/rewards/RewardSignals.h"

namespace GAME_FILE_LOCAL {

// Every feature open but the arena.
class ArenaStillLocked final : public helpers::FeatureUnlockContext {
public:
    // The comparison is false for Arena and true for the others, so a notice held back under this
    // context is held back by the arena alone.
    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName feature) const override {
        return helpers::FeatureUnlockRow{feature != helpers::FeatureName::Arena, 0, 0, "NULL"};
    }
    std::string RemoteText(std::string_view) const override { return {}; }
    int CurrentHeroLevel() const override { return 1; }
    int HighestHeroLevel() const override { return 1; }
    bool IsNodeCleared(std::string_view) const override { return true; }
    std::string NodeName(std::string_view) const override { return {}; }
};

// GameNoticeWorld is a base class, so sources exists before the notice member is built from it.
// The signal is bound in the constructor body, after the notice is made, so the notice has to look
// it up later, when it is processed.
class UnlockDuelArenaNotifyTest : public ::testing::Test, protected test_support::GameNoticeWorld {
protected:
    UnlockDuelArenaNotifyTest() {
        signals.Bind<ui::ShowNotifyUnlockNewFeatureSignal>().ToValue(popup);
        popup->AddListener([this](const ui::ShowNotifyUnlockNewFeatureParameter& parameter) { shown.push_back(parameter); });
    }

    std::shared_ptr<ui::ShowNotifyUnlockNewFeatureSignal> popup = std::make_shared<ui::ShowNotifyUnlockNewFeatureSignal>();
    std::vector<ui::ShowNotifyUnlockNewFeatureParameter> shown;
    features::UnlockDuelArenaNotify notice{sources};
};

TEST_F(UnlockDuelArenaNotifyTest, ShowsOnceWithTheArenaIconAndRecordsTheDuelArena) {
    EXPECT_EQ(notice.SceneActive(), (std::vector<std::string>{"worldMap", "Main", "Dungeon"}));
    EXPECT_TRUE(notice.IsByPassCheckTutorial());
    ASSERT_TRUE(notice.IsNotify("Main"));

    int continued = 0;
    notice.Process([&continued] { ++continued; }, [] {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].IconName, "icon_duelArena");
    EXPECT_EQ(shown[0].FeatureName, av::LocalizationText::GetString("ARENA_POPUP_TITLE", true));
    EXPECT_EQ(continued, 0) << "the queue waits for the popup's close";
    // Stands in for the player closing the popup; this callback is what releases the queue.
    shown[0].OnHide();
    EXPECT_EQ(continued, 1);

    notice.Show();
    EXPECT_TRUE(hero.GetFeatureUnlockedData().HasUnlocked(helpers::FeatureName::DuelArena));
    // One save for Process and Show together, so the unlock is not written twice.
    EXPECT_EQ(saves, 1) << "the record is written at once";
    EXPECT_FALSE(notice.IsNotify("Main")) << "once per hero";
}

TEST_F(UnlockDuelArenaNotifyTest, IsNotDueWhileTheArenaIsLockedOrWithoutAHero) {
    ArenaStillLocked locked;
    // The context is passed as the address of a local object, so the fixture's own context is put
    // back before that object goes out of scope.
    helpers::FeatureUtils::SetContext(&locked);
    EXPECT_FALSE(notice.IsNotify("Main"));
    helpers::FeatureUtils::SetContext(&features);
    EXPECT_TRUE(notice.IsNotify("Main"));

    // Default sources carry no hero, so there is nobody to be notified and no unlock record to
    // write.
    features::UnlockDuelArenaNotify heroless{ui::NoticeSources{}};
    EXPECT_FALSE(heroless.IsNotify("Main"));
    heroless.Show();  // nothing to record, nothing breaks
}

TEST_F(UnlockDuelArenaNotifyTest, GoesOnAtOnceWhereNoPopupIsBound) {
    ui::NoticeSources bare = sources;
    // Takes away the signals and keeps the rest of the sources. No popup can then report its
    // close, so Process must continue by itself or the queue would wait forever.
    bare.signals = nullptr;
    features::UnlockDuelArenaNotify unbound{bare};
    int continued = 0;
    unbound.Process([&continued] { ++continued; }, [] {});
    EXPECT_EQ(continued, 1);
}

}  // namespace GAME_FILE_LOCAL
