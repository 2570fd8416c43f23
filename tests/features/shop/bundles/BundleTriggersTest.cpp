/*
 * Checks how the entries of a bundle category are read, when each kind of trigger passes, how
 * lists of entries combine, and what the content check accepts. An entry is parsed into a type and
 * an optional argument, then made into a trigger over a shared context that holds scene, time,
 * hero and tables. The interval kinds also read their last times from the preference store, which
 * the fixture replaces with one in memory. The clock stands still, so the limits can be tested to
 * the second.
 */
#include "features/shop/bundles/BundleTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "features/shop/bundles/BundlePackageNotify.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/GameNoticeWorld.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::AbsBundlePackageProductNotify;
using features::BundleTriggerInfo;

// The triggers of one test of category "MAIN" (one product at a time) on
// the shipped dungeon and hero tables, at 2026-05-01 10:00 UTC: a level-1
// hero without HP potions but with exp tickets, after a loss in node 1_3.
class BundleTriggers : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    // The body runs after the members are built, so the clock is already set when the context
    // takes its time. The store has to be in place before a trigger reads an interval.
    BundleTriggers() {
        helpers::PlayerPrefsX::SetStore(&preferences);
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.GetInventoryData()->AddQuantityOfBoostItem(userdata::BoostItemType::BonusExpGainTicket, 2);
        context.sceneName = "Main";
        context.now = helpers::TimeUtils::CurrentTimeInSecond();
        context.category = "MAIN";
        context.hero = &hero;
        context.heroes = heroes.get();
        context.dungeons = dungeons.get();
        context.lostDungeonId = NodeId("1_3_NORMAL");
    }
    // The store is a member of the fixture, so the global pointer to it is cleared before the
    // member goes away.
    ~BundleTriggers() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    // The parser writes the id through its last parameter and its result is not looked at, so a
    // key passed here has to name a node of the shipped tables.
    int32_t NodeId(const char* key) const {
        int32_t id = 0;
        config::WorldMapUtils::ParseToNodeId(key, *dungeons, id);
        return id;
    }
    // The trigger is made anew from the context at each call, so a test can change the scene or
    // category between two calls and see the effect at once.
    bool Passes(const std::string& entry) const {
        return AbsBundlePackageProductNotify::CreateTrigger(BundleTriggerInfo::Parse(entry), context)->IsTrigger();
    }

    test_support::ManualClockScope clock{"2026-05-01T10:00:00"};
    test_support::MemoryPreferenceStore preferences;
    std::shared_ptr<const config::DungeonConfig> dungeons = configs->GetConfig<config::DungeonConfig>();
    std::shared_ptr<const config::HeroConfig> heroes = configs->GetConfig<config::HeroConfig>();
    features::BundleTriggerContext context;
};

TEST_F(BundleTriggers, EntriesSplitIntoTypeAndArgumentAtTheirFirstEquals) {
    const BundleTriggerInfo bare = BundleTriggerInfo::Parse("MAIN");
    EXPECT_EQ(bare.type, "MAIN");
    EXPECT_FALSE(bare.cookies.has_value());
    // Only the part between the first and second equals sign becomes the argument; the rest is
    // dropped.
    const BundleTriggerInfo extra = BundleTriggerInfo::Parse("RATE=40=ignored");
    EXPECT_EQ(extra.type, "RATE");
    EXPECT_EQ(extra.cookies, std::optional<std::string>("40"));
    // An equals sign with nothing after it gives an empty argument, which is not the same as
    // having none.
    EXPECT_EQ(BundleTriggerInfo::Parse("LOSE=").cookies, std::optional<std::string>(""));
    EXPECT_EQ(BundleTriggerInfo::Parse("PET_LIST").GetBundleTriggerType(), features::BundleTriggerType::PET_LIST);
    EXPECT_EQ(BundleTriggerInfo::Parse("main").GetBundleTriggerType(), features::BundleTriggerType::DEFAULT)
        << "type names are matched exactly";
}

