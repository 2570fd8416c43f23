/*
 * Collects the checks made by the battle and skills layers into one freshly built list, whose
 * order is the order written here.
 */
#include "devtools/GameAssetChecks.h"

#include "battle/control/HeroMachineMovesCheck.h"
#include "battle/effects/EffectAssetCheck.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/kinds/HitRuleCheck.h"

namespace devtools {

std::vector<config::AssetCheck> GameAssetChecks() {
    return {battle::EffectAssetCheck(), skills::SkillRecordAssetCheck(), skills::HitRuleAssetCheck(),
            battle::HeroMachineMovesAssetCheck()};
}

}  // namespace devtools
