#pragma once

#include <memory>

#include "config/dungeon/raw/RawDungeonModel.h"
#include "config/dungeon/DungeonConfig.h"

namespace config {

// The dungeon table seen as raw dungeons: world-map dungeons, then tutorial
// dungeons.
class DungeonConfigToRawDungeonConfigAdapter final : public RawDungeonConfig {
public:
    explicit DungeonConfigToRawDungeonConfigAdapter(std::shared_ptr<const DungeonConfig> dc);

    // Null for an id the table does not have.
    std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const override;
    // A missing stage is the table's MissingKeyError.
    std::unique_ptr<RawStage> Stage(int32_t id) const override;

private:
    std::shared_ptr<const DungeonConfig> dc_;
};

}  // namespace config
