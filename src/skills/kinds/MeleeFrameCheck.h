#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace skills {

// The content check of the melee kind: every damage frame of a skill record
// whose class is the melee skill or one built on it must cast a melee hitbox
// (a rectangle or a sphere), the only damage a melee skill can launch, and
// the rectangular melee hitbox of any skill must not be centred behind its
// caster. Each finding names the template file (`source`), the skill row and the frame.
void CheckMeleeFrames(const std::vector<FighterSkillRecords>& model, const std::string& source,
                      std::vector<config::ContentFinding>& findings);

config::AssetCheck MeleeFrameAssetCheck();

}  // namespace skills
