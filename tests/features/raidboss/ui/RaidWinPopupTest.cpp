#include "features/raidboss/ui/RaidWinPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/battle/RaidBattleContributeView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RaidWinPopup;

constexpr const char* kPopup = "UI_Camera2/RaidWinPopup";

std::string At(const char* part) { return std::string(kPopup) + "/" + part; }

// The shipped win popup shown by its command in the game's application
// context for a won room 601 of the given time and ranking; the main
// scene's loads it asks for are counted.
class RaidWinPopupTest : public testing::Test {
protected:
    void SetUp() override {
        world.Binder().Unbind<dungeon::CheckAndLoadMainSceneSignal>();
        auto loads = std::make_shared<dungeon::CheckAndLoadMainSceneSignal>();
        loads->AddListener([this](bool, std::function<void()>, int32_t) { ++mainSceneLoads; });
        world.Binder().Bind<dungeon::CheckAndLoadMainSceneSignal>().ToValue(loads);
        world.Commands().Bind<dungeon::ShowRaidWinPopupSignal>().To<features::ShowRaidWinPopupCmd>();
        const auto table = world.Binder().Get<features::RaidServices>()->table();
        ASSERT_TRUE(table);
        const config::RaidBossConfig::Room* found = nullptr;
        ASSERT_TRUE(table->FindRoomById(601, found));
        room = *found;
        ASSERT_EQ(table->GetConfigConstants().maxContributor, 3);
    }
    RaidWinPopup& Show(int32_t battleTime, std::vector<dungeon::RaidWinRankInfo> ranking) {
        world.Get<dungeon::ShowRaidWinPopupSignal>().Dispatch(
            std::make_shared<const dungeon::RaidWinParameter>("Mina", 0, room, 0, 0, 0, 0, 0, battleTime, std::move(ranking),
                                                              std::vector<userdata::ItemInfo>{}));
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RaidWinPopup>();
    }
    std::vector<features::RaidBattleContributeStatView*> Lines() {
        platform::engine::SceneObject* ranking = platform::ui::FindByPath(world.Scene(), At("Ranking"));
        EXPECT_NE(ranking, nullptr);
        auto* view = ranking ? ranking->GetComponent<features::RaidWinRankView>() : nullptr;
        return view ? view->StatViews() : std::vector<features::RaidBattleContributeStatView*>{};
    }

    ui_test::ShellWorld world;
    config::RaidBossConfig::Room room;
    int mainSceneLoads = 0;
};

const platform::ui::Label& LabelOf(const platform::engine::ObjectHandle& part) {
    return *part.Get()->GetComponent<platform::ui::Label>();
}

// A party of two in a table of three lines: two lines ranked by damage,
// the first in its own colour, the third hidden; the room's name and the
// battle time, with hours only from an hour up.
TEST_F(RaidWinPopupTest, ShowsTheRoomTheTimeAndThePartyRankedByDamage) {
    Show(205, {{1, 18, "Mina", 12386.0f}, {2, 20, "Bo", 900.5f}});
    EXPECT_EQ(world.Driver().Text(At("Info/Stage")), "Foundry Lab: Normal");
    EXPECT_EQ(world.Driver().Text(At("Info/Time/Value")), "03:25");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]->Owner().ActiveInHierarchy());
    EXPECT_TRUE(lines[1]->Owner().ActiveInHierarchy());
    EXPECT_FALSE(lines[2]->Owner().ActiveInHierarchy());
    EXPECT_EQ(LabelOf(lines[0]->lbName).text, "Mina");
    EXPECT_EQ(LabelOf(lines[0]->lbDmg).text, "12,386");
    EXPECT_EQ(LabelOf(lines[1]->lbName).text, "Bo");
    EXPECT_EQ(LabelOf(lines[0]->lbDmg).color, lines[0]->firstColor);
    EXPECT_EQ(LabelOf(lines[1]->lbDmg).color, lines[1]->baseColor);
    EXPECT_NE(lines[0]->firstColor, lines[0]->baseColor);

    Show(3725, {{1, 18, "Mina", 1.0f}});
    EXPECT_EQ(world.Driver().Text(At("Info/Time/Value")), "01:02:05");
    EXPECT_FALSE(Lines()[1]->Owner().ActiveInHierarchy());
}

// A hero without a rank in the difficulty reads as unranked.
TEST_F(RaidWinPopupTest, AHeroWithoutARankIsUnranked) {
    world.Hero().GetRaidData().GetProgress(userdata::RaidDifficulty::Normal).Rank(-1);
    Show(60, {{1, 18, "Mina", 10.0f}});
    EXPECT_EQ(world.Driver().Text(At("Info/Rank/Text")), "Unranked");
    world.Hero().GetRaidData().GetProgress(userdata::RaidDifficulty::Normal).Rank(4);
    Show(60, {{1, 18, "Mina", 10.0f}});
    EXPECT_EQ(world.Driver().Text(At("Info/Rank/Text")), "4");
}

// The lobby leaves once, by its button or the back key; the hero's screens
// load the main scene each time.
TEST_F(RaidWinPopupTest, TheLobbyLeavesOnce) {
    Show(60, {{1, 18, "Mina", 10.0f}});
    ASSERT_TRUE(world.Driver().Tap(At("CommonButtons/Lobby")));
    world.Driver().Tap(At("CommonButtons/Lobby"));
    world.PressBack();
    EXPECT_EQ(mainSceneLoads, 1);
    world.Driver().Tap(At("CommonButtons/Skill"));
    world.Driver().Tap(At("CommonButtons/Skill"));
    EXPECT_EQ(mainSceneLoads, 3);
}

}  // namespace GAME_FILE_LOCAL
