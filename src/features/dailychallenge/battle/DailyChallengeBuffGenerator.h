#pragma once

#include <memory>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "features/dailychallenge/battle/ChallengeModifiers.h"
#include "skills/kinds/ModifierInfos.h"

namespace core {
class Entity;
}

namespace features {

// Makes the status effect of a daily-challenge buff row for the run's hero.
// Every buff lasts 2^31 seconds, so none runs out during a run. A power the
// row lacks reads 0 (logged). A survival buff, or a type without an effect,
// is an attack change of nothing that ends at the next update.
class DailyChallengeBuffGenerator {
public:
    static constexpr float DEFAULT_BUFF_DURATION = 2147483648.0f;

    // The hero's entity and the fighter its modifiers act on.
    struct Target {
        core::Entity& hero;
        skills::ModifierEntity& fighter;
    };

    std::shared_ptr<skills::Modifier> Generator(const config::DailyChallengeConfig::Buff& buffInfo, Target target) const;

    static std::unique_ptr<skills::DefaultAttackInfo> GenerateAttackInfo(const config::DailyChallengeConfig::Buff& buff);
    static std::unique_ptr<skills::DefaultDefInfo> GenerateDefInfo(const config::DailyChallengeConfig::Buff& buff);
    static ChallengeBerserkModifier::Info GenerateBerserkInfo(const config::DailyChallengeConfig::Buff& buff);
    static ChallengeBloodlustModifier::Info GenerateBloodlustInfo(const config::DailyChallengeConfig::Buff& buff);
    static ChallengeSacrificeModifier::Info GenerateSacrificeInfo(const config::DailyChallengeConfig::Buff& buff);

    // power[index] of the row, narrowed; 0 (logged) when the row lacks it.
    static float Power(const config::DailyChallengeConfig::Buff& buff, size_t index);
};

}  // namespace features
