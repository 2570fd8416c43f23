#pragma once

#include <cstdint>

#include "platform/json/FieldTable.h"

namespace features {

// The tutorial's designer values, a tool asset read once at start-up: the
// first battle's timings, buffs and thresholds, the dialog mask, and the
// look the tutorial copy of the hero wears. A field the asset leaves out
// keeps the value a new asset starts with.
struct TutorialConfig {
    float delaySpawnBossAfterClearStage = 2.0f;  // seconds
    float spiderHpThreshold = 0.3f;               // fraction of health
    float delayShowDialogAfterSpiderAppear = 0.8f;  // seconds
    float bossHpBuff = 0.5f;
    float chacterHpBuff = 10.0f;
    float bossAppearFadeInDuration = 2.0f;   // seconds
    float bossAppearFadeOutDuration = 2.0f;  // seconds
    float scaleTime = 0.4f;
    float slowMotionDuration = 1.0f;  // seconds
    float blaskMaskAlpha = 0.8f;
    int32_t numOfMonsterRequireToSpawnBoss = 9;
    float delayShowSkill23 = 1.0f;  // seconds
    int32_t cosmeticSetId = 10004;
    int32_t attackOverride = 200;
    int32_t wingVisualId = 200022;
    float treantHpBuff = -50.0f;
    float spierHpEnableUltimate = 0.95f;  // fraction of health

    static const platform::json::FieldTable<TutorialConfig>& JsonFields();
};

}  // namespace features
