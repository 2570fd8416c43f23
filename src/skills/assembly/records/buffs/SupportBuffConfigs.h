/*
 * Plain records for the supporting buff kinds, one class per kind, each pairing a compile-time
 * kind constant with a table of its stored fields. A record is built empty by the defaulted
 * constructor and then filled through its public members, or built in one call by the full
 * constructor. JsonFields() is static, so the class named at the call picks the table, not the
 * dynamic type of the object. The records hold values only; no rule of how a buff acts is applied
 * here.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/buffs/BuffConfig.h"

// Buffs that protect, heal or rouse the target. Each class adds its own fields after the common ones of
// BuffConfig; its full constructor sets `type` to its own kind.
namespace skills {

// The flags `physical`, `magical` and `pure` are independent, so one record can have several of
// them on, or none, which is the default.
class ImmuneBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Immune;

    ImmuneBuffConfig() = default;
    // Takes `playLoopVfx` first among the flags, although the field is declared fourth. Five bools
    // in a row convert silently, so a call that follows the field order still compiles: the flags
    // true, false, false, false, false turn on `playLoopVfx`, not `physical`.
    ImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     bool playLoopVfx, bool physical, bool magical, bool pure, bool playFlashVfx);

    bool physical = false;
    bool magical = false;
    bool pure = false;
    bool playLoopVfx = false;
    bool playFlashVfx = false;

    static const platform::json::FieldTable<ImmuneBuffConfig>& JsonFields();
};

class HpBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Hp;

    HpBuffConfig() = default;
    // Four floats in a row: the two common ones come first, then `interval` and `percent`. With
    // 10, 1, 2, 5 the duration is 10, the success rate 1, the interval 2 and the percent 5; a
    // swapped pair compiles without warning.
    HpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                 float interval, float percent);

    float interval = 0.0f;
    float percent = 0.0f;

    static const platform::json::FieldTable<HpBuffConfig>& JsonFields();
};

class VanishBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Vanish;

    VanishBuffConfig() = default;
    // The target mode info is taken by value as a unique_ptr, here and in the other full
    // constructors, so the caller must move it in and no longer owns it afterwards.
    VanishBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate);

    static const platform::json::FieldTable<VanishBuffConfig>& JsonFields();
};

class HolyBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Holy;

    HolyBuffConfig() = default;
    // The third float after the success rate is `instantHp`, as it is in BlessBuffConfig, but the
    // first one here is `damageReduction` and not a defence bonus, so argument lists can't be
    // copied between the two.
    HolyBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                   float damageReduction, float attackBonus, float instantHp);

    float damageReduction = 0.0f;
    float attackBonus = 0.0f;
    float instantHp = 0.0f;

    static const platform::json::FieldTable<HolyBuffConfig>& JsonFields();
};

class WarcryBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Warcry;

    WarcryBuffConfig() = default;
    // The defence bonus comes before the attack bonus, the order BlessBuffConfig also keeps before
    // it adds `instantHp`.
    WarcryBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float defBonus, float attackBonus);

    float defBonus = 0.0f;
    float attackBonus = 0.0f;

    static const platform::json::FieldTable<WarcryBuffConfig>& JsonFields();
};

class BlessBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Bless;

    BlessBuffConfig() = default;
    BlessBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                    float defBonus, float attackBonus, float instantHp);

    float defBonus = 0.0f;
    float attackBonus = 0.0f;
    float instantHp = 0.0f;

    static const platform::json::FieldTable<BlessBuffConfig>& JsonFields();
};

class WildHowlBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::WildHowl;

    WildHowlBuffConfig() = default;
    WildHowlBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                       float attackBonus);

    float attackBonus = 0.0f;

    static const platform::json::FieldTable<WildHowlBuffConfig>& JsonFields();
};

class DarkArcaneBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DarkArcane;

    DarkArcaneBuffConfig() = default;
    // `isLifeCycleDependOnParentSkill` is not a field of this class and stands before the class's
    // own value. A bool converts to float and back without an error, so swapping the last two
    // arguments would compile.
    DarkArcaneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                         float successRate, bool isLifeCycleDependOnParentSkill, float skillDurationExtensionPerKill);

    float skillDurationExtensionPerKill = 0.0f;

    static const platform::json::FieldTable<DarkArcaneBuffConfig>& JsonFields();
};

class CcImmuneBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::CcImmune;

    CcImmuneBuffConfig() = default;
    // Three bools in a row, the first of which belongs to no field declared here; `isPurification`
    // and `enableVfx` follow in field order.
    CcImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                       bool isLifeCycleDependOnParentSkill, bool isPurification, bool enableVfx);

    bool isPurification = false;
    bool enableVfx = false;

    static const platform::json::FieldTable<CcImmuneBuffConfig>& JsonFields();
};

class DamageImmuneBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DamageImmune;

    DamageImmuneBuffConfig() = default;
    DamageImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                           float successRate, bool isLifeCycleDependOnParentSkill);

    static const platform::json::FieldTable<DamageImmuneBuffConfig>& JsonFields();
};

class InstantHpBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::InstantHp;

    InstantHpBuffConfig() = default;
    // `point` and `percent` are separate amounts, and both start at 0. They follow two other
    // floats, so their position alone tells them apart.
    InstantHpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                        float point, float percent, bool isShowDamage, bool playVfx);

    float point = 0.0f;
    float percent = 0.0f;
    bool isShowDamage = false;
    bool playVfx = false;

    static const platform::json::FieldTable<InstantHpBuffConfig>& JsonFields();
};

class HardCcImmuneBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::HardCcImmune;

    HardCcImmuneBuffConfig() = default;
    HardCcImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                           float successRate, bool isLifeCycleDependOnParentSkill);

    static const platform::json::FieldTable<HardCcImmuneBuffConfig>& JsonFields();
};

class WarcryFxBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::WarcryFx;

    WarcryFxBuffConfig() = default;
    // Takes none of the six fields below, so a caller that wants certain bonuses, effects or
    // placement assigns the public members after construction.
    WarcryFxBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate);

    float defBonus = 0.0f;
    float attackBonus = 0.0f;
    // Both effect names start without a value, which differs from holding an empty text; test for
    // a value before reading them.
    std::optional<std::string> startupFx{};
    std::optional<std::string> assetFx{};
    Vector3 offset{};
    Vector3 scale{};

    static const platform::json::FieldTable<WarcryFxBuffConfig>& JsonFields();
};

}  // namespace skills
