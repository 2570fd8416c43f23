/*
 * Gives the tables of the different battle modes one shape, RawDungeonConfig, from which
 * MixDungeonConfigAdapter builds its definition. A call to GetDungeonInfo or Stage looks up a row
 * and returns a new wrapper that the caller owns. The sources differ on an unknown id: tower,
 * daily challenge and raid throw ConfigDataError, the arena ignores the id, and the test source
 * falls back to row 0 and then to null.
 */
#include "config/dungeon/mix/ModeRawSources.h"

#include <fmt/format.h>

#include "config/dungeon/raw/RawStageImpl.h"
#include "config/registry/ConfigDataError.h"
#include "core/NotNullReference.h"

namespace config {
namespace {

// A floor: its id and its one stage, read at every call.
class FloorRawDungeon final : public RawDungeon {
public:
    explicit FloorRawDungeon(const BloodyTowerFloorInfo& floor) : floor_(floor) {}
    std::vector<int32_t> StageIds() const override { return {floor_.stageId}; }
    int32_t Id() const override { return floor_.id; }

private:
    // Refers to the floor without copying it, so the floor must outlive this object. The tower
    // adapter's shared pointer keeps the table alive, so that adapter has to live at least as
    // long.
    const BloodyTowerFloorInfo& floor_;
};

// An id and stage ids fixed when it was made.
class FixedRawDungeon final : public RawDungeon {
public:
    // Owns its stage ids, so unlike the floor wrapper it does not depend on the source after it is
    // made.
    FixedRawDungeon(int32_t id, std::vector<int32_t> stageIds) : id_(id), stageIds_(std::move(stageIds)) {}
    std::vector<int32_t> StageIds() const override { return stageIds_; }
    int32_t Id() const override { return id_; }

private:
    int32_t id_;
    std::vector<int32_t> stageIds_;
};

// Being noreturn, it tells the compiler that code after a failed lookup is not reached with the
// pointer still null.
[[noreturn]] void ThrowNoDungeon(int32_t id) {
    throw ConfigDataError(fmt::format("Cannot find dungeon info of id {0}", id));
}

[[noreturn]] void ThrowNoStage(int32_t id) { throw ConfigDataError(fmt::format("Cannot find stage of id {0}", id)); }

// A stage found by the table's own lookup, else the error.
template <class Table>
std::unique_ptr<RawStage> StageOf(const Table& table, int32_t id) {
    // Works for any table with a FindStageById that returns a bool and sets a pointer, so the
    // tower, daily challenge and raid sources share one error path.
    const config::Stage* stage = nullptr;
    if (!table.FindStageById(id, stage)) ThrowNoStage(id);
    return std::make_unique<RawStageImpl>(*stage);
}

}  // namespace

BloodyTowerConfigToRawDungeonConfigAdapter::BloodyTowerConfigToRawDungeonConfigAdapter(
    std::shared_ptr<const BloodyTowerConfig> btc)
    : btc_(std::move(btc)) {
    // Tests the member, since the parameter is already empty after the move. The constructors
    // below that take a shared table do likewise.
    core::NotNullReference::Check(btc_, "btc");
}

// The dungeon id is a floor id here, and the floor's single stage becomes a list of one.
std::unique_ptr<RawDungeon> BloodyTowerConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t dungeonId) const {
    const BloodyTowerFloorInfo* floor = nullptr;
    if (!btc_->FindFloorById(dungeonId, floor)) ThrowNoDungeon(dungeonId);
    return std::make_unique<FloorRawDungeon>(*floor);
}

std::unique_ptr<RawStage> BloodyTowerConfigToRawDungeonConfigAdapter::Stage(int32_t id) const { return StageOf(*btc_, id); }

DailyChallengeConfigToRawDungeonConfigAdapter::DailyChallengeConfigToRawDungeonConfigAdapter(
    std::shared_ptr<const DailyChallengeConfig> config)
    : config_(std::move(config)) {
    core::NotNullReference::Check(config_, "config");
}

