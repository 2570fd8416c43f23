/*
 * Works out the numbers a hero's skills run with. GetSkillStats sorts a skill by its number into
 * one of three table readers: weapon passives, relic skills or the hero table. AdjustScalePower
 * and AdjustSkillPower work on a value handed in, replacing, scaling or raising it from runes,
 * signature values, equipment and current skill damage. They share the hero sources and the
 * services, whose pointers are checked where they are used and not at construction, so a missing
 * one throws at the first call that needs it. The combo list is the one lookup kept between calls.
 */
#include "skills/assembly/HeroSkillFactory.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "battle/damage/AttackComponent.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/LevelledSkillValues.h"
#include "config/heroes/SkillRuneValue.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/HeroModifierStatsAdjustment.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace skills {

namespace {

// The rune of this skill number scales every skill of hero 3_2.
constexpr int32_t kArcaneFormRuneSkill = 1008;

// One row of the daily challenge table. It names no sub id, so a row holds for every hero of the
// group: skill 1008 of group 2 has 4.0 whatever the sub id.
struct DailyChallengeOverride {
    int32_t groupId;
    int32_t skillNumber;
    double scalePower;
};

// 1.8 is the single-precision value widened, as the mode stores it.
constexpr std::array kDailyChallengeOverrides{
    DailyChallengeOverride{1, 1007, 2.0},
    DailyChallengeOverride{2, 1007, static_cast<double>(1.8f)},
    DailyChallengeOverride{2, 1008, 4.0},
};

// Turns a null source into an error that carries its name, such as "heroData is null", so callers
// can go on with a plain reference.
template <class T>
T& HeroNeeds(T* value, const char* name) {
    if (value == nullptr) throw core::NullReferenceError(fmt::format("{0} is null", name));
    return *value;
}

// The base class is constructed before the member hero exists, so the hero data has to be put into
// the services on the way in. An hd already set by the caller is overwritten.
DefaultSkillFactory::Services WithHeroData(DefaultSkillFactory::Services services, config::HeroData* heroData) {
    services.hd = heroData;
    return services;
}

}  // namespace

HeroSkillFactory::HeroSkillFactory(Services services, HeroSources hero)
    : DefaultSkillFactory(WithHeroData(std::move(services), hero.heroData)), hero(std::move(hero)) {
    // A signature skill's first cast reads its level, which adds the entry
    // the loadout lacks (see AdjustScalePower): room for them all is made
    // here, at the battle's load, rather than during the fight.
    const auto& heroes = GetServices().hc;
    // Read through this->hero, because the parameter of the same name has been moved from by now.
    const config::HeroData* heroData = this->hero.heroData;
    // Missing sources only skip the reservation; the methods that need them throw later.
    if (!heroes || !heroData || !this->hero.characterSkillData) return;
    if (const auto* signatures = heroes->FindSignatureSkillStats(heroData->GroupId(), heroData->SubId())) {
        this->hero.characterSkillData->MakeRoomForSignatureSkills(signatures->size());
    }
}

const config::HeroConfig& HeroSkillFactory::Heroes() const {
    const auto& heroConfig = GetServices().hc;
    if (!heroConfig) throw core::NullReferenceError("hc is null");
    return *heroConfig;
}

// Asks the hero table for the combo list once and keeps a pointer to it, so the table must keep
// that list in place as long as the factory is used.
float HeroSkillFactory::BonusTimeScale(const SkillConfig& skillConfig) {
    if (!combos) {
        const config::HeroData& heroData = HeroNeeds(hero.heroData, "heroData");
        const std::vector<std::string>& listed = Heroes().ListCombos(heroData.GroupId(), heroData.SubId());
        // An empty list is not remembered: the skill gets 0 and the next call asks the table
        // again.
        if (listed.empty()) return 0.0f;
        combos = &listed;
    }
    const bool isCombo = std::find(combos->begin(), combos->end(), skillConfig.skillStatsId) != combos->end();
    return isCombo ? DefaultSkillFactory::BonusTimeScale(skillConfig) : 0.0f;
}

