/*
 * Gives the hero's skills their casting requirements, each made of a cooldown and optional
 * conditions. RegisterCastingRequirements passes one writer through the helpers, from basic moves
 * and passives, which have no waiting time, to active and ancient skills with computed cooldowns.
 * The latter cooldowns are shared with a collection that is returned with the ancient charges, for
 * the caller to put on the entity.
 */
#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "battle/damage/AttackComponent.h"
#include "battle/templates/HeroSkillSources.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/enums/SkillEnums.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillRuneValue.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/AncientCharges.h"
#include "skills/engine/Character.h"
#include "skills/engine/casting/AncientChargeCooldown.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace battle {

namespace {

using Conditions = skills::SkillCastingRequirement::Conditions;

// A row with 2 or more charges gets a ChargeCooldown; one with 0 or 1 gets a plain TimeCooldown.
constexpr int32_t kLeastChargesOfChargeCooldown = 2;

// Registers the requirements on one skill character.
class CastingRequirementWriter {
public:
    // Holds references only, so a writer must not outlive the registration call that made it.
    CastingRequirementWriter(skills::Character& character, const HeroSkillSources& sources)
        : character(character), sources(sources) {}

    // The cooldown is shared because active and ancient skills also put the same object into the
    // cooldowns collection.
    void Add(const std::string& skillId, std::shared_ptr<skills::Cooldown> cooldown, Conditions conditions = {}) {
        character.AddSkillCastingRequirement(
            skillId, std::make_shared<skills::SkillCastingRequirement>(std::move(cooldown), std::move(conditions)));
    }
    // A zero-length cooldown without conditions, created anew for each id so that no two skills
    // share one.
    void AddFree(const std::string& skillId) { Add(skillId, std::make_shared<skills::TimeCooldown>(0.0f)); }

    // Uses the hero's own group and sub id. Skills of another sub id, such as the arcane form's,
    // build their ids directly.
    std::string HeroSkillId(int32_t number) const {
        return helpers::Utils::GetGroupSubSkillId(sources.groupId, sources.subId, number);
    }

    // The fraction of every cooldown the hero's attack component takes off.
    float KeptCooldownShare() const { return 1.0f - sources.attackComponent->CurCooldownReduction(); }

