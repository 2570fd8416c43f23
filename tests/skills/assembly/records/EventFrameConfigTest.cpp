/*
 * Checks how one event frame record turns JSON into objects and how its helpers work out frames,
 * effect paths and random picks. Decoding has two steps: the mapper fills the members, among them
 * strings that hold further JSON, and OnAfterDeserialize then parses those strings into config
 * objects. Decoded runs both steps, and FailureOf turns an error raised on the way into its
 * message for comparison. Tests that only need member values fill a fresh EventFrameConfig
 * directly and skip decoding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/assembly/records/RecordTestTexts.h"

namespace skills {
namespace GAME_FILE_LOCAL {

class EventFrameConfigTest : public ::testing::Test {
protected:
    // A "__type__" name resolves only against registered subtypes, so this has to run before a
    // text is decoded. The fixture repeats it for each test, so registering again must be
    // harmless.
    void SetUp() override { RegisterSkillRecordTypes(); }

    // OnAfterDeserialize is the step that turns texts such as buffString into objects. Without it
    // the string members would be filled but their configs would not be there to compare.
    static EventFrameConfig Decoded(const std::string& json) {
        auto eventFrame = platform::json::FromJson<EventFrameConfig>(platform::json::Parse(json));
        eventFrame.OnAfterDeserialize();
        return eventFrame;
    }

    // A case that decodes without an error yields "no failure", which matches none of the expected
    // messages, so a wrongly accepted text fails its test. Exceptions of other types are not
    // caught here and fail the test too.
    static std::string FailureOf(const std::string& json) {
        try {
            Decoded(json);
        } catch (const platform::Error& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(EventFrameConfigTest, FramesAtASpeedAreTruncated) {
    struct Case {
        int32_t frame;
        float scaleTime;
        int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{5, 2.0f, 2}, {7, 1.5f, 4}, {30, 1.0f, 30}, {29, 0.5f, 58}, {1, 3.0f, 0}}) {
        EventFrameConfig eventFrame;
        eventFrame.frame = c.frame;
        eventFrame.moveEndFrame = c.frame;
        EXPECT_EQ(eventFrame.Frame(c.scaleTime), c.expected) << c.frame << " at " << c.scaleTime;
        EXPECT_EQ(eventFrame.MoveEndFrame(c.scaleTime), c.expected);
    }
    EventFrameConfig eventFrame;
    // The blend time is a float and keeps its fraction: 0.3 / 1.5 = 0.2.
    eventFrame.moveBlendTime = 0.3f;
    EXPECT_FLOAT_EQ(eventFrame.MoveBlendTime(1.5f), 0.2f);
}

// Splitting keeps empty pieces, so the two semicolons in "Fx/A;;" give three entries. Joining puts
// a semicolon between entries but none at the end, and an empty list gives an empty text.
TEST_F(EventFrameConfigTest, EffectPathsSplitAndJoinAtSemicolons) {
    EventFrameConfig eventFrame;
    eventFrame.vfxAssetPath = "Fx/A;Fx/B;Fx/C";
    EXPECT_EQ(eventFrame.VfxAssetPaths(), (std::vector<std::string>{"Fx/A", "Fx/B", "Fx/C"}));
    EXPECT_EQ(EventFrameConfig::VfxAssetPaths("Fx/A;;"), (std::vector<std::string>{"Fx/A", "", ""}));
    const std::vector<std::string> paths{"Fx/A", "Fx/B"};
    EXPECT_EQ(EventFrameConfig::CreateVfxAssetPathString(paths), "Fx/A;Fx/B");
    EXPECT_EQ(EventFrameConfig::CreateVfxAssetPathString({}), "");
}

// A record with one path still uses up a draw. If that draw were skipped, results taken later from
// the same SeededDraws would shift as soon as a record gained or lost a second path.
TEST_F(EventFrameConfigTest, RandomEffectPathTakesOneBattleDrawEvenForOnePath) {
    EventFrameConfig eventFrame;
    eventFrame.vfxAssetPath = "Fx/Only";
    battle::SeededDraws draws(7);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(eventFrame.RandomVfxAssetPath(draws), "Fx/Only");
        EXPECT_EQ(draws.Count(), i);
    }
    eventFrame.vfxAssetPath = "Fx/A;Fx/B;Fx/C";
    battle::SeededDraws same(7);
    // Seeding again with the constructor's seed must leave the sequence as it was: the loop
    // compares these draws with a second object that never had this call, and the picks have to
    // agree 20 times.
    same.InitRandomSeed(7);
    battle::SeededDraws replay(7);
    for (int i = 0; i < 20; ++i) {
        const std::string path = eventFrame.RandomVfxAssetPath(same);
        EXPECT_EQ(path, eventFrame.RandomVfxAssetPath(replay));
        EXPECT_TRUE(path == "Fx/A" || path == "Fx/B" || path == "Fx/C") << path;
    }
}

// What a missing text leaves behind depends on the field. Teleport, suicide and move configs are
// default objects that can be read at once, while the fields compared with nullptr below need a
// check before use.
TEST_F(EventFrameConfigTest, EmptyTextsGiveNullOrDefaultObjects) {
    const EventFrameConfig eventFrame = Decoded("{}");
    ASSERT_NE(eventFrame.teleportConfig, nullptr);
    ASSERT_NE(eventFrame.suicideConfig, nullptr);
    ASSERT_NE(eventFrame.moveConfig, nullptr);
    EXPECT_EQ(eventFrame.vfxConfig, nullptr);
    EXPECT_EQ(eventFrame.SpawnMonsterConfig(), nullptr);
    EXPECT_EQ(eventFrame.BuffConfig(), nullptr);
    EXPECT_EQ(eventFrame.CornerJumpConfig(), nullptr);
    EXPECT_EQ(eventFrame.MoveUsingSpeedObject(), nullptr);
    EXPECT_EQ(eventFrame.cameraFxConfig, nullptr);
    EXPECT_EQ(eventFrame.flyUpwardConfig, nullptr);
    EXPECT_EQ(eventFrame.dragConfig, nullptr);
    EXPECT_EQ(eventFrame.vfxFollowBoneConfig, nullptr);
    EXPECT_EQ(eventFrame.sfsRandomlyConfig, nullptr);
    EXPECT_EQ(eventFrame.forceStopMoveConfig, nullptr);
    EXPECT_EQ(eventFrame.playAnimationConfig, nullptr);
    // The hit's texts: no projectile, a default hit box, no trajectory.
    EXPECT_EQ(eventFrame.actionFrameConfig.rangerProjectileConfig, nullptr);
    ASSERT_NE(eventFrame.actionFrameConfig.hitboxConfig, nullptr);
    EXPECT_EQ(eventFrame.actionFrameConfig.hitboxConfig->partId, -1);
    EXPECT_TRUE(eventFrame.actionFrameConfig.trajectoryConfigs.empty());
    // No effect configuration: a fresh default each time, none kept.
    EXPECT_EQ(eventFrame.GetVfxConfig().CoordinateOriginValue(), CoordinateOrigin::CasterPosition);
    // Checked after the call to GetVfxConfig: a null pointer must go on meaning that the record
    // gave no effect configuration.
    EXPECT_EQ(eventFrame.vfxConfig, nullptr);
}

// Members absent from the JSON keep their initial values, several of which are not zero. A record
// that leaves out damageMultiplier therefore has 1, not 0, and changing such a default changes the
// meaning of records that omit the member.
TEST_F(EventFrameConfigTest, DefaultsOfAFrameWithoutMembers) {
    const EventFrameConfig eventFrame = Decoded("{}");
    EXPECT_FLOAT_EQ(eventFrame.jumpHeight, 1.0f);
    EXPECT_FLOAT_EQ(eventFrame.jumpDurationReachMaxHeight, 1.0f);
    EXPECT_FLOAT_EQ(eventFrame.jumpDurationLandGround, 1.0f);
    EXPECT_FLOAT_EQ(eventFrame.jumpDistance, 1.0f);
    EXPECT_TRUE(eventFrame.moveTowardDirectionReachTargetPositionIgnoreY);
    EXPECT_FLOAT_EQ(eventFrame.actionFrameConfig.damageMultiplier, 1.0f);
    EXPECT_TRUE(eventFrame.actionFrameConfig.shouldTriggerOnHitTargetWithFirstHitOnly);
    EXPECT_EQ(eventFrame.actionFrameConfig.maxEnemyHitCount, 1);
    EXPECT_EQ(eventFrame.actionFrameConfig.meleeNumberOfHit, 1);
    EXPECT_EQ(EventFrameConfig::delimiter, ';');
}

TEST_F(EventFrameConfigTest, TextsDecodeIntoTheirObjects) {
    // Dump quotes and escapes the shared text so that it can stand as a string value in the outer
    // JSON. The texts further down carry their backslashes by hand, since a raw literal passes
    // them on unchanged.
    const std::string json = R"({"eventType":10,"buffString":)" + platform::json::Dump(record_test::AttackBuffText()) +
                             R"(,"cameraFxConfigString":)" + platform::json::Dump(record_test::ShakeText()) +
                             R"(,"teleportString":"{\"offsetY\":2.5,\"side\":1}")"
                             R"(,"cornerJumpString":"{\"jumpByDistance\":[{\"distanceThreshold\":3,\"durationReachMaxHeight\":0.6}],\"skillNumber\":\"7\"}")"
                             R"(,"vfxConfigString":"{\"coordinateOrigin\":\"MapCenterPosition\"}")"
                             R"(,"moveConfigString":"{\"useCurve\":true,\"curve\":{\"keys\":[{\"time\":1,\"value\":2},{\"time\":0,\"value\":0}]}}"})";
    const EventFrameConfig eventFrame = Decoded(json);
    ASSERT_NE(eventFrame.BuffConfig(), nullptr);
    // BuffConfig() returns the base type, so the cast proves that the type hint picked the
    // subclass. The hint has a namespace in front and a suffix after a comma, and still has to
    // resolve to AttackBuffConfig.
    const auto* attack = dynamic_cast<const AttackBuffConfig*>(eventFrame.BuffConfig());
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->bonus, 0.2f);
    EXPECT_FLOAT_EQ(attack->duration, 5.0f);
    ASSERT_NE(dynamic_cast<const CameraShakeConfig*>(eventFrame.cameraFxConfig.get()), nullptr);
    EXPECT_FLOAT_EQ(eventFrame.teleportConfig->offsetY, 2.5f);
    EXPECT_EQ(eventFrame.teleportConfig->side, 1);
    ASSERT_EQ(eventFrame.CornerJumpConfig()->jumpByDistance.size(), 1u);
    // The stored 0.6 is divided by the speed: 0.6 / 2 = 0.3.
    EXPECT_FLOAT_EQ(eventFrame.CornerJumpConfig()->jumpByDistance[0].DurationReachMaxHeight(2.0f), 0.3f);
    EXPECT_EQ(eventFrame.CornerJumpConfig()->skillNumber, "7");
    EXPECT_EQ(eventFrame.GetVfxConfig().CoordinateOriginValue(), CoordinateOrigin::MapCenterPosition);
    ASSERT_TRUE(eventFrame.moveConfig->useCurve);
    // Keys in any order; the curve sorts them.
    EXPECT_FLOAT_EQ(eventFrame.moveConfig->curve.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(eventFrame.moveConfig->curve.Evaluate(1.0f), 2.0f);
}

// Each level puts its field name in front of the message from below, and list entries add a
// zero-based index. The last case has its fault in the second ally modifier, hence
// allyModifierConfigs[1]. Enum names must match in case as well, so 'Casterposition' is refused.
TEST_F(EventFrameConfigTest, FaultyTextsAreRefusedNamingTheField) {
    struct Case {
        std::string json;
        std::string message;
    };
    const std::vector<Case> cases{
        {R"({"teleportString":"{\"side\":"})", "teleportString: Invalid JSON text"},
        {R"({"buffString":"{\"buffConfig\":{\"__type__\":\"NoSuchBuff\",\"__value__\":{}}}"})",
         "buffString: Type 'NoSuchBuff' is not a registered subtype of 'BuffConfig' (at buffConfig)"},
        {R"({"buffString":"{\"buffConfig\":{\"type\":\"Atack\"}}"})", "buffString: field 'type' names no BuffType: 'Atack'"},
        {R"({"dragString":"{\"__type__\":\"DragConfig\",\"__value__\":{}}"})",
         "dragString: Type 'DragConfig' is not a registered subtype of 'DragConfig'"},
        {R"({"vfxConfigString":"{\"coordinateOrigin\":\"Casterposition\"}"})",
         "vfxConfigString: field 'coordinateOrigin' names no CoordinateOrigin: 'Casterposition'"},
        {R"({"spawnMonsterConfigString":"{\"coordinateOrigin\":\"Nowhere\"}"})",
         "spawnMonsterConfigString: field 'coordinateOrigin' names no CoordinateOrigin: 'Nowhere'"},
        {R"({"moveConfigString":"{\"curve\":{\"keys\":[]}}"})", "moveConfigString: "},
        {R"({"actionFrameConfig":{"rangerProjectileConfigString":"{\"rangerProjectileDirectionSpread\":\"Two\"}"}})",
         "actionFrameConfig: rangerProjectileConfigString: field 'rangerProjectileDirectionSpread' names no "
         "RangerProjectileDirectionSpread: 'Two'"},
        {R"({"actionFrameConfig":{"hitboxModifiersConfig":{"allyModifierConfigs":[{},{"soundFxConfigString":"[1]"}]}}})",
         "actionFrameConfig: hitboxModifiersConfig: allyModifierConfigs[1]: soundFxConfigString: Expected an object, found array"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.json);
        // rfind with position 0 can match only at the start, so c.message is a required prefix.
        // This lets the empty curve case ask for "moveConfigString: " and leave the rest of the
        // message open.
        EXPECT_EQ(failure.rfind(c.message, 0), 0u) << c.json << "\n" << failure;
    }
}

// The sound path must survive: sfxPath is set beforehand to show that clearing covers the effect
// and teleport notification paths but does not touch it.
TEST_F(EventFrameConfigTest, ClearAssetPathsEmptiesTheTwoPaths) {
    EventFrameConfig eventFrame;
    eventFrame.vfxAssetPath = "Fx/A";
    eventFrame.teleportNotificationAssetPath = "Fx/B";
    eventFrame.sfxPath = "Sfx/C";
    eventFrame.ClearAssetPaths();
    EXPECT_EQ(eventFrame.vfxAssetPath, "");
    EXPECT_EQ(eventFrame.teleportNotificationAssetPath, "");
    EXPECT_EQ(eventFrame.sfxPath, "Sfx/C");
}

}  // namespace
}  // namespace skills
