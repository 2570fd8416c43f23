/*
 * Ties the JSON names of the tutorial's designer values to the members of TutorialConfig they
 * fill.
 */
#include "features/tutorial/TutorialConfig.h"

namespace features {

const platform::json::FieldTable<TutorialConfig>& TutorialConfig::JsonFields() {
    using S = TutorialConfig;
    // Built once, on the first call, and then shared, so the returned reference stays valid. The
    // strings are the asset's own keys and must match it letter for letter: if "chacterHpBuff"
    // were renamed here alone, the asset's value would no longer be found and the member would
    // stay at 10.0. A new member needs a line here too, or it keeps its default whatever the asset
    // holds.
    static const auto fields = platform::json::FieldTable<S>("TutorialConfig")
                                   .Field("delaySpawnBossAfterClearStage", &S::delaySpawnBossAfterClearStage)
                                   .Field("spiderHpThreshold", &S::spiderHpThreshold)
                                   .Field("delayShowDialogAfterSpiderAppear", &S::delayShowDialogAfterSpiderAppear)
                                   .Field("bossHpBuff", &S::bossHpBuff)
                                   .Field("chacterHpBuff", &S::chacterHpBuff)
                                   .Field("bossAppearFadeInDuration", &S::bossAppearFadeInDuration)
                                   .Field("bossAppearFadeOutDuration", &S::bossAppearFadeOutDuration)
                                   .Field("scaleTime", &S::scaleTime)
                                   .Field("slowMotionDuration", &S::slowMotionDuration)
                                   .Field("blaskMaskAlpha", &S::blaskMaskAlpha)
                                   .Field("numOfMonsterRequireToSpawnBoss", &S::numOfMonsterRequireToSpawnBoss)
                                   .Field("delayShowSkill23", &S::delayShowSkill23)
                                   .Field("cosmeticSetId", &S::cosmeticSetId)
                                   .Field("attackOverride", &S::attackOverride)
                                   .Field("wingVisualId", &S::wingVisualId)
                                   .Field("treantHpBuff", &S::treantHpBuff)
                                   .Field("spierHpEnableUltimate", &S::spierHpEnableUltimate);
    return fields;
}

}  // namespace features
