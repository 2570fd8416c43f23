/*
 * Opens the soul link popup for an account that owns heroes of groups 1, 3 and 4 and checks what
 * its five cards show. SetUp maps the JSON table, then registers the data manager and the account
 * as services, which must happen before Open so that the popup finds them. Card positions follow
 * the table's character order, so card index n belongs to group n + 1. Expected powers are
 * computed from the same account and hero progress that the world supplies, so the tests hold
 * whatever the power formula yields.
 */
#include "features/companions/soullink/SoulLinkPopup.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy/collection/SoulLinkConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/SoulLinkSignals.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ShellPopups.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using features::SoulLinkCharacterView;
using features::SoulLinkPopup;
using platform::ui::parts::TextOf;

// Root of the popup in the scene; the tap test extends it with the path of a card's button.
constexpr const char* kPopup = "UI_Camera2/SoulLinkPopup";

// Group 1 (item drops) is past its last milestone at any power above 2;
// group 3 (mastery) reached 5 % and needs 100,000,000 for 15 %; group 4 has
// no bonus entry; groups 2 and 5 have no hero, 2 with a milestone, 5 none.
constexpr const char* kSoulLinks = R"({"constants": {"0": {"enabled": true, "characterOrder": [1, 2, 3, 4, 5]}},
  "bonusInfos": {"1": {"characterId": 1, "type": "INCREASE_ITEM_DROP_RATE"},
                 "3": {"characterId": 3, "type": "INCREASE_MASTERY_EXP"}},
  "milestones": {"a": {"characterId": 1, "powerThreshold": 2, "bonus": 0.1},
                 "b": {"characterId": 1, "powerThreshold": 1, "bonus": 0.05},
                 "c": {"characterId": 3, "powerThreshold": 1, "bonus": 0.05},
                 "d": {"characterId": 3, "powerThreshold": 100000000, "bonus": 0.15},
                 "e": {"characterId": 2, "powerThreshold": 5000, "bonus": 0.07}}})";

// The account is shared between the fixture and the service locator, so heroes looked up through
// the fixture are the ones the popup sees.
class SoulLinkPopupTest : public testing::Test {
protected:
    void SetUp() override {
        world.Binder().Get<config::ConfigManager>()->MapConfig<config::SoulLinkConfig>(kSoulLinks);
        core::Service::Set(std::make_shared<features::SoulLinkDataManager>());
        // Groups 2 and 5 are left out to give locked cards. Sub id 1 has to match the one PowerOf
        // searches for.
        for (const int32_t group : {1, 3, 4}) {
            auto hero = std::make_unique<userdata::MainCharacterData>();
            hero->groupId = group;
            hero->subId = 1;
            hero->SetDisplayName("Hero" + std::to_string(group));
            account->AddCharacter(std::move(hero));
        }
        // Selects the first added hero. This has to follow the loop, because front() needs a
        // non-empty list.
        account->SetSelectCharacter(account->MainCharacterCollectDatas.front()->id);
        core::Service::Set<userdata::UserData>(account);
    }
    // Services outlive a fixture unless they are removed, so both are unset to keep this account
    // and its manager out of later tests.
    void TearDown() override {
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<features::SoulLinkDataManager>();
    }
    SoulLinkPopup& Open() {
        world.Get<features::ShowSoulLinkPopupSignal>().Dispatch();
        world.Opened();
        EXPECT_TRUE(world.IsShown(kPopup));
        return *ui::ShellPopup<SoulLinkPopup>(world.Binder());
    }
    // Valid for owned groups alone, since the hero found is dereferenced without a check.
    int32_t PowerOf(int32_t group) {
        return app::UserDataUtils::GetCharacterTotalPower(*account->FindCharacterWithGroupId(group, 1),
                                                          *world.Binder().Get<dungeon::HeroProgress>());
    }
    // Returns -1 when a card has no progress bar component. Real expectations lie between 0 and 1,
    // so a missing bar can't pass as an empty one.
    static float Bar(const SoulLinkCharacterView& card) {
        const auto* bar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(card.progressBar);
        return bar ? bar->Value() : -1.0f;
    }

    ui_test::ShellWorld world;
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
};

