#pragma once

#include <cstddef>
#include <string>

#include "battle/damage/DamagePresentation.h"
#include "battle/view/CachingComponent.h"

namespace av {
class SoundManager;
}

namespace config {
class ShakeCameraConfig;
}

namespace core {
class BlackBoard;
class EntityWorld;
}  // namespace core

namespace skills {
class HackToolsForEffector;
}

namespace battle {

class BattleEffects;
class HUDConfig;

// How the battle shows resolved hits: effects through the battle's effect
// helper at the fighters' bodies, sounds through the sound manager's effects
// group, floating texts and numbers on the fighters' HUDs, hit flashes on
// their view caches and the critical shake on the battle camera (blackboard
// ENTITY_CAMERA). A fighter without the view part a request needs is skipped.
class BattleDamagePresentation final : public DamagePresentation {
public:
    // Everything must outlive the presentation; without a shake configuration
    // no hit shakes the camera. The blows' sounds are loaded when it is made,
    // so that the first hits of each kind read no sound file.
    struct Services {
        core::EntityWorld& world;
        BattleEffects& effects;
        skills::HackToolsForEffector& effectPaths;
        av::SoundManager& sounds;
        const HUDConfig& hudConfig;
        const config::ShakeCameraConfig* shakeConfig;
        const core::BlackBoard& dungeonBlackBoard;
    };

    explicit BattleDamagePresentation(Services services);

    // The flash of a hit of the type; a type without a flash of its own
    // flashes as pure damage.
    static FlashType GetFlashType(config::DamageType damageType);

    void PlaySfx(av::UISfx uiSfx) override;
    void PlayVfx(const DamageInfo& hit, skills::EffectPathIndex index) override;
    void PlayBeHitEffect(const DamageInfo& hit, bool blocked) override;
    void PlayBeHitSoundFx(const DamageInfo& hit, skills::BattleRandom& random) override;
    void ShowStatusText(const DamageInfo& hit, HitStatusText text) override;
    void ChangeHp(const DamageInfo& hit, float currentHealth, float maxHpForDisplay, bool displayText) override;
    void SetHitFlash(core::Entity& target, config::DamageType damageType) override;
    void ShakeCamera() override;

private:
    Services services;
    // The path of the flinch effect being spawned. Kept, not made per hit, so
    // that after the first hits it is assigned in its own memory. A copy and
    // not a reference into the effect table: spawning reads that table, and
    // the table may grow. Made with the room of a long effect path (as
    // BattleEffects' records are), so that the battle's first hit does not
    // allocate it.
    static constexpr std::size_t kBeHitPathRoom = 64;
    std::string beHitPath_;
};

}  // namespace battle
