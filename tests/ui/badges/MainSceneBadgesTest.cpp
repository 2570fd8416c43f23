/*
 * Checks the marks on main-scene buttons that tell the player something is waiting. A badge asks
 * its condition when made, when enabled and then at a fixed interval, and switches between two
 * marks; a counting subclass makes those polls visible. The conditions read the hero's data, so
 * the table test writes that data first, then builds the badge and forces a check in place of
 * waiting for the interval. The last test leaves the marks out and asks the conditions directly as
 * the play state changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "ui/badges/MainSceneBadges.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using ui_test::ShellWorld;

constexpr int32_t kDay = 86400;

// A badge whose condition the test sets, counting its checks.
class CountingBadge final : public ui::AbsButtonNofity {
public:
    bool condition = false;
    int checks = 0;

    // Polls come through here, so the count equals the number of polls as long as a test does not
    // call this itself.
    bool IsNotify() override {
        ++checks;
        return condition;
    }
    // Lets a test feed exact frame times instead of running whole frames of the world.
    void Tick(float deltaTime) { Update(deltaTime); }
};

// A badge object with both marks under it.
struct Marked {
    // The pointers do not own: the scene creates the objects, so a Marked is good only while its
    // world lives.
    SceneObject* object = nullptr;
    SceneObject* on = nullptr;
    SceneObject* off = nullptr;
};

Marked MakeMarked(platform::engine::Scene& scene) {
    Marked m;
    m.object = &scene.CreateObject("Badge");
    m.on = &scene.CreateObject("On", m.object);
    m.off = &scene.CreateObject("Off", m.object);
    return m;
}

TEST(AbsButtonNofity, PollsEveryTenthOfASecondAndShowsExactlyOneMark) {
    ShellWorld world;
    Marked m = MakeMarked(world.Scene());
    auto& badge = m.object->AddComponent<CountingBadge>();
    EXPECT_EQ(badge.checks, 2);  // when made and when first enabled
    // The marks are set only now, so the two checks so far ran without them; it takes another
    // check before either mark follows the condition.
    badge.icon_notify = m.on->Handle();
    badge.incon_not_notify = m.off->Handle();

    badge.Tick(0.04f);
    badge.Tick(0.04f);
    EXPECT_EQ(badge.checks, 2);
    badge.condition = true;
    badge.Tick(0.04f);  // 0.12 s: checked, and the count starts again
    EXPECT_EQ(badge.checks, 3);
    EXPECT_TRUE(m.on->ActiveSelf());
    EXPECT_FALSE(m.off->ActiveSelf());
    badge.condition = false;
    // The count went back to zero and not to the 0.02 s left over: carried on, 0.02 + 0.09 would
    // pass 0.1 and check here. The mark therefore keeps showing the old state until the next 0.01
    // s.
    badge.Tick(0.09f);
    EXPECT_TRUE(m.on->ActiveSelf());
    badge.Tick(0.01f);
    EXPECT_FALSE(m.on->ActiveSelf());
    EXPECT_TRUE(m.off->ActiveSelf());

    // Over a second of 20 ms frames it checks ten times or so, never more.
    const int before = badge.checks;
    // Fifty frames make ten checks at five frames each. If rounding leaves five frames just short
    // of 0.1 s, a check takes six, and 50 / 6 gives eight, the lower bound.
    world.Seconds(1.0f);
    EXPECT_GE(badge.checks - before, 8);
    EXPECT_LE(badge.checks - before, 10);

    // Enabled again, it checks at once.
    badge.condition = true;
    // No time passes between the two calls, so only the check made on enabling can have swapped
    // the marks.
    m.object->SetActive(false);
    m.object->SetActive(true);
    EXPECT_TRUE(m.on->ActiveSelf());
    EXPECT_FALSE(m.off->ActiveSelf());
}

TEST(AbsButtonNofity, ABadgeWithoutMarksStillPolls) {
    ShellWorld world;
    auto& badge = world.Scene().CreateObject("Bare").AddComponent<CountingBadge>();
    badge.condition = true;
    badge.Tick(0.1f);
    // Two checks from making and enabling plus the one at 0.1 s: unset marks must not stop the
    // poll.
    EXPECT_EQ(badge.checks, 3);
}

struct BadgeCase {
    const char* what;
    // Returns the base type, so badges of different classes fit into one table.
    std::function<ui::AbsButtonNofity&(SceneObject&)> make;
    std::function<void(userdata::MainCharacterData&)> arrange;
    bool shows;
};

// Builds a factory for one badge type. The badge has already made its first checks inside
// AddComponent when configure runs, so what configure sets counts from the next check on. An empty
// configure is tested for because calling an empty std::function throws.
template <class T>
std::function<ui::AbsButtonNofity&(SceneObject&)> Make(std::function<void(T&)> configure = {}) {
    return [configure](SceneObject& object) -> ui::AbsButtonNofity& {
        auto& badge = object.AddComponent<T>();
        if (configure) configure(badge);
        return badge;
    };
}

void ClaimedFreeCardsAt(userdata::MainCharacterData& hero, int32_t weapon, int32_t armor, int32_t accessory) {
    userdata::FreeEquipmentData& free = hero.GetFreeEquipmentData();
    free.weaponLastTimeClaim = weapon;
    free.armorLastTimeClaim = armor;
    free.accessoryLastTimeClaim = accessory;
}

void DailyLoginClaimedAt(userdata::MainCharacterData& hero, int32_t when) {
    userdata::DailyLoginData login;
    login.lastTimeClaim = when;
    hero.AddNewDailyLoginData(std::move(login));
}

// The hero takes over the new skill sheet through the unique_ptr, so the sheet holds nothing but
// defaults and these points.
void SkillPointsEarned(userdata::MainCharacterData& hero, int32_t points) {
    auto skills = std::make_unique<userdata::CharacterSkillData>();
    skills->pointBylevel = points;
    hero.SetSkillData(std::move(skills));
}

// Leaves exactly one default item or none, whatever the hero held before, so the case turns on the
// presence of items and the time alone.
void VendorWith(userdata::MainCharacterData& hero, bool items, int32_t lastAppear) {
    userdata::ShopVendorData& vendor = hero.GetShopVendorData();
    vendor.ItemDatas.clear();
    if (items) vendor.ItemDatas.emplace_back();
    vendor.lastTimeAppearInSeconds = lastAppear;
}

TEST(MainSceneBadges, EachBadgeFollowsItsCondition) {
    // Read once and captured, so the cases share one moment. An old claim lies two days back,
    // which is both more than 24 hours ago and on an earlier date, whatever the hour the test
    // runs.
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // One outdated claim among the three free cards is enough to show the mark. A vendor with no
    // items shows it even when the vendor appeared just now, so missing items outweigh the
    // cooldown. The quest button shows for a claimable daily login, a condition it shares with the
    // login button.
    const std::vector<BadgeCase> cases = {
        {"cards: all three claimed today", Make<ui::CardShopNotify>(),
         [now](auto& h) { ClaimedFreeCardsAt(h, now, now, now); }, false},
        {"cards: the armour claimed days ago", Make<ui::CardShopNotify>(),
         [now](auto& h) { ClaimedFreeCardsAt(h, now, now - 2 * kDay, now); }, true},
        {"event popup: the accessory claimed days ago", Make<ui::EventPopupNotify>(),
         [now](auto& h) { ClaimedFreeCardsAt(h, now, now, now - 2 * kDay); }, true},
        {"vendor: no items, whatever the cooldown", Make<ui::ShopVendorNotify>(),
         [now](auto& h) { VendorWith(h, false, now); }, true},
        {"vendor: items, just appeared", Make<ui::ShopVendorNotify>(), [now](auto& h) { VendorWith(h, true, now); },
         false},
        {"vendor: items, long ago", Make<ui::ShopVendorNotify>(), [](auto& h) { VendorWith(h, true, 1); }, true},
        {"daily login: claimed today", Make<ui::MainSceneDailyLoginButtonNotify>(),
         [now](auto& h) { DailyLoginClaimedAt(h, now); }, false},
        {"daily login: claimed days ago", Make<ui::MainSceneDailyLoginButtonNotify>(),
         [now](auto& h) { DailyLoginClaimedAt(h, now - 2 * kDay); }, true},
        {"daily login: no login sheet", Make<ui::MainSceneDailyLoginButtonNotify>(), [](auto&) {}, false},
        {"quest button: the daily login claimable", Make<ui::MainSceneBtnQuestNotify>(),
         [now](auto& h) { DailyLoginClaimedAt(h, now - 2 * kDay); }, true},
        {"skills: a point left", Make<ui::MainSceneButtonSkillNotify>(),
         [](auto& h) { SkillPointsEarned(h, 1); }, true},
        {"skills: no point left, arena locked", Make<ui::MainSceneButtonSkillNotify>(),
         [](auto& h) { SkillPointsEarned(h, 0); }, false},
        {"skill tab: no new skills", Make<ui::SkillPopupTabNotify>(), [](auto&) {}, false},
        {"hero switch: switching locked", Make<ui::MainSceneSwitchCharacterButtonNotify>(), [](auto&) {}, false},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWorld world;
        // The hero is arranged before the badge exists, since the badge reads the data from its
        // first check on.
        c.arrange(world.Hero());
        Marked m = MakeMarked(world.Scene());
        ui::AbsButtonNofity& badge = c.make(*m.object);
        badge.icon_notify = m.on->Handle();
        badge.incon_not_notify = m.off->Handle();
        // The checks made while the badge was added had no marks to switch; this one puts the
        // result on them without waiting for the interval.
        badge.CheckIconNotify();
        EXPECT_EQ(m.on->ActiveSelf(), c.shows);
        // The marks must also differ from each other: both on would pass the check above in a case
        // that shows, and both off in one that does not.
        EXPECT_NE(m.on->ActiveSelf(), m.off->ActiveSelf());
    }
}

// The hub button has no category of its own and lights for the new piece, while a tab lights only
// for its category: a chest piece counts as armour, so the weapon tab stays dark. Seeing the
// armour clears the hub because that piece was the only new one.
TEST(MainSceneBadges, NewEquipmentShowsOnTheHubButtonAndItsCategorysTab) {
    ShellWorld world;
    auto& hub = world.Scene().CreateObject("Hub").AddComponent<ui::MainSceneButtonEquipmentNotify>();
    auto& armor = world.Scene().CreateObject("Armor").AddComponent<ui::EquipmentTabNotify>();
    armor.Category = config::EquipmentCategory::ARMOR;
    auto& weapon = world.Scene().CreateObject("Weapon").AddComponent<ui::EquipmentTabNotify>();
    weapon.Category = config::EquipmentCategory::WEAPON;
    // Has to be false first, or the true below would say nothing about the new piece.
    EXPECT_FALSE(hub.IsNotify());
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = config::EquipmentType::CHEST_ARMOR;
    app::PlayState()->ObtainNewEquipment(piece);
    EXPECT_TRUE(hub.IsNotify());
    EXPECT_TRUE(armor.IsNotify());
    EXPECT_FALSE(weapon.IsNotify());
    app::PlayState()->SetHasSeenEquipmentWithCategory(config::EquipmentCategory::ARMOR);
    EXPECT_FALSE(hub.IsNotify());
}

}  // namespace GAME_FILE_LOCAL
