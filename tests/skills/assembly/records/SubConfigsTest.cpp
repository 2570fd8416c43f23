/*
 * Pins down how the small records inside a skill's event frames and modifier rules are read: their
 * defaults, their enum accessors and the nested JSON texts they carry. Records are made either
 * from JSON text through the mapper or by setting members directly and then calling
 * OnAfterDeserialize, the step that turns the text members into objects. Accessors such as
 * ModifierTypeValue convert a stored number or name into its enum on request. The modifier rule
 * tests share a fixture that registers the record types first, because polymorphic members are
 * resolved through type hints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/ActionFrameConfig.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/assembly/records/EventFrameSubConfigs.h"
#include "skills/assembly/records/KeyframeCurveText.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/RecordTestTexts.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"

namespace skills {
namespace GAME_FILE_LOCAL {

template <typename T>
T FromText(const std::string& text) {
    // Two steps: the text is parsed to a JSON value, which is then mapped onto T. Keys absent from
    // the text keep the defaults T was constructed with.
    return platform::json::FromJson<T>(platform::json::Parse(text));
}

TEST(VfxConfigTest, AMissingOrEmptyOriginIsTheCastersPosition) {
    // The member itself is text, and a missing key leaves its default name there. The accessor
    // makes the enum from it and treats empty text as the same origin, so records that store ""
    // still resolve.
    EXPECT_EQ(FromText<VfxConfig>("{}").coordinateOrigin, "CasterPosition");
    EXPECT_EQ(FromText<VfxConfig>("{}").CoordinateOriginValue(), CoordinateOrigin::CasterPosition);
    EXPECT_EQ(FromText<VfxConfig>(R"({"coordinateOrigin":""})").CoordinateOriginValue(), CoordinateOrigin::CasterPosition);
    EXPECT_EQ(FromText<VfxConfig>(R"({"offset":{"x":1},"coordinateOrigin":"WorldPosition"})").CoordinateOriginValue(),
              CoordinateOrigin::WorldPosition);
    // Names are compared with their case, so a lower-case first letter is enough to be refused.
    // The message has to carry both the field and the offending text, which is what lets an author
    // find the record.
    try {
        FromText<VfxConfig>(R"({"coordinateOrigin":"worldPosition"})").CoordinateOriginValue();
        FAIL() << "a name in the wrong case parsed";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "field 'coordinateOrigin' names no CoordinateOrigin: 'worldPosition'");
    }
}

TEST(DamageConfigsTest, DefaultsOfTheHitRecords) {
    const HitboxConfig hitbox;
    EXPECT_EQ(hitbox.partId, -1);
    EXPECT_TRUE(hitbox.hitEnemy);
    EXPECT_FALSE(hitbox.hitAlly);
    EXPECT_EQ(hitbox.spawnAnchor, CoordinateOrigin::CasterPosition);

    const auto projectile = FromText<RangerProjectileConfig>("{}");
    EXPECT_EQ(projectile.spreadCount, 1);
    EXPECT_EQ(projectile.xAxisDensity, 1);
    EXPECT_EQ(projectile.yAxisDensity, 1);
    EXPECT_FLOAT_EQ(projectile.penetrateProjectileDamageReductionMultiplier, 1.0f);
    EXPECT_TRUE(projectile.rangerProjectileSpawnPositionRelativeToFacingDirection);
    EXPECT_EQ(projectile.RangerProjectileDirectionSpreadValue(), RangerProjectileDirectionSpread::Single);
    EXPECT_EQ(projectile.CoordinateOriginValue(), CoordinateOrigin::CasterPosition);
    EXPECT_EQ(projectile.lockTargetDirection, HitboxLockTargetDirection::Global);
    // Writing emits the defaulted members too, so the parsed object has one entry per mapped
    // member. Adding or dropping a mapped member changes this count.
    EXPECT_EQ(platform::json::Parse(platform::json::Write(projectile)).size(), 34u);
    EXPECT_EQ(FromText<RangerProjectileConfig>(R"({"rangerProjectileDirectionSpread":"ThreeSixty"})")
                  .RangerProjectileDirectionSpreadValue(),
              RangerProjectileDirectionSpread::ThreeSixty);
}

TEST(DamageConfigsTest, TheHitDecodesTrajectoriesAndIgnoredSkillIds) {
    ActionFrameConfig action;
    action.trajectoryConfigString = R"([{"type":2,"configString":"{\"height\":3}"},{"type":0}])";
    action.hitboxConfigString = R"({"id":4,"hitAlly":true})";
    // The members were assigned directly, so the decoding hook is called by hand. It fills
    // trajectoryConfigs from an array and hitboxConfig from an object; an omitted member such as
    // partId keeps its default of -1.
    action.OnAfterDeserialize();
    ASSERT_EQ(action.trajectoryConfigs.size(), 2u);
    EXPECT_EQ(action.trajectoryConfigs[0].type, ProjectileTrajectoryType::Cannon);
    // The trajectory's own text stays text until a skill is built.
    EXPECT_EQ(action.trajectoryConfigs[0].configString, R"({"height":3})");
    EXPECT_EQ(action.hitboxConfig->id, 4);
    EXPECT_EQ(action.hitboxConfig->partId, -1);
    EXPECT_TRUE(action.hitboxConfig->hitAlly);

    EXPECT_TRUE(action.IgnoreSkillIdsWhileUsing().empty());
    // This is set after the decoding hook has run and still takes effect, so the accessor splits
    // the comma-separated text when it is called and not at load.
    action.meleeIgnoreWhileSkillIdsAreUsing = "1_1_1001,1_1_1002";
    EXPECT_EQ(action.IgnoreSkillIdsWhileUsing(), (std::vector<std::string>{"1_1_1001", "1_1_1002"}));
    action.actionType = 4;
    EXPECT_EQ(action.ActionTypeValue(), ActionType::CastRangerProjectileTowardTarget);
}

TEST(EventFrameSubConfigsTest, DefaultsAndSpeedScaledDurations) {
    const auto spawn = FromText<SpawnMonsterConfig>("{}");
    EXPECT_EQ(spawn.spawnXAxisDensity, 1);
    EXPECT_EQ(spawn.spawnYAxisDensity, 1);
    EXPECT_FLOAT_EQ(spawn.padding, 2.0f);
    EXPECT_FLOAT_EQ(spawn.suicideAfterSeconds, 9999.0f);
    EXPECT_EQ(spawn.CoordinateOriginValue(), CoordinateOrigin::CasterPosition);

    CornerJumpElementConfig element;
    element.durationReachMaxHeight = 0.9f;
    element.durationLandGround = 0.3f;
    // The speed divides the authored duration: 0.9 at speed 1.5 gives 0.6, and 0.3 below gives
    // 0.2.
    EXPECT_FLOAT_EQ(element.DurationReachMaxHeight(1.5f), 0.6f);
    EXPECT_FLOAT_EQ(element.DurationLandGround(1.5f), 0.2f);
    EXPECT_TRUE(CornerJumpConfig().jumpByDistance.empty());
    EXPECT_TRUE(VfxFollowBoneConfig().boneNames.empty());
    EXPECT_TRUE(SfxRandomlyConfig().paths.empty());
}

TEST(EventFrameSubConfigsTest, AMoveCurveKeepsItsKeysThroughText) {
    MoveConfig move;
    move.useCurve = true;
    move.curve = av::KeyframeCurve({{0.0f, 0.0f, 0.5f, 1.5f}, {0.4f, 2.0f, -1.0f, 0.25f}});
    const std::string text = platform::json::Write(move);
    // The comparison is on exact text, so key order and number format count. The float 0.4 has no
    // exact binary form and shows as 0.4000000059604645 once widened to double, while values like
    // 0.5 and 0.25 are exact and stay short.
    EXPECT_EQ(text,
              R"({"useCurve":true,"curve":{"keys":[{"time":0.0,"value":0.0,"inTangent":0.5,"outTangent":1.5},)"
              R"({"time":0.4000000059604645,"value":2.0,"inTangent":-1.0,"outTangent":0.25}]},"maxSpeed":0.0})");
    const auto back = FromText<MoveConfig>(text);
    ASSERT_EQ(back.curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(back.curve.Keys()[1].inTangent, -1.0f);
    // Sampling at 0.2, midway between the keys at 0 and 0.4, makes the tangents matter as well as
    // the key values.
    EXPECT_FLOAT_EQ(back.curve.Evaluate(0.2f), move.curve.Evaluate(0.2f));
    // Two keys at the same time are refused while reading, so such a curve never reaches
    // evaluation.
    EXPECT_THROW(FromText<MoveConfig>(R"({"curve":{"keys":[{"time":1},{"time":1}]}})"), platform::Error);
}

TEST(ModifierRuleConfigsTest, DefaultsAndTheWeaponPassivesBaseMembersFirst) {
    EXPECT_EQ(records::CastProjectileConfig().anchor, CoordinateOrigin::ProjectilePostion);
    EXPECT_EQ(records::CastSpawnMonsterConfig().anchor, CoordinateOrigin::ProjectilePostion);
    EXPECT_FLOAT_EQ(records::HitTargetInstantKillConfig().successRate, 1.0f);
    EXPECT_EQ(records::AdjustTimeFrameConfig().mode, ModifyValueMode::Set);
    const records::WeaponPassiveSkillConfig passive;
    EXPECT_FLOAT_EQ(passive.successRate, 1.0f);
    EXPECT_EQ(passive.stack, 1);
    EXPECT_FLOAT_EQ(records::HpDropUsePotionConfig(0.25f).hpThreshold, 0.25f);

    const std::string blast = platform::json::Write(records::BeHitBlastWaveConfig());
    // rfind with position 0 can match at the start alone, which makes this a prefix test. It shows
    // the inherited members written first; the next check shows stack, the shared member, directly
    // followed by the blast wave's own knockbackLevel.
    EXPECT_EQ(blast.rfind(R"({"successRate":1.0,"rawPower":0.0,)", 0), 0u);
    EXPECT_NE(blast.find(R"("stack":1,"knockbackLevel":0,)"), std::string::npos);

}

class ModifierConfigTest : public ::testing::Test {
protected:
    // This runs before each test of the fixture, so the registration is repeated when several of
    // them run in one process.
    void SetUp() override { RegisterSkillRecordTypes(); }
};

TEST_F(ModifierConfigTest, DefaultsOfARuleWithoutMembers) {
    const auto rule = FromText<ModifierConfig>("{}");
    EXPECT_FLOAT_EQ(rule.successRate, 1.0f);
    EXPECT_TRUE(rule.knockbackShouldInterruptTargetSkill);
    EXPECT_TRUE(rule.useCasterPositionForKnockbackDirection);
    EXPECT_TRUE(rule.useCasterPositionForKnockdownDirection);
    EXPECT_TRUE(rule.shouldPerformBouncing);
    EXPECT_TRUE(rule.stunPlayVfx);
    EXPECT_FLOAT_EQ(rule.stunAnimTransitionTime, 0.3f);
    EXPECT_TRUE(rule.shacklePlayVfx);
    // No config text means no buff: the request gives null, which callers have to allow for.
    EXPECT_EQ(rule.GetConfigObject(), nullptr);
}

TEST_F(ModifierConfigTest, EachKindReadsItsOwnWeaponPassive) {
    ModifierConfig rule;
    // Each text gets its own scalePower, so the number that comes back tells which of the five
    // records was chosen. Four kinds have a record of their own, numbered 17 to 20; the two other
    // kinds in the table share the general one with 99.
    rule.hpDropAttackBuffConfigString = R"({"scalePower":17})";
    rule.beHitBlastWaveConfigString = R"({"scalePower":18})";
    rule.hpDropUsePotionConfigString = R"({"scalePower":19})";
    rule.comboDamageFrameShockwaveConfigString = R"({"scalePower":20})";
    rule.weaponPassiveSkillConfigString = R"({"scalePower":99})";
    rule.OnAfterDeserialize();
    for (auto [kind, expected] : std::vector<std::pair<records::ModifierType, float>>{
             {records::ModifierType::HpDropAttackBuff, 17.0f},
             {records::ModifierType::CastBlastWave, 18.0f},
             {records::ModifierType::HpDropUsePotion, 19.0f},
             {records::ModifierType::CastShockwave, 20.0f},
             {records::ModifierType::HitTargetAttackBuff, 99.0f},
             {records::ModifierType::Knockback, 99.0f}}) {
        // The kind is changed after decoding and no second decode follows, so the choice among the
        // decoded records is made in GetPassiveSkillConfig at each call.
        rule.modifierType = static_cast<int32_t>(kind);
        ASSERT_NE(rule.GetPassiveSkillConfig(), nullptr);
        EXPECT_FLOAT_EQ(rule.GetPassiveSkillConfig()->scalePower, expected) << rule.modifierType;
    }
    EXPECT_EQ(rule.ModifierTypeValue(), records::ModifierType::Knockback);
}

TEST_F(ModifierConfigTest, TextsDecodeOnLoadAndTheBuffAnewAtEveryRequest) {
    ModifierConfig rule;
    rule.triggerType = 6;
    rule.cameraFxConfigString = record_test::ShakeText();
    rule.soundFxConfigString = R"({"audioClipPath":"Sfx/Hit"})";
    rule.castSkillConfigString = R"({"skillOrder":2})";
    rule.castProjectileConfigString = R"({"projectileOrder":1,"anchor":0})";
    rule.castSpawnMonsterConfigString = R"({"spawnerOrder":3})";
    rule.adjustTimeFrameConfigString = R"({"mode":1,"frame":4.5})";
    rule.playVfxConfigString = R"({"assetPath":"Fx/Spark","playOnGround":true})";
    rule.hitTargetInstantKillConfigString = R"({"targetId":"1002_1"})";
    rule.hitTargetCastSkillConfigString = R"({"targetId":"1002_2","skillOrder":1})";
    rule.soundFxRandomlyConfigString = R"({"audioClipPaths":["Sfx/A","Sfx/B"]})";
    rule.configString = record_test::AttackBuffText();
    rule.OnAfterDeserialize();
    EXPECT_EQ(rule.TriggerTypeValue(), TriggerType::OnCastSkil);
    ASSERT_NE(rule.cameraFxConfig, nullptr);
    EXPECT_EQ(rule.cameraFxConfig->CameraFxTypeValue(), CameraFxType::Shake);
    EXPECT_EQ(rule.soundFxConfig->audioClipPath, "Sfx/Hit");
    EXPECT_EQ(rule.castSkillConfig->skillOrder, 2);
    EXPECT_EQ(rule.castProjectileConfig->anchor, CoordinateOrigin::CasterPosition);
    // The text left anchor out, so the spawn record keeps its own default, whereas the projectile
    // text above gave 0 and got CasterPosition.
    EXPECT_EQ(rule.castSpawnMonsterConfig->anchor, CoordinateOrigin::ProjectilePostion);
    EXPECT_EQ(rule.adjustTimeFrameConfig->mode, ModifyValueMode::Add);
    EXPECT_TRUE(rule.playVfxConfig->playOnGround);
    EXPECT_FLOAT_EQ(rule.hitTargetInstantKillConfig->successRate, 1.0f);
    EXPECT_EQ(rule.hitTargetCastKillConfig->skillOrder, 1);
    EXPECT_EQ(rule.soundFxRandomlyConfig->audioClipPaths.size(), 2u);
    // Members whose text was not set stay null after the hook, and the passive lookup then gives
    // null as well.
    EXPECT_EQ(rule.hpDropAttackBuffConfig, nullptr);
    EXPECT_EQ(rule.weaponPassiveSkillConfig, nullptr);
    EXPECT_EQ(rule.GetPassiveSkillConfig(), nullptr);

    const auto first = rule.GetConfigObject();
    const auto second = rule.GetConfigObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(dynamic_cast<const AttackBuffConfig*>(first.get()), nullptr);
    // Every request decodes the text again and hands the caller an object of its own. Setting the
    // first one's duration to 1 therefore leaves the next request at the stored 5.
    EXPECT_NE(first.get(), second.get());
    first->duration = 1.0f;
    EXPECT_FLOAT_EQ(rule.GetConfigObject()->duration, 5.0f);
}

TEST_F(ModifierConfigTest, ABuffTextThatDoesNotDecodeRefusesTheRuleAtLoad) {
    ModifierConfig rule;
    rule.configString = R"({"buffConfig":{"__type__":"AttackBuffConfig","__value__":{}}})";
    try {
        // The buff object is built on request, yet its text is already tried here, so a bad hint
        // stops the rule at load and not in the middle of a fight. The bare class name is not a
        // registered hint, and the error is prefixed with the member whose text failed.
        rule.OnAfterDeserialize();
        FAIL() << "an unknown hint was read";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(),
                     "configString: Type 'AttackBuffConfig' is not a registered subtype of 'BuffConfig' (at buffConfig)");
    }
}

TEST_F(ModifierConfigTest, HintsAreWrittenOnlyWhereTheClassDiffersFromTheDeclaredOne) {
    const std::string plain = platform::json::Write(FromText<records::CastSkillConfig>(R"({"skillOrder":1})"));
    EXPECT_EQ(plain, R"({"skillOrder":1})");
    BuffConfigJsonWrapper wrapper(std::make_unique<AttackBuffConfig>(std::make_unique<SelfBuffTargetModeInfoConfig>(),
                                                                      5.0f, 1.0f, 0.2f));
    const std::string wrapped = platform::json::Write(wrapper);
    // The wrapper declares its member as BuffConfig but holds an AttackBuffConfig, so a hint has
    // to be written or the reader could not tell which class to build. CastSkillConfig above is
    // written as its declared class and gets none.
    EXPECT_EQ(wrapped.rfind(R"({"buffConfig":{"__type__":")" + record_test::Hint("AttackBuffConfig") + R"(","__value__":{)", 0), 0u);
    ModifierConfig rule;
    rule.configString = wrapped;
    const auto decoded = rule.GetConfigObject();
    ASSERT_NE(dynamic_cast<const AttackBuffConfig*>(decoded.get()), nullptr);
    EXPECT_FLOAT_EQ(static_cast<const AttackBuffConfig&>(*decoded).bonus, 0.2f);
}

}  // namespace
}  // namespace skills
