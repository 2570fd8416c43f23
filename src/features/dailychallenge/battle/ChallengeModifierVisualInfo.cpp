/*
 * Maps a buff type to the icon kind it is shown under, which is also the key ChallengeBuffApplier
 * uses to find an icon already on the hero.
 */
#include "features/dailychallenge/battle/ChallengeModifierVisualInfo.h"

namespace features {

battle::ModifierVisualType ChallengeModifierVisualInfo::TransferType(config::BuffType buffType) {
    using battle::ModifierVisualType;
    switch (buffType) {
        case config::BuffType::ATTACK:
            return ModifierVisualType::ChallengeAttack;
        case config::BuffType::DEFENSE:
            return ModifierVisualType::ChallengeDef;
        case config::BuffType::BERSERK:
            return ModifierVisualType::ChallengeBerserk;
        case config::BuffType::BLOODLUST:
            return ModifierVisualType::ChallengeBloodlust;
        case config::BuffType::SURVIVAL:
            return ModifierVisualType::ChallengeSurvival;
        case config::BuffType::SACRIFICE:
            return ModifierVisualType::ChallengeSacrifice;
    }
    // Reached only by a value outside the cases above, such as an unlisted number cast to
    // BuffType.
    return ModifierVisualType::Invalid;
}

}  // namespace features
