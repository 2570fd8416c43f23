#pragma once

#include <string>
#include <vector>

#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapProgress.h"

namespace config {
class ConfigManager;
}
namespace userdata {
struct WorldMapData;
}

namespace app {

// Analytics until the analytics service lands: events are written to the
// log. The loading time is measured from StartTrackEnterDungeonMode.
class StandInMetric final : public dungeon::Metric {
public:
    void StartTrackEnterDungeonMode(double currentTime);
    bool IsTrackingEnterDungeonMode() override { return tracking; }
    void EndTrackEnterDungeonMode(double currentTime) override;
    void SendEnterDungeonMode() override;

    // The events sent, oldest first.
    const std::vector<std::string>& Sent() const { return sent; }

private:
    bool tracking = false;
    double startTime = 0.0;
    double endTime = 0.0;
    std::vector<std::string> sent;
};

// The tutorial until its groups land: no group takes a key.
class StandInTutorialManager final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
};

// World-map progress over the current hero's record and the dungeon table:
// the next node is the next dungeon of the node's map and difficulty, else
// the first of the next map, else the first of the first map one difficulty
// up. The unlock analytics come with the world map.
class StandInWorldMapProgress final : public dungeon::WorldMapProgress {
public:
    using Sources = std::function<userdata::WorldMapData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInWorldMapProgress(Sources worldMap, ConfigSource configManager)
        : worldMap(std::move(worldMap)), configManager(std::move(configManager)) {}

    void ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) override;
    void UpdateLoseProgress(int32_t nodeId) override;

private:
    Sources worldMap;
    ConfigSource configManager;
};

// The cosmetic weapon until the equipment visuals land: none is available,
// so the hero keeps its own combo effects.
class StandInCosmeticWeaponPrefabLoadingOperation final : public dungeon::CosmeticWeaponPrefabLoadingOperation {
public:
    void Act(OnLoadCompleted onLoadCompleted, int32_t groupId, int32_t subId,
             const dungeon::CharacterVisualInfo& cosmeticWeapon) override;
};

// Wings until the equipment visuals land: the joint is looked for as the
// equipment does, and no wing visual exists yet.
class StandInAddWingToCharacterModelAction final : public dungeon::AddWingToCharacterModelAction {
public:
    void Act(platform::engine::SceneObject& model, int32_t groupId, int32_t subId, int32_t visualId, int32_t rarity,
             std::function<void()> done, bool inBattle) override;
};

}  // namespace app
