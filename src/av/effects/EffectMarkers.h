#pragma once

#include "helpers/EnumNames.h"
#include "platform/engine/scene/Component.h"

namespace av {

// Marker components effect templates carry. They do nothing themselves:
// skills look for them on the effect templates and objects.

enum class VfxType {
    Normal = 0,
    Break = 1,
    Startup = 2,
};

constexpr auto EnumNames(VfxType) {
    return helpers::MakeEnumNames<VfxType>("VfxType", {
        {VfxType::Normal, "Normal"},
        {VfxType::Break, "Break"},
        {VfxType::Startup, "Startup"},
    });
}

// An effect frame whose effect the skill keeps as a template instead of
// spawning it.
class VfxNotAutoSpawn final : public platform::engine::Component {
public:
    VfxType vfxType = VfxType::Normal;
};

// The sword effects of the first hero's seventh skill; `wave` is 1 for the
// first wave.
class Character1Skill7StartupSwordVfxTag final : public platform::engine::Component {
public:
    int wave = 1;
};
class Character1Skill7ImpactSwordVfxTag final : public platform::engine::Component {
public:
    int wave = 1;
};

class Character1Skill8HeroShadowVfxTag final : public platform::engine::Component {};
class Character1Skill8DashImpactVfxTag final : public platform::engine::Component {};
class Character2Skill8GhostVfxTag final : public platform::engine::Component {};
// The gate of hero 3's gate skill and the explosions at its first and second
// gate.
class Character3Skill4Gate final : public platform::engine::Component {};
class Character3Skill4GateExplosion1 final : public platform::engine::Component {};
class Character3Skill4GateExplosion2 final : public platform::engine::Component {};
class Character3Skill8TransformBackToNormalVfxTag final : public platform::engine::Component {};

// Writes a developer log line when its object is destroyed.
class Character3Skill8ArcanePrefabTag final : public platform::engine::Component {
protected:
    void OnDestroy() override;
};

// The drain beam, the drain soul and the shadow slash of two monster skills.
class Monster75002Skill1VfxTag final : public platform::engine::Component {};
class Monster75002Skill1VfxSoulTag final : public platform::engine::Component {};
class Monster75005Skill2VfxTag final : public platform::engine::Component {};

}  // namespace av