// The order of the tests decides the rule. Hero 3_2 comes first, so its signature skills are
// scaled too: origin 1.5 with rune power 1.2 gives 1.8. For other heroes a signature value or an
// active skill's sum replaces the origin, and the remaining skills keep it. The three sources are
// checked before the tests, so even a skill that keeps its origin throws when one is null.
float HeroSkillFactory::AdjustScalePower(const config::SkillConfigId& sci, float origin) {
    const config::HeroConfig& heroes = Heroes();
    userdata::SkillEquippedData& loadout = HeroNeeds(hero.characterSkillData, "characterSkillData");
    config::HeroData& heroData = HeroNeeds(hero.heroData, "heroData");
    if (sci.GroupId() == 3 && sci.SubId() == 2) {
        return static_cast<float>(config::SkillRuneValue(kArcaneFormRuneSkill, heroes, loadout, heroData).Power()) *
               origin;
    }
    if (heroes.IsSignatureSkill(sci.Id())) {
        return config::SignatureSkillValue(sci, heroes, loadout, heroData).Value();
    }
    if (!heroes.IsActiveSkill(sci.Id())) return origin;
    // Null means the equipment gives this skill nothing, which counts as 0. Equipment 0.5 and rune
    // 1.2 make 1.7, whatever the origin was.
    const config::WeaponActiveSkillData* equipped = heroData.FindPowerAndCooldownOfSkill(sci);
    const double equipmentPower = equipped != nullptr ? static_cast<double>(equipped->Power()) : 0.0;
    return static_cast<float>(equipmentPower +
                              config::SkillRuneValue(sci.SkillId(), heroes, loadout, heroData).Power());
}

// The adjustment shares ownership of the hero table but only refers to the loadout and the hero
// data, so those two must outlive each adjustment handed out.
std::shared_ptr<const ModifierStatsAdjustment> HeroSkillFactory::ConstructModifierStatsAdjustment(
    const config::SkillConfigId& sci) {
    if (!GetServices().hc) throw core::NullReferenceError("hc is null");
    // One per cast, in memory an ended cast's left.
    return platform::memory::MakeRecycled<HeroModifierStatsAdjustment>(
        sci, GetServices().hc, HeroNeeds(hero.characterSkillData, "characterSkillData"),
        HeroNeeds(hero.heroData, "heroData"));
}

float HeroSkillFactory::AdjustSkillPower(const config::SkillConfigId& sci, float origin) {
    // Decided before the attack component is looked at, so a signature skill works without one.
    if (Heroes().IsSignatureSkill(sci.Id())) return origin;
    return origin + HeroNeeds(GetServices().attackComponent, "attackComponent").CurSkillDamage();
}

// Both ends of the weapon range count, so 500 and 599 are weapon passives. Numbers that are
// neither weapon passives nor relic skills, such as 1007, fall through to the hero table.
config::AdvancedSkillStats HeroSkillFactory::GetSkillStats(const std::string& skillId) {
    const int32_t groupId = ExtractGroupIdFrom(skillId);
    const int32_t subId = ExtractSubIdFrom(skillId);
    const int32_t number = ExtractIdFrom(skillId);
    if (number >= kFirstWeaponPassive && number <= kLastWeaponPassive) {
        return WeaponPassiveStats(groupId, subId, number);
    }
    if (config::AncientUtils::IsAncientSkill(number)) return AncientStats(number);
    return HeroTableStats(groupId, subId, number);
}

config::AdvancedSkillStats HeroSkillFactory::WeaponPassiveStats(int32_t groupId, int32_t subId, int32_t skillNumber) {
    // The number doubles as the enum's value, and the enum's text is the name by which the
    // weapons' passives are matched.
    const auto name = static_cast<config::WeaponPassiveSkillName>(skillNumber);
    const int32_t level =
        WeaponPassiveLevel(HeroNeeds(hero.heroData, "heroData").ShowPassiveSkillsFromWeapons(), helpers::EnumToString(name));
    if (!hero.jedc) throw core::NullReferenceError("jedc is null");

    config::AdvancedSkillStats stats;
    stats.baseStats.damageType = static_cast<int32_t>(config::DamageType::Physical);
    stats.baseStats.isActiveSkill = false;
    stats.baseStats.skillPower = 0.0;
    config::JsonEquipmentDropConfig::WeaponPassiveSkillStats row;
    double scalePower = 0.0;
    // The row is filled by the first call and read by the second, so their order matters. When
    // either finds nothing, scalePower keeps the value a new stats record starts with.
    if (hero.jedc->FindWeaponPassiveSkillStats(groupId, subId, name, level, row) &&
        row.Find(config::WeaponPassiveSkillValueEnum::scalePower, scalePower)) {
        stats.baseStats.scalePower = scalePower;
    }
    return stats;
}

