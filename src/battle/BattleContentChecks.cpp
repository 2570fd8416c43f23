/*
 * Settles which content folder to check and returns the list of asset checks for battle and
 * skills. The list is only built here; the caller gets it to run. Two of the checks, for the
 * effect pool and the presentation, are made with the folder, the others without arguments.
 */
#include "battle/BattleContentChecks.h"

#include "battle/ai/tools/AIAssetCheck.h"
#include "battle/control/HeroMachineMovesCheck.h"
#include "battle/control/presentation/PresentationContentCheck.h"
#include "battle/effects/EffectAssetCheck.h"
#include "battle/effects/EffectPoolCheck.h"
#include "battle/templates/FighterModelCheck.h"
#include "platform/engine/resources/ContentFolder.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/heroes/Character1Skill8RecordCheck.h"
#include "skills/heroes/Character3/Character3RecordCheck.h"
#include "skills/heroes/Ancient/RelicSkillCheck.h"
#include "skills/kinds/HitRuleCheck.h"
#include "skills/kinds/MeleeFrameCheck.h"
#include "skills/kinds/SkillExtrasCheck.h"

namespace battle {

std::vector<config::AssetCheck> BattleContentChecks(const std::optional<std::string>& dataFolder,
                                                    const std::filesystem::path& executable) {
    std::filesystem::path folder;
    if (dataFolder) {
        // A given folder wins and the search from the executable is not run at all.
        folder = *dataFolder;
    } else if (auto found = platform::engine::FindContentFolder(executable); found.Ok()) {
        // When the search finds nothing, the folder stays an empty path and the list still holds
        // the same checks.
        folder = found.Value();
    }
    return {EffectAssetCheck(),
            EffectPoolCheck(folder),
            skills::SkillRecordAssetCheck(),
            skills::HitRuleAssetCheck(),
            skills::MeleeFrameAssetCheck(),
            skills::SkillExtrasAssetCheck(),
            skills::Character1Skill8RecordAssetCheck(),
            skills::Character3::Character3RecordAssetCheck(),
            skills::Ancient::RelicSkillAssetCheck(),
            HeroMachineMovesAssetCheck(),
            AIAssetCheck(),
            FighterModelAssetCheck(),
            PresentationAssetCheck(folder)};
}

}  // namespace battle
