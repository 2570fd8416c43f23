#include "app/demo/NodeOneDemonstration.h"

#include <gtest/gtest.h>

#include <string>

#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// The number on the summary's line of monsters spawned; -1 without one.
int MonstersSpawned(const std::string& summary) {
    const std::string label = "Monsters spawned: ";
    const auto at = summary.find(label);
    return at == std::string::npos ? -1 : std::stoi(summary.substr(at + label.size()));
}

TEST(NodeOneDemonstrationTest, StageOnesMonstersSpawnWithEverythingTheyAreBuiltWith) {
    test_support::LogCapture log;
    app_test::NodeOneBattle battle;
    battle.Start();
    // Ten seconds of game time: the set-up, the start and the first wave.
    while (battle.Frames() < 500) battle.Frame();
    const std::string summary = battle.Demonstration().Summary();
    EXPECT_GT(MonstersSpawned(summary), 0) << summary;
    EXPECT_EQ(log.CountErrors("is null"), 0) << "a monster was built without one of its services";
    EXPECT_EQ(log.CountErrors("Load character error"), 0);
    EXPECT_EQ(log.CountErrors("is not loaded"), 0);
}

}  // namespace GAME_FILE_LOCAL
