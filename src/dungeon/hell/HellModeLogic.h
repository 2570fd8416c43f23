#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/hell/HellModeLoss.h"
#include "dungeon/win/TombstoneSouls.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/DungeonRunRecords.h"

namespace battle {
class BattleSouls;
}
namespace config {
class DungeonConfig;
}
namespace core {
class BlackBoard;
class ResourcesLoader;
}  // namespace core
namespace platform::cloud {
class RemoteConfig;
}
namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The hell-difficulty death penalty of one adventure run. A loss in a HELL
// or INSANE dungeon (when the operator's switch allows it) takes every soul
// the hero holds into a tombstone where the hero fell; the hero keeps at most
// `capacity` tombstones and gives up the oldest beyond that. A later run of
// that dungeon places its tombstones again; walking up to one collects it,
// and winning the run brings the souls of the collected ones back.
//
// The hero's scene object is read from the battle's main-character entity
// (blackboard MAIN_CHARACTER) whenever it is needed.
class HellModeLogic final : public HellModeLoss, public TombstoneSouls {
public:
    static constexpr std::string_view TOMBSTONE_PATH = "Effect/Effect Other/BattleFieldIndicator";
    static constexpr std::string_view TOMBSTONE_BREAK_PATH = "Effect/Effect Other/BattleFieldIndicator_Break";
    // The hero collects a tombstone within this distance, bound included.
    static constexpr float COLLECT_DISTANCE = 2.0f;
    // The trackers move on every this many ticks.
    static constexpr int TICKS_PER_TRACKER_UPDATE = 3;
    static constexpr int SOUL_ORBS_PER_TOMBSTONE = 5;
    // Where a tombstone stands when the hero's position cannot be read.
    static constexpr float FALLBACK_DEATH_X = 5.0f;

    // The battle the logic places its tombstones in; everything given must
    // outlive the logic. Without souls no orb flies from a broken tombstone.
    struct Battle {
        platform::engine::Scene& scene;
        const core::BlackBoard& dungeonBlackBoard;
        const platform::cloud::RemoteConfig& remoteConfig;
        battle::BattleSouls* souls = nullptr;
    };

    // One tombstone placed in this run.
    class Tracker {
    public:
        Tracker(platform::engine::SceneObject& tombstone, userdata::DeathLocation deathLocation,
                platform::engine::SceneObject* hero, HellModeLogic& hml);

        // Nothing once collected. Otherwise collects the tombstone when the
        // hero stands within COLLECT_DISTANCE of it (depth ignored): the
        // break effect replaces it and soul orbs fly to the hero. A tracker
        // whose tombstone is gone, or that finds no hero, throws "{0} is
        // null".
        void Update();

        bool Collected() const { return collected; }
        const userdata::DeathLocation& DeathLocation() const { return deathLocation; }

    private:
        void Break(platform::engine::SceneObject& tombstoneObject, platform::engine::SceneObject& heroObject);

        platform::engine::ObjectHandle tombstone;
        userdata::DeathLocation deathLocation;
        platform::engine::ObjectHandle hero;
        HellModeLogic* hml;
        bool collected = false;
    };

    HellModeLogic(std::shared_ptr<const config::DungeonConfig> dungeonConfig,
                  std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                  core::ResourcesLoader& resourcesLoader, int32_t capacity, Battle battle);
    ~HellModeLogic() override;
    HellModeLogic(const HellModeLogic&) = delete;
    HellModeLogic& operator=(const HellModeLogic&) = delete;

    // Asks for a tombstone at every saved death location of that dungeon
    // (each is placed when its template arrives; one that fails to load is
    // logged and left out of this run) and forgets the location dropped last.
    void OnDungeonStart(int32_t dungeonId);
    // Every tick; moves the trackers on every third one.
    void Update();

    void OnDungeonLose(int32_t dungeonId) override;
    // The souls of the tombstones collected in this run, whose locations it
    // removes from the hero's record. Tombstones not collected stay saved.
    int32_t OnDungeonWin(int32_t dungeonId) override;
    bool IsHellModeEnableWithId(int32_t dungeonId) override;
    int32_t GetDeathLocationsCount() const override;
    bool IsJustRemoveOldestLocation() const override;

    // The tombstones placed so far, in placing order.
    const std::vector<Tracker>& Trackers() const { return trackers; }

private:
    void PlaceTombstone(const platform::engine::SceneTemplate& tombstoneTemplate,
                        const userdata::DeathLocation& location);
    platform::engine::SceneObject* HeroSceneObject() const;
    float HeroDeathX() const;

    std::vector<config::ScenarioDifficulty> affecteDifficulties;
    std::shared_ptr<const config::DungeonConfig> dungeonConfig;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    core::ResourcesLoader& resourcesLoader;
    int32_t capacity;
    Battle battle;
    std::vector<Tracker> trackers;
    int counter = 0;
    // Loads that answer after the logic is gone find this expired.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace dungeon
