/*
 * Builds a dungeon from a definition that names its classes as text, then either plays it to a
 * result or checks the error of a failed build. The first test drives the built dungeon directly
 * with updates and recorded kills. The second damages one class name per case and expects Start to
 * throw.
 */
#include "devtools/doubles/FactoryTestLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/definition/ShortNameMapping.h"
#include "devtools/doubles/TestMonster.h"
#include "dungeon/model/Dungeon.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

// The scene is built on the registry, so the registry is declared first and outlives it. The log,
// first of all, captures until both are gone.
struct FactoryWorld {
    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// The factory builds the in-code dungeon from its class names, and what it
// built runs: 15 Normal kills meet both kill goals before the 20 s
// countdown, which fails the dungeon otherwise.
TEST(FactoryTestLogic, BuildsTheInCodeDungeonByClassNameAndItRuns) {
    struct Case {
        const char* name;
        int kills;
        dungeon::DungeonResult result;
    };
    for (const Case& c : {Case{"15 kills", 15, dungeon::DungeonResult::Completed},
                          Case{"14 kills", 14, dungeon::DungeonResult::Failed}}) {
        SCOPED_TRACE(c.name);
        FactoryWorld world;
        FactoryTestLogic logic(world.scene, FactoryTestLogic::TestDungeonConfig::Default());
        logic.Start();
        EXPECT_EQ(world.log.Count("Dungeon"), 1);
        dungeon::Dungeon& built = logic.Built();
        built.StartUp();
        built.Start();
        // 50 updates of 0.5 s cover 25 s, enough to pass the 20 s countdown, and the cap ends the
        // loop if no result ever comes.
        for (int i = 0; i < 50 && built.Result() == dungeon::DungeonResult::Undefined; ++i) {
            built.Update(0.5f);
            // One kill follows each update, so the 15th is recorded after 7.5 s and has to be seen
            // by a later update. With 14 kills the loop goes on until the countdown decides.
            if (i < c.kills)
                logic.Environment().AddDeadMonster(
                    std::make_unique<TestMonster>(dungeon::MonsterType::Normal, logic.Environment().ElapsedTime()),
                    false);
        }
        EXPECT_EQ(built.Result(), c.result);
    }
}

// A class name the registry lacks stops the build with the registry's words.
TEST(FactoryTestLogic, AnUnknownClassNameFailsWithTheRegistrysMessage) {
    struct Case {
        const char* name;
        // Changes one name in a definition that is otherwise the default, so the error can come
        // from that name alone.
        void (*spoil)(FactoryTestLogic::TestDungeonConfig&);
        std::string message;
    };
    const std::string ns(config::kDungeonRuntimeNamespace);
    const std::vector<Case> cases = {
        {"goal", [](FactoryTestLogic::TestDungeonConfig& d) { d.goals[1].className += "X"; },
         "No dungeon goal class named '" + ns + "Stages.Goals.KillSpecificTypeOfEnemyGoalX'"},
        {"losing condition", [](FactoryTestLogic::TestDungeonConfig& d) { d.losingConditions[0].className = "Nope"; },
         "No dungeon losing condition class named 'Nope'"},
        {"trigger", [](FactoryTestLogic::TestDungeonConfig& d) { d.triggers[3].className = "Nope"; },
         "No dungeon trigger class named 'Nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryWorld world;
        FactoryTestLogic::TestDungeonConfig definition = FactoryTestLogic::TestDungeonConfig::Default();
        c.spoil(definition);
        FactoryTestLogic logic(world.scene, std::move(definition));
        try {
            logic.Start();
            // This records a failure without throwing, so the handler below cannot mistake it for
            // the build's error.
            ADD_FAILURE() << "built";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace devtools
