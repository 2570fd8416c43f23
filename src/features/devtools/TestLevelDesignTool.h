#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/FieldTable.h"

namespace features {

// The level-design test's last inputs, a tool asset changed in memory only:
// the edited hero as a hero record's JSON text (empty when none), the
// resource paths of the four level pieces, the stage ids and the difficulty
// name (empty when none).
struct TestLevelDesignTool {
    std::string mainCharacterData;
    std::string terrainId;
    std::string terrainCollideId;
    std::string stageCamera;
    std::string nodeSpawner;
    // Integers separated by ",".
    std::string stageIds;
    std::string difficulty;

    // The stage ids in order: spaces are dropped and empty parts skipped. A
    // part that is not a 32-bit integer throws core::FormatError naming it.
    std::vector<int32_t> GetStageIds() const;

    static const platform::json::FieldTable<TestLevelDesignTool>& JsonFields();
};

}  // namespace features
