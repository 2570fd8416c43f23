#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace skills {

// The content check of the skill classes the records name: every skill
// record must name a class of the closed list of skill classes, and every
// record naming a class that reads tunables from its extras must carry extras
// that read into the class's record (an empty text reads as the record's
// defaults), and an aura must lay its buffs on at an interval above 0. Each
// finding names the template file (`source`), the node and the skill row.
void CheckSkillExtras(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings);

config::AssetCheck SkillExtrasAssetCheck();

}  // namespace skills
