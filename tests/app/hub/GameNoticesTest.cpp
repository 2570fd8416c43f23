#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hub/GameNotices.h"
#include "app/levelup/CharacterLevelUpPopup.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/arena/ui/UnlockDuelArenaNotify.h"
#include "features/heroroster/NewSkillUnlockNotify.h"
#include "features/liveevents/EventWarBindingConfig.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureName.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/ui/GameNoticeWorld.h"
#include "ui/notices/DoublePackageValueEventBannerNotify.h"
#include "ui/notices/NewDailyQuestNotify.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/notices/PromptNotices.h"
#include "ui/notices/ShopOfferNotices.h"
#include "ui/notices/UnlockNewFeatureNotify.h"
#include "config/shop/ShopConfig.h"
#include "features/campaign/CampaignPopup.h"
#include "features/dailylogin/DailyLoginBindingConfig.h"
#include "features/shop/SubscribePackageAutoNotify.h"
#include "features/shop/bundles/BundlePackageNotify.h"
#include "features/shop/purchase/ProcessPendingIapResult.h"

namespace GAME_FILE_LOCAL {

// The game's notices set up on the shipped tables, for a hero whose
// features are all open.
class GameNotices : public ::testing::Test, protected test_support::GameNoticeWorld {
protected:
    test_support::SteppedRoutineRunner runner;
    ui::PopupNotifyManager manager{runner, nullptr};
};

TEST_F(GameNotices, SetupRegistersTheFeatureNoticesInTheirOrderThenTheNewQuestSet) {
    manager.Setup(app::GameNoticeSlots(), *configs, sources);
    const auto table = configs->GetConfig<config::FeatureUnlockConfig>();
    std::vector<helpers::FeatureName> expected;
    for (const auto& member : helpers::EnumMembers<helpers::FeatureName>()) {
        const auto* row = table->GetFeatureUnlockInfo(member.value);
        if (row != nullptr && row->enableNotify) expected.push_back(member.value);
    }
    ASSERT_FALSE(expected.empty()) << "the shipped table tells of some feature";

    // One automatic bundle offer per category of the shop table, in its
    // order, on every screen of its kind, after all the other notices.
    const auto categories = configs->GetConfig<config::ShopConfig>()->GetBundlePackageCategoryInfos();
    ASSERT_FALSE(categories.empty()) << "the shipped shop table has bundle categories";
    const auto expectBundleOffers = [&categories](const std::vector<std::shared_ptr<ui::AbsPopupNotify>>& registered,
                                                  const char* screen) {
        ASSERT_GE(registered.size(), categories.size());
        const std::size_t first = registered.size() - categories.size();
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const auto* offer = dynamic_cast<const features::AbsBundlePackageProductNotify*>(registered[first + i].get());
            ASSERT_NE(offer, nullptr) << screen << " " << i;
            EXPECT_EQ(offer->GetPackagesCategory(), categories[i]->category) << screen;
            EXPECT_EQ(offer->IsOneProduct(),
                      categories[i]->GetBundleCategoryType() == config::BundleCategoryType::OneProduct)
                << screen;
        }
    };

    // The name first, the held store results, the level-up and the new
    // skills, the unlocks, the daily login's calendar, then the new quest set, the rating and save
    // prompts, the double-value banner, the war event's and the campaign's daily openings, the
    // running subscription's daily opening, the ore-rune offer and the seasonal sale, then the
    // bundle offers. The all-heroes offer opens from its hub button only.
    auto main = manager.Registered("Main");
    expectBundleOffers(main, "Main");
    main.resize(main.size() - categories.size());
    ASSERT_EQ(main.size(), expected.size() + 16);
    EXPECT_NE(dynamic_cast<const ui::ChangeDisplayNameNotify*>(main.front().get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::ProcessPendingIapResult*>(main[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const app::CharacterLevelNotify*>(main[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::NewSkillUnlockNotify*>(main[3].get()), nullptr);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto* unlock = dynamic_cast<const ui::UnlockNewFeatureNotify*>(main[i + 4].get());
        ASSERT_NE(unlock, nullptr);
        EXPECT_EQ(unlock->GetFeatureName(), expected[i]);
    }
    // The arena, then the tower announce themselves right after the feature rows.
    EXPECT_NE(dynamic_cast<const features::UnlockDuelArenaNotify*>(main[expected.size() + 4].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::UnlockBloodyTowerNotify*>(main[expected.size() + 5].get()), nullptr);
    EXPECT_NE(dynamic_cast<const dailylogin::DailyLoginAutoNotify*>(main[expected.size() + 6].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::NewDailyQuestNotify*>(main[expected.size() + 7].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::AskForRateNotify*>(main[expected.size() + 8].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::AskForSaveNotify*>(main[expected.size() + 9].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::DoublePackageValueEventBannerNotify*>(main[expected.size() + 10].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::EventWarAutoNotify*>(main[expected.size() + 11].get()), nullptr);
    EXPECT_NE(dynamic_cast<const campaign::CampaignAutoNotify*>(main[expected.size() + 12].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::SubscribePackageAutoNotify*>(main[expected.size() + 13].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::FlashSaleOreRuneBundleNotify*>(main[expected.size() + 14].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::ShopBlackFridayNotify*>(main.back().get()), nullptr);
    for (const auto& notice : main)
        EXPECT_EQ(dynamic_cast<const ui::UnlockAllCharactersPackageNotify*>(notice.get()), nullptr);
    auto worldMap = manager.Registered("worldMap");
    expectBundleOffers(worldMap, "worldMap");
    worldMap.resize(worldMap.size() - categories.size());
    // The held store results, the level-up and the new skills, the unlocks,
    // the arena, the tower, the rating and save prompts, then the death-penalty warning.
    ASSERT_EQ(worldMap.size(), expected.size() + 8);
    EXPECT_NE(dynamic_cast<const features::ProcessPendingIapResult*>(worldMap.front().get()), nullptr);
    EXPECT_NE(dynamic_cast<const app::CharacterLevelNotify*>(worldMap[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::NewSkillUnlockNotify*>(worldMap[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::UnlockDuelArenaNotify*>(worldMap[expected.size() + 3].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::UnlockBloodyTowerNotify*>(worldMap[expected.size() + 4].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::AskForRateNotify*>(worldMap[expected.size() + 5].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ui::AskForSaveNotify*>(worldMap[expected.size() + 6].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::DeathPenaltyWarningNotify*>(worldMap.back().get()), nullptr);
    // The win screen: the level-up and the new skills come first.
    const auto won = manager.Registered("dungeonWin");
    ASSERT_EQ(won.size(), 3u);
    EXPECT_NE(dynamic_cast<const app::CharacterLevelNotify*>(won[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const features::NewSkillUnlockNotify*>(won[1].get()), nullptr);
    EXPECT_EQ(manager.Registered("Dungeon").size(), expected.size() + 4);

    manager.Setup(app::GameNoticeSlots(), *configs, sources);
    EXPECT_EQ(manager.Registered("Main").size(), main.size() + categories.size()) << "a new login replaces the registry";
}

}  // namespace GAME_FILE_LOCAL
