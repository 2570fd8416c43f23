/*
 * Turns a buff's config row into the modifier that carries it out. Generator chooses the modifier
 * by buff type, and the info helpers fill its parameters from the row's power list with
 * DEFAULT_BUFF_DURATION as the duration. Attack and defence need the fighter, berserk and
 * bloodlust the hero entity, and sacrifice both, since it also refreshes the fighter's health bar.
 */
#include "features/dailychallenge/battle/DailyChallengeBuffGenerator.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace features {

// A short power list does not stop the buff: a berserk row with only 0.3 still raises attack by 30
// percent, and its extra damage taken reads 0.
float DailyChallengeBuffGenerator::Power(const config::DailyChallengeConfig::Buff& buff, size_t index) {
    if (index < buff.power.size()) return static_cast<float>(buff.power[index]);
    core::DLog::LogError(fmt::format("Daily challenge buff {0} ({1}) has no power {2}; it reads 0", buff.id, buff.type,
                                     index));
    return 0.0f;
}

std::unique_ptr<skills::DefaultAttackInfo> DailyChallengeBuffGenerator::GenerateAttackInfo(
    const config::DailyChallengeConfig::Buff& buff) {
    // Attack and defence read only the first power; further entries are ignored.
    return std::make_unique<skills::DefaultAttackInfo>(1.0f, DEFAULT_BUFF_DURATION, Power(buff, 0), false);
}

std::unique_ptr<skills::DefaultDefInfo> DailyChallengeBuffGenerator::GenerateDefInfo(
    const config::DailyChallengeConfig::Buff& buff) {
    return std::make_unique<skills::DefaultDefInfo>(1.0f, DEFAULT_BUFF_DURATION, Power(buff, 0));
}

ChallengeBerserkModifier::Info DailyChallengeBuffGenerator::GenerateBerserkInfo(
    const config::DailyChallengeConfig::Buff& buff) {
    // Values are matched to the record's fields by position, so their order must follow the
    // struct: powers 0.3 and 0.1 mean 30 percent more attack and 10 percent more damage taken.
    return {Power(buff, 0), Power(buff, 1), DEFAULT_BUFF_DURATION};
}

ChallengeBloodlustModifier::Info DailyChallengeBuffGenerator::GenerateBloodlustInfo(
    const config::DailyChallengeConfig::Buff& buff) {
    // The first power is an amount here, not a share: 5 adds 5 health per hit.
    return {Power(buff, 0), Power(buff, 1), DEFAULT_BUFF_DURATION};
}

ChallengeSacrificeModifier::Info DailyChallengeBuffGenerator::GenerateSacrificeInfo(
    const config::DailyChallengeConfig::Buff& buff) {
    // The second power is written as a positive share to take away: 0.3 costs 30 percent of the
    // original maximum health.
    return {Power(buff, 0), Power(buff, 1), DEFAULT_BUFF_DURATION};
}

std::shared_ptr<skills::Modifier> DailyChallengeBuffGenerator::Generator(const config::DailyChallengeConfig::Buff& buffInfo,
                                                                         Target target) const {
    switch (buffInfo.GetBuffType()) {
        case config::BuffType::ATTACK:
            return std::make_shared<ChallengeAttackModifier>(GenerateAttackInfo(buffInfo), target.fighter);
        case config::BuffType::DEFENSE:
            return std::make_shared<ChallengeDefenseModifier>(GenerateDefInfo(buffInfo), target.fighter);
        case config::BuffType::BERSERK:
            // This modifier keeps a reference to the hero, so the entity must outlive it.
            return std::make_shared<ChallengeBerserkModifier>(GenerateBerserkInfo(buffInfo), target.hero);
        case config::BuffType::BLOODLUST:
            return std::make_shared<ChallengeBloodlustModifier>(GenerateBloodlustInfo(buffInfo), target.hero);
        case config::BuffType::SACRIFICE:
            return std::make_shared<ChallengeSacrificeModifier>(GenerateSacrificeInfo(buffInfo), target.hero,
                                                                target.fighter);
        case config::BuffType::SURVIVAL:
            break;
    }
    // Survival and unlisted types get a plain attack modifier with zero values, so the result is
    // never null; ChallengeBuffApplier passes it on without a check.
    return std::make_shared<skills::AttackModifier>(std::make_unique<skills::DefaultAttackInfo>(0.0f, 0.0f, 0.0f, false),
                                                    target.fighter);
}

}  // namespace features
