/*
 * Keeps one row per buff kind, giving its enum value, its configuration class, its name and, where
 * there is one, the function that makes its runtime buff. The rows come from a single list of
 * classes, which also drives the registration of type hints for reading JSON. A `RuntimeBuffOf`
 * overload gives a kind its maker, found at compile time by overload resolution. Lookup by kind
 * uses the enum value as an index, so the list has to follow the order of `BuffType`; lookup by
 * object compares classes instead.
 */
#include "skills/assembly/records/buffs/BuffConfigKinds.h"

#include <array>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "helpers/EnumFieldText.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/RecordTypeHints.h"
#include "skills/engine/events/BuffRecords.h"

namespace skills {

using platform::json::TypeRegistry;

namespace {

// The runtime buff of each kind that has one, from its configuration: the
// configuration's own values under the runtime buff's names. What a kind
// leaves out (a blood bond's numbers, a damage reduction's effect flag, a
// cooldown's source) the runtime buff does not carry or a skill sets later.

std::unique_ptr<Buff> RuntimeBuffOf(const ImmuneBuffConfig& config, BuffCommon common) {
    // The initializers name their members because several are plain flags that could be swapped
    // unnoticed. C++ requires them in the order in which `ImmuneValues` declares its members, so
    // reordering that struct means reordering them here.
    return std::make_unique<ImmuneBuff>(std::move(common), ImmuneValues{.playLoopVfx = config.playLoopVfx,
                                                                        .physical = config.physical,
                                                                        .magical = config.magical,
                                                                        .pure = config.pure,
                                                                        .playFlashVfx = config.playFlashVfx});
}

// `common` is taken by value and moved on, here and in the other overloads, so each call uses up
// the common part it was given.
std::unique_ptr<Buff> RuntimeBuffOf(const MovementSpeedBuffConfig& config, BuffCommon common) {
    return std::make_unique<MovementSpeedBuff>(std::move(common),
                                               MovementSpeedValues{.bonus = config.bonus, .playVfx = config.playVfx});
}

// Several kinds carry a single number and share a value struct such as `BonusValue`. The buff
// class, not the struct, tells them apart.
std::unique_ptr<Buff> RuntimeBuffOf(const AttackBuffConfig& config, BuffCommon common) {
    return std::make_unique<AttackBuff>(std::move(common), BonusValue{.bonus = config.bonus});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DefBuffConfig& config, BuffCommon common) {
    return std::make_unique<DefBuff>(std::move(common), BonusValue{.bonus = config.bonus});
}

std::unique_ptr<Buff> RuntimeBuffOf(const BurnBuffConfig& config, BuffCommon common) {
    return std::make_unique<BurnBuff>(
        std::move(common),
        BurnValues{.interval = config.interval, .damageScale = config.damageScale, .playVfx = config.playVfx});
}

std::unique_ptr<Buff> RuntimeBuffOf(const HpBuffConfig& config, BuffCommon common) {
    return std::make_unique<HpBuff>(std::move(common),
                                    HpValues{.interval = config.interval, .percent = config.percent});
}

// Copies the three numbers as they are; neither their sign nor the order of `from` and `to` is
// checked at this point.
std::unique_ptr<Buff> RuntimeBuffOf(const ReduceDamageByDistanceBuffConfig& config, BuffCommon common) {
    return std::make_unique<ReduceDamageByDistanceBuff>(
        std::move(common),
        ReduceDamageByDistanceValues{.distance = config.distance, .from = config.from, .to = config.to});
}

std::unique_ptr<Buff> RuntimeBuffOf(const ReduceDamagePercentageBuffConfig& config, BuffCommon common) {
    return std::make_unique<ReduceDamagePercentageBuff>(std::move(common),
                                                        ReductionValue{.reduction = config.reduction});
}

std::unique_ptr<Buff> RuntimeBuffOf(const CritDamageBuffConfig& config, BuffCommon common) {
    return std::make_unique<CritDamageBuff>(std::move(common),
                                            DamageMultiplierValue{.damageMultiplier = config.damageMultiplier});
}

std::unique_ptr<Buff> RuntimeBuffOf(const AttackOverrideBuffConfig& config, BuffCommon common) {
    return std::make_unique<AttackOverrideBuff>(std::move(common), BonusValue{.bonus = config.bonus});
}

std::unique_ptr<Buff> RuntimeBuffOf(const CritRateOverrideBuffConfig& config, BuffCommon common) {
    return std::make_unique<CritRateOverrideBuff>(std::move(common), RateValue{.rate = config.rate});
}

std::unique_ptr<Buff> RuntimeBuffOf(const MaxHpOverrideBuffConfig& config, BuffCommon common) {
    return std::make_unique<MaxHpOverrideBuff>(std::move(common), PercentageValue{.percentage = config.percentage});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DefOverrideBuffConfig& config, BuffCommon common) {
    return std::make_unique<DefOverrideBuff>(std::move(common), PercentageValue{.percentage = config.percentage});
}

std::unique_ptr<Buff> RuntimeBuffOf(const MagicResistOverrideBuffConfig& config, BuffCommon common) {
    return std::make_unique<MagicResistOverrideBuff>(std::move(common),
                                                     PercentageValue{.percentage = config.percentage});
}

// The resulting buff is complete, but `CheckBuffConfig` warns that no modifier follows from it.
std::unique_ptr<Buff> RuntimeBuffOf(const CursedBuffConfig& config, BuffCommon common) {
    return std::make_unique<CursedBuff>(
        std::move(common),
        CursedValues{.attackBonus = config.attackBonus, .movementSpeedBonus = config.movementSpeedBonus});
}

// The configuration is not read, but the overload must exist: its presence is what gives this kind
// a maker. The same holds for the other overloads with an unnamed configuration.
std::unique_ptr<Buff> RuntimeBuffOf(const VanishBuffConfig&, BuffCommon common) {
    return std::make_unique<VanishBuff>(std::move(common));
}

std::unique_ptr<Buff> RuntimeBuffOf(const DamageBlockBuffConfig& config, BuffCommon common) {
    return std::make_unique<DamageBlockBuff>(
        std::move(common), DamageBlockValues{.blockCount = config.blockCount, .percentage = config.percentage});
}

std::unique_ptr<Buff> RuntimeBuffOf(const KnockbackWeightBuffConfig& config, BuffCommon common) {
    return std::make_unique<KnockbackWeightBuff>(std::move(common), WeightValue{.weight = config.weight});
}

std::unique_ptr<Buff> RuntimeBuffOf(const KnockdownWeightBuffConfig& config, BuffCommon common) {
    return std::make_unique<KnockdownWeightBuff>(std::move(common), WeightValue{.weight = config.weight});
}

std::unique_ptr<Buff> RuntimeBuffOf(const SkillCritRateBuffConfig& config, BuffCommon common) {
    return std::make_unique<SkillCritRateBuff>(std::move(common), RateValue{.rate = config.rate});
}

std::unique_ptr<Buff> RuntimeBuffOf(const HolyBuffConfig& config, BuffCommon common) {
    return std::make_unique<HolyBuff>(std::move(common), HolyValues{.damageReduction = config.damageReduction,
                                                                    .attackBonus = config.attackBonus,
                                                                    .instantHp = config.instantHp});
}

std::unique_ptr<Buff> RuntimeBuffOf(const WarcryBuffConfig& config, BuffCommon common) {
    return std::make_unique<WarcryBuff>(std::move(common),
                                        WarcryValues{.defBonus = config.defBonus, .attackBonus = config.attackBonus});
}

// The configuration's `instantHp` becomes `heal` in the runtime values, whereas the holy buff
// keeps the name `instantHp`.
std::unique_ptr<Buff> RuntimeBuffOf(const BlessBuffConfig& config, BuffCommon common) {
    return std::make_unique<BlessBuff>(
        std::move(common),
        BlessValues{.defBonus = config.defBonus, .attackBonus = config.attackBonus, .heal = config.instantHp});
}

// Only the name changes: `attackBonus` is stored as `atkBonus`.
std::unique_ptr<Buff> RuntimeBuffOf(const WildHowlBuffConfig& config, BuffCommon common) {
    return std::make_unique<WildHowlBuff>(std::move(common), AtkBonusValue{.atkBonus = config.attackBonus});
}

// The one conversion here that parses text. A `damageType` that is null or names no `DamageType`
// throws, and no buff is made; `CheckBuffConfig` tests the same text beforehand with the same
// parser.
std::unique_ptr<Buff> RuntimeBuffOf(const BleedBuffConfig& config, BuffCommon common) {
    return std::make_unique<BleedBuff>(
        std::move(common),
        BleedValues{.damageScale = config.damageScale,
                    .damageType = helpers::ParseEnumFieldText<config::DamageType>(config.damageType, "damageType"),
                    .interval = config.interval});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DisableJumpBuffConfig&, BuffCommon common) {
    return std::make_unique<DisableJumpBuff>(std::move(common));
}

std::unique_ptr<Buff> RuntimeBuffOf(const DarkArcaneBuffConfig& config, BuffCommon common) {
    return std::make_unique<DarkArcaneBuff>(
        std::move(common), DarkArcaneValues{.skillDurationExtensionPerKill = config.skillDurationExtensionPerKill});
}

std::unique_ptr<Buff> RuntimeBuffOf(const CcImmuneBuffConfig& config, BuffCommon common) {
    return std::make_unique<CcImmuneBuff>(
        std::move(common), CcImmuneValues{.isPurification = config.isPurification, .enableVfx = config.enableVfx});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DamageImmuneBuffConfig&, BuffCommon common) {
    return std::make_unique<DamageImmuneBuff>(std::move(common));
}

std::unique_ptr<Buff> RuntimeBuffOf(const SkillDamageBuffConfig& config, BuffCommon common) {
    return std::make_unique<SkillDamageBuff>(std::move(common), BonusValue{.bonus = config.bonus});
}

// Passes a single bonus, unlike the `DamageBlock` kind, which has a block count and a percentage.
std::unique_ptr<Buff> RuntimeBuffOf(const MagicDamageBlockBuffConfig& config, BuffCommon common) {
    return std::make_unique<MagicDamageBlockBuff>(std::move(common), BonusValue{.bonus = config.bonus});
}

// Ignores `damageScale`, `interval` and `jointNames`, so changing them in the data does not change
// this runtime buff.
std::unique_ptr<Buff> RuntimeBuffOf(const BloodBoundBuffConfig&, BuffCommon common) {
    return std::make_unique<BloodBondBuff>(std::move(common));
}

std::unique_ptr<Buff> RuntimeBuffOf(const InstantHpBuffConfig& config, BuffCommon common) {
    return std::make_unique<InstantHpBuff>(std::move(common), InstantHpValues{.point = config.point,
                                                                              .percent = config.percent,
                                                                              .isShowDamage = config.isShowDamage,
                                                                              .playVfx = config.playVfx});
}

// Shares `TwoBonusValues` with the damage reduction below, so a member added there for one kind
// appears in the other as well.
std::unique_ptr<Buff> RuntimeBuffOf(const DodgeBuffConfig& config, BuffCommon common) {
    return std::make_unique<DodgeBuff>(std::move(common),
                                       TwoBonusValues{.bonus = config.bonus, .rawBonus = config.rawBonus});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DamageReductionBuffConfig& config, BuffCommon common) {
    return std::make_unique<DamageReductionBuff>(std::move(common),
                                                 TwoBonusValues{.bonus = config.bonus, .rawBonus = config.rawBonus});
}

std::unique_ptr<Buff> RuntimeBuffOf(const CooldownBuffConfig& config, BuffCommon common) {
    return std::make_unique<CooldownBuff>(
        std::move(common),
        CooldownValues{
            .bonus = config.bonus, .rawBonus = config.rawBonus, .playVfx = config.playVfx, .mode = config.mode});
}

std::unique_ptr<Buff> RuntimeBuffOf(const HardCcImmuneBuffConfig&, BuffCommon common) {
    return std::make_unique<HardCcImmuneBuff>(std::move(common));
}

// A null `fxPath` becomes an empty string, so the runtime buff cannot tell a missing path from an
// empty one.
std::unique_ptr<Buff> RuntimeBuffOf(const PoisonBuffConfig& config, BuffCommon common) {
    return std::make_unique<PoisonBuff>(std::move(common), PoisonValues{.movementSpeedBonus = config.movementSpeedBonus,
                                                                        .damageInterval = config.damageInterval,
                                                                        .damageScale = config.damageScale,
                                                                        .playVfx = config.playVfx,
                                                                        .fxPath = config.fxPath.value_or(""),
                                                                        .damageType = config.damageType});
}

std::unique_ptr<Buff> RuntimeBuffOf(const SilentBuffConfig& config, BuffCommon common) {
    return std::make_unique<SilentBuff>(std::move(common), PlayVfxValue{.playVfx = config.playVfx});
}

std::unique_ptr<Buff> RuntimeBuffOf(const DevourBuffConfig& config, BuffCommon common) {
    return std::make_unique<DevourBuff>(std::move(common), DevourValues{.runValue = config.runValue,
                                                                        .dashValue = config.dashValue,
                                                                        .jumpValue = config.jumpValue,
                                                                        .directionMode = config.directionMode});
}

// Two fields change names: `startupFx` becomes `startupFxPath` and `assetFx` becomes
// `activeFxPath`, with null turned into an empty string for both. `scale` is copied even when it
// is zero; `CheckBuffConfig` only warns of that.
std::unique_ptr<Buff> RuntimeBuffOf(const WarcryFxBuffConfig& config, BuffCommon common) {
    return std::make_unique<WarcryFxBuff>(std::move(common),
                                          WarcryFxValues{.defBonus = config.defBonus,
                                                         .attackBonus = config.attackBonus,
                                                         .startupFxPath = config.startupFx.value_or(""),
                                                         .activeFxPath = config.assetFx.value_or(""),
                                                         .offset = config.offset,
                                                         .scale = config.scale});
}

// Builds the row of one class. The `requires` test asks whether a `RuntimeBuffOf` overload accepts
// the class; if none does, the row keeps its null maker and the code still compiles. The overloads
// must therefore stand above this template: they live in an unnamed namespace, where
// argument-dependent lookup does not find later ones. An overload placed below would leave its
// kind without a maker, with no error to show for it.
template <typename Config>
BuffConfigKind BuffConfigKindOf() {
    BuffConfigKind kind{Config::kBuffType, typeid(Config), Config::JsonFields().Name(), nullptr};
    if constexpr (requires(const Config& config, BuffCommon common) { RuntimeBuffOf(config, std::move(common)); }) {
        // The cast is unchecked, so the caller must pass an object whose class is the row's
        // `configClass` or derives from it. Choosing the row by the `type` text alone does not
        // ensure this, since the text can disagree with the class.
        kind.makeRuntimeBuff = [](const BuffConfig& config, BuffCommon common) {
            return RuntimeBuffOf(static_cast<const Config&>(config), std::move(common));
        };
    }
    return kind;
}

// Carries the list of classes as a type, so that the kind table and the registration are both
// generated from it. A class added to the list gets its row and its type hint together.
template <typename... Configs>
struct BuffConfigClasses {
    // The rows follow the order of the template arguments, and the array's size is their number.
    // `FindBuffConfigKind` depends on that order.
    static auto Kinds() { return std::array<BuffConfigKind, sizeof...(Configs)>{BuffConfigKindOf<Configs>()...}; }

