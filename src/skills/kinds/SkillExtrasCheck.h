#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace skills {

class SkillConfig;

// The content check of the skill classes that read tunables from their
// record's extras: every skill record naming such a class must carry extras
// that read into the class's record (an empty text reads as the record's
// defaults), and an aura must lay its buffs on at an interval above 0. Each
// finding names the template file (`source`), the node and the skill row.
void CheckSkillExtras(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings);

// Reads, at a battle's load, the extras of every record whose class reads
// tunables from them, as the class's casts will: the decodings are kept for
// those casts (see DecodeSkillExtras). Extras that are refused are left for
// the casts to meet and report, as before.
void ReadSkillExtrasAhead(const std::vector<SkillConfig>& skills);

// Every skill record must name a class of the closed list of skill classes;
// each finding names the template file, the node and the skill row.
void CheckSkillClassNames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings);

// Every shot frame must spread its shots over x and y densities of 1 or
// more; each finding names the template file, the node and the skill row.
void CheckRangedDensities(const std::vector<FighterSkillRecords>& model, const std::string& source,
                          std::vector<config::ContentFinding>& findings);

// The checks above, and those of boss 2000001's skills, over the
// fighters' templates.
config::AssetCheck SkillExtrasAssetCheck();

}  // namespace skills
