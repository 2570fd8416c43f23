#pragma once

#include "core/ListenerHandle.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/DefaultSkillFactory.h"

namespace skills::testing {

// A skill character's renderer that shows nothing.
class NullCharacterRenderer final : public DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// A battle whose hero lives throughout and that reports no deaths.
class LivingHeroBattleFacts final : public DefaultSkillFactory::BattleFacts {
public:
    bool IsMainCharacterAlive() override { return true; }
    core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener) override { return {}; }
    void UnListenToEntityDeathByAttacker(core::ListenerHandle) override {}
};

}  // namespace skills::testing