// Two levels are at work: the relic's own level picks the table row, then the enhanced level sets
// the power and the extra stats within that row.
config::AdvancedSkillStats HeroSkillFactory::AncientStats(int32_t skillNumber) {
    // The hero's relic of that skill with the highest level, a later one
    // winning a tie; level 1 when the hero carries none.
    config::ChargedAncientSkill record(skillNumber, 1);
    bool found = false;
    for (const config::ChargedAncientSkill& carried : HeroNeeds(hero.heroData, "heroData").GetAncientSkills()) {
        // The first match is taken whatever its level, since the starting record is only a
        // stand-by. Among levels 3, 5, 5 the last 5 is kept, and its record is the one the
        // enhanced level is read from.
        if (carried.id != skillNumber || (found && carried.level < record.level)) continue;
        record = carried;
        found = true;
    }
    if (!hero.ancientConfig) throw core::NullReferenceError("ancientConfig is null");
    if (!hero.ancientEnhancement) throw core::NullReferenceError("ancientEnhancement is null");
    const auto configId = config::AncientUtils::AncientSkillConfigId(skillNumber);
    const auto* stat = hero.ancientConfig->GetAncientActiveSkillStat(configId, record.level);
    // The row is dereferenced from here on, so a missing one has to end the call.
    if (!stat) {
        throw core::ArgumentError(
            fmt::format("No ancient skill stat for '{0}' at level {1}", configId, record.level));
    }
    const int32_t enhanced =
        config::AncientUtils::GetEnhancedLevel(*hero.ancientEnhancement, record, stat->maxEnhancedLevel);

    config::AdvancedSkillStats stats;
    stats.baseStats.scalePower = config::AncientUtils::GetAncientSkillPower(*stat, enhanced);
    for (const config::SkillExtraStat& extra : config::AncientUtils::GetAncientSkillExtraStats(*stat, enhanced)) {
        stats.extraStats.emplace(extra.Type(), extra.Value());
    }
    stats.baseStats.damageType = stat->damageType;
    stats.baseStats.isActiveSkill = true;
    stats.baseStats.skillPower = stat->skillPower;
    return stats;
}

// Copies the hero table's row; in the daily challenge only the scale power may differ from it.
// Skill 1007 of group 1 then gets 2.0, while its skill power and damage type stay the row's.
config::AdvancedSkillStats HeroSkillFactory::HeroTableStats(int32_t groupId, int32_t subId, int32_t skillNumber) {
    const config::ISkillStat& row = Heroes().GetSkillStatsFromAllStatsLists(groupId, subId, skillNumber);
    config::AdvancedSkillStats stats;
    stats.baseStats.damageType = row.damageType;
    stats.baseStats.scalePower = row.scalePower;
    stats.baseStats.skillPower = row.skillPower;
    stats.baseStats.isActiveSkill = true;
    if (hero.battleMode == config::BattleMode::DailyChallenge) {
        if (const auto overridden = DailyChallengeScalePower(groupId, skillNumber)) {
            stats.baseStats.scalePower = *overridden;
        }
    }
    return stats;
}

std::shared_ptr<const SkillConfig> HeroSkillFactory::FindSkillConfig(const std::string& skillId) {
    const auto& records = GetServices().skillEventFrameConfig;
    if (!records) throw core::NullReferenceError("skillEventFrameConfig is null");
    // Points at one record but shares ownership of the whole record table, so the record stays
    // valid for as long as the caller holds the pointer, and nothing is copied.
    return std::shared_ptr<const SkillConfig>(records, &records->FindSkillConfigBySkillStatsId(skillId));
}

// An empty result means the table's own value stands, which a returned 0 could not express.
std::optional<double> HeroSkillFactory::DailyChallengeScalePower(int32_t groupId, int32_t skillNumber) {
    for (const DailyChallengeOverride& entry : kDailyChallengeOverrides) {
        if (entry.groupId == groupId && entry.skillNumber == skillNumber) return entry.scalePower;
    }
    return std::nullopt;
}

// Levels are not added up: two weapons with the same passive at 2 and 4 give 4. No match, or a
// level below 1, gives 1.
int32_t HeroSkillFactory::WeaponPassiveLevel(const std::vector<userdata::PassiveSkill>& fromWeapons,
                                             const std::string& name) {
    int32_t level = 1;
    for (const userdata::PassiveSkill& passive : fromWeapons) {
        if (passive.name == name) level = std::max(level, passive.level);
    }
    return level;
}

}  // namespace skills
