/*
 * Tests skill records on their own, in lists and as scene components. Single SkillConfig objects
 * are checked for scaled values and finders, and SkillEventFrameConfig for lookup and swapping.
 * The component tests send JSON through SceneTemplate::Parse and Scene::Instantiate, where a fault
 * comes back as a failed result with a message. Copies of one template share a decoded list until
 * one of them calls EditSkillConfigs, so reading goes through SkillConfigs and writing through
 * EditSkillConfigs. The last tests cover cloning and a JSON round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordTestTexts.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"

namespace skills {
namespace GAME_FILE_LOCAL {

SkillConfig SkillWithId(std::string id) {
    SkillConfig config;
    config.skillStatsId = std::move(id);
    return config;
}

// Durations are divided by scaleTime and keep their fraction, as 1.2 / 1.5 = 0.8. Frame values are
// divided and cut: 7 / 1.5 = 4.67 gives 4, 8 / 1.5 = 5.33 gives 5, and 1 / 1.5 gives 0.
TEST(SkillConfigTest, ValuesAtTheSkillsSpeedAreDividedAndTruncated) {
    SkillConfig config;
    config.scaleTime = 1.5f;
    config.duration = 1.2f;
    config.channelingDuration = 0.6f;
    config.runIgnoreInputWindowStartFrame = 7;
    config.runIgnoreInputWindowEndFrame = 8;
    config.animationActiveFrame = 3;
    config.animationRecoveryFrame = 1;
    config.animationLengthInFrame = 45;
    EXPECT_FLOAT_EQ(config.Duration(), 0.8f);
    EXPECT_FLOAT_EQ(config.ChannelingDuration(), 0.4f);
    EXPECT_EQ(config.RunIgnoreInputWindowStartFrame(), 4);
    EXPECT_EQ(config.RunIgnoreInputWindowEndFrame(), 5);
    EXPECT_EQ(config.AnimationActiveFrame(), 2);
    EXPECT_EQ(config.AnimationRecoveryFrame(), 0);
    EXPECT_EQ(config.AnimationLengthInFrame(), 30);
}

TEST(SkillConfigTest, DefaultsOfARecordWithoutMembers) {
    const auto config = platform::json::FromJson<SkillConfig>(platform::json::Parse("{}"));
    // The speed is a divisor, so a record without it must get 1, which leaves its durations and
    // frames as written, and not 0.
    EXPECT_FLOAT_EQ(config.scaleTime, 1.0f);
    EXPECT_TRUE(config.useDurationFromAnimation);
    EXPECT_TRUE(config.syncChannelingDurationWithDuration);
    EXPECT_EQ(config.skillClassName, "");
    EXPECT_TRUE(config.eventFrameConfigs.empty());
    EXPECT_TRUE(config.modifierConfigs.empty());
}

TEST(SkillConfigTest, FindersAnswerMatchesInOrderAndEmptyListsForNone) {
    SkillConfig config;
    for (int32_t type : {0, 1, 0, 9}) {
        EventFrameConfig eventFrame;
        eventFrame.eventType = type;
        // The frame number records the entry's position in the list, so the checks below can tell
        // which entries were found and in what order. Type 0 sits at positions 0 and 2.
        eventFrame.frame = static_cast<int32_t>(config.eventFrameConfigs.size());
        config.eventFrameConfigs.push_back(std::move(eventFrame));
    }
    const auto damages = config.FindAllEventFrameConfigsOf(0);
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_EQ(damages[0]->frame, 0);
    EXPECT_EQ(damages[1]->frame, 2);
    EXPECT_TRUE(config.FindAllEventFrameConfigsOf(5).empty());

    EXPECT_TRUE(config.FindAllModifierConfigOf(0, 2).empty());
    // Trigger and modifier type must both match. {0, 0} and {3, 2} each share one value with the
    // wanted {0, 2} and must be left out, which leaves positions 0 and 3.
    for (auto [trigger, kind] : std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {0, 0}, {3, 2}, {0, 2}}) {
        ModifierConfig rule;
        rule.triggerType = trigger;
        rule.modifierType = kind;
        // Serves only as a position mark, like the frame number above.
        rule.stunDuration = static_cast<float>(config.modifierConfigs.size());
        config.modifierConfigs.push_back(std::move(rule));
    }
    const auto stuns = config.FindAllModifierConfigOf(0, 2);
    ASSERT_EQ(stuns.size(), 2u);
    EXPECT_FLOAT_EQ(stuns[0]->stunDuration, 0.0f);
    EXPECT_FLOAT_EQ(stuns[1]->stunDuration, 3.0f);
}

// Stats ids need not be unique in a list: the second and third skills share one, and the earlier
// of them is the answer. Comparison is exact, so the same id with a trailing space is not found.
TEST(SkillEventFrameConfigTest, FindsTheFirstSkillOfAStatsIdExactly) {
    SkillEventFrameConfig records;
    records.EditSkillConfigs().push_back(SkillWithId("1_1_1"));
    records.EditSkillConfigs().push_back(SkillWithId("1_1_2"));
    records.EditSkillConfigs().push_back(SkillWithId("1_1_2"));
    records.EditSkillConfigs()[1].animationName = "first";
    EXPECT_EQ(records.FindSkillConfigBySkillStatsId("1_1_2").animationName, "first");
    try {
        // A miss raises an error rather than returning something empty, and the message quotes the
        // id so that the stray space can be seen. FAIL below ends the test if no error comes.
        records.FindSkillConfigBySkillStatsId("1_1_2 ");
        FAIL() << "found a stats id that no skill carries";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot find skill config for skill stats id of '1_1_2 '");
    }
}

// Valid indexes run from 0 to size - 1. With two skills, 2 is the first index too high, and -1
// checks the lower end.
TEST(SkillEventFrameConfigTest, SwapsTwoSkillsAndRefusesIndexesOutside) {
    SkillEventFrameConfig records;
    records.EditSkillConfigs().push_back(SkillWithId("a"));
    records.EditSkillConfigs().push_back(SkillWithId("b"));
    records.SwapSkillConfig(0, 1);
    EXPECT_EQ(records.SkillConfigs()[0].skillStatsId, "b");
    EXPECT_EQ(records.SkillConfigs()[1].skillStatsId, "a");
    EXPECT_THROW(records.SwapSkillConfig(0, 2), core::ArgumentError);
    EXPECT_THROW(records.SwapSkillConfig(-1, 0), core::ArgumentError);
}

class SkillRecordComponentTest : public ::testing::Test {
protected:
    // Runs after scene_ has been built on registry_, so the scene has to see types that are
    // registered later than its own construction.
    void SetUp() override { RegisterSkillRecordComponents(registry_); }

    // Wraps the component text in a child node, which is why the error messages below speak of
    // 'Fighter/Model'. The text may hold several components separated by commas. A parse failure
    // is passed on as the result, so callers check one place whichever step refused the template.
    platform::engine::Result<platform::engine::SceneObject*> Instantiate(const std::string& component) {
        const auto parsed = platform::engine::SceneTemplate::Parse(
            "Characters/Test", R"({"name": "Fighter", "children": [{"name": "Model", "components": [)" + component + "]}]}");
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        return scene_.Instantiate(*parsed.Value());
    }

    // Must stay declared before scene_: members are built in this order and scene_ takes the
    // registry in its initializer. They are destroyed in reverse, so the registry also outlives
    // the scene.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

// No test code calls OnAfterDeserialize here, so a BuffConfig that is not null shows that building
// the component decoded the nested texts.
TEST_F(SkillRecordComponentTest, ActiveAndPassiveRecordsAreDecodedWhenTheTemplateIsBuilt) {
    const std::string skills = R"("skillConfigs": [{"skillStatsId": "1_1_1001", "skillClassName": "DefaultMeleeSkill",
        "eventFrameConfigs": [{"eventType": 10, "buffString": )" +
                               platform::json::Dump(record_test::AttackBuffText()) + R"(}]}])";
    // The text after the skills closes the first component and opens a second, so both end up on
    // the one Model node.
    const auto made = Instantiate(R"({"type": "ActiveSkillEventFrameConfig", "name": "Max", )" + skills +
                                  R"(}, {"type": "PassiveSkillEventFrameConfig"})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto& model = *made.Value()->FindChild("Model");
    const auto* active = model.GetComponent<ActiveSkillEventFrameConfig>();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->name, "Max");
    const SkillConfig& skill = active->FindSkillConfigBySkillStatsId("1_1_1001");
    ASSERT_NE(dynamic_cast<const AttackBuffConfig*>(skill.eventFrameConfigs[0].BuffConfig()), nullptr);
    const auto* passive = model.GetComponent<PassiveSkillEventFrameConfig>();
    ASSERT_NE(passive, nullptr);
    EXPECT_TRUE(passive->SkillConfigs().empty());
    // Asking for the base type has to find the active and the passive component alike.
    EXPECT_EQ(model.GetComponents<SkillEventFrameConfig>().size(), 2u);
}

// Sharing is judged by the address of the list's data: equal addresses mean that copies use one
// decoded list, which spares decoding it for each copy.
TEST_F(SkillRecordComponentTest, CopiesOfOneTemplateShareItsDecodedRecordsAndAnEditedCopyGetsItsOwn) {
    const auto parsed = platform::engine::SceneTemplate::Parse(
        "Characters/Test", R"({"name": "Model", "components": [{"type": "ActiveSkillEventFrameConfig", "skillConfigs":
            [{"skillStatsId": "1_1_1001", "eventFrameConfigs": [{"eventType": 10, "buffString": )" +
                               platform::json::Dump(record_test::AttackBuffText()) + R"(}]}]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // Instantiates the template parsed above once more on each call. The check inside is EXPECT
    // because ASSERT needs a function returning void.
    const auto recordsOfACopy = [&]() -> ActiveSkillEventFrameConfig& {
        const auto made = scene_.Instantiate(*parsed.Value());
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return *made.Value()->GetComponent<ActiveSkillEventFrameConfig>();
    };
    ActiveSkillEventFrameConfig& first = recordsOfACopy();
    ActiveSkillEventFrameConfig& second = recordsOfACopy();
    // Read again after first has been edited. The list stays alive then because second still uses
    // it.
    const SkillConfig* shared = first.SkillConfigs().data();
    EXPECT_EQ(second.SkillConfigs().data(), shared);

    // Asking for the editable list is what separates this copy. It must happen before the write,
    // or the new id would show up in second and in later copies.
    first.EditSkillConfigs()[0].skillStatsId = "edited";
    ASSERT_EQ(first.SkillConfigs().size(), 1u);
    EXPECT_NE(first.SkillConfigs().data(), shared);
    const BuffConfig* ownBuff = first.SkillConfigs()[0].eventFrameConfigs[0].BuffConfig();
    ASSERT_NE(ownBuff, nullptr) << "the edited copy is decoded";
    // The separation goes deeper than the list: the buff object inside the event frame has to be a
    // different one as well.
    EXPECT_NE(ownBuff, shared->eventFrameConfigs[0].BuffConfig());
    EXPECT_EQ(second.SkillConfigs()[0].skillStatsId, "1_1_1001");
    EXPECT_EQ(recordsOfACopy().SkillConfigs().data(), shared) << "later copies share the template's records still";
}

TEST(SkillRecordDecodeTest, AListChangedWhereTheOldOneWasIsDecodedAfresh) {
    RegisterSkillRecordTypes();
    platform::json::Json fields = platform::json::Parse(R"({"skillConfigs": [{"skillStatsId": "a"}]})");
    SkillEventFrameConfig first;
    first.ReadTemplateFields(platform::engine::ComponentFields(fields));
    // Changes the text in place, so the second read meets the same JSON object with new content.
    // Recognizing a list by its address alone would return the old 'a'. The first component keeps
    // 'a', as its records do not follow the JSON.
    fields["skillConfigs"][0]["skillStatsId"] = "b";
    SkillEventFrameConfig second;
    second.ReadTemplateFields(platform::engine::ComponentFields(fields));
    EXPECT_EQ(first.SkillConfigs()[0].skillStatsId, "a");
    EXPECT_EQ(second.SkillConfigs()[0].skillStatsId, "b");
}

// The form of the message tells where decoding stopped. A fault in a nested text names the skill
// by index and stats id, with '' if it has none, and then the field. A wrong plain member such as
// scaleTime gives a JSON path instead. Unknown fields are refused, so a misspelled key cannot pass
// unnoticed.
TEST_F(SkillRecordComponentTest, AFaultyRecordRefusesTheTemplateNamingNodeSkillAndField) {
    struct Case {
        std::string component;
        std::string message;
    };
    const std::vector<Case> cases{
        {R"({"type": "ActiveSkillEventFrameConfig", "skillConfigs": [{"skillStatsId": "a"}, {"skillStatsId": "b",
            "modifierConfigs": [{"castSkillConfigString": "{\"skillOrder\": \"two\"}"}]}]})",
         "Bad component 'ActiveSkillEventFrameConfig' in template 'Characters/Test' at node 'Fighter/Model': skill 1 ('b'): "
         "modifierConfigs[0]: castSkillConfigString: Expected an integer, found string (at skillOrder)"},
        {R"({"type": "SkillEventFrameConfig", "skillConfigs": [{"eventFrameConfigs": [{"cameraFxConfigString":
            "{\"cameraFxConfig\": {\"__type__\": \"Shake\", \"__value__\": {}}}"}]}]})",
         "Bad component 'SkillEventFrameConfig' in template 'Characters/Test' at node 'Fighter/Model': skill 0 (''): "
         "eventFrameConfigs[0]: cameraFxConfigString: Type 'Shake' is not a registered subtype of 'CameraFxConfig' (at "
         "cameraFxConfig)"},
        {R"({"type": "PassiveSkillEventFrameConfig", "skillConfigs": [{"scaleTime": "fast"}]})",
         "Bad component 'PassiveSkillEventFrameConfig' in template 'Characters/Test' at node 'Fighter/Model': Expected a "
         "number, found string (at skillConfigs[0].scaleTime)"},
        {R"({"type": "ActiveSkillEventFrameConfig", "skills": []})",
         "Bad component 'ActiveSkillEventFrameConfig' in template 'Characters/Test' at node 'Fighter/Model': unknown field "
         "'skills'"},
    };
    for (const Case& c : cases) {
        const auto made = Instantiate(c.component);
        ASSERT_FALSE(made.Ok()) << c.component;
        // The whole message is compared, not just its start, so a change of wording in any layer
        // that adds to it has to be made here too.
        EXPECT_EQ(made.ErrorMessage(), c.message);
    }
}

TEST(SkillRecordCloneTest, ACloneIsDecodedAndSharesNothing) {
    // This test has no fixture, so the types named in buffString have to be registered here before
    // OnAfterDeserialize looks them up.
    RegisterSkillRecordTypes();
    SkillConfig original;
    original.skillStatsId = "1_1_1001";
    EventFrameConfig buff;
    buff.eventType = 10;
    buff.buffString = record_test::AttackBuffText();
    original.eventFrameConfigs.push_back(std::move(buff));
    // The original is decoded first so that it owns a buff object. If its pointer were null, the
    // check for different addresses below would pass without proving anything.
    original.OnAfterDeserialize();

    SkillConfig copy = SkillEventFrameConfig::CloneSkillConfig(original);
    ASSERT_NE(copy.eventFrameConfigs[0].BuffConfig(), nullptr);
    EXPECT_NE(copy.eventFrameConfigs[0].BuffConfig(), original.eventFrameConfigs[0].BuffConfig());
    copy.skillStatsId = "changed";
    EXPECT_EQ(original.skillStatsId, "1_1_1001");
}

TEST(SkillRecordRoundTripTest, ARecordWritesItsMembersInOrderWithoutHints) {
    SkillConfig config;
    config.skillStatsId = "x";
    config.foldoutOfTypesOfEventFrame = {true, false};
    EventFrameConfig eventFrame;
    eventFrame.eventType = 0;
    eventFrame.actionFrameConfig.hitboxModifiersConfig.modifierConfigs.emplace_back();
    // 1.5 has an exact binary form, so writing and reading it back cannot change it by rounding.
    eventFrame.actionFrameConfig.hitboxModifiersConfig.modifierConfigs.back().stunDuration = 1.5f;
    config.eventFrameConfigs.push_back(std::move(eventFrame));
    config.modifierConfigs.emplace_back();

    const std::string text = platform::json::Write(config);
    EXPECT_EQ(text.find("__type__"), std::string::npos);
    // Pins the order of the first members and shows that those still at their defaults are written
    // too.
    EXPECT_EQ(text.rfind(R"({"foldout":false,"skillClassName":"","skillStatsId":"x","animationName":"","scaleTime":1.0,)", 0), 0u);
    const auto back = platform::json::FromJson<SkillConfig>(platform::json::Parse(text));
    // Comparing the second text with the first covers every written member at once, without a
    // check for each.
    EXPECT_EQ(platform::json::Write(back), text);
    EXPECT_EQ(back.foldoutOfTypesOfEventFrame, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(back.eventFrameConfigs[0].actionFrameConfig.hitboxModifiersConfig.modifierConfigs[0].stunDuration, 1.5f);

    const auto tree = platform::json::Parse(text);
    // A member missing from the mapping would be absent from both texts, and the comparison above
    // would still pass. The counts catch that, and they have to be raised whenever a record gains
    // a member.
    EXPECT_EQ(tree.size(), 20u);
    EXPECT_EQ(tree["eventFrameConfigs"][0].size(), 69u);
    EXPECT_EQ(tree["eventFrameConfigs"][0]["actionFrameConfig"].size(), 27u);
    EXPECT_EQ(tree["modifierConfigs"][0].size(), 42u);
}

}  // namespace
}  // namespace skills
