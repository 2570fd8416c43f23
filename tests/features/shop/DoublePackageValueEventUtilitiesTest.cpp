/*
 * Checks when the double-value event runs, what doubling does to an item or a list of items, and
 * which dates the banner shows. Table writes a small config in which the mode chooses between a
 * dated and a weekly window. IsEnableEvent and ShowBannerParameter take that config but no time,
 * so the tests pin the clock before calling them. The doubling does not look at the window: a
 * caller has to ask whether the event runs first.
 */
#include "features/shop/DoublePackageValueEventUtilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/config/ManualClockScope.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using features::DoublePackageValueEventUtilities;
using userdata::ItemType;

// The table holding one window of each mode, the mode row picking one.
std::shared_ptr<const config::DoublePackageValueEventConfig> Table(const std::string& mode, const std::string& start,
                                                                  const std::string& end) {
    // The loader finds no table, so the config comes from the text mapped below and from nowhere
    // else.
    auto tables = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // The window goes into the section its mode reads and the other section stays empty, so
    // reading the wrong one finds no window and the event does not run.
    const bool weekly = mode == "Weekly";
    const std::string window = R"({"1": {"id": 1, "startTime": ")" + start + R"(", "endTime": ")" + end + R"("}})";
    tables->MapConfig<config::DoublePackageValueEventConfig>(
        R"({"config": {"1": {"mode": ")" + mode + R"("}}, "info": )" + (weekly ? std::string("{}") : window) +
        R"(, "weekly": )" + (weekly ? window : std::string("{}")) + "}");
    // The shared pointer returned keeps the config alive after the manager built here is gone.
    return tables->GetConfig<config::DoublePackageValueEventConfig>();
}

TEST(DoublePackageValueEventUtilitiesTest, TheEventRunsInsideItsWindowBothEndsIncluded) {
    struct Case {
        const char* what;
        const char* mode;
        const char* start;
        // Belongs to the window up to the exact second. A weekly end day counts from its midnight,
        // so Friday at 00:00:00 is still inside and 00:00:01 is outside; Monday to Monday
        // therefore lasts for that single moment.
        const char* end;
        const char* now;
        bool running;
    };
    // 2026-06-01 is a Monday, 2026-06-05 a Friday.
    const Case cases[] = {
        {"dated, inside", "Time", "2026-05-25T00:00:00", "2026-06-15T00:00:00", "2026-06-01T12:00:00", true},
        {"dated, at its start", "Time", "2026-05-25T00:00:00", "2026-06-15T00:00:00", "2026-05-25T00:00:00", true},
        {"dated, at its end", "Time", "2026-05-25T00:00:00", "2026-06-15T00:00:00", "2026-06-15T00:00:00", true},
        {"dated, after its end", "Time", "2026-05-25T00:00:00", "2026-06-15T00:00:00", "2026-06-15T00:00:01", false},
        {"weekly, Monday at midnight", "Weekly", "Monday", "Friday", "2026-06-01T00:00:00", true},
        {"weekly, Wednesday", "Weekly", "Monday", "Friday", "2026-06-03T18:00:00", true},
        {"weekly, Friday at midnight", "Weekly", "Monday", "Friday", "2026-06-05T00:00:00", true},
        {"weekly, the rest of Friday", "Weekly", "Monday", "Friday", "2026-06-05T00:00:01", false},
        {"weekly, Sunday before it", "Weekly", "Monday", "Friday", "2026-05-31T23:59:59", false},
        {"weekly, one day, at midnight", "Weekly", "Monday", "Monday", "2026-06-01T00:00:00", true},
        {"weekly, one day, later that day", "Weekly", "Monday", "Monday", "2026-06-01T00:00:01", false},
        {"weekly into the next week, Saturday", "Weekly", "Friday", "Tuesday", "2026-06-06T12:00:00", true},
        {"weekly into the next week, before its start", "Weekly", "Friday", "Tuesday", "2026-06-01T12:00:00", false},
    };
    // A weekly window starts in the current week and may end in the next. Friday to Tuesday, seen
    // from Monday 1 June, means 5 to 9 June, so that Monday is outside even though it also falls
    // between the Friday before it and the next Tuesday.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to exist before the call below, which reads the time from the clock.
        test_support::ManualClockScope clock(c.now);
        // The temporary pointer from Table lives until the end of this statement, so the raw
        // pointer is valid throughout the call.
        EXPECT_EQ(DoublePackageValueEventUtilities::IsEnableEvent(Table(c.mode, c.start, c.end).get()), c.running);
    }
}

