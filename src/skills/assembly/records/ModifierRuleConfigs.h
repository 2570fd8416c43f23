#pragma once

// The parameter records of single trigger-rule kinds, kept as JSON text in
// a ModifierConfig and decoded right after the template loads. The skill
// engine's trigger records of the same names are what these become when a
// skill is assembled.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/engine/events/EventType.h"

namespace skills::records {

class SoundFxConfig {
public:
    std::string audioClipPath;

    static const platform::json::FieldTable<SoundFxConfig>& JsonFields();
};

class SoundFxRandomlyConfig {
public:
    std::vector<std::string> audioClipPaths;

    static const platform::json::FieldTable<SoundFxRandomlyConfig>& JsonFields();
};

class CastSkillConfig {
public:
    int32_t skillOrder = 0;  // index of the skill to cast

    static const platform::json::FieldTable<CastSkillConfig>& JsonFields();
};

class CastProjectileConfig {
public:
    int32_t projectileOrder = 0;
    float delay = 0.0f;
    skills::CoordinateOrigin anchor = skills::CoordinateOrigin::ProjectilePostion;

    static const platform::json::FieldTable<CastProjectileConfig>& JsonFields();
};

class CastSpawnMonsterConfig {
public:
    int32_t spawnerOrder = 0;
    skills::CoordinateOrigin anchor = skills::CoordinateOrigin::ProjectilePostion;

    static const platform::json::FieldTable<CastSpawnMonsterConfig>& JsonFields();
};

class AdjustTimeFrameConfig {
public:
    skills::ModifyValueMode mode = skills::ModifyValueMode::Set;
    float frame = 0.0f;

    static const platform::json::FieldTable<AdjustTimeFrameConfig>& JsonFields();
};

class PlayVfxConfig {
public:
    std::string assetPath;
    platform::engine::Vector2 offset{};
    bool playOnGround = false;

    static const platform::json::FieldTable<PlayVfxConfig>& JsonFields();
};

class HitTargetInstantKillConfig {
public:
    float successRate = 1.0f;
    std::string targetId;

    static const platform::json::FieldTable<HitTargetInstantKillConfig>& JsonFields();
};

class HitTargetCastSkillConfig {
public:
    std::string targetId;
    int32_t skillOrder = 0;
    bool dontInterruptCurrentSkill = false;

    static const platform::json::FieldTable<HitTargetCastSkillConfig>& JsonFields();
};

// The numbers of a weapon passive. Kinds with more parameters derive from
// it; their texts list these members first.
class WeaponPassiveSkillConfig {
public:
    float successRate = 1.0f;
    float rawPower = 0.0f;
    float hpPercent = 0.0f;
    float hpThreshold = 0.0f;
    float scalePower = 0.0f;
    float duration = 0.0f;
    float scalePower2 = 0.0f;
    float duration2 = 0.0f;
    float cooldown = 0.0f;
    int32_t stack = 1;

    static const platform::json::FieldTable<WeaponPassiveSkillConfig>& JsonFields();
};

class BeHitBlastWaveConfig : public WeaponPassiveSkillConfig {
public:
    int32_t knockbackLevel = 0;
    float knockbackDashDistance = 0.0f;
    float knockbackDashDuration = 0.0f;
    platform::engine::Vector2 size{};
    platform::engine::Vector2 offset{};
    std::string sfxPath;
    bool drawGizmos = false;  // authoring view state

    static const platform::json::FieldTable<BeHitBlastWaveConfig>& JsonFields();
};

class HpDropUsePotionConfig : public WeaponPassiveSkillConfig {
public:
    HpDropUsePotionConfig() = default;
    explicit HpDropUsePotionConfig(float threshold) { hpThreshold = threshold; }

    static const platform::json::FieldTable<HpDropUsePotionConfig>& JsonFields();
};

class ComboDamageFrameShockwaveConfig : public WeaponPassiveSkillConfig {
public:
    std::string sfxPath;

    static const platform::json::FieldTable<ComboDamageFrameShockwaveConfig>& JsonFields();
};

}  // namespace skills::records
