/*
 * Implements the full constructors and JSON field tables of the support buff records. Each
 * constructor hands its class's kind, the target info, duration and success rate to BuffConfig,
 * then stores its own values unchanged. The fifth base argument is the flag that ties a buff's
 * life to its parent skill: some classes fix it to false, others forward it from the caller. Each
 * JsonFields() builds its table on the first call, starting from the common BuffConfig entries,
 * and returns the same object afterwards. A new field therefore needs an entry in its table as
 * well as, where callers set it, a constructor argument.
 */
#include "skills/assembly/records/buffs/SupportBuffConfigs.h"

#include <utility>

#include "platform/json/Mapper.h"

namespace skills {

using platform::json::FieldTable;

// The argument order is not the member order: playLoopVfx comes first and playFlashVfx last,
// around the three damage flags. The call (info, 5, 1, true, false, true, false, false) yields the
// loop effect on, magical immunity on, and everything else off. In each initializer the outer name
// is the member and the inner one the parameter.
ImmuneBuffConfig::ImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, bool playLoopVfx, bool physical, bool magical, bool pure,
                                   bool playFlashVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      physical(physical),
      magical(magical),
      pure(pure),
      playLoopVfx(playLoopVfx),
      playFlashVfx(playFlashVfx) {}

// Returning a reference is sound because the table is a function-local static: it lives on after
// the call, and C++ guarantees a single initialization even when several threads arrive together.
const FieldTable<ImmuneBuffConfig>& ImmuneBuffConfig::JsonFields() {
    // `auto` without a reference makes the table its own object. The chain starts from a temporary
    // that dies at the end of this statement, so binding a reference to the chain's result could
    // dangle.
    static const auto table = FieldTable<ImmuneBuffConfig>("ImmuneBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("physical", &ImmuneBuffConfig::physical)
                                  .Field("magical", &ImmuneBuffConfig::magical)
                                  .Field("pure", &ImmuneBuffConfig::pure)
                                  .Field("playLoopVfx", &ImmuneBuffConfig::playLoopVfx)
                                  .Field("playFlashVfx", &ImmuneBuffConfig::playFlashVfx);
    return table;
}

// The base is initialized first and takes over the unique_ptr, so buffTargetModeInfo must not be
// read in the later initializers. Interval and percent are stored as given, zero and negative
// values included.
HpBuffConfig::HpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                           float successRate, float interval, float percent)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      interval(interval),
      percent(percent) {}

// The quoted keys are the JSON names. Renaming a member leaves the data format alone, but changing
// a key breaks existing data that uses it.
const FieldTable<HpBuffConfig>& HpBuffConfig::JsonFields() {
    static const auto table = FieldTable<HpBuffConfig>("HpBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("interval", &HpBuffConfig::interval)
                                  .Field("percent", &HpBuffConfig::percent);
    return table;
}

// Has no values of its own; the kind alone tells this buff from others with the same common
// fields.
VanishBuffConfig::VanishBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false) {}

// Lists just the base entries, yet still needs its own table because FieldTable is typed by class
// and carries the class name.
const FieldTable<VanishBuffConfig>& VanishBuffConfig::JsonFields() {
    static const auto table = FieldTable<VanishBuffConfig>("VanishBuffConfig").Members(BuffConfig::JsonFields());
    return table;
}

// Three floats follow successRate. BlessBuffConfig takes the same types, but its first value is
// defBonus rather than damageReduction, so a call copied between the two compiles with a different
// meaning.
HolyBuffConfig::HolyBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                               float successRate, float damageReduction, float attackBonus, float instantHp)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      damageReduction(damageReduction),
      attackBonus(attackBonus),
      instantHp(instantHp) {}

