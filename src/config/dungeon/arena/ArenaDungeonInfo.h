#pragma once

#include <cstdint>
#include <string>

#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"

namespace config {

// The arena's single battle ground, made in memory by the arena mode for
// every duel.
class ArenaDungeonInfo final : public IDungeonInfo {
public:
    ArenaDungeonInfo() { id = 200001; }

    ScenarioDifficulty GetDifficulty() const override { return ScenarioDifficulty::NORMAL; }
    bool MayMimicAppear() const override { return false; }
    float MimicAppearRate() const override { return 0.0f; }
    // Not supported: no mimic appears in a duel. Throws InvalidOperationError.
    std::string MimicId() const override;
};

// The one stage of a duel: id 1, won by beating every enemy, lost when the
// hero dies or the duel's whole seconds run out.
config::Stage BuildArenaStage(double battleTime);

}  // namespace config
