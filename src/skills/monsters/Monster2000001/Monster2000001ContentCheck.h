#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace skills::Monster2000001 {

// The content check of boss 2000001's skill records: each must read into
// its class's record, run at a scaleTime above 0, and its programme must be
// able to run with the frames it holds (picking lists non-empty and in
// range, every wave a Wave, randomStep at least 1, template numbers in
// range, an arc pool when arcs are used, a pool hitbox for blood shots).
// Effect templates are read from `assets` for their not-auto-spawn markers.
// Each finding names the template file (`source`), the node and the row.
void CheckMonster2000001Skills(const std::vector<FighterSkillRecords>& model, const std::string& source,
                               platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings);

}  // namespace skills::Monster2000001