// The call to BuffConfig::JsonFields() runs while this static is being initialized, so the base
// table exists first. The base function must never call back into this one, since re-entering a
// static's initialization is undefined.
const FieldTable<HolyBuffConfig>& HolyBuffConfig::JsonFields() {
    static const auto table = FieldTable<HolyBuffConfig>("HolyBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("damageReduction", &HolyBuffConfig::damageReduction)
                                  .Field("attackBonus", &HolyBuffConfig::attackBonus)
                                  .Field("instantHp", &HolyBuffConfig::instantHp);
    return table;
}

// defBonus comes before attackBonus. With (info, 8, 1, 0.3, 0.1), defBonus is 0.3 and attackBonus
// is 0.1.
WarcryBuffConfig::WarcryBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float defBonus, float attackBonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      defBonus(defBonus),
      attackBonus(attackBonus) {}

const FieldTable<WarcryBuffConfig>& WarcryBuffConfig::JsonFields() {
    static const auto table = FieldTable<WarcryBuffConfig>("WarcryBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("defBonus", &WarcryBuffConfig::defBonus)
                                  .Field("attackBonus", &WarcryBuffConfig::attackBonus);
    return table;
}

// Takes the two Warcry values in the same order and adds instantHp at the end: (info, 8, 1, 0.2,
// 0.1, 50) stores 0.2, 0.1 and 50.
BlessBuffConfig::BlessBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                 float successRate, float defBonus, float attackBonus, float instantHp)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      defBonus(defBonus),
      attackBonus(attackBonus),
      instantHp(instantHp) {}

const FieldTable<BlessBuffConfig>& BlessBuffConfig::JsonFields() {
    static const auto table = FieldTable<BlessBuffConfig>("BlessBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("defBonus", &BlessBuffConfig::defBonus)
                                  .Field("attackBonus", &BlessBuffConfig::attackBonus)
                                  .Field("instantHp", &BlessBuffConfig::instantHp);
    return table;
}

// Fixes the lifecycle flag to false, so a caller cannot tie this buff to its parent skill through
// the constructor.
WildHowlBuffConfig::WildHowlBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                       float successRate, float attackBonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), attackBonus(attackBonus) {}

const FieldTable<WildHowlBuffConfig>& WildHowlBuffConfig::JsonFields() {
    static const auto table = FieldTable<WildHowlBuffConfig>("WildHowlBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("attackBonus", &WildHowlBuffConfig::attackBonus);
    return table;
}

// Forwards the lifecycle flag instead of fixing it. The flag precedes the float extension, and
// bool and float convert implicitly, so swapping them compiles: (..., 2.0f, true) would give flag
// true and extension 1.0.
DarkArcaneBuffConfig::DarkArcaneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                           float successRate, bool isLifeCycleDependOnParentSkill,
                                           float skillDurationExtensionPerKill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      skillDurationExtensionPerKill(skillDurationExtensionPerKill) {}

const FieldTable<DarkArcaneBuffConfig>& DarkArcaneBuffConfig::JsonFields() {
    static const auto table =
        FieldTable<DarkArcaneBuffConfig>("DarkArcaneBuffConfig")
            .Members(BuffConfig::JsonFields())
            .Field("skillDurationExtensionPerKill", &DarkArcaneBuffConfig::skillDurationExtensionPerKill);
    return table;
}

// Three bools in a row: the lifecycle flag goes to the base, while isPurification and enableVfx
// stay here. Passing (true, false, true) ties the buff to the skill, without purification and with
// the effect enabled.
CcImmuneBuffConfig::CcImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                       float successRate, bool isLifeCycleDependOnParentSkill, bool isPurification,
                                       bool enableVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      isPurification(isPurification),
      enableVfx(enableVfx) {}

// The lifecycle flag is missing from this list because it is not a member of this class; anything
// common has to come through the base entries.
const FieldTable<CcImmuneBuffConfig>& CcImmuneBuffConfig::JsonFields() {
    static const auto table = FieldTable<CcImmuneBuffConfig>("CcImmuneBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("isPurification", &CcImmuneBuffConfig::isPurification)
                                  .Field("enableVfx", &CcImmuneBuffConfig::enableVfx);
    return table;
}

// All four arguments go to the base. The signature equals that of HardCcImmuneBuffConfig, so the
// class chosen is the only thing that sets the kind.
DamageImmuneBuffConfig::DamageImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                               float duration, float successRate, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill) {}

const FieldTable<DamageImmuneBuffConfig>& DamageImmuneBuffConfig::JsonFields() {
    static const auto table =
        FieldTable<DamageImmuneBuffConfig>("DamageImmuneBuffConfig").Members(BuffConfig::JsonFields());
    return table;
}

// point and percent are independent values, and both are kept even if both are non-zero; no
// precedence is decided here. duration is still required, as the base constructor takes it for
// every kind.
InstantHpBuffConfig::InstantHpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                         float successRate, float point, float percent, bool isShowDamage, bool playVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      point(point),
      percent(percent),
      isShowDamage(isShowDamage),
      playVfx(playVfx) {}

const FieldTable<InstantHpBuffConfig>& InstantHpBuffConfig::JsonFields() {
    static const auto table = FieldTable<InstantHpBuffConfig>("InstantHpBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("point", &InstantHpBuffConfig::point)
                                  .Field("percent", &InstantHpBuffConfig::percent)
                                  .Field("isShowDamage", &InstantHpBuffConfig::isShowDamage)
                                  .Field("playVfx", &InstantHpBuffConfig::playVfx);
    return table;
}

// kBuffType resolves to this class's own constant, so a constructor body copied from another
// record picks up the right kind without an edit.
HardCcImmuneBuffConfig::HardCcImmuneBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                               float duration, float successRate, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill) {}

const FieldTable<HardCcImmuneBuffConfig>& HardCcImmuneBuffConfig::JsonFields() {
    static const auto table =
        FieldTable<HardCcImmuneBuffConfig>("HardCcImmuneBuffConfig").Members(BuffConfig::JsonFields());
    return table;
}

// Takes no bonus, effect or transform arguments. It sets a scale of 1 on each component, so the
// effect keeps its size when multiplied by it; defBonus, attackBonus and offset are not listed and
// keep the defaults from their declarations.
WarcryFxBuffConfig::WarcryFxBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                       float successRate)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      startupFx(""),
      assetFx(""),
      scale{1.0f, 1.0f, 1.0f} {}

// Exposes more than the constructor accepts: the bonuses, effect names, offset and scale can each
// be mapped from JSON, whereas code that builds the record directly must assign them afterwards.
const FieldTable<WarcryFxBuffConfig>& WarcryFxBuffConfig::JsonFields() {
    static const auto table = FieldTable<WarcryFxBuffConfig>("WarcryFxBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("defBonus", &WarcryFxBuffConfig::defBonus)
                                  .Field("attackBonus", &WarcryFxBuffConfig::attackBonus)
                                  .Field("startupFx", &WarcryFxBuffConfig::startupFx)
                                  .Field("assetFx", &WarcryFxBuffConfig::assetFx)
                                  .Field("offset", &WarcryFxBuffConfig::offset)
                                  .Field("scale", &WarcryFxBuffConfig::scale);
    return table;
}

}  // namespace skills
