#pragma once

#include <memory>

#include "config/dungeon/arena/ArenaDungeonInfo.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/raw/RawDungeonModel.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"

// Each battle mode's table seen as raw dungeons. The table-backed sources
// keep their table alive and read its rows at every call.
namespace config {

// Floors as one-stage dungeons. A missing floor or stage throws
// ConfigDataError ("Cannot find dungeon info of id ", "Cannot find stage of
// id " and the id).
class BloodyTowerConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    explicit BloodyTowerConfigToRawDungeonConfigAdapter(std::shared_ptr<const BloodyTowerConfig> btc);
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    std::shared_ptr<const BloodyTowerConfig> btc_;
};

// The challenge maps; missing rows throw as the tower's do.
class DailyChallengeConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    explicit DailyChallengeConfigToRawDungeonConfigAdapter(std::shared_ptr<const DailyChallengeConfig> config);
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    std::shared_ptr<const DailyChallengeConfig> config_;
};

// The raid rooms; missing rows throw as the tower's do.
class RaidBossConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    explicit RaidBossConfigToRawDungeonConfigAdapter(std::shared_ptr<const RaidBossConfig> config);
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    std::shared_ptr<const RaidBossConfig> config_;
};

// A duel's ground and stage, whatever id is asked; the ground's stage ids
// are read when its raw dungeon is made.
class ArenaConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    // The stage must have been processed.
    ArenaConfigToRawDungeonConfigAdapter(ArenaDungeonInfo arenaDungeonInfo, config::Stage stage);
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    ArenaDungeonInfo arenaDungeonInfo_;
    config::Stage stage_;
};

// The test dungeons and stages, falling back to their rows "0"; null when
// neither exists.
class TestLevelDesignConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    explicit TestLevelDesignConfigToRawDungeonConfigAdapter(std::shared_ptr<const TestLevelDesignDungeonConfig> config);
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    std::shared_ptr<const TestLevelDesignDungeonConfig> config_;
};

}  // namespace config