    static void Register() {
        // The fold below registers the classes one after another from left to right, each under a
        // hint made from its field table's name. Changing such a name changes the hint, and with
        // it which stored texts lead to this class.
        auto& registry = TypeRegistry<BuffConfig>::Instance();
        (registry.Register<Configs>(SkillRecordTypeHint(Configs::JsonFields().Name())), ...);
    }
};

// One class per kind, in BuffType order.
using AllBuffConfigClasses = BuffConfigClasses<

    ImmuneBuffConfig, MovementSpeedBuffConfig, AttackBuffConfig, DefBuffConfig, BurnBuffConfig, HpBuffConfig,
    ReduceDamageByDistanceBuffConfig, ReduceDamagePercentageBuffConfig, CritDamageBuffConfig, AttackOverrideBuffConfig,
    CritRateOverrideBuffConfig, MaxHpOverrideBuffConfig, DefOverrideBuffConfig, MagicResistOverrideBuffConfig,
    CursedBuffConfig, FreezeBuffConfig, ScreamBuffConfig, VanishBuffConfig, DamageBlockBuffConfig,
    KnockbackWeightBuffConfig, KnockdownWeightBuffConfig, ColdBurnBuffConfig, ShockBuffConfig, SkillCritRateBuffConfig,
    HolyBuffConfig, WarcryBuffConfig, BlessBuffConfig, WildHowlBuffConfig, BleedBuffConfig, DisableJumpBuffConfig,
    DarkArcaneBuffConfig, CcImmuneBuffConfig, DamageImmuneBuffConfig, SkillDamageBuffConfig, MagicDamageBlockBuffConfig,
    BloodBoundBuffConfig, InstantHpBuffConfig, DodgeBuffConfig, DamageReductionBuffConfig, CooldownBuffConfig,
    HardCcImmuneBuffConfig, PoisonBuffConfig, SilentBuffConfig, FrostBuffConfig, DevourBuffConfig, BubbleBuffConfig,
    WarcryFxBuffConfig>;

// The same scheme for target modes, which have a registry of their own because they are read
// through a different base class. Each mode must offer `JsonFields()`.
template <typename... Modes>
void RegisterTargetModes() {
    auto& registry = TypeRegistry<BuffTargetModeInfoConfig>::Instance();
    (registry.Register<Modes>(SkillRecordTypeHint(Modes::JsonFields().Name())), ...);
}

}  // namespace

// The array is built on the first call and lives until the program ends, so the span, and pointers
// to its rows, stay valid for any later use.
std::span<const BuffConfigKind> BuffConfigKinds() {
    static const auto kinds = AllBuffConfigClasses::Kinds();
    return kinds;
}

// Finds a row by position, without a search. Burn is the fifth class in the list, so it is found
// only if `BuffType::Burn` has the value 4. The result is null for a value without a row.
const BuffConfigKind* FindBuffConfigKind(BuffType type) {
    const auto kinds = BuffConfigKinds();
    const auto index = static_cast<std::size_t>(type);
    // The first test keeps a value outside the list from reading past the array; a negative one
    // becomes a huge index and is caught as well. The second guards the order: if a class is
    // inserted in the wrong place, the shifted kinds give null instead of another kind's row.
    if (index >= kinds.size() || kinds[index].type != type) return nullptr;
    return &kinds[index];
}

// Goes by the object's real class and ignores its `type` text, which is how `CheckBuffConfig` can
// name the class that holds a mismatched `type`.
const BuffConfigKind* FindBuffConfigKindOfClass(const BuffConfig& config) {
    for (const auto& kind : BuffConfigKinds()) {
        // An exact comparison, so a plain `BuffConfig` matches no row and the result is null.
        if (kind.configClass == typeid(config)) return &kind;
    }
    return nullptr;
}

void RegisterBuffConfigTypes() {
    // The base class is registered on its own because it belongs to no kind and so is not in the
    // list. It thus has a type hint but no row in the kind table.
    TypeRegistry<BuffConfig>::Instance().Register<BuffConfig>(SkillRecordTypeHint(BuffConfig::JsonFields().Name()));
    AllBuffConfigClasses::Register();
    // The base target mode heads this list for the same reason: it can be named by a hint like the
    // modes derived from it. A new mode class has to be added here to get its hint.
    RegisterTargetModes<BuffTargetModeInfoConfig, SelfBuffTargetModeInfoConfig, AoeBuffTargetModeInfoConfig,
                        AllyBuffTargetModeInfoConfig, AllyBoxBuffTargetModeInfoConfig, EnemyBuffTargetModeInfoConfig,
                        EnemyBoxBuffTargetModeInfoConfig>();
}

}  // namespace skills