std::unique_ptr<RawDungeon> DailyChallengeConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t dungeonId) const {
    const DailyChallengeConfig::Dungeon* dungeon = nullptr;
    if (!config_->FindDungeonById(dungeonId, dungeon)) ThrowNoDungeon(dungeonId);
    return std::make_unique<RawDungeonImpl>(*dungeon);
}

std::unique_ptr<RawStage> DailyChallengeConfigToRawDungeonConfigAdapter::Stage(int32_t id) const {
    return StageOf(*config_, id);
}

RaidBossConfigToRawDungeonConfigAdapter::RaidBossConfigToRawDungeonConfigAdapter(std::shared_ptr<const RaidBossConfig> config)
    : config_(std::move(config)) {
    core::NotNullReference::Check(config_, "config");
}

// A raid room plays the part of the dungeon, so the id is matched against rooms.
std::unique_ptr<RawDungeon> RaidBossConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t dungeonId) const {
    const RaidBossConfig::Room* room = nullptr;
    if (!config_->FindRoomById(dungeonId, room)) ThrowNoDungeon(dungeonId);
    return std::make_unique<RawDungeonImpl>(*room);
}

std::unique_ptr<RawStage> RaidBossConfigToRawDungeonConfigAdapter::Stage(int32_t id) const { return StageOf(*config_, id); }

// Holds its own dungeon info and stage, not a shared table, so there is no pointer to check.
ArenaConfigToRawDungeonConfigAdapter::ArenaConfigToRawDungeonConfigAdapter(ArenaDungeonInfo arenaDungeonInfo,
                                                                           config::Stage stage)
    : arenaDungeonInfo_(std::move(arenaDungeonInfo)), stage_(std::move(stage)) {}

// The id is ignored: asking for 1 or 99 gives the same dungeon, with the id and stage ids from
// arenaDungeonInfo_.
std::unique_ptr<RawDungeon> ArenaConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t) const {
    return std::make_unique<FixedRawDungeon>(arenaDungeonInfo_.id, arenaDungeonInfo_.stageIds);
}

// The same stage answers for whatever id is asked, so if arenaDungeonInfo_ listed several stage
// ids they would all share its goals and losing conditions.
std::unique_ptr<RawStage> ArenaConfigToRawDungeonConfigAdapter::Stage(int32_t) const {
    return std::make_unique<RawStageImpl>(stage_);
}

TestLevelDesignConfigToRawDungeonConfigAdapter::TestLevelDesignConfigToRawDungeonConfigAdapter(
    std::shared_ptr<const TestLevelDesignDungeonConfig> config)
    : config_(std::move(config)) {
    core::NotNullReference::Check(config_, "config");
}

std::unique_ptr<RawDungeon> TestLevelDesignConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t dungeonId) const {
    const Dungeon* dungeon = nullptr;
    // The second lookup runs only if the first fails: when 7 is missing, row 0 is wrapped instead.
    // MixDungeonConfigAdapter still files the result under the id the template names.
    if (config_->FindDungeonById(dungeonId, dungeon) || config_->FindDungeonById(0, dungeon)) {
        return std::make_unique<RawDungeonImpl>(*dungeon);
    }
    // Null is left for the caller to judge; MixDungeonConfigAdapter::Build turns it into a
    // NullReferenceError that names the id.
    return nullptr;
}

std::unique_ptr<RawStage> TestLevelDesignConfigToRawDungeonConfigAdapter::Stage(int32_t id) const {
    const config::Stage* stage = nullptr;
    // Falls back stage by stage, so a dungeon with stages 3 and 4, of which only 3 exists, gets
    // row 3 and then row 0.
    if (config_->FindStageById(id, stage) || config_->FindStageById(0, stage)) {
        return std::make_unique<RawStageImpl>(*stage);
    }
    return nullptr;
}

}  // namespace config
