/*
 * Looks up rows in the shared DungeonConfig and wraps each in a new object that keeps a reference
 * to the row. The config therefore has to outlive every object handed out, even after the adapter
 * itself is gone.
 */
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"

#include "config/dungeon/raw/RawStageImpl.h"
#include "core/NotNullReference.h"

namespace config {

DungeonConfigToRawDungeonConfigAdapter::DungeonConfigToRawDungeonConfigAdapter(std::shared_ptr<const DungeonConfig> dc)
    : dc_(std::move(dc)) {
    core::NotNullReference::Check(dc_, "dc");
}

std::unique_ptr<RawDungeon> DungeonConfigToRawDungeonConfigAdapter::GetDungeonInfo(int32_t dungeonId) const {
    const Dungeon* dungeon = dc_->GetDungeonInfo(dungeonId);
    if (!dungeon) return nullptr;
    return std::make_unique<RawDungeonImpl>(*dungeon);
}

std::unique_ptr<RawStage> DungeonConfigToRawDungeonConfigAdapter::Stage(int32_t id) const {
    return std::make_unique<RawStageImpl>(dc_->GetStageInfo(id));
}

}  // namespace config
