#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/StatusCode.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/equipment/OtherHeroPreview.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "support/features/RaidScreenTest.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace GAME_FILE_LOCAL {

using userdata::RaidDifficulty;

constexpr const char* kParty = "UI_Camera2/RaidFindPartyPopup";
constexpr const char* kProfile = "UI_Camera1/RaidUserInfoPopup";

class RaidPlayerViewsTest : public raid_test::RaidScreenTest {
protected:
    void SetUp() override {
        RaidScreenTest::SetUp();
        entry = world.Binder().TryGet<features::RaidEntryServices>();
        ASSERT_NE(entry, nullptr);
        entry->runState = [state = state] { return state; };
        Record<dungeon::ShowTooltipPopupSignal>([this](dungeon::ShowTooltipParameter p) { seen->push_back("tooltip " + p.message); });
        auto raid = world.Binder().Get<features::RaidServices>();
        raid->showWaiting = [this] { seen->push_back("waiting"); };
        raid->hideWaiting = [this] { seen->push_back("done waiting"); };
    }
    auto Heroes() { return world.Get<config::ConfigManager>().GetConfig<config::HeroConfig>(); }
    std::shared_ptr<const userdata::MainCharacterData> Player() { return features::other_hero::ShownCopy(world.Hero()); }

    std::shared_ptr<features::RaidEntryServices> entry;
    std::shared_ptr<features::RaidDataManager> state = std::make_shared<features::RaidDataManager>();
};

// ---- the find-party preview ----

// The preview's ten slots follow the slot order and take no taps; a
// companion without a pet shows an empty pet slot. Search again hides the
// popup and searches the room again; the start enters with the companion
// and leaves the popup open.
TEST_F(RaidPlayerViewsTest, TheFindPartyPopupShowsTheCompanionAndSearchesAgain) {
    Record<features::FindRaidPartySignal>([this](features::FindPartyParameter p) { seen->push_back("search " + std::to_string(p.room.id)); });
    Record<features::CheckEnterRaidOnlineSignal>([this](std::shared_ptr<const config::RaidBossConfig::Room> room) {
        seen->push_back("enter with companion " + std::to_string(room->id));
    });
    const auto table = world.Binder().Get<features::RaidServices>()->table();
    ASSERT_TRUE(table);
    const config::RaidBossConfig::Room room = *table->GetRoomByLabAndDifficulty(1, config::ScenarioDifficulty::HARD);
    world.Hero().GetPetEquippedData().UnEquipPet();
    world.Get<features::ShowRaidFindPartyPopupSignal>().Dispatch(features::ShowRaidFindPartyPopupParameter{Player(), room});
    auto& popup = Shown<features::RaidFindPartyPopup>(kParty);
    auto* preview = platform::ui::parts::ComponentOf<features::RaidPreviewCompanionView>(popup.previewCompanionView);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Owner().ActiveSelf());
    EXPECT_FALSE(world.IsShown(std::string(kParty) + "/LoadingFx"));
    EXPECT_EQ(world.Driver().Text(std::string(kParty) + "/Preview/Name"), world.Hero().GetDisplayName());
    ASSERT_EQ(preview->slotViews.size(), 10u);
    for (std::size_t i = 0; i < preview->slotViews.size(); ++i) {
        EXPECT_EQ(preview->slotViews[i]->type, features::other_hero::kSlotOrder[i]) << i;
        EXPECT_FALSE(preview->slotViews[i]->Owner().GetComponent<platform::ui::TouchArea>()->Enabled()) << i;
    }
    ASSERT_NE(preview->petSlotView, nullptr);
    EXPECT_FALSE(preview->petSlotView->Owner().ActiveSelf());

    ASSERT_TRUE(world.Driver().Tap(std::string(kParty) + "/Start"));
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    ASSERT_TRUE(world.Driver().Tap(std::string(kParty) + "/Refind"));
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(*seen, (std::vector<std::string>{"enter with companion 602", "search 602"}));

    // The next companion found reuses the popup; without its hero the
    // loading stays.
    world.Get<features::ShowRaidFindPartyPopupSignal>().Dispatch(features::ShowRaidFindPartyPopupParameter{nullptr, room});
    world.Frames(1);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_TRUE(world.IsShown(std::string(kParty) + "/LoadingFx"));
    EXPECT_FALSE(preview->Owner().ActiveSelf());
}

// In single mode the popup stays shut and the room is entered alone at the
// end of the frame.
TEST_F(RaidPlayerViewsTest, SingleModeEntersAloneWithoutShowing) {
    Record<features::CheckEnterRaidOfflineSignal>([this](std::shared_ptr<const config::RaidBossConfig::Room> room) {
        seen->push_back("alone " + std::to_string(room->id));
    });
    const auto table = world.Binder().Get<features::RaidServices>()->table();
    features::ShowRaidFindPartyPopupParameter alone{nullptr, *table->GetRoomByLabAndDifficulty(1, config::ScenarioDifficulty::NORMAL), true};
    world.Get<features::ShowRaidFindPartyPopupSignal>().Dispatch(alone);
    world.Frames(2);
    EXPECT_FALSE(world.IsShown(kParty));
    EXPECT_EQ(*seen, (std::vector<std::string>{"alone 601"}));
}

