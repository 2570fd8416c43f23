#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace skills {

// The content check of the records of hero 1's dash and shadow slashes: the
// extras must read (every slash direction a known name), the dash needs its
// move frame, and a record with slashes needs the slash damage frame at its
// position and an effect frame whose template carries the hero-shadow
// marker. Each finding names the template file, the node and the skill row.
void CheckCharacter1Skill8Records(platform::engine::AssetStore& assets, const std::vector<FighterSkillRecords>& model,
                                  const std::string& source, std::vector<config::ContentFinding>& findings);

config::AssetCheck Character1Skill8RecordAssetCheck();

}  // namespace skills
