/*
 * Tests the AI asset (AIEditorTools), the lookups over it (AITools) and the field lists of its
 * records. AITools takes over an asset and hands out shared copies of a type's action records,
 * delay settings and advance settings; the tests follow those copies through repeated requests and
 * ClearCache. Static helpers for groups, tags, scores, levels and rounding are checked with small
 * tables. The rest covers the editing operations on the asset, reading it from JSON, and the rule
 * that the field names a record offers exist in its serialised form.
 */
#include "battle/ai/tools/AITools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/json/Mapper.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Three records for two types, with the mob_b record between the two of mob_a, so picking by type
// and keeping the order are both put to the test. Id 1 appears under both types: an id identifies
// a record just within its type.
AIEditorTools TwoTypeAsset() {
    AIEditorTools asset;
    asset.AddAction("mob_a", ActionName::FORWARD, AIFlag::NORMAL).id = 1;
    asset.AddAction("mob_b", ActionName::ATTACK, AIFlag::NORMAL).id = 1;
    ActionConfig& cast = asset.AddAction("mob_a", ActionName::CASTSKILL_1, AIFlag::RAGE);
    cast.id = 2;
    cast.AddTrigger(ActionTriggerConfig("mob_a", ActionTriggerType::ALWAYS_TRUE));
    return asset;
}

TEST(AITools, ActionRecordsOfATypeInAssetOrder) {
    AITools tools(TwoTypeAsset());
    const std::vector<ActionConfig>& records = *tools.GetActionConfigs("mob_a");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].actionName, ActionName::FORWARD);
    EXPECT_EQ(records[1].actionName, ActionName::CASTSKILL_1);
    EXPECT_EQ(records[1].flagEnable, AIFlag::RAGE);
    // An unknown type gives a pointer to an empty list, not a null pointer, so the result can be
    // dereferenced without a check.
    EXPECT_TRUE(tools.GetActionConfigs("mob_unknown")->empty());
}

TEST(AITools, FightersOfATypeShareOneCopyAndKeepItWhenTheToolsForgetIt) {
    AITools tools(TwoTypeAsset());
    const auto first = tools.GetActionConfigs("mob_a");
    // Compares the pointers, not the records: a second request has to return the very same list.
    EXPECT_EQ(tools.GetActionConfigs("mob_a"), first) << "one copy for the type";

    tools.ClearCache();
    // The variable first still holds the old list, so the new one cannot land at the same address
    // and the comparison of pointers below is reliable.
    const auto afterForgetting = tools.GetActionConfigs("mob_a");
    EXPECT_NE(afterForgetting, first) << "a fresh copy once the kept one is forgotten";
    ASSERT_EQ(first->size(), 2u) << "a fighter keeps the records it has";
    EXPECT_EQ((*first)[1].trigger.size(), 1u);
    // Editing the asset's record must not reach a fighter that already holds the list, hence the
    // check that the addresses differ.
    EXPECT_NE(&(*first)[1], tools.Asset().GetActionConfigs("mob_a")[1]) << "a copy, not the asset's record";
}

// The same sharing rule as for action records, applied to the delay and advance settings: one
// object per type until ClearCache, after which a request gives a new object while the holders of
// the old one keep theirs.
TEST(AITools, FightersOfATypeShareOneCopyOfItsSettings) {
    AITools tools(TwoTypeAsset());
    const auto delay = tools.GetDelayEnableConfig("mob_a");
    const auto advance = tools.GetAdvanceConfig("mob_a");
    EXPECT_EQ(tools.GetDelayEnableConfig("mob_a"), delay);
    EXPECT_EQ(tools.GetAdvanceConfig("mob_a"), advance);
    EXPECT_NE(tools.GetAdvanceConfig("mob_b"), advance) << "each type its own";
    EXPECT_NE(advance.get(), &tools.Asset().AdvanceConfigs.front()) << "a copy, not the asset's settings";

    tools.ClearCache();
    EXPECT_NE(tools.GetDelayEnableConfig("mob_a"), delay);
    EXPECT_NE(tools.GetAdvanceConfig("mob_a"), advance);
    EXPECT_EQ(advance->mobType, "mob_a") << "a fighter keeps the settings it has";
}

