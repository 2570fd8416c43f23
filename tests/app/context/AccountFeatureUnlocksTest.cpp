#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hub/MainSceneServices.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/tower/TowerPort.h"
#include "helpers/FeatureUtils.h"
#include "support/ui/ShellWorld.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using helpers::FeatureName;
using ui_test::ShellWorld;

// The game's application context with a hero on a new world map; the
// shipped feature table asks level 12 of the mastery and level 8 and node
// 1_5 of the tower.
struct UnlockWorld {
    ShellWorld world;

    UnlockWorld() {
        const auto configs = world.Get<dungeon::GameStaticData>().GetConfigManager();
        world.Hero().SetWorldMapData(config::WorldMapUtils::CreateWorldMapData(
            *configs->GetConfig<config::GameConfigConstant>()->config, *configs->GetConfig<config::DungeonConfig>()));
    }
    int32_t Node(int32_t map, int32_t order) {
        const auto configs = world.Get<dungeon::GameStaticData>().GetConfigManager();
        return configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(map, order, config::ScenarioDifficulty::NORMAL)->id;
    }
    bool Hub(FeatureName feature) { return world.Get<ui::MainSceneServices>().unlocks->IsUnlockFeature(feature); }
    bool Battle(FeatureName feature) { return world.Get<dungeon::FeatureUnlocks>().IsUnlockFeature(feature); }
    bool MapShowsMastery() {
        world.Get<dungeon::ShowWorldmapPopupSignal>().Dispatch(
            dungeon::ShowWorldmapParameter{config::ShowWorldMapType::SpecificNode, false, Node(1, 1), false});
        world.Frames(3);
        return world.IsShown("UI_Camera2/WorldmapPopup/Shortcuts/Mastery");
    }
    bool TowerUnlocks() {
        world.Get<features::TowerPort>().CheckUnlockTower();
        return world.Hero().GetBloodyTowerProgressData().hasUnlock;
    }
};

// The hub, the battle's port, the world map's mastery shortcut and the
// tower's unlock all ask the one context, and it follows the hero's level
// and cleared nodes.
TEST(AccountFeatureUnlocks, EveryScreenGetsTheSameAnswer) {
    struct Case {
        const char* what;
        bool experienced;
        bool clearedFifthNode;
        bool mastery;
        bool tower;
    };
    const std::vector<Case> cases = {
        {"a new hero", false, false, false, false},
        {"an experienced hero before node 1_5", true, false, true, false},
        {"an experienced hero past node 1_5", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnlockWorld unlocks;
        ASSERT_TRUE(helpers::FeatureUtils::HasContext());
        if (c.experienced) unlocks.world.Hero().SetExp(50'000'000);
        if (c.clearedFifthNode)
            unlocks.world.Hero().GetWorldMapData()->UpdateNodeProgress(unlocks.Node(1, 5), userdata::NodeStatus::ONE_STAR);
        if (c.experienced) {
            ASSERT_GE(unlocks.world.Get<dungeon::HeroProgress>().Level(unlocks.world.Hero()), 12);
        }
        for (const auto& [feature, expected] : {std::pair{FeatureName::Mastery, c.mastery},
                                                std::pair{FeatureName::Tower, c.tower}}) {
            EXPECT_EQ(helpers::FeatureUtils::IsUnlockFeature(feature), expected);
            EXPECT_EQ(unlocks.Hub(feature), expected);
            EXPECT_EQ(unlocks.Battle(feature), expected);
        }
        EXPECT_EQ(unlocks.MapShowsMastery(), c.mastery);
        EXPECT_EQ(unlocks.TowerUnlocks(), c.tower);
    }
    EXPECT_FALSE(helpers::FeatureUtils::HasContext()) << "the context goes with the game's";
}

// A lock names the node to clear as the world map shows it, never by its
// table key, and names none once it is cleared.
TEST(AccountFeatureUnlocks, ALockNamesItsNodeAsTheWorldMapDoes) {
    UnlockWorld unlocks;
    EXPECT_EQ(helpers::FeatureUtils::GetMapUnlockName(FeatureName::Tower), "Thornwood 5 Normal");
    unlocks.world.Hero().GetWorldMapData()->UpdateNodeProgress(unlocks.Node(1, 5), userdata::NodeStatus::ONE_STAR);
    EXPECT_EQ(helpers::FeatureUtils::GetMapUnlockName(FeatureName::Tower), "");
}

}  // namespace GAME_FILE_LOCAL