TEST(DoublePackageValueEventUtilitiesTest, WithoutAWindowForItsModeTheEventNeverRuns) {
    // Lies well inside the dated window below, so falling back to the dated section would wrongly
    // turn the event on.
    test_support::ManualClockScope clock("2026-06-01T12:00:00");
    auto tables = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // A dated window, but the mode row asks for a weekly one.
    tables->MapConfig<config::DoublePackageValueEventConfig>(
        R"({"config": {"1": {"mode": "Weekly"}}, "info": {"1": {"id": 1, "startTime": "2026-01-01T00:00:00",
            "endTime": "2027-01-01T00:00:00"}}, "weekly": {}})");
    EXPECT_FALSE(DoublePackageValueEventUtilities::IsEnableEvent(
        tables->GetConfig<config::DoublePackageValueEventConfig>().get()));
    // Having no config at all counts as an event that is off, so callers may pass a null table.
    EXPECT_FALSE(DoublePackageValueEventUtilities::IsEnableEvent(nullptr));
}

TEST(DoublePackageValueEventUtilitiesTest, DoublingChangesTheAmountEachItemTypeCounts) {
    struct Case {
        ItemType type;
        int32_t quantity;
        int32_t value;
    };
    // What a type counts by decides which number doubles: 2 pieces of equipment with value 7
    // become 4 with value 7, while 1 stack of 600 crystals stays 1 stack and holds 1200. The types
    // from SkillPoint on are not doubled at all.
    const Case cases[] = {
        {ItemType::Equipment, 2, 7},     {ItemType::RandomEquipment, 2, 7}, {ItemType::RandomRune, 2, 7},
        {ItemType::Pet, 2, 7},           {ItemType::RandomPet, 2, 7},       {ItemType::Crystal, 1, 600},
        {ItemType::Stamina, 1, 20},      {ItemType::Soul, 1, 2000},         {ItemType::CommonHpPotion, 1, 6},
        {ItemType::ExpTicket, 1, 4},     {ItemType::SoulTicket, 1, 4},      {ItemType::AutoTicket, 1, 10},
        {ItemType::SkillPoint, 1, 3},    {ItemType::Exp, 1, 300},           {ItemType::Character, 1, 3},
        {ItemType::CraftingMaterial, 1, 5}, {ItemType::WarToken, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The constructor takes the value before the quantity, the reverse of the order in Case;
        // swapping them would still compile.
        userdata::ItemInfo item(c.type, c.value, c.quantity);
        DoublePackageValueEventUtilities::ApplyDoubleValue(item);
        const bool byQuantity = c.type == ItemType::Equipment || c.type == ItemType::RandomEquipment ||
                                c.type == ItemType::RandomRune || c.type == ItemType::Pet || c.type == ItemType::RandomPet;
        const bool byValue = c.type == ItemType::Crystal || c.type == ItemType::Stamina || c.type == ItemType::Soul ||
                             c.type == ItemType::CommonHpPotion || c.type == ItemType::ExpTicket ||
                             c.type == ItemType::SoulTicket || c.type == ItemType::AutoTicket;
        // Both numbers are checked for every type, so doubling the wrong one, or both, fails too.
        EXPECT_EQ(item.quantity, byQuantity ? c.quantity * 2 : c.quantity);
        EXPECT_EQ(item.value, byValue ? c.value * 2 : c.value);
    }
}

TEST(DoublePackageValueEventUtilitiesTest, ADoubledListIsNewAndDoublesEachRuneStack) {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    // The 18 stacks are identical on purpose: the result must keep them as 18 entries and not
    // merge them into one.
    for (int i = 0; i < 18; ++i) {
        userdata::Rune rune;
        rune.type = userdata::RuneType::REFORGE_TIER;
        rune.rarity = userdata::RuneRarity::LEGENDARY;
        rune.SetCount(1);
        items.push_back(std::make_shared<userdata::ItemInfo>(rune));
    }
    // Unlike the call for a single item, which changes the item it is given, this one returns new
    // items. The rune inside has to be copied as well, or the count of the original would rise to
    // 2 with it.
    const auto doubled = DoublePackageValueEventUtilities::ApplyDoubleValue(items);
    ASSERT_EQ(doubled.size(), 18u);
    for (size_t i = 0; i < doubled.size(); ++i) {
        // Stops the test before a missing rune is dereferenced on the next line.
        ASSERT_TRUE(doubled[i]->Rune);
        EXPECT_EQ(doubled[i]->Rune->count(), 2);
        // The list given stays as it was: it may be a table's own.
        EXPECT_EQ(items[i]->Rune->count(), 1);
    }
}

TEST(DoublePackageValueEventUtilitiesTest, TheBannerShowsTheDatesOfTheCurrentWeek) {
    test_support::ManualClockScope clock("2026-06-03T18:00:00");
    // The table is a temporary that is released at the end of this statement, so the banner has to
    // hold its own texts. From Wednesday 3 June the period reaches back to Monday the 1st and on
    // to Friday the 5th.
    const auto banner = DoublePackageValueEventUtilities::ShowBannerParameter(*Table("Weekly", "Monday", "Friday"));
    EXPECT_EQ(banner.eventPeriodText, "1 Jun 2026 ~ 5 Jun 2026");
    EXPECT_EQ(banner.Texture, "GUITextures/Shop/banner_doublePackageValue");
    EXPECT_FALSE(banner.title.empty());
}

}  // namespace GAME_FILE_LOCAL
