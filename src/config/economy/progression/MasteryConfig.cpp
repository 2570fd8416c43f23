/*
 * Binds the masteries and their level steps to named fields and builds two sorted indexes over
 * them, which the getters serve. OnMapValue must run once the maps are filled and before the
 * getters are used: until then the mastery list is empty and a step lookup throws for every id.
 * The indexes hold pointers to the rows inside the maps, so a change to those maps calls for
 * another run. The stat, rune type and rarity names stay text and are parsed at each call.
 */
#include "config/economy/progression/MasteryConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "config/registry/MissingKeyError.h"
#include "helpers/EnumParseUtils.h"

namespace config {

using helpers::EnumParseUtils;

const FieldTable<MasteryInfo>& MasteryInfo::JsonFields() {
    using S = MasteryInfo;
    static const auto fields = FieldTable<S>("MasteryInfo")
                                   .Field("icon", &S::icon)
                                   .Field("id", &S::id)
                                   .Field("name", &S::name)
                                   .Field("statType", &S::statType)
                                   .Field("runeTypeRequireToLevelUp", &S::runeTypeRequireToLevelUp)
                                   .Field("enable", &S::enable)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("order", &S::order);
    return fields;
}

StatType MasteryInfo::GetStatType() const { return EnumParseUtils::Parse(statType, StatType::BONUS_ATK); }

userdata::RuneType MasteryInfo::GetRuneType() const {
    return EnumParseUtils::Parse(runeTypeRequireToLevelUp, userdata::RuneType::DEFENSE);
}

const FieldTable<MasteryLevelUpInfo>& MasteryLevelUpInfo::JsonFields() {
    using S = MasteryLevelUpInfo;
    static const auto fields = FieldTable<S>("MasteryLevelUpInfo")
                                   .Field("level", &S::level)
                                   .Field("runeRequire", &S::runeRequire)
                                   .Field("runeRarity", &S::runeRarity)
                                   .Field("stat", &S::stat)
                                   .Field("soulRequire", &S::soulRequire);
    return fields;
}

userdata::RuneRarity MasteryLevelUpInfo::GetRuneRarity() const {
    return EnumParseUtils::Parse(runeRarity, userdata::RuneRarity::COMMON);
}

const TableType& MasteryConfig::Type() {
    static const TableType type = MakeTableType<MasteryConfig>("MasteryConfig");
    return type;
}

const FieldTable<MasteryConfig>& MasteryConfig::JsonFields() {
    using S = MasteryConfig;
    static const auto fields = FieldTable<S>("MasteryConfig")
                                   .Field("masteryInfo", &S::masteryInfo)
                                   .Field("mastery1", &S::mastery1)
                                   .Field("mastery2", &S::mastery2)
                                   .Field("mastery3", &S::mastery3)
                                   .Field("mastery4", &S::mastery4)
                                   .Field("mastery5", &S::mastery5)
                                   .Field("mastery6", &S::mastery6)
                                   .Field("mastery7", &S::mastery7)
                                   .Field("mastery8", &S::mastery8);
    return fields;
}

void MasteryConfig::OnMapValue(const std::string&) {
    // Without clearing, a second run would list every row twice and keep pointers from the earlier
    // load.
    m_masteryInfo.clear();
    dict.clear();
    // The loop variable has to be a reference: the address taken must be that of the row in the
    // map, not of a copy that ends with the pass.
    for (const auto& [key, info] : masteryInfo) m_masteryInfo.push_back(&info);
    std::sort(m_masteryInfo.begin(), m_masteryInfo.end(),
              [](const auto* a, const auto* b) { return a->order < b->order; });
    const OrderedMap<MasteryLevelUpInfo>* sheets[MASTERY_COUNT] = {&mastery1, &mastery2, &mastery3, &mastery4,
                                                                   &mastery5, &mastery6, &mastery7, &mastery8};
    // Ids count from 1 and the array from 0, so id 3 takes sheets[2], which is mastery3. The
    // sheet's place in the array decides the id; MasteryInfo::id plays no part. A further sheet
    // needs a new map, its entry in JsonFields, a place in the array and a higher MASTERY_COUNT.
    for (int32_t id = 1; id <= MASTERY_COUNT; ++id) {
        // Indexing creates the entry even for an empty sheet, so that mastery yields an empty list
        // instead of a MissingKeyError.
        auto& steps = dict[id];
        for (const auto& [key, step] : *sheets[id - 1]) steps.push_back(&step);
        std::sort(steps.begin(), steps.end(), [](const auto* a, const auto* b) { return a->level < b->level; });
    }
}

// The reference points into the index itself, so it must not be held across another OnMapValue
// run, which destroys the lists.
const std::vector<const MasteryLevelUpInfo*>& MasteryConfig::GetMasteryLevelUpInfos(int32_t masteryId) const {
    const auto found = dict.find(masteryId);
    if (found == dict.end()) throw MissingKeyError(std::to_string(masteryId));
    return found->second;
}

}  // namespace config