TEST(AITools, MissingTypeSettingsAreCreatedOnceAndKept) {
    AITools tools(TwoTypeAsset());
    // The returned pointer is gone after this line, so the reference stays valid just because the
    // tools keep their own copy. Calling ClearCache in this test would leave it dangling.
    const NewAIAdvanceConfig& advance = *tools.GetAdvanceConfig("mob_a");
    EXPECT_EQ(advance.mobType, "mob_a");
    // The asset holds no settings for mob_a, so these are the defaults: a view range of 1000000
    // and a single tag entry of value 1.
    EXPECT_FLOAT_EQ(advance.viewRange, 1000000.0f);
    ASSERT_EQ(advance.tag.size(), 1u);
    EXPECT_EQ(advance.tag[0].value, 1);
    EXPECT_FLOAT_EQ(tools.GetDelayEnableConfig("mob_a")->step, 1.0f);
    tools.GetAdvanceConfig("mob_a");
    tools.GetDelayEnableConfig("mob_a");
    // The asset started without settings; mob_a and mob_b are named by its records, which makes
    // two. The repeated requests above add none.
    EXPECT_EQ(tools.Asset().AdvanceConfigs.size(), 2u) << "one for each type the records name";
    EXPECT_EQ(tools.Asset().delayEnable.size(), 2u);

    EXPECT_EQ(tools.GetAdvanceConfig("mob_c")->mobType, "mob_c") << "a type without records";
    tools.GetAdvanceConfig("mob_c");
    // mob_c is named by no record, so its first request adds the third entry and the second
    // request finds it there.
    EXPECT_EQ(tools.Asset().AdvanceConfigs.size(), 3u);
}

TEST(AITools, TheTypesTheRecordsNameAreCopiedBeforeAnyFighterAsks) {
    AIEditorTools asset = TwoTypeAsset();
    // Set before the tools take the asset, because the kept copies are made at construction and a
    // later change to the asset would not be in them.
    asset.AdvanceConfigs.emplace_back("mob_b").viewRange = 40.0f;
    AITools tools(std::move(asset));
    // Read after construction, so the difference counts just the three requests. Nothing else that
    // allocates may be put between this line and the comparison.
    const size_t before = testsupport::AllocationCount();
    const auto records = tools.GetActionConfigs("mob_a");
    const auto delay = tools.GetDelayEnableConfig("mob_b");
    const auto advance = tools.GetAdvanceConfig("mob_b");
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the kept copies, made with the tools";
    EXPECT_EQ(records->size(), 2u);
    EXPECT_FLOAT_EQ(advance->viewRange, 40.0f) << "the asset's own settings, not defaults";
    // One entry came with the asset for mob_b and one was created for mob_a, giving two; a third
    // would mean that mob_b's own settings had been passed over.
    EXPECT_EQ(tools.Asset().AdvanceConfigs.size(), 2u) << "only mob_a's were missing";
}

TEST(AITools, GroupTargetSeenFromEitherSide) {
    struct Case {
        std::string ownGroup;
        EntityGroupType type;
        std::string group;
    };
    // ARENA gives the opposite side (a for e, e for a) and TEAM gives the own side, so the answer
    // depends on who asks. The cast value 9 gives an empty name instead of an error.
    const std::vector<Case> cases = {
        {"e", EntityGroupType::ALLIANCE, "a"}, {"e", EntityGroupType::ENEMY, "e"}, {"e", EntityGroupType::ARENA, "a"},
        {"e", EntityGroupType::TEAM, "e"},     {"a", EntityGroupType::ARENA, "e"}, {"a", EntityGroupType::TEAM, "a"},
        {"a", static_cast<EntityGroupType>(9), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AITools::GetGroupTarget(c.ownGroup, c.type), c.group) << c.ownGroup << " " << static_cast<int>(c.type);
    }
}

TEST(AITools, TagNames) {
    EXPECT_EQ(AITools::GetTagName(EntityTagType::PLAYER), "m");
    EXPECT_EQ(AITools::GetTagName(EntityTagType::BOSS), "b");
    // No tag and an unknown value both give an absent result rather than an empty string, so
    // callers can tell them from a real name. MINIBOSS, the kind without a number, is named mb_1.
    EXPECT_EQ(AITools::GetTagName(EntityTagType::NULL_TAG), std::nullopt);
    EXPECT_EQ(AITools::GetTagName(EntityTagType::MINIBOSS), "mb_1");
    EXPECT_EQ(AITools::GetTagName(EntityTagType::MINIBOSS_4), "mb_4");
    EXPECT_EQ(AITools::GetTagName(static_cast<EntityTagType>(40)), std::nullopt);
}