TEST_F(SoulLinkPopupTest, OwnedCardsShowBonusNextBonusAndProgressLockedOnesTheirLowestBonus) {
    const SoulLinkPopup& popup = Open();
    const std::vector<SoulLinkCharacterView*>& cards = popup.CharacterViews();
    ASSERT_EQ(cards.size(), 5u) << "one card per group of the table's order";
    // The target is the number after the slash in the progress text: the next threshold, the last
    // reached one when there is no next, or 0 when the group has no bonus entry.
    struct Owned {
        std::size_t card;
        int32_t group;
        std::string desc;
        std::string next;
        int32_t target;
    };
    const Owned owned[] = {
        // Past the last milestone: no next bonus, measured against the last reached threshold.
        {0, 1, "Item drop rate +10%", "", 2},
        // The next bonus is the difference between the next and the reached milestone.
        {2, 3, "Mastery experience +5%", "Next: +10% at power 100,000,000", 100000000},
        // No bonus entry: the default text, no next bonus.
        {3, 4, "Raises the chance of finer powder", "", 0},
    };
    for (const Owned& c : owned) {
        // Names the group in a failure message, since the checks in the loop body are the same for
        // each card.
        SCOPED_TRACE(c.group);
        const SoulLinkCharacterView& card = *cards[c.card];
        EXPECT_TRUE(card.objActive.Get()->ActiveSelf());
        EXPECT_FALSE(card.objDeactive.Get()->ActiveSelf());
        const int32_t power = PowerOf(c.group);
        EXPECT_EQ(TextOf(card.lb_Name), fmt::format("Hero{0} Lv.1\nPower {1}", c.group, helpers::Utils::NumberQuantityFormat(power)));
        EXPECT_EQ(TextOf(card.lb_Desc), c.desc);
        EXPECT_EQ(TextOf(card.lb_NextLv), c.next);
        // A target of 0 expects a full bar and avoids a division by zero. For group 1 any power
        // above 2 is capped at 1, while group 3 shows its small share of 100,000,000. The casts
        // keep the division from being cut to whole numbers.
        const int32_t target = c.target;
        EXPECT_EQ(TextOf(card.lb_progress), helpers::Utils::NumberQuantityFormat(power) + "/" + helpers::Utils::NumberQuantityFormat(target));
        EXPECT_FLOAT_EQ(Bar(card), target == 0 ? 1.0f : std::min(1.0f, static_cast<float>(power) / static_cast<float>(target)));
    }

    struct Locked {
        std::size_t card;
        std::string name;
        std::string unlock;
    };
    // Group 2 has one milestone of 0.07, which gives the +7% in its unlock text. Group 5 has none,
    // so its text is empty and its name stays hidden.
    for (const Locked& c : {Locked{1, "Ruzoz High Battle Sorceress", "Own this hero for +7% or more"},
                            Locked{4, "???", ""}}) {
        SCOPED_TRACE(c.name);
        const SoulLinkCharacterView& card = *cards[c.card];
        EXPECT_FALSE(card.objActive.Get()->ActiveSelf());
        EXPECT_TRUE(card.objDeactive.Get()->ActiveSelf());
        EXPECT_EQ(TextOf(card.lb_NameDeactive), c.name);
        EXPECT_EQ(TextOf(card.lb_NextLvDeactive), c.unlock);
    }
}

// Switched off, the cards still show and every bonus reads 0.
TEST_F(SoulLinkPopupTest, SwitchedOffEveryBonusReadsZero) {
    // Swaps the table's single "true" for "false" and maps it again before opening, so the popup
    // is built with the links off. The heroes and their powers are unchanged: card 0 would read
    // +10% and card 2 would show a next bonus if the switch were ignored.
    std::string off = kSoulLinks;
    off.replace(off.find("true"), 4, "false");
    world.Binder().Get<config::ConfigManager>()->MapConfig<config::SoulLinkConfig>(off);
    const SoulLinkPopup& popup = Open();
    ASSERT_EQ(popup.CharacterViews().size(), 5u);
    EXPECT_EQ(TextOf(popup.CharacterViews()[0]->lb_Desc), "Item drop rate +0%");
    EXPECT_EQ(TextOf(popup.CharacterViews()[2]->lb_NextLv), "");
}

// A locked card's button remembers its hero for the hero selection, which
// stays shut below the level that unlocks switching heroes.
TEST_F(SoulLinkPopupTest, ALockedCardRemembersItsHeroForTheSelection) {
    const SoulLinkPopup& popup = Open();
    ASSERT_EQ(popup.CharacterViews().size(), 5u);
    // Card1 is the second card, so its hero is that of group 2, the first one not owned. The tap
    // goes through the scene path, which also checks that the button can be reached.
    EXPECT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Cards/Card1/Locked/Unlock"));
    EXPECT_EQ(core::Service::Get<features::SoulLinkDataManager>()->GetCurrentCharacter(), config::CharacterCode::Ruzoz);
}

}  // namespace GAME_FILE_LOCAL