// Every kind, each with a case that passes and one that does not, in the
// context above.
TEST_F(BundleTriggers, EachKindPassesOnlyWhenItsConditionHolds) {
    // The key ends in the scene's name. A time 600 s ago lets an interval of 600 pass and holds
    // back one of 601, so the limit itself counts as passed.
    helpers::PlayerPrefsX::SetInt("lastTimeShowBundlePackageInScene_Main", static_cast<int>(context.now - 600));
    struct Case {
        std::string entry;
        const char* scene;
        bool passes;
    };
    // The lost node 1_3 lies inside 1_1 to 1_5 but outside 1_4 to 1_5, and a single node makes no
    // range. Dates are read as day/month/year, so an end of 01/05/2026 fell ten hours before the
    // clock's time. LEVEL gives the highest level that still passes: the level-1 hero passes 1 and
    // fails 0.
    const Case cases[] = {
        {"DEFAULT", "Main", false},
        {"LOGIN", "Main", false},
        {"NO_SUCH_KIND", "Main", false},
        {"MAIN", "Main", true},
        {"MAIN", "worldMap", false},
        {"WORLDMAP", "worldMap", true},
        {"SHOP_RESOURCES", "shopResources", true},
        {"SHOP_TREASURE", "shopCard", true},
        {"SHOP_VENDOR", "shopVendor", true},
        {"INVENTORY", "inventory", true},
        {"CHEST", "chest", true},
        {"PET_LIST", "petList", true},
        {"PET_LIST", "Main", false},
        {"LOSE=1_1_NORMAL;1_5_NORMAL", "Main", true},
        {"LOSE=1_4_NORMAL;1_5_NORMAL", "Main", false},
        {"LOSE=1_1_NORMAL", "Main", false},
        {"OUT_OF_STOCK=HpPotion", "Main", true},
        {"OUT_OF_STOCK=ExpTicket", "Main", false},
        {"OUT_OF_STOCK=SoulTicket", "Main", true},
        {"OUT_OF_STOCK=Gold", "Main", false},
        {"INTERVAL=3600", "Main", true},  // never shown: long ago
        {"GLOBAL_INTERVAL=600", "Main", true},
        {"GLOBAL_INTERVAL=601", "Main", false},
        {"GLOBAL_INTERVAL=601", "chest", true},  // each screen keeps its own time
        {"RATE=100", "Main", true},
        {"RATE=-1", "Main", false},
        {"AVAILABLE_TIME=01/04/2026;01/06/2026", "Main", true},
        {"AVAILABLE_TIME=01/04/2026;01/05/2026", "Main", false},  // the end is 00:00 of its day
        {"AVAILABLE_TIME=02/05/2026;01/06/2026", "Main", false},
        {"AVAILABLE_TIME=2026-04-01;2026-06-01", "Main", false},
        {"LEVEL=1", "Main", true},
        {"LEVEL=0", "Main", false},
    };
    for (const Case& c : cases) {
        context.sceneName = c.scene;
        EXPECT_EQ(Passes(c.entry), c.passes) << c.entry << " in " << c.scene;
    }
}

TEST_F(BundleTriggers, IntervalsReadTheTimeOfTheirCategoryKind) {
    // The record is 100 s old, so 101 fails and 100 passes.
    helpers::PlayerPrefsX::SetInt("bundlePackageOneProduct_MAIN", static_cast<int>(context.now - 100));
    EXPECT_FALSE(Passes("INTERVAL=101"));
    EXPECT_TRUE(Passes("INTERVAL=100"));
    // With oneProduct off the interval is looked up under another key, which has no record yet and
    // so counts as long ago. Once that key is written below, the same entry fails.
    context.oneProduct = false;
    EXPECT_TRUE(Passes("INTERVAL=101")) << "a three-product category reads its own key";
    helpers::PlayerPrefsX::SetInt("lastTimeBundlePackageAllProduct_MAIN", static_cast<int>(context.now - 100));
    EXPECT_FALSE(Passes("INTERVAL=101"));
}