TEST(AITools, ScoresByGroupAndTagTakeTheFirstMatchingEntry) {
    // Seen from e, both ARENA and ALLIANCE mean group a, and two entries carry the BOSS tag. The
    // order therefore decides: the lookups for a and for b both give 7 from the second entry, not
    // 9 from the third.
    const std::vector<TargetScore> entries = {
        {EntityGroupType::ENEMY, EntityTagType::NULL_TAG, 5, 0.0f},
        {EntityGroupType::ARENA, EntityTagType::BOSS, 7, 0.0f},
        {EntityGroupType::ALLIANCE, EntityTagType::BOSS, 9, 0.0f},
    };
    EXPECT_EQ(AITools::GetScoreByGroup("e", entries, "e"), 5);
    EXPECT_EQ(AITools::GetScoreByGroup("e", entries, "a"), 7);
    // A group that no entry covers scores 0, which a caller cannot tell from an entry whose score
    // is 0.
    EXPECT_EQ(AITools::GetScoreByGroup("e", entries, "p"), 0);
    // The result points into the caller's own list, not to a copy, so the list must outlive it.
    EXPECT_EQ(AITools::GetTargetScoreConfigByGroup("e", entries, "a"), &entries[1]);
    EXPECT_EQ(AITools::GetScoreByTag(entries, "b"), 7);
    EXPECT_EQ(AITools::GetScoreByTag(entries, "m"), 0);
    // An empty tag name matches nothing, not even the entry for no tag.
    EXPECT_EQ(AITools::GetScoreByTag(entries, ""), 0);
    EXPECT_EQ(AITools::GetTargetScoreConfigByTag(entries, ""), nullptr);
}

TEST(AITools, ExcuteLevelIsBigger) {
    using L = AIExcuteLevel;
    struct Case {
        L current, next;
        bool bigger;
    };
    // Not a plain greater-than: SUPER passes against SUPER, while SUB_ACTION does not pass against
    // SUB_ACTION. From SUB_ACTION both DEFAULT and BYPASS_GLOBAL_COOLDOWN count as bigger, yet
    // BYPASS_GLOBAL_COOLDOWN does not count as bigger than DEFAULT.
    const std::vector<Case> cases = {
        {L::DEFAULT, L::SUPER, true},         {L::SUPER, L::SUPER, true},
        {L::SUB_ACTION, L::DEFAULT, true},    {L::SUB_ACTION, L::BYPASS_GLOBAL_COOLDOWN, true},
        {L::SUB_ACTION, L::SUB_ACTION, false}, {L::DEFAULT, L::BYPASS_GLOBAL_COOLDOWN, false},
        {L::SUPER, L::DEFAULT, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AITools::ExcuteLevelIsBigger(c.current, c.next), c.bigger)
            << static_cast<int>(c.current) << " -> " << static_cast<int>(c.next);
    }
}

TEST(AITools, RoundsToThreeDecimals) {
    // 1.23456 is 1234.56 thousandths, which rounds up to 1235. In the next line -0.4 thousandths
    // rounds to zero; a negative zero would pass too, since it compares equal to zero.
    EXPECT_FLOAT_EQ(AITools::Round(1.23456f), 1.235f);
    EXPECT_FLOAT_EQ(AITools::Round(-0.0004f), 0.0f);
}

