#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace skills::Character3 {

// The content check of hero 3's skill records (both forms): the extras of
// every class that reads them must read; skill 5 must not make more shots in
// one cast than its grid has cells; skill 7's launching direction must be a
// known name. Each finding names the template file, the node and the skill
// row.
void CheckCharacter3Records(const std::vector<FighterSkillRecords>& model, const std::string& source,
                            std::vector<config::ContentFinding>& findings);

config::AssetCheck Character3RecordAssetCheck();

}  // namespace skills::Character3
