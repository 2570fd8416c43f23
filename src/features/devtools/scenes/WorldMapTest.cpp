#include "features/devtools/scenes/WorldMapTest.h"

#include <functional>
#include <memory>
#include <string>

#include "config/dungeon/DungeonConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {
namespace {

using Edit = std::function<void(userdata::MainCharacterData&, const config::DungeonConfig&)>;

// Runs the edit on the current hero with the running game's dungeon table;
// logs what is missing instead.
void OnCurrentHero(const Edit& edit) {
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    const auto configs = app::PlayState()->GetConfigManager();
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    if (hero == nullptr || !dungeons) {
        core::DLog::LogError("The world-map test needs a current hero and the dungeon table");
        return;
    }
    edit(*hero, *dungeons);
}

// The hero's record of the node, made locked when it has none yet.
userdata::NodeProgress& RecordOf(userdata::WorldMapData& map, int32_t nodeId) {
    if (userdata::NodeProgress* found = map.FindNodeProgress(nodeId)) return *found;
    map.nodeDict.Set(std::to_string(nodeId), userdata::NodeProgress::Of(nodeId));
    return *map.FindNodeProgress(nodeId);
}

userdata::WorldMapData& MapOf(userdata::MainCharacterData& hero) {
    if (hero.GetWorldMapData() == nullptr) hero.SetWorldMapData(std::make_unique<userdata::WorldMapData>());
    return *hero.GetWorldMapData();
}

}  // namespace

void WorldMapTest::UnlockAllNode() {
    OnCurrentHero([](userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons) {
        UnlockAllNode(hero, dungeons);
    });
}

void WorldMapTest::SetStarToAllNode() {
    OnCurrentHero([this](userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons) {
        SetStarToAllNode(hero, dungeons, star);
    });
}

void WorldMapTest::SetStarToNode() {
    OnCurrentHero([this](userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons) {
        SetStarToNode(hero, dungeons, nodeId, star);
    });
}

void WorldMapTest::UnlockAllNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons) {
    userdata::WorldMapData& map = MapOf(hero);
    for (const auto& [key, dungeon] : dungeons.dungeons) {
        userdata::NodeProgress& node = RecordOf(map, dungeon.id);
        if (node.GetNodeStatus() == userdata::NodeStatus::LOCKED) node.SetNodeStatus(userdata::NodeStatus::UNLOCKED);
    }
}

void WorldMapTest::SetStarToAllNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons,
                                    userdata::NodeStatus status) {
    userdata::WorldMapData& map = MapOf(hero);
    for (const auto& [key, dungeon] : dungeons.dungeons) RecordOf(map, dungeon.id).SetNodeStatus(status);
}

void WorldMapTest::SetStarToNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons,
                                 int32_t node, userdata::NodeStatus status) {
    if (dungeons.GetDungeonInfo(node) == nullptr) {
        core::DLog::LogError("Node ID doesn't exist!");
        return;
    }
    RecordOf(MapOf(hero), node).SetNodeStatus(status);
}

}  // namespace features
