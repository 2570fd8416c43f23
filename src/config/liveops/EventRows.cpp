/*
 * Maps the shared event rows to their JSON keys and turns the enum names they hold into values.
 * What an unknown name does depends on the row: quest kinds fall back to KILL_MONSTER, invasion
 * sides read as Invalid, login, online and war milestone rewards throw, and war quests log and
 * take member 0. War quests also store their parsed values, so MapValue must run after the fields
 * are filled and before the enum getters are read; the other rows parse on each call.
 */
#include "config/liveops/EventRows.h"

#include <exception>
#include <string_view>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/enums/EnumText.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// A caller can't tell the fallback from a row that really names KILL_MONSTER.
QuestType QuestTypeOrKillMonster(std::string_view text) {
    return TryParseEnum<QuestType>(text).value_or(QuestType::KILL_MONSTER);
}

// The member of an exact name; otherwise logs the error and answers member 0.
template <class E>
E ParsedOrFirst(std::string_view text) {
    // Catching here keeps one bad name from ending MapValue before its remaining names are parsed.
    try {
        return helpers::EnumParseUtils::ParseStrict<E>(text);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        // The template knows no member common to every enum, so it casts 0; an enum used here
        // needs a member of value 0 for the result to have a name.
        return static_cast<E>(0);
    }
}

}  // namespace

const FieldTable<DemonInvasionRank>& DemonInvasionRank::JsonFields() {
    using S = DemonInvasionRank;
    static const auto fields = FieldTable<S>("DemonInvasionRank")
                                   .Field("id", &S::id)
                                   .Field("time", &S::time)
                                   .Field("name", &S::name)
                                   .Field("soul", &S::soul)
                                   .Field("token", &S::token);
    return fields;
}

const FieldTable<DemonInvasionRewardPair>& DemonInvasionRewardPair::JsonFields() {
    using S = DemonInvasionRewardPair;
    static const auto fields = FieldTable<S>("DemonInvasionRewardPair")
                                   .Field("rewardTypeFree", &S::rewardTypeFree)
                                   .Field("configIdFree", &S::configIdFree)
                                   .Field("quantityFree", &S::quantityFree)
                                   .Field("rewardTypeDemon", &S::rewardTypeDemon)
                                   .Field("configIdDemon", &S::configIdDemon)
                                   .Field("quantityDemon", &S::quantityDemon);
    return fields;
}

userdata::ItemType DemonInvasionRewardPair::GetItemType(bool isDemon) const {
    const std::string& name = isDemon ? rewardTypeDemon : rewardTypeFree;
    // A row with a reward on one side only is ordinary data, so a failed parse gives Invalid
    // instead of throwing; HasSide depends on that value.
    return TryParseEnum<userdata::ItemType>(name).value_or(userdata::ItemType::Invalid);
}

userdata::ItemInfo DemonInvasionRewardPair::ParseToItemInfo(bool isDemon) const {
    // Type, id and quantity must come from the same side. With configIdFree 3, quantityFree 10,
    // configIdDemon 5 and quantityDemon 2, true gives value 5 and quantity 2, and false gives 3
    // and 10. An absent side is still passed on, as Invalid, so callers that want to skip it check
    // HasSide first.
    return isDemon ? ParseItemInfo2(GetItemType(true), configIdDemon, quantityDemon)
                   : ParseItemInfo2(GetItemType(false), configIdFree, quantityFree);
}

const FieldTable<DemonInvasionReward>& DemonInvasionReward::JsonFields() {
    using S = DemonInvasionReward;
    // Members adds the pair's columns beside id and token, so a column added to
    // DemonInvasionRewardPair reaches this row and the login gift without a change here.
    static const auto fields = FieldTable<S>("DemonInvasionReward")
                                   .Field("id", &S::id)
                                   .Field("token", &S::token)
                                   .Members(DemonInvasionRewardPair::JsonFields());
    return fields;
}

const FieldTable<DemonInvasionLoginGift>& DemonInvasionLoginGift::JsonFields() {
    using S = DemonInvasionLoginGift;
    static const auto fields =
        FieldTable<S>("DemonInvasionLoginGift").Field("day", &S::day).Members(DemonInvasionRewardPair::JsonFields());
    return fields;
}

const FieldTable<LoginRewardInfo>& LoginRewardInfo::JsonFields() {
    using S = LoginRewardInfo;
    static const auto fields = FieldTable<S>("LoginRewardInfo")
                                   .Field("day", &S::day)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity)
                                   .Field("highlight", &S::highlight);
    return fields;
}

