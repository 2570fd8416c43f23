#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/Service.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/scenes/TestRaidScene.h"
#include "features/devtools/scenes/TestRaidScene2.h"
#include "platform/ui/Label.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

// The shipped numeric raid panel over the shipped tables, with a fresh tool
// record; the raid entries it makes and the scenes it loads are kept.
class RaidPanel : public test_support::DevTestSceneRig {
protected:
    struct RaidEntry {
        std::shared_ptr<const config::RaidBossConfig::Room> room;
        std::shared_ptr<const dungeon::RaidTeamData> team;
    };

    RaidPanel() : DevTestSceneRig(features::TestRaidScene::kSceneName, "UI_Camera/TestRaidScene/") {
        services->testDungeonTools = &tools;
        services->lastRaidRoom = [this] { return lastRoom; };
        services->enterRaid = [this](std::shared_ptr<const config::RaidBossConfig::Room> room,
                                     std::shared_ptr<const dungeon::RaidTeamData> team) {
            raids.push_back({std::move(room), std::move(team)});
        };
        services->loadTestScene = [this](const std::string& name) { scenesLoaded.push_back(name); };
    }
    void SetDifficulty(const char* name) { At("Hero/lb_difficulty").GetComponent<platform::ui::Label>()->text = name; }

    features::TestDungeonTools tools;
    int32_t lastRoom = -1;
    std::vector<RaidEntry> raids;
    std::vector<std::string> scenesLoaded;
};

TEST_F(RaidPanel, OpeningShowsTheLastRoomsLabAndDifficulty) {
    struct Case {
        int32_t lastRoom;
        const char* lab;
        const char* difficulty;
    };
    // No room entered (and no room 0): lab 1 at NORMAL; room 602 is lab 1's
    // HARD room; an unknown room reads as none.
    for (const Case& c : {Case{-1, "1", "NORMAL"}, Case{602, "1", "HARD"}, Case{999, "1", "NORMAL"}}) {
        SCOPED_TRACE(c.lastRoom);
        lastRoom = c.lastRoom;
        test_support::LogCapture log;
        Open();
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(Field("Hero/lab"), c.lab);
        EXPECT_EQ(Text("Hero/lb_difficulty"), c.difficulty);
        Close();
    }
}

// A rebuild keeps the typed hero, equipment and pet in the record and
// leaves the relic fields, which this panel has no inputs for, as they were.
TEST_F(RaidPanel, ARebuildWritesTheHeroBackAndLeavesTheRelicsAlone) {
    tools.ancientId1 = 7;
    tools.ancientLv1 = 3;
    Open();
    Submit("Hero/level", "6");
    Submit("Hero/weapon", "250");
    Submit("Hero/ring", "40");
    Submit("Hero/petGroupId", "1001");
    EXPECT_EQ(tools.level, 6);
    EXPECT_EQ(tools.weaponStat, 250);
    EXPECT_EQ(tools.ringStat, 40);
    EXPECT_EQ(tools.petGroupId, 1001);
    EXPECT_EQ(tools.ancientId1, 7);
    EXPECT_EQ(tools.ancientLv1, 3);
    EXPECT_NE(Text("lb_stat").find("Level: 6"), std::string::npos);
}

// The raid entry takes the room of the lab and difficulty with the test
// hero alone, and its battle leads back to the raid test; a lab that names
// no lab, or is no number, enters nothing.
TEST_F(RaidPanel, TheRaidEntryTakesTheLabsRoomWithTheTestHeroAlone) {
    struct Case {
        const char* lab;
        const char* difficulty;
        int32_t room;  // 0: nothing entered
    };
    for (const Case& c : {Case{"1", "NORMAL", 601}, Case{"1", "INSANE", 604}, Case{"9", "NORMAL", 0}, Case{"x", "NORMAL", 0}}) {
        SCOPED_TRACE(std::string(c.lab) + " " + c.difficulty);
        raids.clear();
        test_support::LogCapture log;
        Open();
        Type("Hero/lab", c.lab);
        SetDifficulty(c.difficulty);
        Click("Hero/btn_raid");
        if (c.room == 0) {
            EXPECT_TRUE(raids.empty());
            EXPECT_FALSE(log.Errors().empty());
        } else {
            ASSERT_EQ(raids.size(), 1u);
            EXPECT_EQ(raids[0].room->id, c.room);
            EXPECT_EQ(raids[0].team->MainCharacterData.get(),
                      core::Service::Get<userdata::UserData>()->GetCurrentCharacterData());
            EXPECT_TRUE(raids[0].team->Companions.empty());
        }
        Close();
    }
}

TEST_F(RaidPanel, TheBackButtonGoesToTheRaidTest) {
    Open();
    Click("Hero/btn_back");
    EXPECT_EQ(scenesLoaded, std::vector<std::string>{features::TestRaidScene2::kSceneName});
}

}  // namespace GAME_FILE_LOCAL