TEST(AIEditorTools, OnceOnlyKindsLeaveTheOfferedListOnceUsed) {
    AIEditorTools asset;
    asset.AddAction("mob_a", ActionName::RAGE, AIFlag::NORMAL);
    asset.AddAction("mob_a", ActionName::ATTACK, AIFlag::NORMAL);
    asset.AddAction("mob_a", ActionName::CASTSKILL_1, AIFlag::NORMAL);
    asset.AddAction("MAIN_CHARACTER_1", ActionName::RAGE, AIFlag::NORMAL);
    asset.AddAction("MAIN_CHARACTER_1", ActionName::ATTACK, AIFlag::NORMAL);
    const auto contains = [](const std::vector<ActionName>& names, ActionName name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const auto monster = asset.GetListActionCanAdd("mob_a");
    EXPECT_FALSE(contains(monster, ActionName::RAGE));
    EXPECT_FALSE(contains(monster, ActionName::ATTACK));
    EXPECT_TRUE(contains(monster, ActionName::CASTSKILL_1));
    EXPECT_TRUE(contains(monster, ActionName::SEEK));
    // Of the three kinds mob_a uses, RAGE and ATTACK drop out and CASTSKILL_1 can be added again,
    // so the list is the whole enumeration less two.
    EXPECT_EQ(monster.size(), helpers::EnumMembers<ActionName>().size() - 2);
    const auto hero = asset.GetListActionCanAdd("MAIN_CHARACTER_1");
    EXPECT_FALSE(contains(hero, ActionName::RAGE));
    // For a hero type a used ATTACK stays on offer, unlike for a monster; a used RAGE is withdrawn
    // for both.
    EXPECT_TRUE(contains(hero, ActionName::ATTACK));
}

TEST(AIEditorTools, EditingOperations) {
    AIEditorTools asset = TwoTypeAsset();
    std::vector<ActionName> names;
    std::vector<int32_t> ids;
    // Fills two lists in step: the name and the id at the same index belong to one record.
    asset.GetListActionAndId("mob_a", names, ids);
    EXPECT_EQ(names, (std::vector<ActionName>{ActionName::FORWARD, ActionName::CASTSKILL_1}));
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
    ASSERT_NE(asset.GetActionConfigById("mob_a", 2), nullptr);
    EXPECT_EQ(asset.GetActionConfigById("mob_a", 2)->actionName, ActionName::CASTSKILL_1);
    EXPECT_EQ(asset.GetActionConfigById("mob_a", 3), nullptr);
    // Type and id must both match. mob_b has no record 2, so nothing goes, although mob_a has one;
    // the next removal names mob_a and takes it.
    asset.RemoveAction("mob_b", 2);
    EXPECT_EQ(asset.dic.size(), 3u);
    asset.RemoveAction("mob_a", 2);
    EXPECT_EQ(asset.GetActionConfigs("mob_a").size(), 1u);

    asset.AddActionNameToClassConfig(ActionName::ATTACK);
    // Adding a kind that already has a row changes nothing, so there is one row per kind. A new
    // row's class name stays empty until it is set.
    asset.AddActionNameToClassConfig(ActionName::ATTACK);
    ASSERT_EQ(asset.ActionNameToClassConfigs.size(), 1u);
    EXPECT_TRUE(asset.GetActionNameToClassConfig(ActionName::ATTACK)->className.empty());
    EXPECT_EQ(asset.GetActionNameToClassConfig(ActionName::SEEK), nullptr);
    asset.AddConditionTypeToClassConfig(ConditionType::DURATION);
    EXPECT_NE(asset.GetConditionTypeToClassConfig(ConditionType::DURATION), nullptr);
    EXPECT_EQ(asset.GetConditionTypeToClassConfig(ConditionType::RATE), nullptr);

    asset.AddOverrideMonster("Monster_1");
    // Removing a name that is not listed leaves the list as it was.
    asset.RemoveMonster("Monster_2");
    EXPECT_EQ(asset.listMob.size(), 1u);
    asset.RemoveMonster("Monster_1");
    EXPECT_TRUE(asset.listMob.empty());
}

// The editor's field lists name fields of the record, for every kind.
template <typename Record>
std::set<std::string> MemberKeys(const Record& record) {
    std::set<std::string> keys;
    // The names come from the serialised record, so a field counts as a member under the key the
    // JSON mapper writes for it.
    const platform::json::Json tree = platform::json::ToJson(record);
    for (const auto& [key, value] : tree.items()) keys.insert(key);
    return keys;
}

template <typename Record, typename Kind>
void ExpectEveryListedFieldIsAMember(Kind Record::*kind) {
    Record record;
    const auto keys = MemberKeys(record);
    for (const auto& member : helpers::EnumMembers<Kind>()) {
        // The list of fields depends on the record's kind, so one record is switched through every
        // member of the enumeration and its list is read again each time.
        record.*kind = member.value;
        for (const std::string_view field : record.GetListPropertyAvailable()) {
            EXPECT_TRUE(keys.contains(std::string(field))) << member.name << ": " << field;
        }
    }
}

TEST(AIRecordFieldLists, NameOnlyMembersOfTheRecord) {
    ExpectEveryListedFieldIsAMember(&ActionConfig::actionName);
    ExpectEveryListedFieldIsAMember(&ActionTriggerConfig::type);
    ExpectEveryListedFieldIsAMember(&ConditionConfig::type);
    ExpectEveryListedFieldIsAMember(&AIBuffConfig::buffName);
    AIBuffConfig oneTime;
    // Here the list follows from buffType, with the buff's name left at its default. The
    // comparison is exact and includes the order.
    oneTime.buffType = AIBuffType::ONE_TIME;
    EXPECT_EQ(oneTime.GetListPropertyAvailable(), (std::vector<std::string_view>{"excuteState", "buffType", "duration",
                                                                                  "value", "effectPath"}));
}

TEST(AIRecordFieldLists, ByKind) {
    using V = std::vector<std::string_view>;
    const V always = {"enableAction",        "overrideTarget",        "actionLevel",    "flagEnable",
                      "id",                  "score",                 "basicPoint",     "originalStartupTime",
                      "originalLocalCooldown", "globalCooldown",      "bypassCheckState", "bypassSkillState"};
    // Expects the common fields first and the kind's own fields after them. Vectors are compared
    // in order, so moving a field in a list fails the test even if the set of names is unchanged.
    const auto actionFields = [&](ActionName name, V more) {
        V all = always;
        all.insert(all.end(), more.begin(), more.end());
        EXPECT_EQ(ActionConfig("m", name).GetListPropertyAvailable(), all) << helpers::EnumToString(name);
    };
    actionFields(ActionName::CASTSKILL_12, {"hasTargetInRangeX", "checkisInFrontOf", "warningEffect"});
    actionFields(ActionName::MCCASTSKILL_13, {"skillId", "skillIdText", "changeDirectionToTarget", "cooldownAllSkill"});
    actionFields(ActionName::FLIER_BACKWARD, {"movement"});
    // A kind without fields of its own shows just the common ones.
    actionFields(ActionName::SEEK, {});

    ActionTriggerConfig trigger("m", ActionTriggerType::ON_ATTACH_MODIFIER);
    EXPECT_EQ(trigger.GetListPropertyAvailable(),
              (V{"triggerLevel", "modifier", "attachTimesRequireInTime", "timeThreshold", "rate", "pointDeduct"}));
    EXPECT_EQ(ConditionConfig(ConditionType::REACT_TIME).GetListPropertyAvailable(),
              (V{"enable", "require", "reactTime"}));
    EXPECT_EQ(ConditionConfig(ConditionType::NEAR_EDGE).GetListPropertyAvailable(),
              (V{"enable", "resetPoint", "require", "threshold", "reverse", "isRightEdge", "checkLeftRight"}));
}

TEST(AIEditorTools, ReadsTheAssetText) {
    const auto read = AIEditorTools::Read(R"({
        "dic": [{"actionName": 26, "mobType": "mob_a", "id": 3}],
        "AdvanceConfigs": [{"mobType": "mob_a", "viewRange": 12}],
        "ActionNameToClassConfigs": [{"type": 26, "className": "AttackAction"}]
    })");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    AIEditorTools asset = read.Value();
    ASSERT_EQ(asset.dic.size(), 1u);
    EXPECT_EQ(asset.dic[0].id, 3);
    // The 12 comes from the text; the default for a type without settings would be 1000000.
    EXPECT_FLOAT_EQ(asset.GetAdvanceConfig("mob_a").viewRange, 12.0f);
    // The kind is stored as a number: 26 in the text is found again as ActionName::ATTACK.
    EXPECT_EQ(asset.GetActionNameToClassConfig(ActionName::ATTACK)->className, "AttackAction");
    // The text does not give this field, so it keeps its default.
    EXPECT_FLOAT_EQ(asset.leaderKnockbackTime, 0.2f);
    // A value of the wrong shape, a number where a list belongs, makes the read fail with a result
    // to check.
    EXPECT_FALSE(AIEditorTools::Read(R"({"dic": 4})").Ok());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