    skills::Character& character;
    const HeroSkillSources& sources;
};

// Combos, dash and jump attacks are registered for every form; dash attack and jump only outside
// the arcane form.
void AddBasicMoves(CastingRequirementWriter& writer, const skills::JumpChargeHolder& jumpObject) {
    const config::HeroConfig& hc = *writer.sources.heroConfig;
    const int32_t g = writer.sources.groupId;
    const int32_t s = writer.sources.subId;
    for (const std::string& id : hc.ListCombos(g, s)) writer.AddFree(id);
    writer.AddFree(hc.Dash(g, s));
    if (!writer.sources.IsArcaneForm()) {
        writer.AddFree(hc.DashAtk(g, s));
        Conditions jumpCharge;
        // The jump has no waiting time of its own; what limits it is the jump charge held by the
        // hero.
        jumpCharge.push_back(std::make_unique<skills::HeroHasEnoughJumpChargeCondition>(jumpObject));
        writer.Add(hc.Jump(g, s), std::make_shared<skills::TimeCooldown>(0.0f), std::move(jumpCharge));
        // Failure to find the second jump is logged and does not stop the registration, so the
        // jump attacks below are still added.
        if (g == 3 && s == 1) {
            try {
                writer.AddFree(hc.SecondJump(3, 1));
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        }
    }
    for (const std::string& id : hc.ListJumpAttacks(g, s)) writer.AddFree(id);
}

// The ids are parameters so that the arcane form's passives can be added too; the unlock test uses
// the current hero's level in both cases.
void AddPassivesAtLevel(CastingRequirementWriter& writer, int32_t groupId, int32_t subId) {
    for (const auto* stat : writer.sources.heroConfig->GetAllPassiveSkillStats(groupId, subId)) {
        if (stat->IsUnlock(writer.sources.level))
            writer.AddFree(helpers::Utils::GetGroupSubSkillId(groupId, subId, stat->skillId));
    }
}

void AddWeaponPassives(CastingRequirementWriter& writer) {
    for (const userdata::PassiveSkill& passive : writer.sources.heroData->ShowPassiveSkillsFromWeapons()) {
        // The saved name is turned into its enum value, and that number serves as the skill number
        // under the hero's ids. An unknown name throws and ends the registration.
        const auto name = helpers::EnumValueOf<config::WeaponPassiveSkillName>(passive.name);
        if (!name)
            throw core::ArgumentError(fmt::format("'{0}' is not a weapon passive skill name", passive.name));
        writer.AddFree(writer.HeroSkillId(static_cast<int32_t>(*name)));
    }
}

void AddPassiveAncients(CastingRequirementWriter& writer) {
    for (const config::ChargedAncientSkill& ancient : writer.sources.heroData->GetAncientSkills()) {
        // An ancient with an active stat at its level is not passive and is left out here;
        // equipped ones get a charge-based cooldown in AddEquippedAncients.
        if (config::AncientUtils::GetActiveSkillStat(*writer.sources.ancientConfig, ancient.id, ancient.level))
            continue;
        writer.AddFree(config::AncientUtils::AncientSkillConfigId(ancient.id));
    }
}

// The casting conditions a skill row names; names without a condition are
// left out.
Conditions ActiveSkillConditions(const config::CharacterActiveSkillStat& stat, const skills::Character& character) {
    Conditions conditions;
    for (const std::string& name : stat.castingConditions) {
        // An unknown name gives an empty optional, which compares unequal to OnGround and is
        // skipped without an error.
        const auto condition = helpers::EnumValueOf<config::ConditionName>(name);
        if (condition == config::ConditionName::OnGround)
            conditions.push_back(std::make_unique<skills::CharacterOnGround>(&character));
    }
    return conditions;
}

double ArcaneRuneCooldown(const CastingRequirementWriter& writer, const config::CharacterActiveSkillStat& stat) {
    const HeroSkillSources& sources = writer.sources;
    if (sources.groupId == 3 && stat.subId == 2) {
        // The rune value of an arcane form's skill is worked out against a temporary hero of that
        // form at the same level, not against the hero being built.
        const config::HeroData arcaneForm(3, 2, sources.level, sources.configManager);
        return config::SkillRuneValue(stat.skillId, *sources.heroConfig, *sources.skillEquippedData, arcaneForm)
            .Arcane();
    }
    return config::SkillRuneValue(stat.skillId, *sources.heroConfig, *sources.skillEquippedData, *sources.heroData)
        .Arcane();
}

// The rows may include the arcane form's, which is why ids take the sub id from the row instead of
// from the hero.
void AddActives(CastingRequirementWriter& writer, skills::CooldownsCollection& cooldowns,
                const std::vector<const config::CharacterActiveSkillStat*>& stats) {
    for (const config::CharacterActiveSkillStat* stat : stats) {
        const config::SkillConfigId cooldownId(writer.sources.groupId, stat->subId, stat->skillId);
        const config::WeaponActiveSkillData* weapon = writer.sources.heroData->FindPowerAndCooldownOfSkill(cooldownId);
        const double weaponReduction = weapon ? weapon->CooldownReduction() : 0.0;
        // The weapon's reduction is subtracted first, then the attack component's share is
        // applied. With a base of 10, a weapon reduction of 2 and a component reduction of 0.25,
        // the result is (10 - 2) * 0.75 = 6. A weapon reduction of 12 would give a negative value,
        // which becomes 0.
        const float duration = std::max(
            0.0f, static_cast<float>(ArcaneRuneCooldown(writer, *stat) - weaponReduction) * writer.KeptCooldownShare());
        std::shared_ptr<skills::Cooldown> cooldown;
        if (stat->cooldownCharge >= kLeastChargesOfChargeCooldown)
            cooldown = std::make_shared<skills::ChargeCooldown>(duration, stat->cooldownCharge);
        else
            cooldown = std::make_shared<skills::TimeCooldown>(duration);
        // The collection and the requirement hold the same object, so a cooldown started through
        // one is seen through the other.
        cooldowns.AddCooldown(cooldownId.Id(), cooldown);
        writer.Add(helpers::Utils::GetGroupSubSkillId(stat->groupId, stat->subId, stat->skillId), cooldown,
                   ActiveSkillConditions(*stat, writer.character));
    }
}

void AddEquippedAncients(CastingRequirementWriter& writer, MainCharacterTemplate::CastingCooldowns& result,
                         const skills::AncientChargeLookup& findCharges) {
    const HeroSkillSources& sources = writer.sources;
    for (const config::ChargedAncientSkill& ancient : sources.equippedAncients) {
        const std::string id = config::AncientUtils::AncientSkillConfigId(ancient.id);
        const auto* stat = config::AncientUtils::GetActiveSkillStat(*sources.ancientConfig, ancient.id, ancient.level);
        // Equipped ancients must be active ones: a missing stat is an error here, whereas
        // AddPassiveAncients takes it as the sign of a passive.
        if (!stat)
            throw core::ArgumentError(fmt::format("No ancient skill stat for '{0}' at level {1}", id, ancient.level));
        const int32_t enhancedLevel =
            config::AncientUtils::GetEnhancedLevel(*sources.ancientEnhancement, ancient, stat->maxEnhancedLevel);
        // No weapon reduction applies here. A cooldown of 40 with a component reduction of 0.1
        // gives 40 * 0.9 = 36.
        const float duration = std::max(
            0.0f, static_cast<float>(config::AncientUtils::GetCooldown(*stat, enhancedLevel)) * writer.KeptCooldownShare());
        // The cooldown and the condition below get the same lookup, so both work on the charges
        // found on the entity at that moment.
        auto cooldown = std::make_shared<skills::AncientChargeCooldown>(id, findCharges, duration);
        Conditions charged;
        charged.push_back(std::make_unique<skills::AncientHasEnoughChargeCondition>(id, findCharges));
        result.cooldownsCollection->AddCooldown(id, cooldown);
        // The used charge is passed along, so the container is set up with what the loadout says
        // was already spent.
        skills::AddCharge(*result.ancientChargeContainer, *sources.ancientConfig, id, ancient.level, ancient.usedCharge);
        // The cooldown is moved last, after the collection has received its own share of it.
        writer.Add(id, std::move(cooldown), std::move(charged));
    }
}

}  // namespace

MainCharacterTemplate::CastingCooldowns MainCharacterTemplate::RegisterCastingRequirements(
    skills::Character& character, const skills::JumpChargeHolder& jumpObject, const HeroSkillSources& sources,
    const std::vector<const config::CharacterActiveSkillStat*>& activeSkillStatsForCooldowns,
    skills::AncientChargeLookup findCharges) {
    CastingCooldowns result{std::make_unique<skills::CooldownsCollection>(),
                            std::make_unique<skills::AncientChargeContainer>()};
    CastingRequirementWriter writer(character, sources);
    AddBasicMoves(writer, jumpObject);
    AddPassivesAtLevel(writer, sources.groupId, sources.subId);
    // A group 3 hero can change form in battle, so the passives and dash of form (3, 2) are
    // registered up front.
    if (sources.groupId == 3) {
        AddPassivesAtLevel(writer, 3, 2);
        writer.AddFree(sources.heroConfig->Dash(3, 2));
    }
    AddWeaponPassives(writer);
    AddPassiveAncients(writer);
    AddActives(writer, *result.cooldownsCollection, activeSkillStatsForCooldowns);
    AddEquippedAncients(writer, result, findCharges);
    return result;
}

}  // namespace battle
