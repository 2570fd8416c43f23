#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace skills {

// The content check of the rules a skill's hits and triggers read at run
// time, on every skill record of the fighters' templates: the buff
// configuration of each status-effect rule decodes to the class its kind
// needs (and a bleed's damage type names a DamageType), each camera rule
// holds a camera effect a hit can play, and each cast-skill rule's order
// names an active skill of its fighter. Each finding names the template
// file (`source`), the skill row and the rule.
void CheckHitRules(const std::vector<FighterSkillRecords>& model, const std::string& source,
                   std::vector<config::ContentFinding>& findings);

config::AssetCheck HitRuleAssetCheck();

}  // namespace skills