userdata::ItemType LoginRewardInfo::GetItemType() const {
    // ParseToItemInfo goes through this call, so it throws on an unknown kind too and no item is
    // made.
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

const FieldTable<OnlineRewardInfo>& OnlineRewardInfo::JsonFields() {
    using S = OnlineRewardInfo;
    // The row's Comparer sorts by order and ignores timeInMinutes: order 1 at 30 minutes comes
    // before order 2 at 5 minutes.
    static const auto fields = FieldTable<S>("OnlineRewardInfo")
                                   .Field("order", &S::order)
                                   .Field("timeInMinutes", &S::timeInMinutes)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType OnlineRewardInfo::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

const FieldTable<MilestoneInfo>& MilestoneInfo::JsonFields() {
    using S = MilestoneInfo;
    // The kind stays text, as this row has no parser of its own, and unlike the login and online
    // rewards it carries no quantity.
    static const auto fields = FieldTable<S>("MilestoneInfo")
                                   .Field("id", &S::id)
                                   .Field("questCount", &S::questCount)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("rewardValue", &S::rewardValue);
    return fields;
}

const FieldTable<QuestInfo>& QuestInfo::JsonFields() {
    using S = QuestInfo;
    static const auto fields = FieldTable<S>("QuestInfo")
                                   .Field("id", &S::id)
                                   .Field("questType", &S::questType)
                                   .Field("require", &S::require)
                                   .Field("crystal", &S::crystal);
    return fields;
}

const FieldTable<QuestDescInfo>& QuestDescInfo::JsonFields() {
    using S = QuestDescInfo;
    static const auto fields =
        FieldTable<S>("QuestDescInfo").Field("questType", &S::questType).Field("descLocalize", &S::descLocalize);
    return fields;
}

// Rows with unknown kinds all answer KILL_MONSTER, so a search by kind can meet them before the
// real KILL_MONSTER row.
QuestType QuestDescInfo::GetQuestType() const { return QuestTypeOrKillMonster(questType); }

const FieldTable<FirstAnniversaryQuestConstant>& FirstAnniversaryQuestConstant::JsonFields() {
    using S = FirstAnniversaryQuestConstant;
    static const auto fields = FieldTable<S>("FirstAnniversaryQuestConstant")
                                   .Field("questType", &S::questType)
                                   .Field("questRequireConstantX", &S::questRequireConstantX)
                                   .Field("questRequireConstantA", &S::questRequireConstantA)
                                   .Field("questRewardConstantX", &S::questRewardConstantX)
                                   .Field("questRewardConstantA", &S::questRewardConstantA)
                                   .Field("questRewardConstantB", &S::questRewardConstantB)
                                   .Field("rewardRandomById", &S::rewardRandomById)
                                   .Field("requireRandomById", &S::requireRandomById);
    return fields;
}

QuestType FirstAnniversaryQuestConstant::GetQuestType() const { return QuestTypeOrKillMonster(questType); }

const FieldTable<XmasWarQuest>& XmasWarQuest::JsonFields() {
    using S = XmasWarQuest;
    // Lists the text columns but not the three parsed members, which have no JSON key and keep
    // their defaults until MapValue runs.
    static const auto fields = FieldTable<S>("XmasWarQuest")
                                   .Field("id", &S::id)
                                   .Field("actionType", &S::actionType)
                                   .Field("mode", &S::mode)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("basePoint", &S::basePoint)
                                   .Field("bonusFactor", &S::bonusFactor);
    return fields;
}

void XmasWarQuest::MapValue() {
    // Each name is parsed on its own. If only mode is unknown, battleMode_ becomes member 0 while
    // the other two take their exact members. All three are overwritten, so a call after the text
    // changes leaves no old value behind.
    warQuestType_ = ParsedOrFirst<XmasWarQuestType>(actionType);
    battleMode_ = ParsedOrFirst<BattleMode>(mode);
    scenarioDifficulty_ = ParsedOrFirst<ScenarioDifficulty>(difficulty);
}

const FieldTable<XmasWarDesc>& XmasWarDesc::JsonFields() {
    using S = XmasWarDesc;
    static const auto fields = FieldTable<S>("XmasWarDesc")
                                   .Field("id", &S::id)
                                   .Field("name", &S::name)
                                   .Field("pointDesc", &S::pointDesc)
                                   .Field("point", &S::point);
    return fields;
}

const FieldTable<XmasWarMilestone>& XmasWarMilestone::JsonFields() {
    using S = XmasWarMilestone;
    // Comparer sorts milestones by id, not by point: ids 1 and 2 with points 500 and 100 stay in
    // that order, so a list meant to rise by points needs ids that rise with them.
    static const auto fields = FieldTable<S>("XmasWarMilestone")
                                   .Field("id", &S::id)
                                   .Field("point", &S::point)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType XmasWarMilestone::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

}  // namespace config