// The skills: the battle preset's equipped ones first and marked, then the
// others of the kind open at level 99 unmarked, each once.
TEST_F(RaidPlayerViewsTest, TheCompanionSkillsAreTheEquippedThenTheRestAtLevel99) {
    const auto heroes = Heroes();
    ASSERT_TRUE(heroes);
    userdata::MainCharacterData& hero = world.Hero();
    const auto all = config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(hero.groupId, hero.subId, 99, *heroes);
    ASSERT_GE(all.size(), 3u);
    const std::vector<int32_t> equipped = config::SkillDataUtils::GetListActiveSkillEquipped(hero, userdata::Preset::PVE, *heroes);
    const auto shown = features::RaidPreviewCompanionView::SkillList(hero, *heroes);
    ASSERT_EQ(shown.size(), all.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool isEquipped = i < equipped.size();
        EXPECT_EQ(shown[i].second, isEquipped) << i;
        if (isEquipped) {
            EXPECT_EQ(shown[i].first->skillId, equipped[i]) << i;
        }
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shown[i].first, shown[j].first) << i << " repeats " << j;
    }
}

// ---- the player's raid profile ----

// A cached player opens at once on the first camera with the record of the
// row tapped (play time in hours and minutes); a second tap shows the new
// row's record with the same hero, without a read.
TEST_F(RaidPlayerViewsTest, ACachedPlayerOpensWithTheRowsRecord) {
    state->CacheCharacterData("dev_Ann_12", {Player()});
    entry->readCompanion = [this](const std::string&, features::MainCharacterDataStorage::ReadCallback) { seen->push_back("read"); };
    world.Get<features::ShowRaidUserInfoSignal>().Dispatch(features::ShowRaidUserInfoParameter{"dev_Ann_12", 1234, 7, 90 * 60 * 1000});
    auto& popup = Shown<features::RaidUserInfoPopup>(kProfile);
    EXPECT_EQ(world.Driver().Text(std::string(kProfile) + "/BattleCount"), "1,234");
    EXPECT_EQ(world.Driver().Text(std::string(kProfile) + "/BossKill"), "7");
    EXPECT_EQ(world.Driver().Text(std::string(kProfile) + "/PlayTime"), "1h 30m");
    EXPECT_EQ(popup.slotViews.size(), 10u);
    EXPECT_EQ(popup.ancientSlotViews.size(), 2u);
    EXPECT_FALSE(world.IsShown(std::string(kProfile) + "/Fight"));

    world.Get<features::ShowRaidUserInfoSignal>().Dispatch(features::ShowRaidUserInfoParameter{"dev_Ann_12", 2, 1, 60 * 1000});
    world.Frames(1);
    EXPECT_EQ(world.Driver().Text(std::string(kProfile) + "/BattleCount"), "2");
    EXPECT_EQ(world.Driver().Text(std::string(kProfile) + "/PlayTime"), "1m");
    EXPECT_TRUE(seen->empty());
}

// An unknown player is read under the waiting indicator and cached; a
// failed read ends the wait with its message; an id that names no hero is
// refused with the status 110 text and never read.
TEST_F(RaidPlayerViewsTest, AnUnknownPlayerIsReadOnceAndFailuresAreTold) {
    struct Case {
        const char* label;
        std::string userId;
        bool readSucceeds;
        std::vector<std::string> expected;
        bool opens;
    };
    const std::string refused = "tooltip " + features::ArenaUtilities::GetArenaErrorMessage(static_cast<features::StatusCode>(110), "");
    const Case cases[] = {
        {"read and cached", "dev_Bea_34", true, {"waiting", "read dev_Bea_34", "done waiting"}, true},
        {"read fails", "dev_Cid_56", false, {"waiting", "read dev_Cid_56", "done waiting", "tooltip Not found"}, false},
        {"no hero id", "nobody", true, {refused}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        seen->clear();
        entry->readCompanion = [this, &c](const std::string& id, features::MainCharacterDataStorage::ReadCallback done) {
            seen->push_back("read " + id);
            done(c.readSucceeds, c.readSucceeds ? "" : "Not found",
                 c.readSucceeds ? features::other_hero::ShownCopy(world.Hero()) : nullptr);
        };
        world.Get<features::ShowRaidUserInfoSignal>().Dispatch(features::ShowRaidUserInfoParameter{c.userId, 1, 1, 0});
        world.Frames(2);
        EXPECT_EQ(*seen, c.expected);
        EXPECT_EQ(state->GetCharacterData(c.userId) != nullptr, c.opens);
        EXPECT_EQ(world.IsShown(kProfile), c.opens);
        if (auto* shown = platform::ui::FindByPath(world.Scene(), kProfile)) shown->SetActive(false);
    }
}

}  // namespace GAME_FILE_LOCAL
