/*
 * Checks the step from stored buff configurations to the buffs the engine runs. MakeRuntimeBuff
 * picks the kind from the configuration's type name, requires the matching configuration class,
 * and converts the target mode along with the values. The tests compare the resulting records
 * field by field, walk the whole kind table, and pin the error class and message for each way a
 * build can fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/assembly/records/buffs/RuntimeBuffs.h"
#include "skills/engine/events/BuffRecords.h"

namespace skills {
namespace GAME_FILE_LOCAL {

std::unique_ptr<BuffTargetModeInfoConfig> SelfMode() { return std::make_unique<SelfBuffTargetModeInfoConfig>(); }

// Checked downcast for a buff whose class the test expects. The returned reference points into the
// buff, so the buff must outlive it.
template <typename Record>
const Record& As(const Buff& buff) {
    const auto* record = dynamic_cast<const Record*>(&buff);
    if (record == nullptr) throw std::runtime_error("the runtime buff is of another class");
    return *record;
}

// Returns the message if the build fails with the given error class. An unrelated exception passes
// through and fails the test, and a build that succeeds yields the sentence at the end, which
// matches no expected message.
template <typename Error>
std::string MessageOf(const BuffConfig& config) {
    try {
        MakeRuntimeBuff(config);
    } catch (const Error& error) {
        return error.what();
    }
    return "no error of the expected class";
}

TEST(RuntimeBuffs, CommonValuesAndTheTargetModeAreCarriedOver) {
    const AttackBuffConfig config(std::make_unique<EnemyBoxBuffTargetModeInfoConfig>(1.0f, 2.0f, 3.0f, 4.0f), 6.0f,
                                  0.25f, 0.4f);
    const auto buff = MakeRuntimeBuff(config);
    EXPECT_EQ(buff->Type(), BuffType::Attack);
    EXPECT_EQ(buff->Duration(), 6.0f);
    EXPECT_EQ(buff->SuccessRate(), 0.25f);
    // This constructor call gives no lifecycle value, so the flag stays false.
    EXPECT_FALSE(buff->IsLifeCycleDependOnParentSkill());
    EXPECT_FLOAT_EQ(As<AttackBuff>(*buff).Values().bonus, 0.4f);
    // A dynamic_cast to a reference throws std::bad_cast if the mode became another class, so no
    // null check is needed.
    const auto& box = dynamic_cast<const EnemyBoxBuffTargetModeInfo&>(buff->BuffTargetModeInfo());
    EXPECT_EQ(box.RelativePositionToCaster(), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ(box.Size(), (Vector2{3.0f, 4.0f}));
}

TEST(RuntimeBuffs, EveryKindWithARuntimeBuffBuildsOneOfItsKind) {
    RegisterBuffConfigTypes();
    // Driven by the kind table, so a newly added kind with a runtime buff is covered without
    // editing this test.
    for (const auto& kind : BuffConfigKinds()) {
        if (kind.makeRuntimeBuff == nullptr) continue;
        const auto* registered = platform::json::TypeRegistry<BuffConfig>::Instance().FindByType(kind.configClass);
        ASSERT_NE(registered, nullptr) << kind.className;
        std::unique_ptr<BuffConfig> config = registered->create();
        // The type must name the same kind as the created class, or MakeRuntimeBuff refuses the
        // configuration.
        config->type = helpers::EnumToString(kind.type);
        config->buffTargetModeInfo = SelfMode();
        // These values differ from the defaults of 0, 1 and false, so one that is not carried over
        // is noticed.
        config->duration = 2.0f;
        config->successRate = 0.5f;
        config->isLifeCycleDependOnParentSkill = true;
        // Bleed keeps its damage type as text that is parsed during the build, and a null there
        // would fail it.
        if (auto* bleed = dynamic_cast<BleedBuffConfig*>(config.get())) bleed->damageType = "Magical";
        const auto buff = MakeRuntimeBuff(*config);
        EXPECT_EQ(buff->Type(), kind.type) << kind.className;
        EXPECT_EQ(buff->Duration(), 2.0f) << kind.className;
        EXPECT_EQ(buff->SuccessRate(), 0.5f) << kind.className;
        // A devour takes no lifecycle value; every other kind keeps it.
        EXPECT_EQ(buff->IsLifeCycleDependOnParentSkill(), kind.type != BuffType::Devour) << kind.className;
        EXPECT_EQ(buff->BuffTargetModeInfo().TargetMode(), BuffTargetMode::Self) << kind.className;
    }
}

TEST(RuntimeBuffs, KindsWhoseRuntimeNamesDifferTakeTheirValuesUnderTheRuntimeNames) {
    // The three distinct amounts show which argument lands where: 0.1 becomes defBonus, 0.2
    // attackBonus and 0.3 heal.
    const auto bless = MakeRuntimeBuff(BlessBuffConfig(SelfMode(), 1.0f, 1.0f, 0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(As<BlessBuff>(*bless).Values().defBonus, 0.1f);
    EXPECT_FLOAT_EQ(As<BlessBuff>(*bless).Values().attackBonus, 0.2f);
    EXPECT_FLOAT_EQ(As<BlessBuff>(*bless).Values().heal, 0.3f);

    const auto howl = MakeRuntimeBuff(WildHowlBuffConfig(SelfMode(), 1.0f, 1.0f, 0.6f));
    EXPECT_FLOAT_EQ(As<WildHowlBuff>(*howl).Values().atkBonus, 0.6f);

    // The runtime record renames both effects: startupFx becomes startupFxPath and assetFx becomes
    // activeFxPath. Scale is not set here and keeps the full constructor's value of one.
    WarcryFxBuffConfig warcry(SelfMode(), 1.0f, 1.0f);
    warcry.startupFx = "Effects/WarcryStart";
    warcry.assetFx = "Effects/WarcryLoop";
    warcry.offset = {0.0f, 1.5f, 0.0f};
    const auto warcryFx = MakeRuntimeBuff(warcry);
    const auto& fxValues = As<WarcryFxBuff>(*warcryFx).Values();
    EXPECT_EQ(fxValues.startupFxPath, "Effects/WarcryStart");
    EXPECT_EQ(fxValues.activeFxPath, "Effects/WarcryLoop");
    EXPECT_EQ(fxValues.offset, (Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(fxValues.scale, (Vector3{1.0f, 1.0f, 1.0f}));

    const auto immune = MakeRuntimeBuff(ImmuneBuffConfig(SelfMode(), 1.0f, 1.0f, true, false, true, false, false));
    const auto& immuneValues = As<ImmuneBuff>(*immune).Values();
    EXPECT_TRUE(immuneValues.playLoopVfx);
    EXPECT_FALSE(immuneValues.physical);
    EXPECT_TRUE(immuneValues.magical);
    EXPECT_FALSE(immuneValues.pure);
    EXPECT_FALSE(immuneValues.playFlashVfx);
}

TEST(RuntimeBuffs, WhatARuntimeBuffDoesNotCarryIsLeftOut) {
    const auto bond = MakeRuntimeBuff(BloodBoundBuffConfig(SelfMode(), 3.0f, 1.0f, 0.5f, 0.25f, true, "spine"));
    // The class is spelled BloodBound but its kind is BloodBond.
    EXPECT_EQ(bond->Type(), BuffType::BloodBond);
    EXPECT_TRUE(bond->IsLifeCycleDependOnParentSkill());

    const auto cooldown = MakeRuntimeBuff(
        CooldownBuffConfig(SelfMode(), 3.0f, 1.0f, 0.2f, 1.5f, true, CooldownModifierMode::RawValue, false));
    const auto& cooldownValues = As<CooldownBuff>(*cooldown).Values();
    EXPECT_EQ(cooldownValues.mode, CooldownModifierMode::RawValue);
    EXPECT_FLOAT_EQ(cooldownValues.rawBonus, 1.5f);
    EXPECT_TRUE(cooldownValues.playVfx);
    EXPECT_EQ(cooldownValues.source, "");

    // Of the three vectors passed, the last one, (0, 3), is the jump value. The lifecycle is not
    // among the arguments.
    const auto devour =
        MakeRuntimeBuff(DevourBuffConfig(SelfMode(), 2.0f, 0.0f, Vector2{1.0f, 0.0f}, Vector2{2.0f, 0.0f},
                                         Vector2{0.0f, 3.0f}, DevourDirectionMode::UseCasterPosition));
    const auto& devourValues = As<DevourBuff>(*devour).Values();
    EXPECT_EQ(devourValues.jumpValue, (Vector2{0.0f, 3.0f}));
    EXPECT_EQ(devourValues.directionMode, DevourDirectionMode::UseCasterPosition);

    PoisonBuffConfig poison(SelfMode(), 4.0f, 1.0f, -0.3f, 0.5f, 0.2f, "Effects/Poison", config::DamageType::Pure);
    const auto poisonBuff = MakeRuntimeBuff(poison);
    const auto& poisonValues = As<PoisonBuff>(*poisonBuff).Values();
    // playVfx is not passed above, so its default of true is what reaches the runtime record.
    EXPECT_TRUE(poisonValues.playVfx);
    EXPECT_EQ(poisonValues.fxPath, "Effects/Poison");
    EXPECT_EQ(poisonValues.damageType, config::DamageType::Pure);
    poison.fxPath.reset();
    // A null path does not fail the build, unlike a null bleed damage type. The temporary buff
    // lives until the end of this full expression, so reading through it here is valid, but
    // keeping the reference in a variable would leave it dangling.
    EXPECT_EQ(As<PoisonBuff>(*MakeRuntimeBuff(poison)).Values().fxPath, "");
}

TEST(RuntimeBuffs, BleedDamageTypeIsParsedByItsExactName) {
    BleedBuffConfig bleed(SelfMode(), 3.0f, 1.0f, 0.5f, 0.3f, "Pure");
    // Held in a variable because `values` refers into the buff.
    const auto bleedBuff = MakeRuntimeBuff(bleed);
    const auto& values = As<BleedBuff>(*bleedBuff).Values();
    EXPECT_EQ(values.damageType, config::DamageType::Pure);
    EXPECT_FLOAT_EQ(values.interval, 0.5f);
    EXPECT_FLOAT_EQ(values.damageScale, 0.3f);

    // Poison's damage type is already an enumeration value, but bleed's is text, so a misspelt or
    // missing one surfaces only when the runtime buff is built.
    bleed.damageType = "pure";
    EXPECT_EQ(MessageOf<core::FormatError>(bleed), "field 'damageType' names no DamageType: 'pure'");
    bleed.damageType.reset();
    EXPECT_EQ(MessageOf<core::NullReferenceError>(bleed), "damageType is null");
}

TEST(RuntimeBuffs, KindsThatServeModifierRulesOnlyFailTheBuild) {
    const FreezeBuffConfig freeze(SelfMode(), 1.0f, 1.0f, true, false);
    EXPECT_EQ(MessageOf<core::InvalidOperationError>(freeze),
              "Buff type 'Freeze' has no runtime buff: it serves modifier rules only");
    int withoutRuntime = 0;
    // The count and the list below work together: six kinds lack a factory and the six named ones
    // are among them, so no other kind does. Adding a kind without a runtime buff means updating
    // both.
    for (const auto& kind : BuffConfigKinds()) withoutRuntime += kind.makeRuntimeBuff == nullptr ? 1 : 0;
    EXPECT_EQ(withoutRuntime, 6);
    for (BuffType type :
         {BuffType::Freeze, BuffType::Scream, BuffType::ColdBurn, BuffType::Shock, BuffType::Frost, BuffType::Bubble}) {
        EXPECT_EQ(FindBuffConfigKind(type)->makeRuntimeBuff, nullptr) << helpers::EnumToString(type);
    }
}

TEST(RuntimeBuffs, ATypeNamingAnotherKindThanTheClassFails) {
    AttackBuffConfig attack(SelfMode(), 1.0f, 1.0f, 0.5f);
    // The object is still an AttackBuffConfig; only the name changes. The name decides which class
    // is required, and the message reports both.
    attack.type = "Def";
    EXPECT_EQ(MessageOf<core::InvalidCastError>(attack),
              "Buff type 'Def' needs the class DefBuffConfig, not AttackBuffConfig");
    // A valid type name is not enough: the base class lacks the kind's own class and is refused as
    // well.
    const BuffConfig plain("Vanish", SelfMode(), 1.0f, 1.0f, false);
    EXPECT_EQ(MessageOf<core::InvalidCastError>(plain),
              "Buff type 'Vanish' needs the class VanishBuffConfig, not BuffConfig");
}

TEST(RuntimeBuffs, TheTargetModeMustBePresentAndOfTheClassItNames) {
    AttackBuffConfig attack(nullptr, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(MessageOf<core::NullReferenceError>(attack), "buffTargetModeInfo is null");

    attack.buffTargetModeInfo = std::make_unique<AoeBuffTargetModeInfoConfig>(0.0f, 0.0f, 1.0f);
    // The same rule as for buffs: the mode's name selects the required class, and an Aoe object
    // calling itself "Ally" is rejected rather than converted.
    attack.buffTargetModeInfo->targetMode = "Ally";
    EXPECT_EQ(MessageOf<core::InvalidCastError>(attack),
              "Target mode 'Ally' needs the class AllyBuffTargetModeInfoConfig");

    attack.buffTargetModeInfo = std::make_unique<BuffTargetModeInfoConfig>();
    attack.buffTargetModeInfo->targetMode = "Self";
    EXPECT_EQ(MessageOf<core::InvalidCastError>(attack),
              "Target mode 'Self' needs the class SelfBuffTargetModeInfoConfig");

    // The object is still of the base class, which failed the class check just above, yet the
    // error is now a FormatError: the name is parsed before the class is compared.
    attack.buffTargetModeInfo->targetMode = "Everyone";
    EXPECT_EQ(MessageOf<core::FormatError>(attack), "field 'targetMode' names no BuffTargetMode: 'Everyone'");
}

// Calls the mode conversion directly, without a buff around it. Zero radii and zero box sizes are
// carried over as they are, not rejected.
TEST(RuntimeBuffs, EachTargetModeBecomesTheEngineRecordOfItsMode) {
    const auto aoe = MakeRuntimeTargetMode(AoeBuffTargetModeInfoConfig(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(aoe->TargetMode(), BuffTargetMode::Aoe);
    EXPECT_EQ(dynamic_cast<const AoeBuffTargetModeInfo&>(*aoe).Radius(), 3.0f);
    EXPECT_EQ(dynamic_cast<const AoeBuffTargetModeInfo&>(*aoe).RelativePositionToCaster(), (Vector2{2.0f, 0.0f}));
    const auto ally = MakeRuntimeTargetMode(AllyBuffTargetModeInfoConfig(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(dynamic_cast<const AllyBuffTargetModeInfo&>(*ally).Radius(), 0.0f);
    const auto enemy = MakeRuntimeTargetMode(EnemyBuffTargetModeInfoConfig(-1.0f, 0.0f, 5.0f));
    EXPECT_EQ(dynamic_cast<const EnemyBuffTargetModeInfo&>(*enemy).RelativePositionToCaster(), (Vector2{-1.0f, 0.0f}));
    const auto allyBox = MakeRuntimeTargetMode(AllyBoxBuffTargetModeInfoConfig(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(dynamic_cast<const AllyBoxBuffTargetModeInfo&>(*allyBox).Size(), Vector2{});
    const auto enemyBox = MakeRuntimeTargetMode(EnemyBoxBuffTargetModeInfoConfig(1.0f, 1.0f, 2.0f, 3.0f));
    EXPECT_EQ(dynamic_cast<const EnemyBoxBuffTargetModeInfo&>(*enemyBox).Size(), (Vector2{2.0f, 3.0f}));
    EXPECT_EQ(MakeRuntimeTargetMode(SelfBuffTargetModeInfoConfig())->TargetMode(), BuffTargetMode::Self);
}

}  // namespace
}  // namespace skills
