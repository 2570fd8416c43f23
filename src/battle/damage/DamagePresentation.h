#pragma once

#include <string_view>

#include "av/sound/UISfx.h"
#include "config/enums/SkillEnums.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace core {
class Entity;
}

namespace skills {
class BattleRandom;
}

namespace battle {

class DamageInfo;

// The texts a resolved hit may float over its target instead of a number.
enum class HitStatusText { Immune, Dodge, Miss };

// The localisation key of each text.
constexpr std::string_view HitStatusTextKey(HitStatusText text) {
    switch (text) {
        case HitStatusText::Immune: return "IMMUNE";
        case HitStatusText::Dodge: return "INGAME_STATUS_DODGE";
        case HitStatusText::Miss: return "INGAME_STATUS_MISS";
    }
    return "";
}

// How the battle shows a resolved hit: effects, sounds, floating texts, the
// hit flash and the critical shake. The damage system decides what is shown
// and in which order; this draws it over the fighters' views, sounds and the
// battle camera. A failure to show something is logged and never stops the
// resolution.
class DamagePresentation {
public:
    virtual ~DamagePresentation() = default;

    // An interface sound in the effects group at speed 1.
    virtual void PlaySfx(av::UISfx uiSfx) = 0;
    // The indexed effect at the target's body, unturned when the caster faces
    // right and turned by 90 degrees when it faces left.
    virtual void PlayVfx(const DamageInfo& hit, skills::EffectPathIndex index) = 0;
    // The be-hit effect of a hit that removed health: for a block the block
    // effect, otherwise the ordinary one as the target's be-hit settings and
    // the hit's per-group overrides choose it.
    virtual void PlayBeHitEffect(const DamageInfo& hit, bool blocked) = 0;
    // One of the target's "BeHit" state sounds, drawn with the battle draws,
    // when its view lists any.
    virtual void PlayBeHitSoundFx(const DamageInfo& hit, skills::BattleRandom& random) = 0;
    virtual void ShowStatusText(const DamageInfo& hit, HitStatusText text) = 0;
    // The floating number and the health bar of the target after the hit.
    virtual void ChangeHp(const DamageInfo& hit, float currentHealth, float maxHpForDisplay, bool displayText) = 0;
    // Flashes a target the hit hurt but did not kill.
    virtual void SetHitFlash(core::Entity& target, config::DamageType damageType) = 0;
    // The critical-hit shake of the battle camera.
    virtual void ShakeCamera() = 0;
};

}  // namespace battle
