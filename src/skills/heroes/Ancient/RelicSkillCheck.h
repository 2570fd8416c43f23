#pragma once

#include "config/check/ContentCheck.h"

namespace skills::Ancient {

// The content check of the relic skills: every skill row of the relic table
// (Config/AncientEquipmentConfig) has its template at
// "Skills/Equipments/Ancients/{n}/{n}_{level}", whose skill records decode
// and hold one keyed "0_0_{n}" of a built skill class; the records' extras
// pass the rules of the skill-extras check (the regeneration relic's window
// holds a whole interval).
config::AssetCheck RelicSkillAssetCheck();

}  // namespace skills::Ancient