TEST_F(BundleTriggers, AMissingOrUnreadableNumberIsLoggedAndTheKindsDefaultHolds) {
    struct Case {
        const char* entry;
        bool passes;
    };
    const Case cases[] = {
        {"INTERVAL", true},         // 999999 s since 1970
        {"GLOBAL_INTERVAL=soon", true},
        {"LEVEL=high", false},      // 0: below every hero
    };
    // INTERVAL without a number falls back to 999999 s, and this record is one second short of
    // that.
    helpers::PlayerPrefsX::SetInt("bundlePackageOneProduct_MAIN", static_cast<int>(context.now - 999998));
    EXPECT_FALSE(Passes("INTERVAL")) << "999999 s have not passed";
    for (const Case& c : cases) {
        // A capture for each case starts its count at zero, so exactly one error belongs to each
        // entry.
        test_support::LogCapture log;
        // No time is stored for this category, so the fallback interval is measured from zero and
        // has long passed.
        context.category = "OTHER";
        EXPECT_EQ(Passes(c.entry), c.passes) << c.entry;
        EXPECT_EQ(log.CountErrors("has no whole number"), 1) << c.entry;
        context.category = "MAIN";
    }
}

TEST_F(BundleTriggers, ARateOfZeroPassesOnlyOnADrawOfZero) {
    int passed = 0;
    // A draw from 0 to 100 has 101 outcomes, so 2020 tries give about 20 passes. Both bounds lie
    // far from that, which keeps a random test from failing by chance.
    for (int i = 0; i < 2020; ++i) passed += Passes("RATE=0") ? 1 : 0;
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, 60) << "about one in 101";
}

// A category passes on its first list that passes whole; later lists are
// not tried, and a list with a failing entry stops there.
TEST_F(BundleTriggers, ACategoryPassesWhenOneOfItsListsPassesWhole) {
    struct Case {
        std::vector<std::string> triggers, triggers2, triggers3;
        bool passes;
    };
    // An empty list does not pass, or the first row would be true. It does not end the search
    // either: in the fifth row the second list is empty and the third still decides.
    const Case cases[] = {
        {{}, {}, {}, false},
        {{"MAIN", "RATE=100"}, {}, {}, true},
        {{"MAIN", "LEVEL=0"}, {}, {}, false},
        {{"WORLDMAP"}, {"CHEST"}, {"MAIN"}, true},
        {{"WORLDMAP"}, {}, {"LEVEL=1"}, true},
        {{"NO_SUCH_KIND", "MAIN"}, {}, {}, false},
    };
    for (const Case& c : cases) {
        config::BundlePackageCategoryInfo row;
        row.category = "MAIN";
        row.triggers = c.triggers;
        row.triggers2 = c.triggers2;
        row.triggers3 = c.triggers3;
        EXPECT_EQ(AbsBundlePackageProductNotify::IsTriggered(row, context), c.passes)
            << fmt::format("{} | {} | {}", fmt::join(c.triggers, ","), fmt::join(c.triggers2, ","),
                           fmt::join(c.triggers3, ","));
    }
}

// What the content check says of an entry; none when it reads.
TEST_F(BundleTriggers, TheContentCheckNamesEveryEntryThatCannotRead) {
    struct Case {
        const char* entry;
        bool reads;
    };
    // The check is stricter than play: INTERVAL without a number falls back to a default when it
    // runs but is a fault here, as is an argument on a kind that takes none. A kind's number does
    // not stand in for its name.
    const Case cases[] = {
        {"MAIN", true},
        {"MAIN=1", false},
        {"Main", false},
        {"4", false},
        {"LOSE=1_1_NORMAL;1_5_NORMAL", true},
        {"LOSE=1_1_NORMAL", false},
        {"LOSE=1_1_NORMAL;99_1_NORMAL", false},
        {"OUT_OF_STOCK=SoulTicket", true},
        {"OUT_OF_STOCK", false},
        {"INTERVAL=3600", true},
        {"INTERVAL", false},
        {"RATE=ten", false},
        {"LEVEL=12", true},
        {"GLOBAL_INTERVAL=3600", true},
        {"AVAILABLE_TIME=01/04/2026;01/06/2026", true},
        {"AVAILABLE_TIME=01/04/2026", false},
    };
    // The fault is empty when the entry reads, hence the negation. The dungeon table is passed so
    // that the nodes of LOSE can be looked up; node 99_1 fails there.
    for (const Case& c : cases)
        EXPECT_EQ(!features::BundleTriggerFault(BundleTriggerInfo::Parse(c.entry), dungeons.get()).has_value(), c.reads)
            << c.entry;
}

}  // namespace GAME_FILE_LOCAL
